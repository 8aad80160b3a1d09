/*
 * Builds the panel's controls in customSetup, and each control then calls one handler of the
 * layer. Two flows take more than one step. The support mail waits for a confirming dialog, whose
 * answer comes back through FLAlert_Clicked. The access request registers this layer in the level
 * manager's upload slot, opens a progress popup, and gets its result through uploadActionFinished
 * or uploadActionFailed. The popup is held weakly, so a reply that comes after it has gone finds
 * nothing to update.
 */
#include "screens/support/SupportLayer.h"

#include <fmt/format.h>

#include "engine/actions/Fade.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/levels/ProgressRestore.h"
#include "online/votes/VoteRequests.h"
#include "platform/activity/PlatformToolbox.h"
#include "screens/navigation/LinkSettings.h"
#include "state/achievements/AchievementManager.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/InternetCheck.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/ToggleButtons.h"

namespace screens {

using engine::Vec2;

namespace {
constexpr const char* kTitle = "Support";
// The two main buttons shrink a little and sit a little lower than a full
// size pair could, so the top one clears the panel's title and the lower
// one the credits.
constexpr Vec2 kMainButtons{0, 55};
constexpr float kMainGap = 10, kMainScale = 0.85f;
// Offsets from the middle of the window. In a 480 by 320 window the middle is (240, 160), so the
// restore button lands at (375, 70). All three share y -90 and so form one row.
constexpr Vec2 kLowDetailAt{-160, -90}, kRestoreAt{135, -90}, kRequestAt{60, -90};
constexpr Vec2 kDevelopedAt{-55, 0}, kMakerAt{45, 0}, kPoweredAt{-55, -35}, kEngineAt{45, -35};
constexpr Vec2 kAudioCreditAt{0, -61};
constexpr float kCreditScale = 0.4f;
// Measured from the bottom right corner: x is taken off the window's width and y is the height
// above the lower edge.
constexpr Vec2 kHintFromCorner{32, 8};
constexpr float kHintScale = 0.5f;
constexpr int kMenuZ = 1, kLogoMenuZ = 2, kHintZ = 3;
// The audio of this build: SDL plays it, libsndfile reads the song files.
constexpr const char* kAudioCredit = "Audio by SDL2 and libsndfile";
constexpr const char* kVaultHint = "\"fernwhisk\"";
constexpr const char* kHintAchievement = "zarvix.ach.secret08";
constexpr const char* kGameName = "Zarvix";
constexpr int kPlatformFlag = 0;  // the is-iOS flag: never on this platform

// Builds the small button face shared by "Restore" and "Req". The caller still has to place the
// item and add it to a menu.
ui::MenuItemSpriteExtra* smallButton(const char* caption, engine::MenuItem::Callback cb) {
    ui::ButtonSprite* face =
        ui::ButtonSprite::create(caption, 220, 0, 0.4f, false, "bigFont.fnt", "ZV_button_04.png", 25);
    return ui::MenuItemSpriteExtra::create(face, nullptr, std::move(cb));
}
}  // namespace

SupportLayer* SupportLayer::create() {
    return engine::create<SupportLayer>(std::string_view(kTitle));
}

// The manager's slot and an open popup can both hold this layer as their delegate, and both can
// outlive it. Each is detached here so that a late reply or a closing popup does not call into a
// destroyed layer.
SupportLayer::~SupportLayer() {
    online::GameLevelManager::sharedState()->slots().uploadAction.clearIf(this);
    if (online_screens::UploadActionPopup* popup = accessPopup_.get()) popup->setDelegate(nullptr);
}

void SupportLayer::customSetup() {
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 c(win.width / 2, win.height / 2);
    engine::Layer* main = getInternalLayer();

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, its children can use the same window-based coordinates as nodes
    // added straight to the main layer.
    menu->setPosition(0, 0);
    main->addChild(menu, kMenuZ);
    auto mainButton = [menu](const char* caption, engine::MenuItem::Callback cb) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(caption, 220, 0, 1, false, "goldFont.fnt", "ZV_button_01.png");
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(cb));
        // The shown scale and the item's original scale are set to the same value, so the two
        // agree from the start.
        item->setScale(kMainScale);
        item->setOriginalScale(kMainScale);
        menu->addChild(item);
        return item;
    };
    ui::MenuItemSpriteExtra* faq = mainButton("FAQ", [this](engine::Object*) { onFAQ(); });
    ui::MenuItemSpriteExtra* email = mainButton("Email Support", [this](engine::Object*) { onEmail(); });
    // The content size is taken as unscaled, so the heights are multiplied by the button scale
    // before stacking.
    const float fh = faq->getContentSize().height * kMainScale,
                eh = email->getContentSize().height * kMainScale;
    // The pair is centred as one block around its anchor point. With both heights at 34 and the
    // gap of 10, stackTop is 39, so the upper button sits at +22 and the lower one at 39 - 34 - 10
    // - 17 = -22. Unequal heights still keep the exact gap.
    const float stackTop = (fh + eh + kMainGap) / 2;
    faq->setPosition(c + kMainButtons + Vec2(0, stackTop - fh / 2));
    email->setPosition(c + kMainButtons + Vec2(0, stackTop - fh - kMainGap - eh / 2));

    ui::ToggleSpec spec;
    spec.label = "Low Detail Mode";
    spec.callback = [this](engine::Object*) { onLowDetail(); };
    // The toggle has to start in step with the stored mode, because onLowDetail flips the stored
    // value and never reads the toggle.
    spec.toggled = state::GameManager::sharedState()->getPerformanceMode();
    spec.position = c + kLowDetailAt;
    spec.buttonScale = 0.8f;
    spec.labelScale = 0.5f;
    spec.labelWidth = 120;
    lowDetail_ = ui::createToggleButton(spec, menu, main).toggle;
    // The panel starts above the screen: the toggle takes its place in the
    // panel's own space, as the menu sits at its origin.
    lowDetail_->setPosition(spec.position);

    restore_ = smallButton("Restore", [this](engine::Object*) { onRestore(); });
    restore_->setPosition(c + kRestoreAt);
    menu->addChild(restore_);
    // Without a logged-in account the button is not made and request_ stays null, so users of
    // getRequestButton must expect null.
    if (online::ZVAccountManager::sharedState()->getAccountID() > 0) {
        request_ = smallButton("Req", [this](engine::Object*) { onRequestAccess(); });
        request_->setPosition(c + kRequestAt);
        menu->addChild(request_);
    }

    engine::Sprite* developed = ui::spriteNamed("developedBy_001.png");
    developed->setPosition(c + kDevelopedAt);
    main->addChild(developed);
    engine::Sprite* powered = ui::spriteNamed("poweredBy_001.png");
    powered->setPosition(c + kPoweredAt);
    main->addChild(powered);
    ui::MenuItemSpriteExtra* maker =
        ui::makeSpriteButton("quillfenlogo_small.png", [this](engine::Object*) { onQuillfen(); });
    maker->setPosition(c + kMakerAt);
    ui::MenuItemSpriteExtra* engineLogo =
        ui::makeSpriteButton("engineLogo_001.png", [this](engine::Object*) { onEngineSite(); });
    engineLogo->setPosition(c + kEngineAt);
    // The logos get a menu of their own, one z step above the main menu, also at the origin so
    // that the positions set above hold.
    engine::Menu* logos = engine::Menu::createWithItems({maker, engineLogo});
    logos->setPosition(0, 0);
    main->addChild(logos, kLogoMenuZ);
    audioCredit_ = engine::LabelBMFont::create(kAudioCredit, "goldFont.fnt");
    audioCredit_->setScale(kCreditScale);
    audioCredit_->setPosition(c + kAudioCreditAt);
    main->addChild(audioCredit_);

    // Once the achievement is earned no label is made, and getHintLabel returns null.
    if (!state::AchievementManager::sharedState()->isAchievementEarned(kHintAchievement)) {
        hint_ = engine::LabelBMFont::create(kVaultHint, "chatFont.fnt");
        hint_->setScale(kHintScale);
        hint_->setColor({255, 255, 255});
        // Starts invisible; the action below raises the opacity to 100 of 255 over ten seconds, so
        // the word never becomes fully opaque.
        hint_->setOpacity(0);
        hint_->setPosition(win.width - kHintFromCorner.x, kHintFromCorner.y);
        addChild(hint_, kHintZ);  // on the panel itself, so it does not slide
        hint_->runAction(engine::create<engine::FadeTo>(kHintFadeSeconds, kHintOpacity));
    }
}

// The three link handlers read their address from LinkSettings at the moment of the click, and do
// no connection check of their own, unlike the mail and restore handlers.
void SupportLayer::onFAQ() {
    openAddress(LinkSettings::get().faqPage);
}

void SupportLayer::onQuillfen() {
    openAddress(LinkSettings::get().makerSite);
}

void SupportLayer::onEngineSite() {
    openAddress(LinkSettings::get().engineSite);
}

// Only asks; the mail itself is sent from FLAlert_Clicked after the player confirms.
void SupportLayer::onEmail() {
    if (!ui::doWeHaveInternet()) return;
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Send Email", "Do you want to send an <cg>email</c> to <cy>Quillfen Games</c> support?",
        "Cancel", "Email", 300);
    // The tag is how FLAlert_Clicked recognises this dialog, so it is set before the dialog is
    // shown.
    alert->setTag(kEmailTag);
    alert->show();
}

// The second button is "Email"; "Cancel" falls through and does nothing. The other alerts of this
// layer are created with a null delegate, so they do not report here.
void SupportLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    if (alert->getTag() == kEmailTag && isButton2) sendSupportMail();
}

// The leading blank lines leave room above the details for the player's own words. The platform
// flag is printed as a number and the two versions side by side, so the body ends with "Platform:
// 0" and "Version: 20 - 29".
std::string SupportLayer::supportMailBody() {
    return fmt::format("\n\nGame: {}\n\nUserID: {}\n\nAccount: {}\n\nPlatform: {}\n\nVersion: {} - {}",
                       kGameName, state::GameManager::sharedState()->getPlayerUDID(),
                       online::ZVAccountManager::sharedState()->getAccountUserName(), kPlatformFlag,
                       kGameVersion, kSaveVersion);
}

void SupportLayer::sendSupportMail() {
    const std::string& to = LinkSettings::get().supportMail;
    // With no support address configured the request ends here, without a message to the player.
    if (to.empty()) return;
    platform::PlatformToolbox::sendMail("Zarvix Support", supportMailBody(), to);
}

// Flips the stored mode on each tap. The explanation appears at most once, on the first flip in
// either direction, and its flag is stored before the dialog is shown.
void SupportLayer::onLowDetail() {
    state::GameManager* game = state::GameManager::sharedState();
    game->unloadBackground();
    game->setPerformanceMode(!game->getPerformanceMode());
    if (game->getShowedLowDetailDialog()) return;
    game->setShowedLowDetailDialog(true);
    ui::FLAlertLayer::create(nullptr, "Low Detail Mode",
                             "Low detail mode disables a lot of visual effects to increase performance.",
                             "OK", nullptr, 300)
        ->show();
}

void SupportLayer::onRestore() {
    if (ui::doWeHaveInternet()) online::GameLevelManager::sharedState()->restore().restoreItems();
}

// An account that already has rating power gets its answer at once and no request is sent.
void SupportLayer::onRequestAccess() {
    if (state::GameManager::sharedState()->getHasRatingPower()) {
        ui::FLAlertLayer::create(nullptr, "Granted",
                                 "This account has access to the rating suggestion system.", "OK", nullptr,
                                 300)
            ->show();
        return;
    }
    online::GameLevelManager* manager = online::GameLevelManager::sharedState();
    // Registered before the request goes out, so that a reply has a receiver from the start.
    manager->slots().uploadAction.set(this);
    // When the request is not started there is nothing to wait for, so no loading popup is opened.
    if (!manager->votes().requestUserAccess()) return;
    online_screens::UploadActionPopup* popup = online_screens::UploadActionPopup::create(this, "Loading...");
    accessPopup_ = popup;
    popup->show();
}

// Replies for other kinds of upload action are ignored. For the access request the popup may
// already be closed, in which case the result is dropped.
void SupportLayer::uploadActionFinished(int, online::ZVHttpType type) {
    if (type != online::ZVHttpType::RequestUserAccess) return;
    if (online_screens::UploadActionPopup* popup = accessPopup_.get())
        popup->showSuccessMessage("Success! Access granted.");
}

void SupportLayer::uploadActionFailed(int, online::ZVHttpType type) {
    if (type != online::ZVHttpType::RequestUserAccess) return;
    if (online_screens::UploadActionPopup* popup = accessPopup_.get())
        popup->showFailMessage("Failed. Nothing found.");
}

// Clearing the reference right after closing makes a later reply find no popup, even if the closed
// one still exists for a while.
void SupportLayer::onClosePopup(online_screens::UploadActionPopup* popup) {
    popup->closePopup();
    accessPopup_ = nullptr;
}

}  // namespace screens
