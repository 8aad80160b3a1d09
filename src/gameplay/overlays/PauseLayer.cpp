/*
 * Builds the pause overlay and passes its buttons, sliders and keys on to the play layer, the game
 * manager and the audio engine. customSetup creates the children; afterwards each handler that
 * needs the play layer looks it up again and copes with there being none. A mode switch changes
 * the mode first and then goes through onResume, which resumes play and closes the overlay. The
 * quick settings and volumes take effect at once and leave it open, while onQuit and onEdit leave
 * the level without calling closeSelf.
 */
#include "gameplay/overlays/PauseLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/overlays/EditorScene.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/ToggleButtons.h"

namespace gameplay {

namespace {
constexpr uint8_t kDimOpacity = 75, kFrameOpacity = 175;
constexpr float kSliderScale = 0.8f;
constexpr float kQuitVolume = 0.7f;

engine::Size win() {
    return engine::Director::get()->getWinSize();
}
// Also false without a play layer or level, so the overlay then gets the smaller set of buttons.
bool isOwn(PlayLayerHost* h) {
    return h && h->getLevel() && h->getLevel()->isOwn();
}
}  // namespace

PauseLayer* PauseLayer::create(bool) {
    return engine::create<PauseLayer>();
}

void PauseLayer::customSetup() {
    PlayLayerHost* host = currentPlayLayer();
    // Input held at the moment of pausing must not carry over into the resumed level.
    if (host && host->getUILayer()) host->getUILayer()->clearHeldInput();
    engine::Director* d = engine::Director::get();
    engine::Size w = win();
    setOpacity(kDimOpacity);

    // The frame is 20 smaller than the visible area in both directions, which leaves a margin of
    // 10 at each edge when that area is centred.
    engine::Size frameSize{d->getScreenRight() - d->getScreenLeft() - 20,
                           d->getScreenTop() - d->getScreenBottom() - 20};
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create("square04_001.png", engine::Rect(0, 0, 80, 80));
    frame->setColor({0, 0, 0});
    frame->setOpacity(kFrameOpacity);
    frame->setContentSize(frameSize);
    frame->setPosition(w.width / 2, w.height / 2);
    // The negative order puts the frame behind everything else on the overlay.
    addChild(frame, -1);

    state::ZVGameLevel* level = host ? host->getLevel() : nullptr;
    engine::LabelBMFont* name =
        engine::LabelBMFont::create(level ? level->getLevelName() : "", "bigFont.fnt");
    name->setPosition(w.width / 2, w.height / 2 + frameSize.height / 2 - 20);
    name->limitLabelWidth(frameSize.width - 40, 1, 0);
    addChild(name);

    setupProgressBars();

    bool own = isOwn(host);
    bool practice = host && host->isPracticeMode();
    actionMenu_ = engine::Menu::create();
    // Created first because the edit button takes its width, but added to the menu only after the
    // resume button.
    ui::MenuItemSpriteExtra* leave =
        ui::makeSpriteButton("ZV_menuBtn_001.png", [this](engine::Object*) { onQuit(); });
    if (own) {
        actionMenu_->addChild(
            makeEditButton(leave->getContentSize().width, [this](engine::Object*) { onEdit(); }));
    }
    // Offers the mode that is not active now; pad X in keyDown makes the same choice.
    ui::MenuItemSpriteExtra* modeButton =
        practice
            ? ui::makeSpriteButton("ZV_normalBtn_001.png", [this](engine::Object*) { onNormalMode(); })
            : ui::makeSpriteButton("ZV_practiceBtn_001.png", [this](engine::Object*) { onPracticeMode(); });
    actionMenu_->addChild(modeButton);
    ui::MenuItemSpriteExtra* resumeButton =
        ui::makeSpriteButton("ZV_playBtn2_001.png", [this](engine::Object*) { onResume(); });
    actionMenu_->addChild(resumeButton);
    actionMenu_->addChild(leave);
    if (own)
        actionMenu_->addChild(
            ui::makeSpriteButton("ZV_replayBtn_001.png", [this](engine::Object*) { onRestart(); }));
    // Has to follow the last addChild so that every button is aligned. Own levels have five
    // buttons instead of three, hence the tighter padding.
    actionMenu_->alignItemsHorizontallyWithPadding(own ? 15 : 20);
    actionMenu_->setPosition(w.width / 2, w.height / 2 - 30);
    addChild(actionMenu_);

    // The hint disappears for good once practice mode has been chosen here, as onPracticeMode sets
    // this flag.
    if (!state::GameManager::sharedState()->getClickedPractice() && !own) {
        engine::Sprite* hint = ui::spriteNamed("ZV_practiceTxt_001.png");
        hint->setPosition(w.width / 2 - 165, w.height / 2 - 12);
        addChild(hint);
    }

    state::GameManager* gm = state::GameManager::sharedState();
    toggleMenu_ = engine::Menu::create();
    // With the menu at the origin, the toggle positions below can be given in screen coordinates.
    toggleMenu_->setPosition(0, 0);
    addChild(toggleMenu_);
    bool recording = platform::EveryplayToolbox::isRecordingSupported();
    // Without the Record toggle the other three move 50 to the right to balance the row: their
    // offsets from the centre become -160, -30 and 90 instead of -210, -80 and 40.
    float k = recording ? 0 : 50;
    float y = d->getScreenBottom() + 25;
    addToggle("Auto-Retry", [this] { onAutoRetry(); }, gm->getGameVariable(state::GameVariable::AutoRetry),
              {w.width / 2 - 210 + k, y});
    addToggle("Auto-Checkpoints", [this] { onAutoCheckpoints(); },
              gm->getGameVariable(state::GameVariable::AutoCheckpoints), {w.width / 2 - 80 + k, y});
    addToggle("Progress Bar", [this] { onProgressBar(); }, gm->getShowProgressBar(),
              {w.width / 2 + 40 + k, y});
    if (recording)
        addToggle("Record", [this] { onRecordReplays(); }, gm->getRecordGameplay(), {w.width / 2 + 156, y});

    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    // Describes one slider, so that a single loop can build both: slot is the member that receives
    // the pointer, changed the method called with each new value.
    struct SliderSpec {
        float x;
        const char* label;
        float value;
        ui::Slider** slot;
        void (PauseLayer::*changed)(float);
    };
    const SliderSpec sliders[] = {
        {-100, "Music", audio->getBackgroundMusicVolume(), &musicSlider_, &PauseLayer::musicSliderChanged},
        {100, "SFX", audio->getEffectsVolume(), &sfxSlider_, &PauseLayer::sfxSliderChanged},
    };
    for (const SliderSpec& s : sliders) {
        // Copied into a local so the callback can capture it by value. The callback runs long
        // after customSetup has returned, when the sliders array and s no longer exist.
        auto changed = s.changed;
        ui::Slider* slider = ui::Slider::create(
            [this, changed](engine::Object* sender) {
                if (auto* thumb = dynamic_cast<ui::SliderThumb*>(sender)) (this->*changed)(thumb->getValue());
            },
            kSliderScale);
        slider->setPosition(w.width / 2 + s.x, w.height / 2 - 105);
        // Starts at the volume now in force, so opening the overlay shows the real setting.
        slider->setValue(s.value);
        slider->setBarVisibility(true);
        addChild(slider);
        *s.slot = slider;
        engine::LabelBMFont* label = engine::LabelBMFont::create(s.label, "bigFont.fnt");
        label->setScale(0.5f);
        label->setPosition(w.width / 2 + s.x, w.height / 2 - 105 + 20);
        addChild(label);
    }

    if (platform::PlatformToolbox::isControllerConnected()) {
        // The pictures must agree with keyDown: Start resumes, B quits and X switches the mode.
        const std::pair<engine::Node*, std::pair<const char*, float>> hints[] = {
            {resumeButton, {"controllerBtn_Start_001.png", 40}},
            {leave, {"controllerBtn_B_001.png", 30}},
            {modeButton, {"controllerBtn_X_001.png", 30}},
        };
        for (const auto& [button, hint] : hints) {
            engine::Sprite* s = ui::spriteNamed(hint.first);
            // Button positions are relative to actionMenu_, while the hints become children of the
            // overlay, hence the conversion. It relies on the menu having been aligned and placed
            // above.
            s->setPosition(actionMenu_->convertToWorldSpace(button->getPosition()) -
                           engine::Vec2{0, hint.second});
            if (button != resumeButton) s->setScale(0.8f);
            addChild(s);
        }
    }
}

// Both bars show the best progress stored in the level, or 0 without one. The bar takes a fraction
// and the label a whole percentage: 47 gives 0.47 and "47%".
void PauseLayer::setupProgressBars() {
    PlayLayerHost* host = currentPlayLayer();
    state::ZVGameLevel* level = host ? host->getLevel() : nullptr;
    engine::Size w = win();
    struct BarSpec {
        float y;
        engine::Color3B fill;
        const char* caption;
        int percent;
    };
    const BarSpec bars[] = {
        {w.height / 2 + 80, {0, 255, 0}, "Normal Mode", level ? level->getNormalPercent() : 0},
        {w.height / 2 + 30, {0, 255, 255}, "Practice Mode", level ? level->getPracticePercent() : 0},
    };
    for (const BarSpec& b : bars) {
        ui::ProgressBarStyle style;
        style.fill = b.fill;
        style.showLabel = true;
        ui::ProgressBar* bar = ui::ProgressBar::create(style);
        bar->setPosition(w.width / 2, b.y);
        bar->setProgress(static_cast<float>(b.percent) / 100);
        if (bar->getLabel()) bar->getLabel()->setString(std::to_string(b.percent) + "%");
        addChild(bar, 3);
        engine::LabelBMFont* caption = engine::LabelBMFont::create(b.caption, "bigFont.fnt");
        caption->setScale(0.5f);
        caption->setPosition(w.width / 2, b.y + 20);
        addChild(caption, 4);
    }
}

// The callback drops the sender because the handlers flip the stored setting themselves and don't
// read the toggle. Picture and setting therefore agree only if `on` is the setting's current
// value.
ui::MenuItemToggler* PauseLayer::addToggle(const char* label, const std::function<void()>& action, bool on,
                                           engine::Vec2 at) {
    ui::ToggleSpec spec;
    spec.label = label;
    spec.callback = [action](engine::Object*) { action(); };
    spec.toggled = on;
    spec.position = at;
    spec.buttonScale = 0.6f;
    spec.labelScale = 0.4f;
    spec.labelWidth = 80;
    spec.labelOffset = {6, 0};
    return ui::createToggleButton(spec, toggleMenu_, this).toggle;
}

void PauseLayer::closeSelf() {
    // Removing the overlay may release the last reference to it. This one keeps the object alive
    // until the method ends, so that getParent can still be called.
    engine::Ref<PauseLayer> keep(this);
    removeMeAndCleanup();
    if (getParent()) removeFromParent();
}

void PauseLayer::onResume() {
    if (PlayLayerHost* h = currentPlayLayer()) h->resume();
    closeSelf();
}

// Does not go through onResume, since the play layer resumes and restarts in a single call.
void PauseLayer::onRestart() {
    if (PlayLayerHost* h = currentPlayLayer()) h->resumeAndRestart();
    closeSelf();
}

// The mode is switched while the level is still paused, so play continues in practice mode from
// the start.
void PauseLayer::onPracticeMode() {
    state::GameManager::sharedState()->setClickedPractice(true);
    if (PlayLayerHost* h = currentPlayLayer()) h->togglePracticeMode(true);
    onResume();
}

void PauseLayer::onNormalMode() {
    // The time scale belongs to the director's scheduler and not to the level, so it would stay in
    // force after the switch if it were not set back to normal speed.
    engine::Director::get()->getScheduler().setTimeScale(1.0f);
    if (PlayLayerHost* h = currentPlayLayer()) h->togglePracticeMode(false);
    onResume();
}

// Stops the overlay's own scheduled calls, then leaves the rest to the play layer. The overlay
// does not close itself here.
void PauseLayer::onQuit() {
    unscheduleAllSelectors();
    if (PlayLayerHost* h = currentPlayLayer()) h->onQuit();
    platform::GameSoundManager::sharedManager()->playEffect("quitSound_01.ogg", 1, 0, kQuitVolume);
}

// The overlay carries the delay until the next frame and, unlike the level-end panel, passes no
// closing step.
void PauseLayer::onEdit() {
    leavePlayForEditor(currentPlayLayer(), this);
}

void PauseLayer::onAutoRetry() {
    state::GameManager::sharedState()->toggleGameVariable(state::GameVariable::AutoRetry);
}
void PauseLayer::onAutoCheckpoints() {
    state::GameManager::sharedState()->toggleGameVariable(state::GameVariable::AutoCheckpoints);
}

// The setting is flipped before the play layer is told, so the new value is already in place when
// the bar changes.
void PauseLayer::onProgressBar() {
    state::GameManager* gm = state::GameManager::sharedState();
    gm->setShowProgressBar(!gm->getShowProgressBar());
    if (PlayLayerHost* h = currentPlayLayer()) h->toggleProgressbar();
}

void PauseLayer::onRecordReplays() {
    state::GameManager* gm = state::GameManager::sharedState();
    gm->setRecordGameplay(!gm->getRecordGameplay());
    // Switching the setting off ends a running recording at once; switching it on starts nothing
    // here.
    if (!gm->getRecordGameplay()) platform::EveryplayToolbox::stopRecording();
}

void PauseLayer::musicSliderChanged(float v) {
    platform::FMODAudioEngine::sharedEngine()->setBackgroundMusicVolume(v < kSilentVolume ? 0 : v);
}

void PauseLayer::sfxSliderChanged(float v) {
    platform::FMODAudioEngine::sharedEngine()->setEffectsVolume(v < kSilentVolume ? 0 : v);
}

// Keys do the same as the buttons by calling the same handlers. Keys not listed are ignored.
void PauseLayer::keyDown(int key) {
    using namespace hudkey;
    bool practice = currentPlayLayer() && currentPlayLayer()->isPracticeMode();
    switch (key) {
        case Escape:
        case PadB:
            onQuit();
            break;
        case Space:
        case PadA:
        case PadStart:
            onResume();
            break;
        case PadX:
            practice ? onNormalMode() : onPracticeMode();
            break;
        default:
            break;
    }
}

// Only the first back press quits. The flag is not reset, so it holds for the rest of this
// overlay's life.
void PauseLayer::keyBackClicked() {
    if (quitRequested_) return;
    quitRequested_ = true;
    onQuit();
}

}  // namespace gameplay
