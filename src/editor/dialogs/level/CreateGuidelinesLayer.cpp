/*
 * Times taps against a running clock while a level's song plays, and keeps them as text in the
 * settings' song string. init builds two sets of nodes, one for the idle state and one for a take,
 * and toggleItems swaps between them. onRecord sets the clock to the typed offset, empties the
 * take and starts the music and the frame updates; touches that miss the buttons then append
 * markers. onStop ends the take, merges it into the stored string and flags the song as changed.
 * The clock adds up frame times and does not read the music's position.
 */
#include "editor/dialogs/level/CreateGuidelinesLayer.h"

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "platform/audio/FMODAudioEngine.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr engine::Size kPanel{440, 290};
constexpr uint8_t kDimOpacity = 75;
constexpr engine::Color3B kMarkerIdle{255, 150, 0}, kMarkerTapped{255, 255, 0};
constexpr float kMarkerIdleScale = 0.8f, kMarkerTappedScale = 0.9f;
constexpr engine::Color3B kRecordingFrom{255, 100, 0}, kRecordingTo{255, 150, 0};
constexpr float kRecordingTintSeconds = 1;
constexpr engine::Color3B kPlaceholderColor{120, 170, 240};

constexpr const char* kIdleText =
    "- Create guidelines for custom songs.\n- Each tap will be shown as a line in the editor.\n- Multiple "
    "recordings will be merged into one.\n- Use the clear button to reset the guidelines.";
constexpr const char* kRecordingText =
    "- Tap on the screen to create markers.\n- Tap on the stop button to finish.";
constexpr const char* kInfoText =
    "Guidelines can be used to make it easier to syncronize music and gameplay. Create your own custom song "
    "guidelines using this interface. Tap on record to start recording, then tap on the screen to create "
    "markings. Press on the stop button to stop recording and save your created guidelines.";

// A marker is two pieces, the time and a fixed 0, so 1.5 seconds becomes "1.50~0~". The closing
// "~" lets markers be joined by plain appending, and the merge relies on this by stepping two
// pieces at a time.
std::string marker(float seconds) {
    return fmt::format("{:.2f}~0~", seconds);
}
}  // namespace

CreateGuidelinesLayer* CreateGuidelinesLayer::create(state::LevelSettingsObject* settings) {
    return engine::create<CreateGuidelinesLayer>(settings);
}

bool CreateGuidelinesLayer::init(state::LevelSettingsObject* settings) {
    // Later methods use settings_ without a null check, so a missing object is turned away before
    // anything is built.
    if (!settings) return false;
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.dimOpacity = kDimOpacity;
    frame.showInstant = true;
    if (!initFrame(frame)) return false;
    settings_ = settings;
    engine::Size win = engine::Director::get()->getWinSize();
    Vec2 centre(win.width / 2, win.height / 2);
    // The list passed in decides when the node shows: toggleItems knows a node just by its place
    // in idleItems_ or recordingItems_.
    auto label = [&](std::string_view text, std::string_view font, float scale, Vec2 at,
                     std::vector<engine::Node*>& items) {
        engine::LabelBMFont* l = engine::LabelBMFont::create(text, font);
        l->setAlignment(engine::TextAlignment::Center);
        l->setScale(scale);
        l->setPosition(centre + at);
        internalLayer_->addChild(l);
        items.push_back(l);
        return l;
    };
    auto button = [&](std::string_view caption, std::string_view texture, int width, float scale, Vec2 at,
                      std::function<void()> pressed, std::vector<engine::Node*>& items) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(caption, width, 0, scale, false, "bigFont.fnt", texture, 0);
        auto* item = ui::MenuItemSpriteExtra::create(
            face, nullptr, [pressed = std::move(pressed)](engine::Object*) { pressed(); });
        // Buttons are children of the menu, so their offset goes through menuPoint, while labels
        // are placed on the layer from the window's centre.
        item->setPosition(menuPoint(at));
        buttonMenu_->addChild(item);
        items.push_back(item);
        return item;
    };

    // Idle.
    label("Guideline Creator", "bigFont.fnt", 0.8f, {0, 118}, idleItems_);
    label(kIdleText, "goldFont.fnt", 0.5f, {0, 55}, idleItems_);
    label("Start Offset", "goldFont.fnt", 0.6f, {-100, -20}, idleItems_);
    engine::Scale9Sprite* box = engine::Scale9Sprite::create("square02_small.png");
    box->setContentSize({110, 40});
    box->setOpacity(100);
    box->setColor({0, 0, 0});
    box->setPosition(centre + Vec2(-100, -55));
    internalLayer_->addChild(box);
    idleItems_.push_back(box);
    offsetField_ = ui::TextInputNode::create(100, 50, "Seconds", "Thonburi", 24, "bigFont.fnt");
    // Three characters leave room for "1.5" or "120" but not for "12.5".
    offsetField_->setCharLimit(3);
    offsetField_->setAllowedChars("0123456789.");
    offsetField_->setMaxLabelWidth(200);
    offsetField_->setMaxLabelScale(0.7f);
    offsetField_->setLabelPlaceholderColor(kPlaceholderColor);
    offsetField_->setLabelPlaceholderScale(0.5f);
    offsetField_->setPosition(centre + Vec2(-100, -55));
    internalLayer_->addChild(offsetField_);
    idleItems_.push_back(offsetField_);
    button(
        "Record", "ZV_button_01.png", 120, 0.8f, {90, -55}, [this] { onRecord(); }, idleItems_);
    button(
        "Clear", "ZV_button_04.png", 100, 0.6f, {0, -118}, [this] { onClearGuidelines(); }, idleItems_);
    status_ = label("", "bigFont.fnt", 0.5f, {0, -90}, idleItems_);
    // Hidden with the idle nodes, so a take cannot be closed by this button; keyBackClicked holds
    // off the back key for the same span.
    idleItems_.push_back(closeButton_);
    auto* info = ui::makeSpriteButton(
        "ZV_infoIcon_001.png", [this](engine::Object*) { onInfo(); }, 1, 2);
    info->setPosition(menuPoint({kPanel.width / 2 - 22, kPanel.height / 2 - 22}));
    buttonMenu_->addChild(info);
    idleItems_.push_back(info);

    // Recording.
    engine::LabelBMFont* recording =
        label("\xE2\x80\xA2Recording\xE2\x80\xA2", "bigFont.fnt", 0.9f, {0, 110}, recordingItems_);
    recording->setColor(kRecordingFrom);
    // The second tint ends on the starting colour, so the two-second loop repeats without a jump.
    recording->runAction(engine::create<engine::RepeatForever>(engine::create<engine::Sequence>(
        engine::create<engine::TintTo>(kRecordingTintSeconds, kRecordingTo),
        engine::create<engine::TintTo>(kRecordingTintSeconds, kRecordingFrom))));
    label(kRecordingText, "goldFont.fnt", 0.5f, {0, 60}, recordingItems_);
    stop_ = button(
        "Stop", "ZV_button_02.png", 100, 0.6f, {0, -100}, [this] { onStop(); }, recordingItems_);
    marker_ = ui::spriteNamed("d_ball_01_001.png");
    marker_->setPosition(centre + Vec2(0, -20));
    internalLayer_->addChild(marker_);
    recordingItems_.push_back(marker_);
    lightMarker(false);
    // Comes last because it reaches just the nodes already filed in the two lists.
    toggleItems(false);
    return true;
}

void CreateGuidelinesLayer::toggleItems(bool recording) {
    engine::Director::get()->getTouchDispatcher().setForcePrio(true);
    for (engine::Node* n : idleItems_) n->setVisible(!recording);
    for (engine::Node* n : recordingItems_) n->setVisible(recording);
}

void CreateGuidelinesLayer::lightMarker(bool tapped) {
    marker_->setColor(tapped ? kMarkerTapped : kMarkerIdle);
    marker_->setScale(tapped ? kMarkerTappedScale : kMarkerIdleScale);
}

void CreateGuidelinesLayer::onRecord() {
    offsetField_->onClickTrackNode(false);
    // An empty field reads 0, which starts the song from its beginning.
    float offset = readReal(offsetField_->getString());
    toggleItems(true);
    // The clock starts at the offset, so markers hold song times: with an offset of 5, a tap two
    // seconds in is stored as "7.00".
    time_ = offset;
    // Clears the new take alone; guidelines from earlier takes stay in the settings until onStop
    // merges them.
    recordString_.clear();
    taps_ = 0;
    lightMarker(false);
    // Without a level there is no music to play, but the take still runs and records taps.
    if (state::ZVGameLevel* level = settings_->getLevel()) {
        platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
        audio->playBackgroundMusic(level->getAudioFileName(), false, false);
        audio->setBackgroundMusicTime(offset);
    }
    recording_ = true;
    scheduleUpdate();
}

void CreateGuidelinesLayer::update(float dt) {
    // The time moves once per frame, so a tap gets the time of the latest update.
    if (recording_) time_ += dt;
}

void CreateGuidelinesLayer::recordTap() {
    // The count is tested before the append, so counts 0 to 1000 pass and the take can reach 1001
    // markers. Further taps are dropped, and the count left above the limit is how onStop knows to
    // report it.
    if (!recording_ || taps_ > kMaxMarkers) return;
    recordString_ += marker(time_);
    lightMarker(true);
    ++taps_;
}

bool CreateGuidelinesLayer::touchBegan(engine::Touch* touch) {
    // Read before the base class handles the touch, since that call may hand the touch to the
    // menu. A changed id means a button has just claimed it; without this test, pressing "Stop"
    // would add a marker of its own.
    int before = menuTouchId_;
    FramedPopup::touchBegan(touch);
    // A button's touch is the button's; any other is a tap in time.
    bool onButton = before != touch->getID() && menuTouchId_ == touch->getID();
    if (!onButton) recordTap();
    // The base class's answer is dropped: the touch is accepted off the buttons too, where the
    // taps are recorded.
    return true;
}

void CreateGuidelinesLayer::touchEnded(engine::Touch* touch) {
    FramedPopup::touchEnded(touch);
    // Tested after the base class has run, because a press on "Stop" ends the take; the marker is
    // then left as it is until onRecord resets it.
    if (recording_) lightMarker(false);
}

void CreateGuidelinesLayer::touchCancelled(engine::Touch* touch) {
    FramedPopup::touchCancelled(touch);
    // The time was written when the touch began, so a cancelled touch keeps its marker and just
    // the highlight goes.
    if (recording_) lightMarker(false);
}

void CreateGuidelinesLayer::onStop() {
    platform::FMODAudioEngine::sharedEngine()->stopBackgroundMusic();
    toggleItems(false);
    if (!recordString_.empty()) {
        // Set before the merge, which replaces this text when the combined list goes past the
        // limit.
        status_->setString("Guidelines saved");
        std::string stored = settings_->getSongString();
        settings_->setSongString(stored.empty() ? recordString_
                                                : getMergedRecordString(stored, recordString_));
        // LevelSettingsLayer reads this flag when it closes, to decide whether to tell its
        // delegate.
        settings_->setSongChanged(true);
    } else {
        status_->setString("");
    }
    // Must come before the count is reset, and overrides either message above.
    if (taps_ > kMaxMarkers) status_->setString("Maximum limit exceeded");
    taps_ = 0;
    recording_ = false;
    unscheduleUpdate();
}

std::vector<std::string> CreateGuidelinesLayer::recordStringToArray(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // "1.50~0~" gives "1.50" and "0". If the last "~" is absent, the rest of the text becomes the
    // final piece and start moves past the end, which stops the loop. Empty text gives no pieces.
    while (start < text.size()) {
        std::size_t end = text.find('~', start);
        if (end == std::string_view::npos) end = text.size();
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A list is used up once fewer than two pieces remain; only then does the
// other list alone go on, whatever times it holds.
std::string CreateGuidelinesLayer::getMergedRecordString(std::string_view stored, std::string_view recorded) {
    std::vector<std::string> lists[2] = {recordStringToArray(stored), recordStringToArray(recorded)};
    std::size_t next[2] = {0, 0};
    // A pair needs two pieces, so a lone piece at the end of a list is left out of the result.
    auto hasPair = [&](int i) { return next[i] + 1 < lists[i].size(); };
    std::string out;
    int moved = 0;
    while (hasPair(0) || hasPair(1)) {
        // Takes the earlier head of the two lists: stored times 1 and 3 with a recorded 2 come out
        // as 1, 2, 3. Nothing is sorted here, so the output is in time order if both inputs are.
        int from = !hasPair(1)                                                  ? 0
                   : !hasPair(0)                                                ? 1
                   : readReal(lists[0][next[0]]) <= readReal(lists[1][next[1]]) ? 0
                                                                                : 1;
        // The marker is written afresh from its time; the second piece of the pair is skipped, and
        // a new 0 stands in its place.
        out += marker(readReal(lists[from][next[from]]));
        next[from] += 2;
        // Stops once 1001 markers are written. With both lists in time order, the ones cut off are
        // the latest.
        if (++moved > kMaxMarkers) {
            status_->setString("Maximum limit exceeded");
            break;
        }
    }
    return out;
}

void CreateGuidelinesLayer::onClearGuidelines() {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Clear Guidelines", "<cr>Delete</c> the current <cl>guidelines</c>?", "No", "Yes", 250);
    // The tag lets FLAlert_Clicked recognise this question; "Yes" is the second button.
    alert->setTag(kClearTag);
    alert->show();
}

void CreateGuidelinesLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    if (alert->getTag() == kClearTag && button2) doClearGuidelines();
}

void CreateGuidelinesLayer::doClearGuidelines() {
    // With the stored string empty, the next take is saved as it is, without a merge.
    settings_->setSongString("");
    status_->setString("Guidelines cleared");
    settings_->setSongChanged(true);
}

void CreateGuidelinesLayer::onInfo() {
    ui::FLAlertLayer::create(nullptr, "Guidelines", kInfoText, "OK", nullptr, 400)->show();
}

void CreateGuidelinesLayer::keyBackClicked() {
    // Closing in the middle of a take would skip onStop, which stops the music and saves the
    // markers.
    if (!recording_) FramedPopup::keyBackClicked();
}

}  // namespace editor::dialogs
