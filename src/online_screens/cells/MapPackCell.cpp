/*
 * Rebuilds a map pack's row from nothing on each load, from the pack and the player's stats. While
 * the reward can be claimed, the claim button takes the place of a hidden view button; claiming
 * reports to the stats, swaps the two buttons and plays an effect without a reload. That effect
 * works on the reward icons and labels gathered by the last load. The view button opens a browser
 * scene on the pack's level list.
 */
#include "online_screens/cells/MapPackCell.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "online/GameLevelManager.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVMapPack.h"
#include "state/records/ZVSearchObject.h"
#include "state/stats/GameStatsManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/effects/CircleWave.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/UiServices.h"

namespace online_screens {

using engine::Vec2;

namespace {
constexpr float kFaceX = 31;
constexpr float kFaceScale = 1.1f;
constexpr float kNameRise = 30;
constexpr float kNameShift = 16;
constexpr float kNameWidth = 205;
constexpr float kNameScale = 0.9f;
constexpr float kButtonInset = 9;
constexpr Vec2 kBarShift{-14, -2};
constexpr float kBarScaleX = 0.6f, kBarScaleY = 0.8f;
constexpr float kFillScaleX = 0.985f, kFillScaleY = 0.83f;
constexpr float kRewardDrop = 30;
constexpr float kRewardCentreShift = -4;
constexpr float kRewardSpread = 40;
constexpr float kRewardScale = 0.7f;
constexpr Vec2 kClaimedMark{86, 1};
constexpr int kEffectZ = 9;
// The second last-scene value that reopens a pack's levels.
constexpr int kPackLevelsScene = 10;
constexpr engine::Color3B kClaimedColor{255, 255, 50};
}  // namespace

float packProgress(int completed, int total) {
    if (total <= 0) return 0;
    // The casts come before the division, as integers would turn 3 of 4 into 0 instead of 0.75.
    // The clamp keeps a completed count above the total from widening the fill past its texture.
    return std::clamp(static_cast<float>(completed) / static_cast<float>(total), 0.0f, 1.0f);
}

bool packCanClaim(int completed, int total, bool claimed) {
    // Without the first test a pack of 0 levels would count as complete, since 0 >= 0.
    return total > 0 && completed >= total && !claimed;
}

MapPackCell* MapPackCell::create(std::string_view identifier, float width, float height) {
    return engine::create<MapPackCell>(identifier, width, height);
}

void MapPackCell::reloadCell() {
    // A pack that is already gone reads as null here, which leaves the row empty.
    loadFromMapPack(pack_.get());
}

void MapPackCell::loadFromMapPack(state::ZVMapPack* pack) {
    // The arrays and raw pointers below refer to children of the main layer, so they are reset
    // together with it. Every exit after this point, also the one for a null pack, then leaves no
    // pointer to a removed node.
    mainLayer_->removeAllChildren();
    rewardIcons_->removeAllObjects();
    rewardLabels_->removeAllObjects();
    viewButton_ = claimButton_ = nullptr;
    fill_ = nullptr;
    pack_ = pack;
    if (!pack) return;
    const float w = getWidth(), h = getHeight();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    const bool claimed = stats->hasCompletedMapPack(pack->getPackID());
    const int total = pack->totalMaps();
    const int completed = total > 0 ? pack->completedMaps() : 0;

    engine::Sprite* face = ui::spriteNamed(
        pack->getPackDifficulty() == 0 ? autoFaceFrame() : faceFrameForIndex(pack->getPackDifficulty()));
    face->setScale(kFaceScale);
    face->setPosition(kFaceX, h / 2);
    mainLayer_->addChild(face, 2);

    engine::LabelBMFont* name = engine::LabelBMFont::create(pack->getPackName(), "bigFont.fnt");
    name->limitLabelWidth(kNameWidth, kNameScale, 0);
    name->setColor(pack->getColor2());
    name->setPosition(w / 2 - kNameShift, h / 2 + kNameRise);
    mainLayer_->addChild(name);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    mainLayer_->addChild(menu, 3);
    ui::ButtonSprite* viewFace =
        ui::ButtonSprite::create("View", 50, 0, 0.6f, false, "bigFont.fnt", "ZV_button_01.png", 50);
    viewButton_ =
        ui::MenuItemSpriteExtra::create(viewFace, nullptr, [this](engine::Object* s) { onClick(s); });
    viewButton_->setSizeMult(1.5f);
    // Shared by both buttons, so the claim button lies exactly where the view button will appear.
    // With a face 60 wide in a row 356 wide, the centre is at 356 - 30 - 9 = 317.
    const Vec2 buttonAt{w - viewFace->getContentSize().width / 2 - kButtonInset, h / 2};
    viewButton_->setPosition(buttonAt);
    menu->addChild(viewButton_);
    if (packCanClaim(completed, total, claimed)) {
        // Hidden and disabled rather than left out, because onClaimReward turns this same button
        // back on.
        viewButton_->setVisible(false);
        viewButton_->setEnabled(false);
        claimButton_ = ui::makeSpriteButton(
            "ZV_rewardBtn_001.png", [this](engine::Object* s) { onClaimReward(s); }, 1, 1.5f);
        claimButton_->setPosition(buttonAt);
        menu->addChild(claimButton_);
    }

    engine::Sprite* bar = ui::spriteNamed("ZV_progressBar_001.png");
    bar->setColor({0, 0, 0});
    bar->setOpacity(125);
    bar->setScaleX(kBarScaleX);
    bar->setScaleY(kBarScaleY);
    const Vec2 barAt = Vec2(w / 2, h / 2) + kBarShift;
    bar->setPosition(barAt);
    mainLayer_->addChild(bar, 3);
    const engine::Size barSize = bar->getContentSize();
    fill_ = ui::spriteNamed("ZV_progressBar_001.png");
    fill_->setScaleX(kFillScaleX);
    fill_->setScaleY(kFillScaleY);
    fill_->setColor(pack->getColor1());
    // Anchored at its left end, so cutting the texture's width below shortens the fill from the
    // right.
    fill_->setAnchorPoint({0, 0.5f});
    // The fill is a child of the bar, so this is in the bar's unscaled space. Half of the width
    // lost to the fill's scale goes to the left: a bar 340 wide loses 5.1, so the fill starts at
    // 2.55.
    fill_->setPosition((barSize.width - barSize.width * kFillScaleX) / 2, barSize.height / 2);
    engine::Rect rect = fill_->getTextureRect();
    // Crops the texture instead of scaling the sprite, so the artwork is not squeezed: 3 of 4
    // levels keep 75% of the width. The rotation flag is passed back unchanged, as a frame may be
    // stored turned in its atlas.
    rect.size.width *= packProgress(completed, total);
    fill_->setTextureRect(rect, fill_->isTextureRectRotated(), rect.size);
    bar->addChild(fill_);
    engine::LabelBMFont* count =
        engine::LabelBMFont::create(fmt::format("{}/{}", completed, total), "bigFont.fnt");
    count->setScale(0.5f);
    count->setPosition(barAt);
    // Added to the main layer and not to the bar, whose uneven scale would distort the digits.
    mainLayer_->addChild(count, 4);

    const bool stars = pack->getPackStars() > 0, coins = pack->getPackCoins() > 0;
    const float y = h / 2 - kRewardDrop;
    // The number is anchored at its right end, labelGap left of the icon's centre, so longer
    // numbers grow away from the icon. Both nodes are also stored for playCompleteEffect.
    auto addReward = [&](const char* icon, int value, float x, float labelGap) {
        engine::Sprite* sprite = ui::spriteNamed(icon);
        sprite->setPosition(x, y);
        mainLayer_->addChild(sprite);
        engine::LabelBMFont* label = engine::LabelBMFont::create(fmt::format("{}", value), "bigFont.fnt");
        label->setAnchorPoint({1, 0.5f});
        label->setScale(kRewardScale);
        label->setPosition(x - labelGap, y);
        if (claimed) label->setColor(kClaimedColor);
        mainLayer_->addChild(label);
        rewardIcons_->addObject(sprite);
        rewardLabels_->addObject(label);
    };
    // A lone reward sits at the centre, two move 40 to either side. In a row 356 wide the centre
    // is 174, which puts stars at 134 and coins at 214.
    const float centre = w / 2 + kRewardCentreShift;
    if (stars)
        addReward("ZV_starsIcon_001.png", pack->getPackStars(), coins ? centre - kRewardSpread : centre, 17);
    if (coins)
        addReward("ZV_coinsIcon_001.png", pack->getPackCoins(), stars ? centre + kRewardSpread : centre, 19);
    if (claimed) {
        engine::Sprite* done = ui::spriteNamed("ZV_completesIcon_001.png");
        done->setPosition(barAt + kClaimedMark);
        mainLayer_->addChild(done, 5);
    }
}

void MapPackCell::onClick(engine::Object*) {
    state::ZVMapPack* pack = pack_.get();
    if (!pack) return;
    // The pack id and the scene value are stored first, so they are already set when the browser
    // scene is built.
    online::GameLevelManager::sharedState()->setLastMapPackID(pack->getPackID());
    state::GameManager::sharedState()->setLastScene2(static_cast<state::LastGameScene>(kPackLevelsScene));
    pushWithFade(LevelBrowserLayer::scene(
        state::ZVSearchObject::create(state::SearchType::LevelList, pack->getPackLevels())));
}

void MapPackCell::onClaimReward(engine::Object*) {
    state::ZVMapPack* pack = pack_.get();
    if (!pack || !claimButton_) return;
    // The stats are told before the row changes. The buttons are then swapped in place, since a
    // reload would remove the icons and labels that the effect is about to animate.
    state::GameStatsManager::sharedState()->completedMapPack(pack);
    claimButton_->setVisible(false);
    claimButton_->setEnabled(false);
    viewButton_->setVisible(true);
    viewButton_->setEnabled(true);
    playCompleteEffect();
}

void MapPackCell::playCompleteEffect() {
    // The claim button is hidden by now but still exists, so its position can be used. A row
    // without one plays the effect from its middle.
    const Vec2 at = claimButton_ ? claimButton_->getPosition() : Vec2(getWidth() / 2, getHeight() / 2);
    if (engine::ParticleSystem* stars = engine::ParticleSystem::create("starEffect.plist")) {
        stars->setPosition(at);
        stars->setAutoRemoveOnFinish(true);
        // Added to the cell itself, so a reload, which clears the main layer, does not cut the
        // effect short.
        addChild(stars, kEffectZ);
    }
    ui::UiServices::playEffect("highscoreGet02.ogg", 1, 0, 1);
    ui::CircleWave* wave = ui::CircleWave::create(10, 90, 0.4f, false);
    wave->setColor({255, 255, 0});
    wave->setPosition(at);
    addChild(wave, kEffectZ);
    for (engine::Object* item : *rewardIcons_) {
        auto* icon = static_cast<engine::Node*>(item);
        // Swells to 1.8 in 0.1 s and bounces back in 0.3 s to 1, the scale at which the load made
        // the icon.
        icon->runAction(engine::create<engine::Sequence>(
            engine::create<engine::ScaleTo>(0.1f, 1.8f),
            engine::create<engine::EaseBounceOut>(engine::create<engine::ScaleTo>(0.3f, 1.0f))));
    }
    // The same colour that a load gives the labels of a claimed pack, so no rebuild is needed.
    for (engine::Object* item : *rewardLabels_)
        static_cast<engine::LabelBMFont*>(item)->setColor(kClaimedColor);
}

}  // namespace online_screens
