/*
 * Shows a paged list of game variable toggles and, with the last page, a songs button and a music
 * offset field. setupOptions adds the toggles first and the extras after them, and init then
 * registers for game service events and picks the sign-in or sign-out button. Toggles act at once,
 * while the typed offset reaches the audio engine only in onClose. Focusing the offset field can
 * slide the whole internal layer, and leaving it slides the layer back.
 */
#include "screens/options/MoreOptionsLayer.h"

#include <charconv>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/FMODAudioEngine.h"
#include "screens/options/OptionsLinks.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/overlays/OverlayLayer.h"
#include "ui/widgets/SpriteButton.h"

namespace screens {

using engine::Vec2;
namespace GV = state::GameVariable;

namespace {

struct Option {
    const char* label;
    std::string_view key;
    const char* info;  // null: no info button
};

// The order here is the order on the pages. Each key is what the toggle reads and writes, so a
// label can change freely but a key cannot.
constexpr Option kOptions[] = {
    {"Auto-Retry", GV::AutoRetry, nullptr},
    {"Auto-Checkpoints", GV::AutoCheckpoints, "Automatically place checkpoints while in practice mode."},
    {"Load songs to memory", GV::PreloadSongs,
     "Songs are loaded into memory before playing. Increases load time but can improve performance."},
    {"Smooth Fix", GV::SmoothFix,
     "Makes some optimizations that can reduce lag. Disable if game speed becomes inconsistent."},
    {"Disable explosion shake", GV::NoDeathShake, nullptr},
    {"Flip pause button", GV::PauseButtonLeft, nullptr},
    {"Show Percentage", GV::ShowPercentage, "Show the current percentage next to the progress bar."},
    {"Increase max levels", GV::MoreSavedLevels, "Increases the maximum saved levels from 20 to 100"},
    {"Increased Max Undo/Redo", GV::LongUndoHistory,
     "Increases undo limit in the level editor from 200 to 1000."},
    {"Flip 2-Player Controls", GV::SwapTwoPlayerSides,
     "Flip which side controls which player during 2-player dual mode."},
    {"Always Limit Controls", GV::FixedPlayerOneSide,
     "Player 1 controls are limited to one side even when dual mode is inactive."},
    {"No song limit", GV::KeepDownloadedSongs, "Custom songs are no longer auto-removed to save space."},
    {"Higher audio quality\n(req. restart)", GV::HighSampleRate, "Switches samplerate from 24000 to 44100"},
};

// From the panel's corners (400 x 280 around the window's centre).
constexpr Vec2 kSongsButton{200 - 36, -140 + 36 + 2};
// Offsets are from the window's centre: this one is (146, 117), which is 54 in from the panel's
// right edge and 23 below its top.
constexpr Vec2 kSignButton{200 - 54, 140 - 23};
constexpr Vec2 kOffsetPoint{-200 + 75, -140 + 35};
constexpr float kOffsetTitleRise = 25;
constexpr engine::Size kOffsetBox{100, 30};
constexpr int kOffsetChars = 4;
constexpr float kOffsetSlide = 0.2f;
constexpr int kSongBrowserZ = 106;

// The whole text must be a number, otherwise the result is 0: "-120" gives -120, while "", "-" and
// "5-3" give 0. The field's allowed characters let all of these be typed.
int readInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

MoreOptionsLayer* MoreOptionsLayer::create() {
    return engine::create<MoreOptionsLayer>();
}

MoreOptionsLayer::~MoreOptionsLayer() {
    platform::GooglePlayManager* gp = platform::GooglePlayManager::sharedState();
    // Clears the slot only while it still points here, so the manager keeps no pointer to a
    // destroyed layer and a delegate set later by someone else is left in place.
    if (gp->getDelegate2() == this) gp->setDelegate2(nullptr);
}

bool MoreOptionsLayer::init() {
    if (!ZVOptionsLayer::init()) return false;
    platform::GooglePlayManager::sharedState()->setDelegate2(this);
    // Uses signIn_ and signOut_, which addLastPageExtras creates, so it has to come after the base
    // init.
    toggleGP();
    return true;
}

void MoreOptionsLayer::setupOptions() {
    for (const Option& o : kOptions) addToggle(o.label, o.key, o.info);
    // Must follow the loop: the extras attach to whatever page is last at this moment, and a
    // toggle added later could open a new one.
    addLastPageExtras();
}

void MoreOptionsLayer::addLastPageExtras() {
    int page = getLastPage();
    songsButton_ = ui::makeSpriteButton(
        "ZV_savedSongsBtn_001.png", [this](engine::Object* s) { onSongBrowser(s); }, 1, 1.2f);
    songsButton_->setPosition(menuPoint(kSongsButton));
    buttonMenu_->addChild(songsButton_);
    // The button's parent is the shared menu, so it has to be tied to its page explicitly; a child
    // of a page's layer, such as the offset title, needs no such call.
    addPageObject(page, songsButton_);

    signIn_ = ui::makeSpriteButton("gplusSignIn_001.png", [this](engine::Object* s) { onGPSignIn(s); });
    signOut_ = ui::makeSpriteButton("gplusSignOut_001.png", [this](engine::Object* s) { onGPSignOut(s); });
    // Both buttons share one spot and are not tied to a page, so toggleGP alone decides which of
    // them is seen.
    for (ui::MenuItemSpriteExtra* b : {signIn_, signOut_}) {
        b->setPosition(menuPoint(kSignButton));
        buttonMenu_->addChild(b);
    }

    // The offset field and its title show only with the last page, and a
    // hidden field takes no touches, so no toggle of another page sits over
    // a live field.
    engine::Size win = engine::Director::get()->getWinSize();
    // The field and its box are placed in window coordinates, unlike the buttons, whose positions
    // go through menuPoint for the menu that holds them.
    Vec2 p = Vec2(win.width / 2, win.height / 2) + kOffsetPoint;
    engine::Layer* labels = layerForPage(page);
    engine::LabelBMFont* title = engine::LabelBMFont::create("Music Offset (MS)", "bigFont.fnt");
    title->setScale(0.4f);
    title->setPosition(p + Vec2(0, kOffsetTitleRise));
    labels->addChild(title);
    engine::Scale9Sprite* box =
        engine::Scale9Sprite::create("square02_small.png", engine::Rect(0, 0, 40, 40));
    box->setContentSize(kOffsetBox);
    box->setOpacity(100);
    box->setPosition(p);
    labels->addChild(box, -1);

    offsetInput_ = ui::TextInputNode::create(100, 50, "Offset", "Thonburi", 24, "bigFont.fnt");
    offsetInput_->setPosition(p);
    offsetInput_->setDelegate(this);
    offsetInput_->setMaxLabelScale(0.7f);
    offsetInput_->setMaxLabelWidth(200);
    offsetInput_->getTextField()->setVisible(false);
    // Four characters limit the offset to between -999 and 9999.
    offsetInput_->setCharLimit(kOffsetChars);
    offsetInput_->setAllowedChars("0123456789-");
    offsetInput_->setLabelPlaceholderColor({120, 170, 240});
    offsetInput_->setLabelPlaceholderScale(0.5f);
    internalLayer_->addChild(offsetInput_, 20);
    addPageObject(page, offsetInput_);
    // A zero offset leaves the field empty so that the placeholder shows; onClose reads the empty
    // text as 0 again.
    if (int offset = platform::FMODAudioEngine::sharedEngine()->getTimeOffset(); offset != 0)
        offsetInput_->setString(std::to_string(offset));
}

void MoreOptionsLayer::onToggle(engine::Object* sender) {
    // The base handler goes first, so the value read back for the platform is the one after the
    // tap.
    ZVOptionsLayer::onToggle(sender);
    if (keyForTag(static_cast<engine::Node*>(sender)->getTag()) == GV::SmoothFix)
        platform::PlatformToolbox::toggleSmoothFix(readVariable(GV::SmoothFix));
}

void MoreOptionsLayer::onSongBrowser(engine::Object*) {
    // Both an unset link and a maker that returns null leave the button without effect.
    if (!OptionsLinks::get().songBrowser) return;
    ui::OverlayLayer* browser = OptionsLinks::get().songBrowser();
    if (!browser) return;
    // The browser joins the running scene and not this popup, and is added before showLayer is
    // called on it.
    engine::Director::get()->getRunningScene()->addChild(browser, kSongBrowserZ);
    browser->showLayer(true);
}

void MoreOptionsLayer::toggleGP() {
    // Where the platform has no game service neither button is offered.
    bool service = platform::PlatformToolbox::hasGameServices();
    bool signedIn = platform::PlatformToolbox::isSignedInGooglePlay();
    signIn_->setVisible(service && !signedIn);
    signOut_->setVisible(service && signedIn);
}

void MoreOptionsLayer::onGPSignIn(engine::Object*) {
    // The state may have changed since the buttons were last set; then only the buttons are
    // brought up to date and no second sign-in starts.
    if (platform::PlatformToolbox::isSignedInGooglePlay()) {
        toggleGP();
        return;
    }
    platform::PlatformToolbox::signInGooglePlay();
}

void MoreOptionsLayer::onGPSignOut(engine::Object*) {
    if (!platform::PlatformToolbox::isSignedInGooglePlay()) {
        toggleGP();
        return;
    }
    platform::PlatformToolbox::signOutGooglePlay();
    // Clears the mark that achievements were synced, since it was set for the account now being
    // left.
    state::GameManager::sharedState()->setDidSyncAchievements(false);
    signIn_->setVisible(true);
    signOut_->setVisible(false);
}

void MoreOptionsLayer::textInputShouldOffset(ui::TextInputNode*, float offset) {
    // Stopping the earlier slide keeps two moves from pulling the layer at once. The targets are
    // absolute, so a slide cut short halfway still ends at the right place.
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kOffsetSlide, Vec2(0, offset)));
}

void MoreOptionsLayer::textInputReturn(ui::TextInputNode*) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kOffsetSlide, Vec2(0, 0)));
}

void MoreOptionsLayer::onClose(engine::Object*) {
    // The order matters: the field is let go, its text is read and stored, and only then is the
    // popup that holds it closed.
    offsetInput_->onClickTrackNode(false);
    platform::FMODAudioEngine::sharedEngine()->setTimeOffset(readInt(offsetInput_->getString()));
    closePopup();
}

}  // namespace screens
