/*
 * Builds the settings panel in customSetup and answers its controls. The sliders write straight to
 * the audio engine, while the recording toggle and the vault door read and change state held by
 * the game and stats managers. Songs, support and account are opened in two steps: the click
 * stores a pending value and starts the exit, and layerHidden later creates the chosen layer on
 * the panel's parent. The first click on the recording toggle in turn waits for a scheduled check,
 * which willExit cancels.
 */
#include "screens/options/OptionsLayer.h"

#include <array>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "platform/activity/Activity.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/toolbox/Random.h"
#include "screens/options/MoreOptionsLayer.h"
#include "screens/options/OptionsLinks.h"
#include "screens/options/ScreenNavigation.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/vault/SecretLayer.h"
#include "state/manager/GameManager.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleButtons.h"

namespace screens {

using engine::Vec2;

namespace {
// One entry of the button table below. The member pointer lets customSetup build every button in
// one loop, and it also identifies the Rate entry there.
struct TextButton {
    const char* caption;
    int width;
    Vec2 offset;  // from the menu's reference point
    void (OptionsLayer::*handler)(engine::Object*);
};
constexpr float kMenuRise = 80;
const TextButton kButtons[] = {
    {"Account", 130, {-79, 0}, &OptionsLayer::onAccount},
    {"How to play", 130, {79, 0}, &OptionsLayer::onHelp},
    {"Options", 110, {-89, -80}, &OptionsLayer::onOptions},
    {"Rate", 78, {-105, -40}, &OptionsLayer::onRate},
    {"Songs", 78, {0, -40}, &OptionsLayer::onSoundtracks},
    {"Help", 78, {105, -40}, &OptionsLayer::onSupport},
};
constexpr std::array<const char*, 11> kGuardLines{
    "Go away!",
    "No!",
    "It's a secret...",
    "Stop it!",
    "Not allowed!",
    "Why u click?",
    "Nothing to see here...",
    "Don't touch!",
    "Just, stop.",
    "No one seems to be home.",
    "zzzZZZ...",
};
constexpr float kRateRowY = -40;
// Half the 105 spacing of the three-button row, so two buttons keep that spacing around the
// middle: -52.5 and 52.5.
constexpr float kTwoInRowX = 52.5f;
constexpr Vec2 kRecordToggle{9, 0};
constexpr Vec2 kDoorInset{20, 18};
constexpr float kMusicLabelDrop = 34;
constexpr float kSliderDrop = 20;
constexpr float kSfxDrop = 40;
constexpr float kRecordSetupDelay = 1;
constexpr const char* kRecordKey = "record";
constexpr int kPendingZ = 100;
constexpr const char* kMenuMusic = "menuLoop.mp3";

// A volume under the cut is silence.
float cutVolume(float v) {
    // The comparison is strict: 0.02 becomes 0, while exactly kSilentBelow is kept as it is.
    return v < OptionsLayer::kSilentBelow ? 0 : v;
}

// Reads the stat afresh on each call, so the door's picture reflects the coins at setup and a
// click reflects the coins at that moment.
bool vaultOpen() {
    return state::GameStatsManager::sharedState()->getStat(state::StatKey::UserCoins) >=
           OptionsLayer::kVaultCoins;
}
}  // namespace

OptionsLayer* OptionsLayer::create() {
    return engine::create<OptionsLayer>();
}

const char* OptionsLayer::guardLine(int n) {
    // The bounds-checked access throws for anything outside 0 to 10; a negative number turns into
    // a huge index and throws as well.
    return kGuardLines.at(static_cast<size_t>(n));
}

void OptionsLayer::customSetup() {
    engine::Size win = engine::Director::get()->getWinSize();
    Vec2 centre(win.width / 2, win.height / 2);
    menu_ = engine::Menu::create();
    menu_->setPosition(centre + Vec2(0, kMenuRise));
    internalLayer_->addChild(menu_, 1);
    // Without a store page to open, "Rate" is not offered and the two
    // buttons of its row share the row's middle.
    const bool rate = platform::PlatformToolbox::hasAppPage();
    // The offsets are relative to the menu's position, 80 above the screen's centre, so the row at
    // -40 ends up 40 above the centre.
    for (const TextButton& b : kButtons) {
        Vec2 offset = b.offset;
        if (b.handler == &OptionsLayer::onRate) {
            if (!rate) continue;
        } else if (!rate && offset.y == kRateRowY) {
            // With Rate skipped, Songs moves from 0 to -52.5 and Help from 105 to 52.5. Comparing
            // the row's floats exactly works because the table and kRateRowY hold the same
            // literal.
            offset.x = offset.x == 0 ? -kTwoInRowX : kTwoInRowX;
        }
        auto handler = b.handler;
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
            ui::ButtonSprite::create(b.caption, b.width, 0, 1, false), nullptr,
            [this, handler](engine::Object* s) { (this->*handler)(s); });
        item->setPosition(offset);
        menu_->addChild(item);
    }

    engine::Menu* second = engine::Menu::create();
    second->setPosition(0, 0);
    internalLayer_->addChild(second, 1);
    ui::ToggleSpec spec;
    spec.label = "Record Replays";
    spec.callback = [this](engine::Object* s) { onRecordReplays(s); };
    spec.toggled = state::GameManager::sharedState()->getRecordGameplay();
    spec.position = centre + kRecordToggle;
    spec.buttonScale = 0.8f;
    spec.labelWidth = 120;
    recordToggle_ = ui::createToggleButton(spec, second, internalLayer_).toggle;
    // The panel starts above the screen, so the menu's world point is not
    // where it will show: the toggle takes its place in the panel's space.
    recordToggle_->setPosition(spec.position);
    // A click must not change the picture by itself: recording may be unsupported or still waiting
    // for its setup. tryEnableRecord sets the toggle from the saved value once the outcome is
    // known.
    recordToggle_->setDontToggle(true);

    engine::Sprite* lock = ui::spriteNamed(vaultOpen() ? "ZV_lock_001.png" : "ZV_lockGray_001.png");
    // The price is shown only while the vault is closed. Coin and number are children of the lock,
    // so they are placed from its own size, 7.5 to either side of its middle and 21 below it.
    if (!vaultOpen()) {
        engine::Size s = lock->getContentSize();
        engine::Sprite* coin = ui::spriteNamed("ZV_coinsIcon2_001.png");
        coin->setScale(0.5f);
        coin->setPosition(s.width / 2 + 7.5f, s.height / 2 - 21);
        lock->addChild(coin);
        engine::LabelBMFont* price = engine::LabelBMFont::create(std::to_string(kVaultCoins), "bigFont.fnt");
        price->setScale(0.4f);
        price->setPosition(s.width / 2 - 7.5f, s.height / 2 - 21);
        lock->addChild(price);
    }
    vaultDoor_ =
        ui::MenuItemSpriteExtra::create(lock, nullptr, [this](engine::Object* s) { onSecretVault(s); });
    vaultDoor_->setSizeMult(1.5f);
    vaultDoor_->setPosition(win.width - kDoorInset.x, win.height - kDoorInset.y);
    second->addChild(vaultDoor_);

    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    // Builds a title with its slider 20 below. Measured from the screen's centre, the music title
    // sits at -34 and its slider at -54, the SFX title at -74 and its slider at -94.
    auto volumeRow = [&](const char* title, float y, float value, int tag, engine::MenuItem::Callback cb) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(title, "bigFont.fnt");
        label->setScale(0.6f);
        label->setPosition(centre.x, y);
        internalLayer_->addChild(label);
        ui::Slider* slider = ui::Slider::create(std::move(cb));
        slider->setPosition(centre.x, y - kSliderDrop);
        slider->setBarVisibility(true);
        slider->setValue(value);
        slider->setTag(tag);
        internalLayer_->addChild(slider);
        return slider;
    };
    float musicY = centre.y - kMusicLabelDrop;
    musicSlider_ = volumeRow("Music", musicY, audio->getBackgroundMusicVolume(), 0,
                             [this](engine::Object* s) { musicSliderChanged(s); });
    sfxSlider_ = volumeRow("SFX", musicY - kSfxDrop, audio->getEffectsVolume(), 1,
                           [this](engine::Object* s) { sfxSliderChanged(s); });
}

// Finds a button by the text on its face instead of by a stored pointer, so a Rate button that was
// skipped simply isn't found. Before customSetup there is no menu and the result is null.
ui::MenuItemSpriteExtra* OptionsLayer::getTextButton(const std::string& caption) const {
    if (!menu_) return nullptr;
    for (engine::Node* child : menu_->getChildren()) {
        auto* item = dynamic_cast<ui::MenuItemSpriteExtra*>(child);
        auto* face = item ? dynamic_cast<ui::ButtonSprite*>(item->getNormalImage()) : nullptr;
        if (face && face->getBtnLabel()->getString() == caption) return item;
    }
    return nullptr;
}

void OptionsLayer::musicSliderChanged(engine::Object*) {
    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    // Must be read before the new volume is set, since the restart below depends on the change
    // from silent to audible.
    float before = audio->getBackgroundMusicVolume();
    float volume = cutVolume(musicSlider_->getValue());
    audio->setBackgroundMusicVolume(volume);
    // Starts the menu track only when the volume leaves zero: going from 0 to 0.5 starts it, going
    // from 0.5 to 0.6 leaves the playing music alone.
    if (before <= 0 && volume > 0) audio->playBackgroundMusic(kMenuMusic, true, false);
}

void OptionsLayer::sfxSliderChanged(engine::Object*) {
    platform::FMODAudioEngine::sharedEngine()->setEffectsVolume(cutVolume(sfxSlider_->getValue()));
}

void OptionsLayer::openAfterExit(Pending layer) {
    // Stored before the exit starts, so the choice is already in place when layerHidden reads it.
    pending_ = layer;
    exitLayer(nullptr);
}

void OptionsLayer::willExit() {
    // The recording check waits for the platform's setup; once the panel
    // leaves, its answer would land over whatever opens next.
    unschedule(kRecordKey);
    // The cancelled check would have cleared this flag. Left set, it would make onRecordReplays
    // ignore every later click.
    busy_ = false;
}

void OptionsLayer::layerHidden() {
    const OptionsLinks& links = OptionsLinks::get();
    // Points at the connected factory instead of copying it, and stays null when the panel was
    // closed without choosing a screen.
    const std::function<ui::OverlayLayer*()>* make = nullptr;
    switch (pending_) {
        case Pending::Songs:
            make = &links.songs;
            break;
        case Pending::Support:
            make = &links.support;
            break;
        case Pending::Account:
            make = &links.account;
            break;
        case Pending::None:
            break;
    }
    // Three things can leave nothing to open: no pending choice, a link that was never connected,
    // or a panel without a parent. The new layer becomes a sibling of the panel, not its child,
    // and the factory itself may still return null.
    if (make && *make && getParent()) {
        if (ui::OverlayLayer* layer = (*make)()) {
            getParent()->addChild(layer, kPendingZ);
            layer->showLayer(false);
        }
    }
    ZVDropDownLayer::layerHidden();
}

void OptionsLayer::onHelp(engine::Object*) {
    if (TutorialLayer* tutorial = TutorialLayer::create()) tutorial->show();
}

void OptionsLayer::onOptions(engine::Object*) {
    MoreOptionsLayer::create()->show();
}

void OptionsLayer::onRate(engine::Object*) {
    state::GameManager::sharedState()->rateGame();
}

void OptionsLayer::onRecordReplays(engine::Object*) {
    // Clicks during the one-second wait are dropped, so the setup is requested once and the
    // setting is flipped once.
    if (busy_) return;
    state::GameManager* game = state::GameManager::sharedState();
    if (game->getDidSetupEveryplay()) {
        tryEnableRecord();
        return;
    }
    platform::tellActivity([](platform::Activity& a) { a.setupEveryplay(); });
    // Kept in the game manager, not in this panel, so a panel opened later finds it set and goes
    // straight to tryEnableRecord.
    game->setDidSetupEveryplay(true);
    busy_ = true;
    scheduleOnce([this](float) { tryEnableRecord(); }, kRecordKey, kRecordSetupDelay);
}

// Reached directly from a click or from the delayed check. It clears the wait first, so the toggle
// answers again even when recording turns out to be unsupported.
void OptionsLayer::tryEnableRecord() {
    busy_ = false;
    if (!platform::askActivity(false, [](platform::Activity& a) { return a.isRecordingSupported(); })) {
        ui::FLAlertLayer::create(this, "Unavailable", "Gameplay recording is not supported on this device.",
                                 "OK", nullptr, 300)
            ->show();
        return;
    }
    state::GameManager* game = state::GameManager::sharedState();
    // Flips the saved setting first; the code after it works from the new value. Turning it off
    // also stops a recording, and turning it on starts none here.
    game->setRecordGameplay(!game->getRecordGameplay());
    if (!game->getRecordGameplay()) platform::tellActivity([](platform::Activity& a) { a.stopRecording(); });
    recordToggle_->toggle(game->getRecordGameplay());
}

void OptionsLayer::onSecretVault(engine::Object*) {
    if (vaultOpen()) {
        replaceWithFade(SecretLayer::scene());
        return;
    }
    // Rounding a draw between 0 and 1 times ten gives 0 to 10, one number for each of the eleven
    // lines: 0.26 gives 2.6, rounds to 3 and shows "Stop it!".
    int n = static_cast<int>(std::lround(platform::randomUnit() * 10));
    ui::FLAlertLayer::create(this, "The Guard", guardLine(n), "OK", nullptr, 300)->show();
}

}  // namespace screens
