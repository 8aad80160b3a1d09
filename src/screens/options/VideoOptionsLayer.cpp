/*
 * Edits a local copy of the display settings and commits it only on Apply. init reads the saved
 * values and builds the controls; the arrows and the toggle then change just the members and
 * labels, with indices that wrap at both ends. onApply compares the copy with the game manager,
 * saves it, drives the window and the director, and finally replaces or reloads the scene. Closing
 * the popup any other way runs none of these steps.
 */
#include "screens/options/VideoOptionsLayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "platform/activity/PlatformToolbox.h"
#include "screens/menu/MenuLayer.h"
#include "screens/options/MoreVideoOptionsLayer.h"
#include "screens/options/ScreenNavigation.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleButtons.h"

namespace screens {

using engine::Vec2;
namespace GV = state::GameVariable;

namespace {
// Indexed by the texture quality number, 0 to 3, which onApply also casts to the engine's
// TextureQuality. The order here and the wrap limits in updateTextureQuality must stay in step.
constexpr std::array<const char*, 4> kQualityNames{"Auto", "Low", "Medium", "High"};
constexpr engine::Size kPanel{360, 260};
constexpr Vec2 kFullscreenToggle{-70, 70};
constexpr Vec2 kResolutionLabel{0, 2};
constexpr Vec2 kQualityLabel{0, -66};
constexpr float kTitleRise = 25;
constexpr float kArrowSpread = 70;
constexpr float kValueWidth = 100;
constexpr float kValueScale = 0.75f;
constexpr engine::Color3B kDisabled{166, 166, 166};
constexpr engine::Color3B kEnabled{255, 255, 255};

// The wired platform service takes precedence; the toolbox is asked only when none is wired.
engine::Size displaySize() {
    if (state::PlatformServices* p = state::GameServices::get().platform) return p->displaySize();
    return platform::PlatformToolbox::getDisplaySize();
}
}  // namespace

VideoOptionsLayer* VideoOptionsLayer::create() {
    return engine::create<VideoOptionsLayer>();
}

std::vector<int> VideoOptionsLayer::resolutionKeys(engine::Size display) {
    std::vector<int> keys;
    state::GameManager* game = state::GameManager::sharedState();
    for (int key = 1; key <= kResolutionKeys; ++key) {
        engine::Size s = game->resolutionForKey(key);
        // Both sides must fit, and an exact match counts as fitting: a 1920x1080 display keeps a
        // 1920x1080 entry and drops a 1920x1200 one.
        if (s.width <= display.width && s.height <= display.height) keys.push_back(key);
    }
    // The list is never left empty. The wrapping in updateResolution and the lookup in onApply
    // index into it without checking.
    if (keys.empty()) keys.push_back(kNoResolutionKey);
    return keys;
}

bool VideoOptionsLayer::init() {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = "Video Options";
    frame.titleInset = 16;
    frame.dimOpacity = 75;
    frame.closeScale = 1;
    frame.closeSizeMult = 1.5f;
    if (!initFrame(frame)) return false;
    state::GameManager* game = state::GameManager::sharedState();
    // The saved variable has the opposite sense, so it is inverted here and again when onApply
    // stores it.
    fullscreen_ = !game->getGameVariable(GV::Windowed);

    resolutions_ = resolutionKeys(displaySize());
    auto stored = std::find(resolutions_.begin(), resolutions_.end(), game->getResolution());
    // A saved key that doesn't fit this display selects the last entry, index 4 of five. That key
    // differs from the saved one, so Apply then counts as a change even if nothing was touched.
    resolutionIndex_ = stored == resolutions_.end() ? static_cast<int>(resolutions_.size()) - 1
                                                    : static_cast<int>(stored - resolutions_.begin());

    engine::Size win = engine::Director::get()->getWinSize();
    Vec2 centre(win.width / 2, win.height / 2);
    ui::ToggleSpec spec;
    spec.label = "Fullscreen";
    spec.callback = [this](engine::Object* s) { onFullscreen(s); };
    spec.toggled = fullscreen_;
    spec.position = centre + kFullscreenToggle;
    spec.buttonScale = 0.8f;
    spec.labelWidth = 120;
    ui::createToggleButton(spec, buttonMenu_, internalLayer_);

    // Builds one title, value and arrow pair. The value label is returned, while the title and
    // both arrows come back through the parameters. Labels are placed in the layer's space from
    // the centre, but the arrows live in the button menu and need menuPoint to convert their
    // offsets.
    auto valueRow = [&](Vec2 at, const char* initial, const char* titleText, engine::LabelBMFont*& title,
                        auto onPrev, auto onNext, ui::MenuItemSpriteExtra** arrows) {
        engine::LabelBMFont* value = engine::LabelBMFont::create(initial, "bigFont.fnt");
        value->setPosition(centre + at);
        internalLayer_->addChild(value);
        title = engine::LabelBMFont::create(titleText, "goldFont.fnt");
        title->setScale(0.8f);
        title->setPosition(centre + at + Vec2(0, kTitleRise));
        internalLayer_->addChild(title);
        arrows[0] = ui::makeSpriteButton("edit_leftBtn_001.png", onPrev, 1, 2);
        arrows[1] = ui::makeSpriteButton("edit_rightBtn_001.png", onNext, 1, 2);
        arrows[0]->setPosition(menuPoint(at - Vec2(kArrowSpread, 0)));
        arrows[1]->setPosition(menuPoint(at + Vec2(kArrowSpread, 0)));
        buttonMenu_->addChild(arrows[0]);
        buttonMenu_->addChild(arrows[1]);
        return value;
    };
    ui::MenuItemSpriteExtra* resArrows[2];
    ui::MenuItemSpriteExtra* qualityArrows[2];
    engine::LabelBMFont* qualityTitle = nullptr;
    // The initial texts of both rows are placeholders, replaced by the update calls at the end of
    // init.
    resolutionLabel_ = valueRow(
        kResolutionLabel, "9999x9999", "Windowed Resolution", resolutionTitle_,
        [this](engine::Object* s) { onResolutionPrev(s); },
        [this](engine::Object* s) { onResolutionNext(s); }, resArrows);
    qualityLabel_ = valueRow(
        kQualityLabel, "Quality", "Texture Quality", qualityTitle,
        [this](engine::Object* s) { onTextureQualityPrev(s); },
        [this](engine::Object* s) { onTextureQualityNext(s); }, qualityArrows);
    resPrev_ = resArrows[0];
    resNext_ = resArrows[1];

    float buttonY = -kPanel.height / 2 + 23;
    auto textButton = [&](const char* caption, float x, engine::MenuItem::Callback cb) {
        ui::MenuItemSpriteExtra* b = ui::MenuItemSpriteExtra::create(
            ui::ButtonSprite::create(caption, 80, 0, 1, false), nullptr, std::move(cb));
        b->setPosition(menuPoint({x, buttonY}));
        buttonMenu_->addChild(b);
    };
    textButton("Back", -55, [this](engine::Object* s) { onClose(s); });
    textButton("Apply", 55, [this](engine::Object* s) { onApply(s); });

    ui::MenuItemSpriteExtra* advanced = ui::MenuItemSpriteExtra::create(
        ui::ButtonSprite::create("Advanced", 60, 0, 0.6f, false, "goldFont.fnt", "ZV_button_04.png", 25),
        nullptr, [this](engine::Object* s) { onAdvanced(s); });
    advanced->setPosition(menuPoint({kPanel.width / 2 - 48, kPanel.height / 2 - 20}));
    buttonMenu_->addChild(advanced);

    // These calls come last because they write to the labels, and updateResolution also tints the
    // arrows through toggleResolution, so all of those pointers must be set by now.
    updateTextureQuality(game->getTexQuality());
    updateResolution(resolutionIndex_);
    return true;
}

void VideoOptionsLayer::updateTextureQuality(int quality) {
    // Wraps around the four names: High plus one gives 4 and becomes Auto, Auto minus one gives -1
    // and becomes High.
    if (quality > 3) quality = 0;
    if (quality < 0) quality = 3;
    textureQuality_ = quality;
    qualityLabel_->setString(kQualityNames[static_cast<size_t>(quality)]);
    qualityLabel_->limitLabelWidth(kValueWidth, kValueScale, 0);
}

void VideoOptionsLayer::updateResolution(int index) {
    int count = static_cast<int>(resolutions_.size());
    // Wraps at both ends of the fitting keys. With a single entry, both 1 and -1 lead back to
    // index 0.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    resolutionIndex_ = index;
    engine::Size s =
        state::GameManager::sharedState()->resolutionForKey(resolutions_[static_cast<size_t>(index)]);
    resolutionLabel_->setString(std::to_string(static_cast<int>(s.width)) + "x" +
                                std::to_string(static_cast<int>(s.height)));
    resolutionLabel_->limitLabelWidth(kValueWidth, kValueScale, 0);
    // Applies the tint again, so a resolution set while fullscreen is on still looks disabled.
    toggleResolution();
}

void VideoOptionsLayer::onFullscreen(engine::Object*) {
    fullscreen_ = !fullscreen_;
    toggleResolution();
}

// The resolution matters only in a window, so in fullscreen its label, title and arrows turn grey
// and the arrows stop taking clicks. The chosen index is kept for when fullscreen is switched off
// again.
void VideoOptionsLayer::toggleResolution() {
    engine::Color3B tint = fullscreen_ ? kDisabled : kEnabled;
    resolutionLabel_->setColor(tint);
    resolutionTitle_->setColor(tint);
    for (ui::MenuItemSpriteExtra* arrow : {resPrev_, resNext_}) {
        static_cast<engine::Sprite*>(arrow->getNormalImage())->setColor(tint);
        arrow->setEnabled(!fullscreen_);
    }
}

void VideoOptionsLayer::onApply(engine::Object*) {
    state::GameManager* game = state::GameManager::sharedState();
    int key = resolutions_[static_cast<size_t>(resolutionIndex_)];
    bool windowed = game->getGameVariable(GV::Windowed);
    // The two flags have opposite meanings, so equal values mean a change: fullscreen chosen here
    // while the saved state is windowed makes both true.
    bool fullscreenChanged = fullscreen_ == windowed;
    if (!fullscreenChanged && key == game->getResolution() && textureQuality_ == game->getTexQuality()) {
        FLAlertLayer::create(nullptr, "Graphics", "No changes have been made.", "OK", nullptr)->show();
        return;
    }
    game->setResolution(key);
    game->setTexQuality(textureQuality_);
    // The window is resized on every apply that gets this far, even if only the texture quality
    // changed, and before any switch of the fullscreen mode.
    engine::Size size = game->resolutionForKey(key);
    platform::PlatformToolbox::resizeWindow(size.width, size.height);
    if (fullscreenChanged) {
        game->setGameVariable(GV::Windowed, !fullscreen_);
        platform::PlatformToolbox::toggleFullScreen(fullscreen_);
    }
    engine::Director* director = engine::Director::get();
    // Taken before updateContentScale, which can change it. The test below compares what is
    // loaded, not what was chosen, so a different setting that leads to the same loaded quality
    // skips the reload.
    int loaded = director->getLoadedTextureQuality();
    director->updateContentScale(static_cast<engine::TextureQuality>(textureQuality_));
    // Either way the main menu comes back with these popups open again.
    if (director->getLoadedTextureQuality() != loaded)
        game->reloadAll(false, false, true);
    else
        director->replaceScene(MenuLayer::scene(true));
}

void VideoOptionsLayer::onAdvanced(engine::Object*) {
    MoreVideoOptionsLayer::create()->show();
}

}  // namespace screens
