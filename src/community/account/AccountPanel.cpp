/*
 * Turns the account manager's id, name and password into a status line and a message, and redraws
 * them when the manager reports a change. setupPanel has to run before the button, message and
 * page methods, because they use the nodes it creates. From then until its destruction the panel
 * is registered as the manager's account delegate. Once hidden, it can hand its place under the
 * parent to a successor.
 */
#include "community/account/AccountPanel.h"

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/transport/OnlineTransport.h"
#include "platform/activity/PlatformToolbox.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/text/TextArea.h"

namespace community {

using engine::Vec2;

namespace {
constexpr float kStatusScale = 0.8f;
constexpr float kMessageScale = 0.4f;
constexpr float kMessageWidth = 600;
constexpr float kButtonBase = 30;
constexpr int kButtonWidth = 160;
constexpr float kButtonScale = 0.8f;
constexpr float kButtonHeight = 35;
constexpr const char* kManagementPath = "accounts/accountManagement.php";

online::ZVAccountManager* accounts() {
    return online::ZVAccountManager::sharedState();
}
}  // namespace

// The order of the tests matters: id 0 means not logged in whatever name or password is stored.
// With id 7, name "Player1" and no password the result is LoginRequired, still with the status
// "Linked to account: Player1".
LinkView currentLinkView() {
    online::ZVAccountManager* m = accounts();
    if (m->getAccountID() == 0)
        return {LinkState::NotLoggedIn, "Not logged in", "Create an account to backup\nand sync your data"};
    const std::string status = fmt::format("Linked to account: {}", m->getAccountUserName());
    if (m->getAccountPassword().empty()) return {LinkState::LoginRequired, status, "Login required"};
    return {LinkState::Linked, status, ""};
}

// A setting that isn't empty is returned unchanged; the service's address is only put in front of
// the path in the other case.
std::string accountManagementUrl(std::string_view setting) {
    if (!setting.empty()) return std::string(setting);
    return online::OnlineTransport::urlFor(kManagementPath);
}

AccountPanel::~AccountPanel() {
    accounts()->accountDelegate.clearIf(this);
}

void AccountPanel::setupPanel(float statusRise, float messageDrop) {
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 c{win.width / 2, win.height / 2};
    status_ = engine::LabelBMFont::create(" ", "goldFont.fnt");
    status_->setScale(kStatusScale);
    status_->setPosition(c + Vec2(0, statusRise));
    internalLayer_->addChild(status_);
    message_ = ui::TextArea::create(" ", "bigFont.fnt", 1, kMessageWidth, {0.5f, 1}, 30, false);
    message_->setScale(kMessageScale);
    // Both offsets count from the screen's centre: a rise of 100 and a drop of 30 put the message
    // 70 above it.
    message_->setPosition(c + Vec2(0, statusRise - messageDrop));
    internalLayer_->addChild(message_);
    buttons_ = engine::Menu::create();
    buttons_->setPosition(c + Vec2(0, kButtonBase));
    internalLayer_->addChild(buttons_);
    accounts()->accountDelegate.set(this);
}

ui::MenuItemSpriteExtra* AccountPanel::addTextButton(const char* caption, float drop,
                                                     std::function<void(engine::Object*)> callback) {
    ui::ButtonSprite* face = ui::ButtonSprite::create(caption, kButtonWidth, 0, kButtonScale, true,
                                                      "goldFont.fnt", "ZV_button_01.png", kButtonHeight);
    ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
    // Relative to the menu, which sits 30 above the centre, so a drop of 50 puts the button 20
    // below the centre.
    item->setPosition(0, -drop);
    buttons_->addChild(item);
    return item;
}

void AccountPanel::setMessage(const std::string& text, engine::Color3B color) {
    // An empty text becomes a single space, the same content the area is created with. The colour
    // comes second so that it reaches the new characters.
    message_->setString(text.empty() ? " " : text);
    message_->colorAllCharactersTo(color);
}

void AccountPanel::updatePage() {
    const LinkView view = currentLinkView();
    status_->setString(view.status);
    // When the account is linked the message is empty, so this also wipes an earlier text and its
    // colour.
    setMessage(view.message, kMessageColor);
}

void AccountPanel::askToOpenManagement(const char* title, const char* text, float width) {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(this, title, text, "Cancel", "Yes", width);
    alert->setTag(kManageTag);
    alert->show();
}

void AccountPanel::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    // "Yes" is the second button. The tag keeps a "Yes" in another alert of the same panel from
    // opening the page.
    if (button2 && alert->getTag() == kManageTag) platform::PlatformToolbox::openURL(accountManagementUrl());
}

void AccountPanel::layerHidden() {
    // Added before this panel leaves its parent, which may free it.
    if (successor_) {
        engine::Node* parent = getParent();
        // A successor function that returns null, or a panel without a parent, adds nothing, and
        // the hiding goes on as usual.
        if (ui::ZVDropDownLayer* next = successor_(); next && parent) {
            parent->addChild(next, kPanelZ);
            next->showLayer(false);
        }
    }
    ui::ZVDropDownLayer::layerHidden();
}

}  // namespace community
