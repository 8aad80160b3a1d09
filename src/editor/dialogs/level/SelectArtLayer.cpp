/*
 * Builds a dialog with a grid of art icons and, for ground art, two numbered line buttons below
 * it. Pressing an icon or a line button only changes the selection held here and repaints the
 * icons or button faces. When the dialog closes, the delegate is handed the picker itself and can
 * read the type, art and line from it.
 */
#include "editor/dialogs/level/SelectArtLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr int kPerRow = 7;
constexpr float kIconGap = 45, kFirstRowY = 27.5f, kIconScale = 0.8f;
constexpr engine::Color3B kUnselected{125, 125, 125};
constexpr Vec2 kLineAt{130, -45};
constexpr float kLineDrop = 25, kLineGap = 23;
}  // namespace

std::string artIconFrame(SelectArtType type, int art) {
    return type == SelectArtType::Ground ? fmt::format("gIcon_{:02d}_001.png", art)
                                         : fmt::format("bgIcon_{:02d}_001.png", art);
}

SelectArtLayer* SelectArtLayer::create(SelectArtType type) {
    return engine::create<SelectArtLayer>(type);
}

bool SelectArtLayer::init(SelectArtType type) {
    bool ground = type == SelectArtType::Ground;
    DialogSpec spec;
    spec.title = ground ? "Select Ground" : "Select Background";
    spec.titleFont = "bigFont.fnt";
    spec.titleScale = 0.9f;
    spec.titleInset = 20;
    spec.size = {360, 180};
    spec.okInset = 25;
    spec.showInstant = false;
    if (!initDialog(spec)) return false;
    type_ = type;
    state::GameManager* gm = state::GameManager::sharedState();
    int count = ground ? kGrounds : kBackgrounds;
    // A loaded index outside the art offered here is pulled into range, so some icon is lit from
    // the start; 0 becomes 1.
    selected_ = std::clamp(ground ? gm->getLoadedGIdx() : gm->getLoadedBGIdx(), 1, count);
    for (int art = 1; art <= count; ++art) {
        int row = (art - 1) / kPerRow, column = (art - 1) % kPerRow;
        // Each row is centred on its own number of icons. With 13 backgrounds the second row holds
        // 6, so its first icon sits at x = (0 - 2.5) * 45 = -112.5.
        int inRow = std::min(kPerRow, count - row * kPerRow);
        Vec2 at{(column - (inRow - 1) / 2.0f) * kIconGap, kFirstRowY - row * kIconGap};
        engine::Sprite* icon = ui::spriteNamed(artIconFrame(type, art));
        icon->setScale(kIconScale);
        auto* button =
            ui::MenuItemSpriteExtra::create(icon, nullptr, [this, art](engine::Object*) { selectArt(art); });
        button->setTag(art);
        button->setPosition(menuPoint(at));
        buttonMenu_->addChild(button);
        // Kept in art order: selectArt and getIcon both take art n to be at index n - 1.
        icons_.push_back(icon);
    }
    if (ground) {
        addLabel("Line", "goldFont.fnt", 0.7f, kLineAt);
        for (int line : {1, 2}) {
            Vec2 at = kLineAt + Vec2(line == 1 ? -kLineGap : kLineGap, -kLineDrop);
            auto* b = addTextButton(fmt::format("{}", line), at, 20, 0.4f, "bigFont.fnt", "ZV_button_04.png",
                                    20, [this, line] { updateSelectedCustom(line); });
            b->setTag(line);
            lineButtons_.push_back(b);
        }
        updateSelectedCustom(1);
    }
    // Has to follow the loop, since selectArt clamps to the number of icons and std::clamp needs
    // an upper bound of at least 1.
    selectArt(selected_);
    return true;
}

void SelectArtLayer::selectArt(int art) {
    selected_ = std::clamp(art, 1, static_cast<int>(icons_.size()));
    for (std::size_t i = 0; i < icons_.size(); ++i)
        icons_[i]->setColor(static_cast<int>(i) + 1 == selected_ ? engine::colors::kWhite : kUnselected);
}

void SelectArtLayer::updateSelectedCustom(int line) {
    // Background pickers have no line buttons, so for them line_ stays at 1.
    if (lineButtons_.empty()) return;
    line_ = std::clamp(line, 1, 2);
    for (ui::MenuItemSpriteExtra* b : lineButtons_)
        setButtonFace(b, b->getTag() == line_ ? "ZV_button_02.png" : "ZV_button_04.png");
}

void SelectArtLayer::dialogClosing() {
    if (delegate_) delegate_->selectArtClosed(this);
}

}  // namespace editor::dialogs
