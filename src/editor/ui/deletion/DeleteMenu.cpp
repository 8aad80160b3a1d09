/*
 * Builds the delete panel and keeps its buttons in step with the selection and the stored filter.
 * setupDeleteMenu creates the nodes once; until then the update methods return without doing
 * anything. Each update remembers the selection in last_, and a press on a filter button reads it
 * from there, writes the game variables and refreshes the panel. The filter itself is not kept in
 * the panel but read from the game variables at each refresh, so those variables decide which face
 * is lit.
 */
#include "editor/ui/deletion/DeleteMenu.h"

#include <algorithm>

#include "editor/ui/widgets/ToolButton.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/GameObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Sprites.h"

namespace editor {

using engine::Vec2;
namespace gv = state::GameVariable;

namespace {

constexpr int kMenuZ = 2;
constexpr int kFaceBackground = 4;
constexpr float kButtonScale = 0.9f, kStartPosScale = 0.7f;
constexpr float kSide = 118, kDrop = 18, kStep = 40;
constexpr float kIconRise = 8, kCustomIconDrop = 4;
// The delete-all mark is drawn as large as a list icon; over a picture it is a small badge.
constexpr float kMarkScale = 0.6f;
constexpr float kCustomIconSide = 20, kTypeIconSide = 15;
constexpr float kInfoScale = 0.6f, kInfoSizeMult = 1.5f;
constexpr Vec2 kInfoAt{40, -8};
constexpr engine::Color3B kWhite{255, 255, 255}, kGrey{166, 166, 166};
// These numbers serve as button tags, as indexes into filters_ and as the stored filter value, so
// they must match DeleteFilter and stay within 0 to 3.
constexpr int kFilterNone = 0, kFilterDetails = 1, kFilterStatic = 2, kFilterCustom = 3;
constexpr const char* kOnFace = "ZV_button_02.png";
constexpr const char* kOffFace = "ZV_button_04.png";

state::GameManager* gm() {
    return state::GameManager::sharedState();
}

// A picture with the delete-all mark above it, the size of one tool picture.
engine::Sprite* withDeleteMark(engine::Sprite* below, float belowScale = 1) {
    engine::Sprite* mark = ui::spriteNamed("ZV_deleteAllIcon_001.png");
    engine::Sprite* box = engine::Sprite::create();
    // The box takes the mark's unscaled size, so pictures built here share one size whatever lies
    // below the mark.
    box->setContentSize(mark->getContentSize());
    mark->setScale(kMarkScale);
    const engine::Size size = box->getContentSize();
    // The factor multiplies the scale the picture already has, so an earlier scale is kept.
    below->setScale(below->getScale() * belowScale);
    below->setPosition(Vec2(size.width / 2, size.height / 2 - kIconRise));
    mark->setPosition(Vec2(size.width / 2, size.height / 2 + kIconRise));
    box->addChild(below);
    box->addChild(mark);
    return box;
}

// Shows `frame` on the icon fitted into `side` points, or hides it when there is none.
void showFrame(engine::Sprite* icon, std::string_view frame, float side) {
    // An empty name skips the cache lookup and counts as no picture.
    engine::SpriteFrame* f =
        frame.empty() ? nullptr : engine::SpriteFrameCache::get()->spriteFrameByName(std::string(frame));
    icon->setVisible(f != nullptr);
    if (!f) return;
    icon->setSpriteFrame(f);
    const engine::Size size = icon->getContentSize();
    const float larger = std::max(size.width, size.height);
    // Pictures are shrunk but never enlarged: with a side of 20, one of 40 by 30 gets scale 0.5
    // and one of 10 by 8 stays at 1. A picture without size gets 1, which avoids dividing by zero.
    icon->setScale(larger > 0 ? std::min(1.0f, side / larger) : 1);
}

void setEnabledLook(ui::MenuItemSpriteExtra* button, bool enabled) {
    button->setEnabled(enabled);
    // A button whose normal image is not a ButtonSprite is still enabled or disabled, just without
    // the colour change.
    if (auto* face = dynamic_cast<ui::ButtonSprite*>(button->getNormalImage()))
        face->setColor(enabled ? kWhite : kGrey);
}

void setFace(ui::MenuItemSpriteExtra* button, bool on) {
    if (auto* face = dynamic_cast<ui::ButtonSprite*>(button->getNormalImage()))
        face->updateBGImage(on ? kOnFace : kOffFace);
}

// The single selected object when no list is selected.
objects::GameObject* loneObject(DeleteMenu::Selection s) {
    // A selected list wins over a single object, so the actions for one id are off while a list
    // exists.
    return s.list ? nullptr : s.single;
}

}  // namespace

void DeleteMenu::setupDeleteMenu(engine::Node* parent, const Actions& actions, float bottom,
                                 float barHeight) {
    const engine::Size win = engine::Director::get()->getWinSize();
    menu_ = engine::Menu::create();
    const Vec2 at{win.width / 2, bottom + barHeight / 2};
    menu_->setPosition(at);
    parent->addChild(menu_, kMenuZ);
    const Vec2 a{win.width / 2 - 5, bottom + barHeight - 6};
    const Vec2 p = a + Vec2(-kSide, -kDrop), q = a + Vec2(kSide, -kDrop);
    // Callers give screen positions, and the menu's own position is subtracted because its
    // children are placed relative to it. With a window 480 wide, bottom 0 and a bar 90 high, the
    // menu sits at (240, 45) and the first button, at (117, 66), gets (-123, 21).
    auto place = [&](ui::MenuItemSpriteExtra* item, Vec2 screen) {
        item->setPosition(screen - at);
        menu_->addChild(item);
        return item;
    };
    // The callback is copied into the button, so the Actions object may go away after setup. An
    // empty callback makes the press do nothing.
    auto call = [](const std::function<void()>& f) {
        return [f](engine::Object*) {
            if (f) f();
        };
    };

    deleteSelected_ = place(toolButton("edit_delBtn_001.png", call(actions.deleteSelected), kButtonScale,
                                       kFaceBackground, {0, -1}),
                            p);
    deleteStartPos_ =
        place(toolButton(withDeleteMark(ui::spriteNamed("edit_eStartPosBtn_001.png"), kStartPosScale),
                         call(actions.deleteStartPositions), kButtonScale, kFaceBackground),
              p + Vec2(kStep, 0));
    // The icon starts without a picture; updateDeleteButtons fills or hides it as the selection
    // changes.
    typeIcon_ = engine::Sprite::create();
    deleteType_ = place(toolButton(withDeleteMark(typeIcon_), call(actions.deleteSelectedType), kButtonScale,
                                   kFaceBackground),
                        p + Vec2(0, -kStep));

    struct FilterButton {
        int tag;
        const char* frame;
        Vec2 offset;
    };
    const FilterButton kFilters[] = {
        {kFilterNone, "deleteFilter_none_001.png", {-kStep, 0}},
        {kFilterStatic, "deleteFilter_static_001.png", {0, 0}},
        {kFilterDetails, "deleteFilter_details_001.png", {-kStep, -kStep}},
        {kFilterCustom, "deleteFilter_custom_001.png", {0, -kStep}},
    };
    for (const FilterButton& f : kFilters) {
        engine::Sprite* picture = ui::spriteNamed(f.frame);
        if (f.tag == kFilterCustom) {
            // The id's picture sits behind the filter's own.
            customIcon_ = engine::Sprite::create();
            const engine::Size size = picture->getContentSize();
            customIcon_->setPosition(Vec2(size.width / 2, size.height / 2 - kCustomIconDrop));
            picture->addChild(customIcon_, -1);
        }
        // The tag is copied per button, while last_ is read through the panel at the time of the
        // press, so the newest selection counts. The panel must therefore outlive its buttons.
        const int tag = f.tag;
        ui::MenuItemSpriteExtra* button = toolButton(
            picture, [this, tag](engine::Object*) { onUpdateDeleteFilter(tag, last_); }, kButtonScale,
            kFaceBackground);
        button->setTag(tag);
        filters_[tag] = place(button, q + f.offset);
    }

    ui::MenuItemSpriteExtra* info = ui::MenuItemSpriteExtra::create(
        ui::spriteNamed("ZV_infoIcon_001.png"), nullptr, [](engine::Object*) { onDeleteInfo(); });
    info->setScale(kInfoScale);
    info->setOriginalScale(kInfoScale);
    info->setSizeMult(kInfoSizeMult);
    place(info, a + kInfoAt);
    // This comes last because the refresh touches every filter button and both icons. It also
    // makes the faces show the stored filter from the start.
    updateDeleteButtons({});
}

void DeleteMenu::update(bool shown, Selection selection) {
    if (!menu_) return;
    menu_->setVisible(shown);
    // The refresh runs even when the panel is hidden, so last_ stays current.
    updateDeleteButtons(selection);
}

void DeleteMenu::updateDeleteButtons(Selection selection) {
    if (!menu_) return;
    last_ = selection;
    const int filter = gm()->getIntGameVariable(gv::DeleteFilter);
    setFace(filters_[kFilterNone], filter == kFilterNone);
    for (int tag : {kFilterDetails, kFilterStatic, kFilterCustom}) setFace(filters_[tag], filter == tag);

    objects::GameObject* lone = loneObject(selection);
    const bool plainLone = lone && !lone->isSpecialObject();
    // With the custom filter on, the icon shows the stored id whatever is selected. Otherwise it
    // previews the single selected object, unless that is a special object.
    if (filter == kFilterCustom)
        showFrame(customIcon_,
                  objects::ObjectToolbox::sharedState()->intKeyToFrame(
                      gm()->getIntGameVariable(gv::DeleteFilterObject)),
                  kCustomIconSide);
    else if (selection.single && !selection.single->isSpecialObject())
        showFrame(customIcon_, selection.single->getFrame(), kCustomIconSide);
    else
        customIcon_->setVisible(false);
    if (plainLone)
        showFrame(typeIcon_, lone->getFrame(), kTypeIconSide);
    else
        typeIcon_->setVisible(false);

    setEnabledLook(deleteSelected_, selection.single || selection.list);
    setEnabledLook(deleteType_, lone != nullptr);
    // The custom button stays enabled while its filter is on, even without a single object, so
    // that it can be pressed to turn the filter off.
    setEnabledLook(filters_[kFilterCustom], filter == kFilterCustom || lone != nullptr);
}

void DeleteMenu::onUpdateDeleteFilter(int tag, Selection selection) {
    state::GameManager* g = gm();
    if (tag != kFilterCustom) {
        g->setIntGameVariable(gv::DeleteFilter, tag);
    } else if (objects::GameObject* lone = loneObject(selection)) {
        g->setIntGameVariable(gv::DeleteFilter, kFilterCustom);
        // Pressing custom again with another single object selected replaces the stored id.
        g->setIntGameVariable(gv::DeleteFilterObject, lone->getObjectKey());
    } else {
        // Without a single object there is no id to take, so the press turns filtering off.
        g->setIntGameVariable(gv::DeleteFilter, kFilterNone);
    }
    // The faces are redrawn from the values just stored, so this has to follow the writes.
    updateDeleteButtons(selection);
}

void DeleteMenu::onDeleteInfo() {
    ui::FLAlertLayer::create(nullptr, "Delete Filters",
                             "<co>Only remove certain objects.</c>\n<cy>Static:</c> Blocks, Spikes...\n"
                             "<cg>Details</c>: Details, portals, triggers...\n<cl>Custom</c>: Selected "
                             "object\n<cr>None:</c> Disabled",
                             "OK", nullptr, 300)
        ->show();
}

}  // namespace editor
