/*
 * Builds the shared parts of the result panels and routes their buttons and keys to the replay and
 * leave actions that subclasses supply. The button menu comes first: the video button and the
 * controller hints are placed from its position. Recording is stopped once the entrance ends, if
 * this run counts as recorded.
 */
#include "gameplay/overlays/ResultPanel.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/overlays/EditorScene.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
constexpr float kStatScale = 0.8f;
// One pulse swells for 0.7 s to 1.025 and shrinks for 0.7 s to 0.975, so a full cycle lasts 1.4 s.
constexpr float kPulseTime = 0.7f, kPulseHigh = 1.025f, kPulseLow = 0.975f, kPulseRate = 2;
constexpr float kVideoTilt = -10;
constexpr int kHintZ = 10;

engine::Vec2 centre() {
    engine::Size w = engine::Director::get()->getWinSize();
    return {w.width / 2, w.height / 2};
}
}  // namespace

engine::LabelBMFont* ResultPanel::addStatLine(const std::string& text, engine::Vec2 at) {
    engine::LabelBMFont* line = engine::LabelBMFont::create(text, "goldFont.fnt");
    line->setScale(kStatScale);
    line->setPosition(at);
    getInternalLayer()->addChild(line, 3);
    return line;
}

// Button positions are relative to the menu. In a 480 by 320 window the menu sits at (240, 35),
// which puts replay at x 140 and leave at x 340.
void ResultPanel::addButtonMenu(bool withEdit) {
    buttonMenu_ = engine::Menu::create();
    buttonMenu_->setPosition(centre() - engine::Vec2{0, kButtonDrop});
    ui::MenuItemSpriteExtra* replay =
        ui::makeSpriteButton("ZV_replayBtn_001.png", [this](engine::Object*) { onReplay(); });
    replay->setPosition(-kButtonSpread, 0);
    buttonMenu_->addChild(replay);
    ui::MenuItemSpriteExtra* leave =
        ui::makeSpriteButton("ZV_menuBtn_001.png", [this](engine::Object*) { onMenu(); });
    leave->setPosition(kButtonSpread, 0);
    buttonMenu_->addChild(leave);
    // The default `onEdit` does nothing, so a panel that asks for this button has to override it.
    if (withEdit) {
        buttonMenu_->addChild(
            makeEditButton(leave->getContentSize().width, [this](engine::Object*) { onEdit(); }));
    }
    getInternalLayer()->addChild(buttonMenu_, 1);
}

// Needs `addButtonMenu` to have run. `at` is in main-layer coordinates and is converted to the
// menu's: with the menu at (240, 35), (90, 115) becomes (-150, 80).
void ResultPanel::addVideoButton(engine::Vec2 at) {
    engine::Sprite* face = ui::spriteNamed("ZV_watchReplay_001.png");
    ui::MenuItemSpriteExtra* video =
        ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object*) { onEveryplay(); });
    video->setRotation(kVideoTilt);
    video->setPosition(at - buttonMenu_->getPosition());  // both in the main layer
    buttonMenu_->addChild(video);
    // The pulse runs on the face sprite and not on the menu item, so it leaves the item's own
    // scale and tilt alone.
    face->runAction(engine::create<engine::RepeatForever>(engine::create<engine::Sequence>(
        engine::create<engine::EaseInOut>(engine::create<engine::ScaleTo>(kPulseTime, kPulseHigh),
                                          kPulseRate),
        engine::create<engine::EaseInOut>(engine::create<engine::ScaleTo>(kPulseTime, kPulseLow),
                                          kPulseRate))));
}

// The hints are children of the main layer, not of the menu, so the menu's position is added to
// each offset; call this after `addButtonMenu`.
void ResultPanel::addControllerHints() {
    if (!platform::PlatformToolbox::isControllerConnected()) return;
    const std::pair<float, const char*> hints[] = {{-kButtonSpread, "controllerBtn_Start_001.png"},
                                                   {kButtonSpread, "controllerBtn_B_001.png"}};
    for (const auto& [x, frame] : hints) {
        engine::Sprite* hint = ui::spriteNamed(frame);
        hint->setPosition(buttonMenu_->getPosition() + engine::Vec2{x, -25});
        if (x > 0) hint->setScale(0.8f);
        getInternalLayer()->addChild(hint, kHintZ);
    }
}

// The null test on `host` comes before its mode queries, so a missing host counts as not
// recording.
bool ResultPanel::recordsThisRun(const PlayLayerHost* host) {
    return state::GameManager::sharedState()->getRecordGameplay() && host && !host->isPracticeMode() &&
           !host->isTestMode();
}

void ResultPanel::enterAnimFinished() {
    if (recordsThisRun(currentPlayLayer())) platform::EveryplayToolbox::stopRecording();
}

// Recording is stopped first, so playback is not requested while a run is still being recorded.
void ResultPanel::onEveryplay() {
    platform::EveryplayToolbox::stopRecording();
    platform::EveryplayToolbox::playLastRecording();
}

void ResultPanel::keyDown(int key) {
    using namespace hudkey;
    switch (key) {
        case Space:
        case PadA:
        case PadStart:
            onReplay();
            break;
        case Escape:
        case PadB:
            onMenu();
            break;
        default:
            ui::ZVDropDownLayer::keyDown(key);
            break;
    }
}

}  // namespace gameplay
