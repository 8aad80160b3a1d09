/*
 * Edits the fades and start offset of a level's song and previews the song from the typed offset.
 * The settings object is shared state: the fade handlers change it at once, while the offset stays
 * as text in the field until onClose reads it. init records the text the field starts with, and
 * onClose compares against it to see whether there was an edit. The preview button follows the
 * audio engine's state.
 */
#include "online_screens/songs/SongOptionsLayer.h"

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/text/NumberText.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleButtons.h"

namespace online_screens {

using engine::Vec2;

namespace {
constexpr engine::Size kPanel{360, 220};
constexpr Vec2 kFadeInAt{-130, 45}, kFadeOutAt{30, 45};
constexpr Vec2 kInfoAt{kPanel.width / 2 - 20, kPanel.height / 2 - 20};
constexpr float kOffsetTitleY = -10, kFieldY = -50, kPreviewRight = 100;
constexpr engine::Size kBox{100, 30}, kField{100, 50};
constexpr float kTitleScale = 0.6f;
constexpr const char* kPlayFrame = "ZV_playMusicBtn_001.png";
constexpr const char* kStopFrame = "ZV_stopMusicBtn_001.png";
constexpr const char* kInfoText =
    "<cl>Fade in:</c> Song starts with a fade in.\n<cy>Fade out:</c> Song fades out at the end of the "
    "level.\n<cg>Offset:</c> Change the start time of the song.";
}  // namespace

SongOptionsLayer* SongOptionsLayer::create(state::LevelSettingsObject* settings) {
    return engine::create<SongOptionsLayer>(settings);
}

// The input holds a plain pointer to this popup as its delegate, so it is cleared in case the
// input outlives the popup. offsetInput_ is still null if init failed early.
SongOptionsLayer::~SongOptionsLayer() {
    if (offsetInput_) offsetInput_->setDelegate(nullptr);
}

// 2.34 gives "2.3", and 0.04 gives "0.0" because the test is made before rounding. An empty result
// lets the field show its placeholder.
std::string SongOptionsLayer::offsetText(float seconds) {
    return seconds > 0 ? fmt::format("{:.1f}", seconds) : std::string();
}

bool SongOptionsLayer::init(state::LevelSettingsObject* settings) {
    // Without settings the popup is not created, so the handlers can use settings_ without a null
    // check.
    if (!settings) return false;
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = "Settings";
    if (!initFrame(frame)) return false;
    settings_ = settings;
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);

    // centre can be captured by reference since this helper only runs inside init. The handler is
    // captured by value because the button calls it later.
    auto toggle = [this, &centre](const char* label, bool on, Vec2 at, void (SongOptionsLayer::*handler)()) {
        ui::ToggleSpec spec;
        spec.label = label;
        spec.callback = [this, handler](engine::Object*) { (this->*handler)(); };
        spec.toggled = on;
        spec.position = centre + at;
        spec.buttonScale = 0.8f;
        spec.labelScale = 0.6f;
        spec.labelWidth = 150;
        return ui::createToggleButton(spec, buttonMenu_, internalLayer_).toggle;
    };
    // Each toggle must start in the stored state: its handler flips the stored value without
    // looking at the toggle, so a different start would leave the two opposite.
    fadeIn_ = toggle("Fade in", settings->getFadeIn(), kFadeInAt, &SongOptionsLayer::onFadeIn);
    fadeOut_ = toggle("Fade out", settings->getFadeOut(), kFadeOutAt, &SongOptionsLayer::onFadeOut);

    ui::MenuItemSpriteExtra* info = ui::makeSpriteButton(
        "ZV_infoIcon_001.png", [this](engine::Object*) { onInfo(); }, 1, 2);
    info->setPosition(menuPoint(kInfoAt));
    buttonMenu_->addChild(info);

    engine::LabelBMFont* title = engine::LabelBMFont::create("Start Offset", "bigFont.fnt");
    title->setScale(kTitleScale);
    title->setPosition(centre + Vec2(0, kOffsetTitleY));
    internalLayer_->addChild(title);
    engine::Scale9Sprite* box =
        engine::Scale9Sprite::create("square02_small.png", engine::Rect(0, 0, 40, 40));
    box->setContentSize(kBox);
    box->setOpacity(100);
    box->setPosition(centre + Vec2(0, kFieldY));
    internalLayer_->addChild(box, -1);
    offsetInput_ =
        ui::TextInputNode::create(kField.width, kField.height, "Seconds", "Thonburi", 24, "bigFont.fnt");
    offsetInput_->setPosition(centre + Vec2(0, kFieldY));
    offsetInput_->setCharLimit(kOffsetChars);
    offsetInput_->setAllowedChars("0123456789.");
    offsetInput_->setMaxLabelScale(0.7f);
    offsetInput_->setMaxLabelWidth(kField.width - 10);
    offsetInput_->setLabelPlaceholderColor({120, 170, 240});
    offsetInput_->setLabelPlaceholderScale(0.5f);
    // Kept exactly as it was put in the field, since onClose compares the two strings.
    shownText_ = offsetText(settings->getSongOffset());
    if (!shownText_.empty()) offsetInput_->setString(shownText_);
    // Set after the initial text, so filling the field does not call back into this popup.
    offsetInput_->setDelegate(this);
    internalLayer_->addChild(offsetInput_, 20);

    playback_ = ui::makeSpriteButton(kPlayFrame, [this](engine::Object*) { onPlayback(); });
    playback_->setPosition(menuPoint({kPreviewRight, kFieldY}));
    buttonMenu_->addChild(playback_);
    // Music may already be playing when the popup opens, so the first image is chosen here too.
    updatePlaybackBtn();
    return true;
}

void SongOptionsLayer::onFadeIn() {
    settings_->setFadeIn(!settings_->getFadeIn());
}

void SongOptionsLayer::onFadeOut() {
    settings_->setFadeOut(!settings_->getFadeOut());
}

void SongOptionsLayer::onInfo() {
    ui::FLAlertLayer::create(nullptr, "Options", kInfoText, "OK", nullptr, 300)->show();
}

float SongOptionsLayer::typedOffset() const {
    return static_cast<float>(platform::parseDouble(offsetInput_->getString()));
}

// Works as a switch on whatever background music is playing, whether or not this popup started it.
// With nothing playing and no level in the settings, only the button image is refreshed.
void SongOptionsLayer::onPlayback() {
    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    platform::GameSoundManager* sound = platform::GameSoundManager::sharedManager();
    if (audio->isBackgroundMusicPlaying()) {
        sound->stopBackgroundMusic();
    } else if (state::ZVGameLevel* level = settings_->getLevel()) {
        sound->playBackgroundMusic(level->getAudioFileName(), false, false);
        // Comes after the start so that it applies to this song. It uses the text in the field, so
        // an offset can be heard before it is stored.
        audio->setBackgroundMusicTime(typedOffset());
    }
    updatePlaybackBtn();
}

// Asks the audio engine each time instead of keeping a flag, so the image is right after either
// branch of onPlayback.
void SongOptionsLayer::updatePlaybackBtn() {
    const bool playing = platform::FMODAudioEngine::sharedEngine()->isBackgroundMusicPlaying();
    ui::setButtonImage(playback_, playing ? kStopFrame : kPlayFrame);
}

void SongOptionsLayer::onClose(engine::Object*) {
    // Ends the editing of the field before its text is read.
    offsetInput_->onClickTrackNode(false);
    // The field shows the offset rounded to a tenth: reading back a text
    // nobody touched would round the stored value.
    if (offsetInput_->getString() != shownText_) {
        const float offset = typedOffset();
        // The comparison has to come before the new offset is stored, or the two would be equal.
        // With 2.34 stored and "2.3" changed to "2.5", the song is marked as changed and 2.5 is
        // stored; text edited back to "2.3" counts as untouched.
        if (offset != settings_->getSongOffset()) settings_->setSongChanged(true);
        settings_->setSongOffset(offset);
    }
    closePopup();
}

}  // namespace online_screens
