/*
 * Builds the song popup around one song box and feeds that box from three sources: the level's
 * current song at the start, an ID typed into the search field, and the level's song again once
 * the browser closes. Searching only changes what the box shows; the level changes when the box's
 * own select button is pressed, because the box shares the level settings. Positions are offsets
 * from the middle of the panel, and the whole content slides as one layer when the keyboard needs
 * room. Closing tells the delegate, stops the music and then removes the popup.
 */
#include "online_screens/songs/CustomSongLayer.h"

#include <algorithm>

#include "engine/actions/Move.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "online_screens/songs/SongLinks.h"
#include "online_screens/songs/SongOptionsLayer.h"
#include "online_screens/songs/SongScreenLinks.h"
#include "online_screens/songs/ZVSongBrowser.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/text/NumberText.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

using engine::Vec2;

namespace {
constexpr engine::Size kPanel{440, 290};
constexpr float kPanelCorner = 40;
constexpr float kTitleInset = 24;
// The three lines of instructions step down from the first: 96, 78 and 60 above the middle.
constexpr float kFirstLineY = 96, kLineGap = 18, kLineScale = 0.5f, kLineWidth = 380;
// The field's box is 220 wide around -30, so it covers -140 to 80 and the search button at 125
// stands to its right.
constexpr float kFieldY = 30, kFieldX = -30, kSearchX = 125;
constexpr engine::Size kField{210, 50}, kFieldBox{220, 34};
constexpr float kWidgetY = -48;
constexpr float kSideFromEdge = 34;  // the side buttons' middle from the panel's edge
constexpr float kBrowserY = -25, kOptionsY = -72, kLinesY = -48;
constexpr float kInfoInset = 22;
constexpr float kWindowMargin = 8;  // a narrow window keeps this much beside the panel
constexpr float kLinkButtonsY = -118, kLinkButtonsX = 78;
constexpr int kBrowserZGap = 1;
constexpr const char* kInfoText =
    "Every song on <cy>{site}</c> has a unique <cg>song ID</c>.\nIt is the number at the end of the "
    "song's address.\nExample: <cl>{example}</c> has the ID <cg>{id}</c>.";
constexpr const char* kExampleId = "512345";

// Replaces every occurrence of the key. The search goes on behind the inserted value, so a value
// that contains the key does not loop; the key itself must not be empty, or the loop would not
// end.
std::string replaceAll(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}
}  // namespace

CustomSongLayer* CustomSongLayer::create(state::LevelSettingsObject* settings) {
    return engine::create<CustomSongLayer>(settings);
}

// This also runs for a popup whose init returned false, so the field may not exist yet. Clearing
// its delegate keeps the field from calling back into a destroyed popup.
CustomSongLayer::~CustomSongLayer() {
    if (songIdInput_) songIdInput_->setDelegate(nullptr);
    engine::Director::get()->getTouchDispatcher().setForcePrio(false);
}

// Null settings are refused before anything is built. The settings are stored before the song box
// is made, because levelSong reads the level through them.
bool CustomSongLayer::init(state::LevelSettingsObject* settings) {
    if (!settings) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    // A 4:3 window is narrower than the panel: the panel narrows, the song
    // box keeps its size and the side buttons follow the edges.
    const float width = std::min(kPanel.width, win.width - 2 * kWindowMargin);
    ui::PopupFrame frame;
    frame.size = {width, kPanel.height};
    frame.panel = "ZV_button_05.png";
    frame.panelCorner = kPanelCorner;
    frame.title = "Custom Song Selection";
    frame.titleFont = "bigFont.fnt";
    frame.titleInset = kTitleInset;
    if (!initFrame(frame)) return false;
    settings_ = settings;
    const SongLinks& links = SongLinks::get();
    // At the full width of 440 this gives 220 - 34 = 186. In a window 427 wide the panel shrinks
    // to 411 and the value to 171.5, so the buttons keep their distance from the edge.
    const float side = width / 2 - kSideFromEdge;

    const std::string lines[] = {"1. Find a song on " + links.musicSiteName, "2. Save the song ID",
                                 "3. Enter the ID in the search box"};
    float y = kFirstLineY;
    for (const std::string& line : lines) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(line, "goldFont.fnt");
        label->limitLabelWidth(kLineWidth, kLineScale, 0);
        label->setPosition(centre + Vec2(0, y));
        internalLayer_->addChild(label);
        y -= kLineGap;
    }

    // Makes a sprite button at an offset from the panel's middle and returns it, so that the
    // caller can keep the pointer. The handler is captured by value, since the lambda outlives
    // this call.
    auto icon = [this](const char* frameName, Vec2 at, void (CustomSongLayer::*handler)()) {
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(
            frameName, [this, handler](engine::Object*) { (this->*handler)(); }, 1, 1.5f);
        item->setPosition(menuPoint(at));
        buttonMenu_->addChild(item);
        return item;
    };
    info_ = icon("ZV_helpBtn2_001.png", {width / 2 - kInfoInset, kPanel.height / 2 - kInfoInset},
                 &CustomSongLayer::onInfo);
    browser_ = icon("ZV_savedSongsBtn_001.png", {side, kBrowserY}, &CustomSongLayer::onSongBrowser);
    lines_ = icon("ZV_createLinesBtn_001.png", {-side, kLinesY}, &CustomSongLayer::onCreateLines);
    options_ = icon("ZV_optionsBtn02_001.png", {side, kOptionsY}, &CustomSongLayer::onOptions);

    // The same for a captioned button; all of these sit on one line, so only x is passed, and no
    // pointer is kept.
    auto text = [this](const std::string& caption, const char* face, float x,
                       void (CustomSongLayer::*handler)()) {
        ui::ButtonSprite* sprite =
            ui::ButtonSprite::create(caption, 220, 0, 0.6f, false, "bigFont.fnt", face, 25);
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
            sprite, nullptr, [this, handler](engine::Object*) { (this->*handler)(); });
        item->setPosition(menuPoint({x, kLinkButtonsY}));
        buttonMenu_->addChild(item);
    };
    text(links.musicSiteName, "ZV_button_01.png", -kLinkButtonsX, &CustomSongLayer::onNewgrounds);
    text("Guidelines", "ZV_button_05.png", kLinkButtonsX, &CustomSongLayer::onGuidelines);

    engine::Scale9Sprite* box =
        engine::Scale9Sprite::create("square02_small.png", engine::Rect(0, 0, 40, 40));
    box->setContentSize(kFieldBox);
    box->setOpacity(100);
    box->setPosition(centre + Vec2(kFieldX, kFieldY));
    // The box lies at -1 and the field at 20, so the typed text is drawn over its background.
    internalLayer_->addChild(box, -1);
    songIdInput_ = ui::TextInputNode::create(kField.width, kField.height, "Enter song ID", "Thonburi", 24,
                                             "bigFont.fnt");
    songIdInput_->setPosition(centre + Vec2(kFieldX, kFieldY));
    // With seven characters, digits only, the largest ID is 9999999. That fits an int, so the cast
    // in onSearch loses nothing.
    songIdInput_->setCharLimit(kSongIdChars);
    songIdInput_->setAllowedChars("0123456789");
    songIdInput_->setMaxLabelWidth(kField.width);
    songIdInput_->setMaxLabelScale(0.7f);
    songIdInput_->setLabelPlaceholderColor({120, 170, 240});
    songIdInput_->setLabelPlaceholderScale(0.5f);
    songIdInput_->setForceOffset(true);
    // From here on the field reports when the keyboard needs room and when typing ends, which
    // moves the internal layer.
    songIdInput_->setDelegate(this);
    internalLayer_->addChild(songIdInput_, 20);
    ui::ButtonSprite* searchFace =
        ui::ButtonSprite::create("Search", 50, 0, 0.8f, false, "goldFont.fnt", "ZV_button_04.png", 35);
    search_ = ui::MenuItemSpriteExtra::create(searchFace, nullptr, [this](engine::Object*) { onSearch(); });
    search_->setPosition(menuPoint({kSearchX, kFieldY}));
    buttonMenu_->addChild(search_);

    SongBoxOptions options;
    options.showSelect = true;
    options.showPlayback = true;
    options.showDownload = true;
    // A level with an official song gives null here, and the box then reads "No song loaded".
    // Passing the settings is what lets the box's select button write to the level.
    songWidget_ = CustomSongWidget::create(levelSong(), settings, options);
    songWidget_->setPosition(centre + Vec2(0, kWidgetY));
    internalLayer_->addChild(songWidget_);
    // Does nothing without a song or when its details are already loaded; otherwise it requests
    // them at once.
    songWidget_->getSongInfoIfUnloaded();
    return true;
}

// Song ID 0 means that the level has no custom song. A missing level is treated the same way, so
// callers must accept null.
state::SongInfoObject* CustomSongLayer::levelSong() const {
    state::ZVGameLevel* level = settings_->getLevel();
    const int songID = level ? level->getSongID() : 0;
    return songID != 0 ? state::SongInfoObject::create(songID) : nullptr;
}

// The first press only shows the notice and records that it was seen; the search itself takes
// another press. After that the notice no longer interrupts.
void CustomSongLayer::onSearch() {
    state::GameManager* game = state::GameManager::sharedState();
    if (!game->getGameVariable(state::GameVariable::SongSearchNoticeSeen)) {
        game->setGameVariable(state::GameVariable::SongSearchNoticeSeen, true);
        showNewgroundsMessage();
        return;
    }
    // The box is about to show another song, so a running preview is stopped first.
    platform::GameSoundManager::sharedManager()->stopBackgroundMusic();
    songIdInput_->onClickTrackNode(false);
    const int songID = static_cast<int>(platform::parseLong(songIdInput_->getString()));
    // The record for the ID is shown right away, even with no details yet; the next call asks for
    // those only if they are missing.
    songWidget_->updateSongObject(state::SongInfoObject::create(songID));
    songWidget_->getSongInfoIfUnloaded();
}

void CustomSongLayer::showNewgroundsMessage() {
    const std::string site = SongLinks::get().musicSiteName;
    const std::string text = "There are thousands of great custom songs for you to choose from " + site +
                             ". Please do not upload music you did not create. You are only allowed to use "
                             "songs from artists that have been scouted on " +
                             site + ". For more information, please check the <cy>Audio Guidelines</c>.";
    ui::FLAlertLayer::create(nullptr, site + " Info", text, "OK", nullptr, 380)->show();
}

// The tags are filled in one after another, and the example address ends in the same ID that the
// text names, so both change together through kExampleId.
void CustomSongLayer::onInfo() {
    const SongLinks& links = SongLinks::get();
    std::string text = replaceAll(kInfoText, "{site}", links.musicSiteName);
    text = replaceAll(text, "{example}", links.musicListenPage + kExampleId);
    text = replaceAll(text, "{id}", kExampleId);
    ui::FLAlertLayer::create(nullptr, "Custom Songs", text, "OK", nullptr, 380)->show();
}

// Opens the browser over everything: it joins the running scene, not this popup, one above the
// highest child, so 105 there gives 106. Its delegate is set before it is shown, so that its
// closing reaches dropDownLayerWillClose.
void CustomSongLayer::onSongBrowser() {
    ZVSongBrowser* browser = ZVSongBrowser::create(settings_.get());
    if (!browser) return;
    browser->setDelegate(this);
    engine::Scene* scene = engine::Director::get()->getRunningScene();
    if (!scene) return;
    scene->addChild(browser, scene->getHighestChildZ() + kBrowserZGap);
    browser->showLayer(false);
}

// The level's song may have changed in the browser, so the box is filled from the level again. A
// song that was searched for but not selected disappears from the box at this point.
void CustomSongLayer::dropDownLayerWillClose(ui::ZVDropDownLayer*) {
    songWidget_->updateSongObject(levelSong());
}

void CustomSongLayer::onCreateLines() {
    platform::GameSoundManager::sharedManager()->stopBackgroundMusic();
    // The recorder is reached through a function that may not be set; the button then only stops
    // the music.
    if (const auto& open = SongScreenLinks::get().openGuidelineRecorder) open(settings_.get());
}

void CustomSongLayer::onOptions() {
    if (SongOptionsLayer* options = SongOptionsLayer::create(settings_.get())) options->show();
}

void CustomSongLayer::onNewgrounds() {
    openLink(SongLinks::get().musicAudioPage);
}

void CustomSongLayer::onGuidelines() {
    openLink(SongLinks::get().musicGuidelines);
}

// The delegate is told first, while the popup and its settings are still whole. Closing comes
// last, after the field and the music have been dealt with.
void CustomSongLayer::onClose(engine::Object*) {
    if (CustomSongLayerDelegate* delegate = delegate_.get()) delegate->customSongLayerClosed();
    songIdInput_->onClickTrackNode(false);
    platform::GameSoundManager::sharedManager()->stopBackgroundMusic();
    closePopup();
}

// A move still under way is stopped first, or two actions would pull the layer to different
// heights. The target is absolute, so interrupted moves do not add up and 0 brings the layer back
// exactly.
void CustomSongLayer::moveInternalLayer(float y) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kKeyboardMoveSeconds, Vec2(0, y)));
}

void CustomSongLayer::textInputShouldOffset(ui::TextInputNode*, float distance) {
    moveInternalLayer(distance);
}

// Height 0 is the layer's resting place, whatever distance the keyboard asked for before.
void CustomSongLayer::textInputReturn(ui::TextInputNode*) {
    moveInternalLayer(0);
}

}  // namespace online_screens
