/*
 * Builds the caption buttons and age labels from a few style values, leaving position and parent
 * to the caller.
 */
#include "community/flow/TextButton.h"

#include <fmt/format.h>

#include "engine/render/LabelBMFont.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace community {

ui::MenuItemSpriteExtra* makeTextButton(const std::string& caption, const TextButtonStyle& style,
                                        std::function<void(engine::Object*)> callback) {
    ui::ButtonSprite* face = ui::ButtonSprite::create(caption, style.width, 0, style.scale, true,
                                                      "bigFont.fnt", style.face, style.height);
    auto* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
    // A multiplier of 0 or less leaves the item's own default touch size in place.
    if (style.sizeMult > 0) item->setSizeMult(style.sizeMult);
    return item;
}

engine::Node* makeAgeLabel(const std::string& date, float scale, uint8_t opacity, engine::Vec2 anchor) {
    // The caller passes only the span: "3 days" becomes "3 days ago", and an empty text would
    // still show " ago".
    engine::LabelBMFont* age = engine::LabelBMFont::create(fmt::format("{} ago", date), "chatFont.fnt");
    age->setScale(scale);
    age->setColor({0, 0, 0});
    age->setOpacity(opacity);
    age->setAnchorPoint(anchor);
    return age;
}

}  // namespace community
