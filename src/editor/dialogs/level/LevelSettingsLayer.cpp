/*
 * Builds the dialog for a level's starting options and writes presses straight into the shared
 * settings object or its level, so there is no step that cancels them. A limited form, used when
 * the settings are flagged so or have no level, leaves out colours, art, font and song, and offers
 * gravity flip in place of two-player mode. The controls are created first, then selectMode and
 * selectSpeed light the current choices. Pickers for colour, art and songs report back through
 * callbacks that refresh what is shown. On closing, dialogClosing weighs the opening values and
 * the song flag to decide whether the delegate hears of an update.
 */
#include "editor/dialogs/level/LevelSettingsLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/color/ColorChannelSprite.h"
#include "editor/dialogs/color/ZVColorSetupLayer.h"
#include "editor/dialogs/common/EditorReach.h"
#include "editor/dialogs/level/SelectFontLayer.h"
#include "engine/base/Containers.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "online_screens/songs/SongScreens.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/LevelTools.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
// The fixed channels across the top, and their captions.
struct FixedChannel {
    const char* caption;
    int channel;  // 0: the channel pages
};
// Channel numbers are passed on to the colour manager as they stand; the row on screen follows the
// order of this list, not the numbers.
constexpr FixedChannel kFixed[] = {{"BG:", 1000},  {"G:", 1001},   {"G2:", 1009}, {"Line:", 1002},
                                   {"Obj:", 1004}, {"3DL:", 1003}, {"More:", 0}};
// Seven entries 45 apart run from -135 to 135, which centres the row; a change in their number
// needs a new first position.
constexpr float kFixedGap = 45, kFixedFirstX = -135, kFixedCaptionY = 106, kFixedSwatchDrop = 22;
constexpr float kSelectColorY = 125;

// The position in this list is the start mode stored in the settings, so reordering it would
// change what the buttons select.
constexpr const char* kModeFrames[] = {"iconBtn", "shipBtn", "ballBtn", "birdBtn", "dartBtn", "robotBtn"};
constexpr float kModeGap = 45, kModeLabelY = 57, kModeBoxDrop = 30;

// Top to bottom: slow, normal, fast, faster.
constexpr int kSpeedOrder[] = {1, 0, 2, 3};
constexpr Vec2 kSpeedLabelAt{-180, 128};
constexpr float kSpeedGap = 40, kSpeedScale = 0.5f, kSpeedTouchMult = 1.5f;
constexpr uint8_t kOtherSpeedOpacity = 85;

// The right column: captions end at kRightX, their controls stand beside
// them, clear of the panel's rim.
constexpr float kRightX = 190, kControlGap = 18;
constexpr float kArtY = 128, kArtRowGap = 30, kArtIconScale = 0.5f;
constexpr float kToggleY = 62, kToggleRowGap = 28, kFontY = -45;

constexpr Vec2 kTwoPlayerAt{-185, -62};
constexpr Vec2 kTwoPlayerInfo{27, -10};  // beside "Mode:", clear of the caption above and the song box
constexpr float kFlipShift = 30;         // its caption is wider
constexpr Vec2 kSongBoxAt{0, -70};
constexpr engine::Size kSongBox{300, 90};
constexpr float kSongArrowGap = 120, kSongLabelWidth = 200;
constexpr Vec2 kChangeSongFromBox{127, -20};

constexpr const char* kTwoPlayerText =
    "Players are controlled separately.\n<cl>Player 1:</c> Left side\n<cg>Player 2:</c> Right side\n<cy>(You "
    "can change the controls in the options menu)</c>";
}  // namespace

LevelSettingsLayer* LevelSettingsLayer::create(state::LevelSettingsObject* settings) {
    return engine::create<LevelSettingsLayer>(settings);
}

bool LevelSettingsLayer::init(state::LevelSettingsObject* settings) {
    if (!settings) return false;
    DialogSpec spec;
    spec.size = {455, 305};
    // The panel's bottom edge is 152.5 below its centre, so an inset of 22.5 puts the button 130
    // below the centre.
    spec.okInset = 305.0f / 2 - 130;
    if (!initDialog(spec)) return false;
    settings_ = settings;
    // The methods that use the level without a null check are reached just from controls built
    // when this is false, so new level-dependent controls belong behind the same test.
    limited_ = settings->getIsLimited() || !settings->getLevel();
    // Taken before selectSpeed runs at the end of init, since that call writes the speed back and
    // may clamp it.
    openingSpeed_ = settings->getStartSpeed();
    if (!limited_) openingTrack_ = settings->getLevel()->getAudioTrack();

    // Start mode.
    addLabel("Select Mode:", "goldFont.fnt", 0.8f, {0, kModeLabelY});
    for (int mode = 0; mode < 6; ++mode) {
        engine::Sprite* off = ui::spriteNamed(fmt::format("zv_{}_off_001.png", kModeFrames[mode]));
        engine::Sprite* on = ui::spriteNamed(fmt::format("zv_{}_on_001.png", kModeFrames[mode]));
        auto* box = ui::MenuItemToggler::create(off, on, [this, mode](engine::Object*) { selectMode(mode); });
        // selectMode sets the state of all six boxes, so a press must not flip the pressed one by
        // itself.
        box->setDontToggle(true);
        box->setTag(mode);
        // Subtracting 2.5 centres six boxes: they run from -112.5 to 112.5.
        box->setPosition(menuPoint({(mode - 2.5f) * kModeGap, kModeLabelY - kModeBoxDrop}));
        buttonMenu_->addChild(box);
        modeBoxes_[mode] = box;
    }
    // Start speed.
    addLabel("Speed:", "goldFont.fnt", 0.7f, kSpeedLabelAt);
    for (int row = 0; row < 4; ++row) {
        // The picture follows the row and the stored value follows kSpeedOrder: the top row shows
        // picture 01 and stores speed 1, the second shows 02 and stores 0.
        int speed = kSpeedOrder[row];
        engine::Sprite* face = ui::spriteNamed(fmt::format("boost_{:02d}_001.png", row + 1));
        face->setScale(kSpeedScale);
        auto* button = ui::MenuItemSpriteExtra::create(
            face, nullptr, [this, speed](engine::Object*) { selectSpeed(speed); });
        button->setSizeMult(kSpeedTouchMult);
        button->setTag(speed);
        // The rows stand 40 apart below the caption, at heights 88, 48, 8 and -32.
        button->setPosition(menuPoint(kSpeedLabelAt - Vec2(0, (row + 1) * kSpeedGap)));
        buttonMenu_->addChild(button);
        // Filed by speed and not by row, so that selectSpeed can compare the index with the stored
        // value.
        speedButtons_[speed] = button;
    }
    if (!limited_) {
        buildColors();
        buildSong();
    }
    buildRightColumn();
    // lastBox_ is the gravity box in the limited form and the two-player box otherwise. Just one
    // of pressFlipGravity and pressTwoPlayer is wired up in a given dialog, so each can toggle it
    // without asking which it is.
    if (limited_) {
        Vec2 at = kTwoPlayerAt + Vec2(kFlipShift, 0);
        addLabel("Flip Gravity", "goldFont.fnt", 0.6f, at);
        lastBox_ = addCheck({"", at - Vec2(0, kToggleRowGap), settings_->getGravityFlipped()},
                            [this] { pressFlipGravity(); });
    } else {
        addLabel("2-Player", "goldFont.fnt", 0.45f, kTwoPlayerAt + Vec2(0, 7));
        addLabel("Mode:", "goldFont.fnt", 0.45f, kTwoPlayerAt - Vec2(0, 7));
        lastBox_ = addCheck({"", kTwoPlayerAt - Vec2(0, kToggleRowGap + 7), settings_->getTwoPlayerMode()},
                            [this] { pressTwoPlayer(); });
        auto* info = addArrow("ZV_infoIcon_001.png", kTwoPlayerAt + kTwoPlayerInfo, 0.6f,
                              [this] { onTwoPlayerInfo(); });
        info->setSizeMult(2);
    }
    // These need the boxes and buttons above to exist. Besides lighting the current choice, they
    // write it back clamped, so an out-of-range value is corrected on opening.
    selectMode(settings_->getStartMode());
    selectSpeed(settings_->getStartSpeed());
    return true;
}

void LevelSettingsLayer::buildColors() {
    addLabel("Select Color:", "goldFont.fnt", 0.8f, {0, kSelectColorY});
    for (int i = 0; i < static_cast<int>(std::size(kFixed)); ++i) {
        float x = kFixedFirstX + i * kFixedGap;
        addLabel(kFixed[i].caption, "goldFont.fnt", 0.4f, {x, kFixedCaptionY});
        ColorChannelSprite* swatch = ColorChannelSprite::create();
        swatch->setScale(0.8f);
        int channel = kFixed[i].channel;
        auto* button = ui::MenuItemSpriteExtra::create(swatch, nullptr, [this, channel](engine::Object*) {
            // Channel 0 stands for the "More:" entry, which opens the pages instead of a single
            // colour.
            if (channel)
                openChannel(channel);
            else
                openChannelPages();
        });
        button->setPosition(menuPoint({x, kFixedCaptionY - kFixedSwatchDrop}));
        buttonMenu_->addChild(button);
        // "More:" has no channel of its own, so its swatch is left out of the list and
        // refreshSwatches does not touch it.
        if (channel) swatches_.emplace_back(channel, swatch);
    }
    refreshSwatches();
}

void LevelSettingsLayer::buildRightColumn() {
    state::GameManager* gm = state::GameManager::sharedState();
    if (!limited_) {
        for (SelectArtType type : {SelectArtType::Background, SelectArtType::Ground}) {
            bool ground = type == SelectArtType::Ground;
            // The background row stands at 128 and the ground row 30 lower, at 98.
            float y = kArtY - (ground ? kArtRowGap : 0);
            addLabel(ground ? "G:" : "BG:", "goldFont.fnt", 0.6f, {kRightX, y}, {1, 0.5f});
            // The icon starts from the art the game manager has loaded, not from the index in the
            // settings; anything below 1 shows art 1.
            int loaded = std::max(1, ground ? gm->getLoadedGIdx() : gm->getLoadedBGIdx());
            engine::Sprite* icon = ui::spriteNamed(artIconFrame(type, loaded));
            icon->setScale(kArtIconScale);
            auto* button = ui::MenuItemSpriteExtra::create(icon, nullptr,
                                                           [this, type](engine::Object*) { openArt(type); });
            button->setPosition(menuPoint({kRightX + kControlGap, y}));
            buttonMenu_->addChild(button);
            (ground ? groundIcon_ : bgIcon_) = icon;
        }
        addTextButton("Font", {kRightX - 5, kFontY}, 30, 0.8f, "goldFont.fnt", "ZV_button_04.png", 28,
                      [this] { openFont(); });
    }
    // With no art rows in the limited form, the two check boxes move up from 62 to 128 to take
    // their place.
    float y = limited_ ? kArtY : kToggleY;
    float boxX = kRightX + kControlGap;
    addLabel("Mini:", "goldFont.fnt", 0.6f, {kRightX, y}, {1, 0.5f});
    addLabel("Dual:", "goldFont.fnt", 0.6f, {kRightX, y - kToggleRowGap}, {1, 0.5f});
    miniBox_ = addCheck({"", {boxX, y}, settings_->getStartMiniMode()}, [this] { pressMini(); });
    dualBox_ =
        addCheck({"", {boxX, y - kToggleRowGap}, settings_->getStartDualMode()}, [this] { pressDual(); });
}

void LevelSettingsLayer::buildSong() {
    engine::Scale9Sprite* box = engine::Scale9Sprite::create("square02_001.png");
    box->setContentSize(kSongBox);
    box->setOpacity(75);
    box->setPosition(screenPoint(kSongBoxAt));
    internalLayer_->addChild(box);
    // The box's top edge is at -70 + 45 = -25, so the caption's middle sits 14 above it, at -11.
    Vec2 captionAt = kSongBoxAt + Vec2(-40, kSongBox.height / 2 + 14);
    addLabel("Select Song:", "goldFont.fnt", 0.8f, captionAt);
    for (int mode : {kNormalSong, kCustomSong}) {
        Vec2 at = captionAt + Vec2(mode == kNormalSong ? 110 : 172, 0);
        auto* b = addTextButton(mode == kNormalSong ? "Normal" : "Custom", at, 40, 0.4f, "bigFont.fnt",
                                "ZV_button_04.png", 20, [this, mode] { onSongMode(mode); });
        b->setSizeMult(1.1f);
        b->setTag(mode);
        // Modes are stored one lower than their number; onSongMode uses the same shift to find
        // them.
        songModeButtons_[mode - 1] = b;
    }
    songLabel_ = addLabel("", "bigFont.fnt", 0.8f, kSongBoxAt);
    // Kept together so that onSongMode can show or hide the title and both arrows in one call.
    officialNodes_ = {
        songLabel_,
        addArrow("edit_leftBtn_001.png", kSongBoxAt - Vec2(kSongArrowGap, 0), 1.2f, [this] { stepSong(-1); }),
        addArrow("edit_rightBtn_001.png", kSongBoxAt + Vec2(kSongArrowGap, 0), 1.2f,
                 [this] { stepSong(1); })};
    // A song id of 0 means the level uses an official track. The widget is then created without a
    // song, and onSongMode keeps it hidden until there is an id.
    int songID = settings_->getLevel()->getSongID();
    state::SongInfoObject* song =
        songID ? online::MusicDownloadManager::sharedState()->getSongInfoObject(songID) : nullptr;
    online_screens::SongBoxOptions options;
    options.showPlayback = true;
    options.noFrame = true;
    songWidget_ = online_screens::CustomSongWidget::create(song, settings_, options);
    songWidget_->setPosition(screenPoint(kSongBoxAt));
    internalLayer_->addChild(songWidget_);
    // This button and the change button below open the same screen; onSongMode shows this one
    // while no custom song is chosen and the other once there is one.
    selectCustom_ = addTextButton("Select Custom song", kSongBoxAt, 140, 0.8f, "bigFont.fnt",
                                  "ZV_button_04.png", 30, [this] { openCustomSong(); });
    // Its touch area stays the picture's, clear of the song box's preview button above it.
    changeSong_ =
        ui::makeSpriteButton("ZV_changeSongBtn_001.png", [this](engine::Object*) { openCustomSong(); });
    changeSong_->setPosition(menuPoint(kSongBoxAt + kChangeSongFromBox));
    buttonMenu_->addChild(changeSong_);
    showSongLabel();
    // Opening shows the mode the song id is in, so nothing is marked changed.
    onSongMode(songID ? kCustomSong : kNormalSong);
}

void LevelSettingsLayer::refreshSwatches() {
    // Colours are read from the settings' colour manager on each call, so this has to run again
    // after a channel has been edited.
    for (auto& [channel, swatch] : swatches_) swatch->showChannel(settings_->getColorManager(), channel);
}

ColorChannelSprite* LevelSettingsLayer::getSwatch(int channel) const {
    for (const auto& [id, swatch] : swatches_)
        if (id == channel) return swatch;
    // Channels without a swatch end here, among them 0, as the "More:" entry is not listed.
    return nullptr;
}

void LevelSettingsLayer::selectMode(int mode) {
    // A stored mode outside the six is pulled to the nearest one, so 7 becomes 5, and the
    // corrected value is saved.
    mode = std::clamp(mode, 0, 5);
    settings_->setStartMode(mode);
    for (int i = 0; i < 6; ++i) {
        modeBoxes_[i]->toggle(i == mode);
        // The chosen box is disabled, so it cannot be pressed again and one mode stays lit.
        modeBoxes_[i]->setEnabled(i != mode);
    }
}

void LevelSettingsLayer::selectSpeed(int speed) {
    // Keeps the index within the four buttons; a stored 4 becomes 3 and is saved as such.
    speed = std::clamp(speed, 0, 3);
    settings_->setStartSpeed(speed);
    for (int i = 0; i < 4; ++i) {
        engine::Node* face = speedButtons_[i]->getNormalImage();
        // The picture itself is tinted: the chosen one has its own colours at full opacity, the
        // others turn black at 85 of 255, a third.
        face->setColor(i == speed ? engine::colors::kWhite : engine::Color3B{0, 0, 0});
        face->setOpacity(i == speed ? 255 : kOtherSpeedOpacity);
    }
}

void LevelSettingsLayer::pressMini() {
    settings_->setStartMiniMode(!settings_->getStartMiniMode());
    // The box is set from the stored value after the flip, so the two agree whatever the box did
    // on the press. The other three check boxes work the same way.
    miniBox_->toggle(settings_->getStartMiniMode());
}

void LevelSettingsLayer::pressDual() {
    settings_->setStartDualMode(!settings_->getStartDualMode());
    dualBox_->toggle(settings_->getStartDualMode());
}

void LevelSettingsLayer::pressTwoPlayer() {
    settings_->setTwoPlayerMode(!settings_->getTwoPlayerMode());
    lastBox_->toggle(settings_->getTwoPlayerMode());
}

void LevelSettingsLayer::pressFlipGravity() {
    settings_->setGravityFlipped(!settings_->getGravityFlipped());
    lastBox_->toggle(settings_->getGravityFlipped());
}

void LevelSettingsLayer::stepSong(int step) {
    int track = settings_->getLevel()->getAudioTrack();
    int next = track + step;
    // The list does not wrap: a step left from track 0 gives -1 and is ignored, as is a step right
    // from the last track.
    if (next < 0 || next >= kOfficialSongs) return;
    selectSong(next);
}

void LevelSettingsLayer::selectSong(int track) {
    state::ZVGameLevel* level = settings_->getLevel();
    level->setAudioTrack(std::clamp(track, 0, kOfficialSongs - 1));
    // A remaining id would keep the level on its custom song, since a non-zero id is what marks
    // one.
    level->setSongID(0);
    showSongLabel();
}

void LevelSettingsLayer::showSongLabel() {
    int track = settings_->getLevel()->getAudioTrack();
    // Tracks count from 0 but are shown from 1, so track 0 reads "01:" before its title.
    songLabel_->setString(fmt::format("{:02d}: {}", track + 1, state::LevelTools::getAudioTitle(track)));
    // Titles differ in length, so the width limit is applied again after the text changes.
    songLabel_->limitLabelWidth(kSongLabelWidth, 0.8f, 0);
}

void LevelSettingsLayer::onSongMode(int mode) {
    state::ZVGameLevel* level = settings_->getLevel();
    int songID = level->getSongID();
    // The song counts as changed when the mode asked for disagrees with the id: custom without an
    // id, or normal with one. Pressing "Normal" while the id is 5 marks it; pressing "Custom" then
    // does not.
    if ((mode == kCustomSong && songID == 0) || (mode == kNormalSong && songID != 0))
        settings_->setSongChanged(true);
    // The custom id is not kept anywhere here, so going back to custom afterwards starts from the
    // select button.
    if (mode == kNormalSong) level->setSongID(0);
    for (int m : {kNormalSong, kCustomSong})
        setButtonFace(songModeButtons_[m - 1], m == mode ? "ZV_button_01.png" : "ZV_button_04.png");
    showNodes(officialNodes_, mode == kNormalSong);
    // Read again because the switch to normal above may just have cleared it.
    songID = level->getSongID();
    if (songID) songWidget_->updateSongObject(state::SongInfoObject::create(songID));
    // From here one of three views is left showing: the official title with its arrows, the song
    // box with the change button, or the select button alone.
    songWidget_->setVisible(mode == kCustomSong && songID != 0);
    selectCustom_->setVisible(mode == kCustomSong && songID == 0);
    changeSong_->setVisible(mode == kCustomSong && songID != 0);
}

void LevelSettingsLayer::openCustomSong() {
    // The song screen waits for the terms. This dialog is passed along with them, and a yes comes
    // back through FLAlert_Clicked, which stores the consent and calls this method again; the test
    // then passes.
    if (!state::GameManager::sharedState()->getGameVariable(state::GameVariable::SongTermsAccepted)) {
        online::MusicDownloadManager::showTOS(this);
        return;
    }
    online_screens::showCustomSongLayer(settings_, this);
}

void LevelSettingsLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    // Other alerts and the first button end here, leaving the terms unaccepted.
    if (alert->getTag() != online::MusicDownloadManager::kTermsAlertTag || !isButton2) return;
    state::GameManager::sharedState()->setGameVariable(state::GameVariable::SongTermsAccepted, true);
    openCustomSong();
}

void LevelSettingsLayer::customSongLayerClosed() {
    // The id may have gone from 0 to a real song while the screen was open, so the whole mode is
    // shown again: the select button then gives way to the song box.
    onSongMode(kCustomSong);
}

void LevelSettingsLayer::openChannel(int channel) {
    if (ColorSelectPopup* popup = ColorSelectPopup::create(settings_->getColorManager(), channel)) {
        // Set before the popup shows, so that its closing reaches colorSelectClosed and the
        // swatches are redrawn.
        popup->setDelegate(this);
        popup->show();
    }
}

void LevelSettingsLayer::openChannelPages() {
    if (ZVColorSetupLayer* pages = ZVColorSetupLayer::create(settings_)) pages->show();
}

void LevelSettingsLayer::colorSelectClosed(ColorSelectPopup*) {
    refreshSwatches();
}

void LevelSettingsLayer::openArt(SelectArtType type) {
    SelectArtLayer* picker = SelectArtLayer::create(type);
    picker->setDelegate(this);
    // The ground has a second choice beside the art, the line; the picker is given the current one
    // here, and selectArtClosed reads it back.
    if (type == SelectArtType::Ground) picker->updateSelectedCustom(settings_->getGLineIdx());
    picker->show();
}

void LevelSettingsLayer::selectArtClosed(SelectArtLayer* picker) {
    state::GameManager* gm = state::GameManager::sharedState();
    // Nothing is stored while the picker is open; its selection is taken here, saved and loaded,
    // and put on the button's icon.
    int art = picker->getSelected();
    if (picker->getType() == SelectArtType::Background) {
        settings_->setBGIdx(art);
        gm->loadBackground(art);
        bgIcon_->setDisplayFrame(engine::String::create(artIconFrame(SelectArtType::Background, art)));
    } else {
        settings_->setGIdx(art);
        settings_->setGLineIdx(picker->getSelectedCustom());
        gm->loadGround(art);
        groundIcon_->setDisplayFrame(engine::String::create(artIconFrame(SelectArtType::Ground, art)));
    }
    // The open editor shows the new art at once.
    LevelEditorLayer* editor = runningEditor();
    // With no editor open, or one that runs on other settings, saving the choice is enough and
    // nothing is rebuilt.
    if (!editor || editor->getLevelSettings() != settings_) return;
    if (picker->getType() == SelectArtType::Background)
        editor->createBackground();
    else
        editor->createGroundLayer();
}

void LevelSettingsLayer::openFont() {
    if (SelectFontLayer* picker = SelectFontLayer::create(settings_)) picker->show();
}

void LevelSettingsLayer::onTwoPlayerInfo() {
    ui::FLAlertLayer::create(nullptr, "2-Player Mode", kTwoPlayerText, "OK", nullptr, 300)->show();
}

void LevelSettingsLayer::dialogClosing() {
    // The limited form may have no level to compare with, and it does not notify the delegate.
    if (limited_) return;
    // A speed other than 0 at opening or closing counts even if it stayed the same: 2 to 2 reports
    // an update, 0 to 0 does not. The track counts just when it differs from the opening one.
    bool updated = settings_->getLevel()->getAudioTrack() != openingTrack_ ||
                   settings_->getStartSpeed() != 0 || openingSpeed_ != 0 || settings_->getSongChanged();
    // Cleared after the test above has read it, so the next opening starts unmarked.
    settings_->setSongChanged(false);
    if (updated && delegate_) delegate_->levelSettingsUpdated();
}

}  // namespace editor::dialogs
