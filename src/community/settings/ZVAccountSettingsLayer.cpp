/*
 * Lets the player edit who may send messages and friend requests, and the channel name, starting
 * from the stored profile. The choices live in members and the toggles are only redrawn from them,
 * while the channel is read from its field when Update is pressed. Update hands all three to an
 * UpdateAccountSettingsPopup, which calls back into updateScoreValues and onClose once the request
 * has succeeded. Until then the stored profile keeps its old values, so Cancel has nothing to
 * undo.
 */
#include "community/settings/ZVAccountSettingsLayer.h"

#include "community/flow/TextButton.h"
#include "community/settings/UpdateAccountSettingsPopup.h"
#include "engine/actions/Move.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/records/ZVUserScore.h"
#include "online/scores/ScoreRequests.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/ToggleButtons.h"

namespace community {

namespace {
using engine::Vec2;

constexpr engine::Size kPanel{290, 250};
// The title stands 108 above the centre, 2 lower than its first place: its
// capitals reached the panel's rim.
constexpr float kTitleInset = 17, kCaptionScale = 0.6f, kBoxDrop = 30;
constexpr engine::Size kChoiceBox{260, 35}, kChannelBox{260, 30};
// Heights from the panel's centre, upwards positive. The first two place captions, with their box
// kBoxDrop lower: the messages caption at 85 has its box and toggles at 55. The channel's caption
// and box have a height each.
constexpr float kMessagesY = 85, kRequestsY = 25, kChannelCaptionY = -37, kChannelY = -65;
constexpr uint8_t kChoiceOpacity = 50, kChannelOpacity = 100;
constexpr float kChoiceScale = 0.8f, kChoiceLabelWidth = 50, kChoiceLabelScale = 0.4f, kChoiceLabelGap = 4;
constexpr float kButtonsY = -105, kButtonGap = 20, kMoveTime = 0.2f;
constexpr const char* kChannelChars = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_'.";
constexpr TextButtonStyle kFooterButton{60, 0.6f, "ZV_button_01.png", 25, 1};

struct Choice {
    const char* caption;
    float x;
};
// A choice's index is the setting's value, so the order matters and the rows differ: None is 2 for
// messages but 1 for friend requests. Each x is an offset from the panel's centre.
constexpr std::array<Choice, 3> kMessageChoices{{{"All", -105}, {"Friends", -30}, {"None", 70}}};
constexpr std::array<Choice, 2> kRequestChoices{{{"All", -70}, {"None", 30}}};
}  // namespace

ZVAccountSettingsLayer* ZVAccountSettingsLayer::create(int accountID) {
    return engine::create<ZVAccountSettingsLayer>(accountID);
}

bool ZVAccountSettingsLayer::init(int accountID) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = "Account Settings";
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 0.7f;
    frame.titleInset = kTitleInset;
    frame.closeButton = false;
    if (!initFrame(frame)) return false;
    accountID_ = accountID;
    // Without a stored profile the members keep their initial values and the popup still opens.
    if (online::ZVUserScore* stored =
            online::GameLevelManager::sharedState()->scores().userInfoForAccountID(accountID)) {
        messageSetting_ = stored->getMessageSetting();
        friendRequestSetting_ = stored->getFriendReqSetting();
        channel_ = stored->getYtUsername();
    }
    const Vec2 c = panel_->getPosition();
    auto caption = [&](const char* text, float y) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(text, "goldFont.fnt");
        label->setScale(kCaptionScale);
        label->setPosition(c + Vec2(0, y));
        internalLayer_->addChild(label);
    };
    auto box = [&](engine::Size size, float y, uint8_t opacity) {
        auto* sprite = engine::Scale9Sprite::create("square02_small.png");
        sprite->setContentSize(size);
        sprite->setColor({0, 0, 0});
        sprite->setOpacity(opacity);
        sprite->setPosition(c + Vec2(0, y));
        internalLayer_->addChild(sprite);
    };
    // Builds one row of toggles and records them in slots, which redraw later walks. It is generic
    // because the two rows have arrays of different lengths. The callback copies the handler,
    // since it outlives this call.
    auto group = [&](const auto& choices, float y, auto& slots,
                     void (ZVAccountSettingsLayer::*handler)(engine::Object*)) {
        for (std::size_t i = 0; i < choices.size(); ++i) {
            ui::ToggleSpec spec;
            spec.label = choices[i].caption;
            spec.callback = [this, handler](engine::Object* s) { (this->*handler)(s); };
            spec.position = c + Vec2(choices[i].x, y);
            spec.buttonScale = kChoiceScale;
            spec.labelScale = kChoiceLabelScale;
            spec.labelWidth = kChoiceLabelWidth;
            spec.labelOffset = {kChoiceLabelGap, 0};
            ui::LabelledToggle made = ui::createToggleButton(spec, buttonMenu_, internalLayer_);
            // A press must not flip the toggle by itself: the handler stores the tag and redraw
            // sets the whole row, which keeps one choice lit even when the lit one is pressed
            // again.
            made.toggle->setDontToggle(true);
            made.toggle->setTag(static_cast<int>(i));
            slots[i] = made.toggle;
        }
    };
    caption("Allow messages from:", kMessagesY);
    box(kChoiceBox, kMessagesY - kBoxDrop, kChoiceOpacity);
    group(kMessageChoices, kMessagesY - kBoxDrop, messageChoices_, &ZVAccountSettingsLayer::onMessageSetting);
    caption("Allow friend requests from:", kRequestsY);
    box(kChoiceBox, kRequestsY - kBoxDrop, kChoiceOpacity);
    group(kRequestChoices, kRequestsY - kBoxDrop, requestChoices_, &ZVAccountSettingsLayer::onFriendRequests);
    caption("YouTube Username:", kChannelCaptionY);
    box(kChannelBox, kChannelY, kChannelOpacity);
    channelField_ =
        ui::TextInputNode::create(240, 30, "channel/[your channel id]", "Thonburi", 24, "bigFont.fnt");
    channelField_->setLabelPlaceholderColor({120, 170, 240});
    channelField_->setLabelPlaceholderScale(0.45f);
    channelField_->setMaxLabelScale(0.7f);
    channelField_->setMaxLabelWidth(240);
    channelField_->setCharLimit(kChannelLimit);
    channelField_->setAllowedChars(kChannelChars);
    channelField_->setForceOffset(true);
    channelField_->setDelegate(this);
    channelField_->setPosition(c + Vec2(0, kChannelY));
    internalLayer_->addChild(channelField_, 2);
    if (!channel_.empty()) channelField_->setString(channel_);

    ui::MenuItemSpriteExtra* cancel =
        makeTextButton("Cancel", kFooterButton, [this](engine::Object* s) { onClose(s); });
    update_ = makeTextButton("Update", kFooterButton, [this](engine::Object* s) { onUpdate(s); });
    // Centres the pair as one row, whatever widths the captions give. With widths 60 and 70, half
    // is (60 + 70 + 20) / 2 = 75; Cancel is centred at -45 and ends at -15, Update is centred at
    // 40 and starts at 5, which leaves the gap of 20.
    const float half = (cancel->getContentSize().width + update_->getContentSize().width + kButtonGap) / 2;
    cancel->setPosition(menuPoint({-half + cancel->getContentSize().width / 2, kButtonsY}));
    update_->setPosition(menuPoint({half - update_->getContentSize().width / 2, kButtonsY}));
    buttonMenu_->addChild(cancel);
    buttonMenu_->addChild(update_);
    // A null sender changes no setting and only lights the current choices. Both rows must exist
    // by now, as redraw dereferences every slot.
    onMessageSetting(nullptr);
    onFriendRequests(nullptr);
    return true;
}

// Lights the toggle whose tag equals the value and turns the others off. A value that matches no
// tag, such as 2 in the friend request row, leaves the whole row unlit.
template <std::size_t N>
void ZVAccountSettingsLayer::redraw(const std::array<ui::MenuItemToggler*, N>& group, int value) {
    for (ui::MenuItemToggler* choice : group) choice->toggle(choice->getTag() == value);
}

void ZVAccountSettingsLayer::onMessageSetting(engine::Object* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) messageSetting_ = node->getTag();
    redraw(messageChoices_, messageSetting_);
}

void ZVAccountSettingsLayer::onFriendRequests(engine::Object* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) friendRequestSetting_ = node->getTag();
    redraw(requestChoices_, friendRequestSetting_);
}

void ZVAccountSettingsLayer::onUpdate(engine::Object*) {
    // Editing is ended before the text is read. channel_ changes only here after init, so
    // updateScoreValues stores the text that was sent and not whatever the field holds later.
    channelField_->onClickTrackNode(false);
    channel_ = channelField_->getString();
    if (auto* popup =
            UpdateAccountSettingsPopup::create(this, messageSetting_, friendRequestSetting_, channel_))
        popup->show();
}

void ZVAccountSettingsLayer::onClose(engine::Object*) {
    channelField_->onClickTrackNode(false);
    closePopup();
}

// Meant to run only after the request has succeeded, as it makes the local copy match what was
// sent. The profile is looked up again by account instead of being kept from init, and nothing
// happens if there is none.
void ZVAccountSettingsLayer::updateScoreValues() {
    online::ZVUserScore* stored =
        online::GameLevelManager::sharedState()->scores().userInfoForAccountID(accountID_);
    if (!stored) return;
    stored->setMessageSetting(messageSetting_);
    stored->setFriendReqSetting(friendRequestSetting_);
    stored->setYtUsername(channel_);
    // The profile beneath shows the new channel at once.
    if (online::UserInfoDelegate* shown = online::GameLevelManager::sharedState()->slots().userInfo.get())
        shown->userInfoChanged(stored);
}

// Slides the content to an absolute height, with 0 as its resting place, so repeated calls do not
// add up. The running move is stopped first, or two moves would pull at the same position; any
// other action on the layer ends with it.
void ZVAccountSettingsLayer::moveContent(float y) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kMoveTime, Vec2(0, y)));
}

void ZVAccountSettingsLayer::textInputShouldOffset(ui::TextInputNode*, float offset) {
    moveContent(offset);
}

void ZVAccountSettingsLayer::textInputReturn(ui::TextInputNode*) {
    moveContent(0);
}

}  // namespace community
