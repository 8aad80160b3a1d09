/*
 * Fills a message row from its record and turns taps on it into read marks, popups and a deletion
 * request. A fill rebuilds the whole row, so the button pointers hold only until the next one. The
 * handlers work on the record kept in message_ and write the toggle and read flags straight into
 * it. Viewing and deleting both go through markAsRead, and so through markMessageRead, which keeps
 * the own unread count in step with the flag.
 */
#include "community/cells/ZVMessageCell.h"

#include <fmt/format.h>

#include "community/flow/OwnProfile.h"
#include "community/messages/ZVMessagePopup.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online/messages/MessageRequests.h"
#include "online_screens/shared/ScreenFlow.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"

namespace community {

namespace {
using online::ZVHttpType;

constexpr float kSubjectX = 38, kSubjectRise = 14, kSubjectWidth = 180, kSubjectScale = 0.5f;
constexpr float kPartyDrop = 15, kPartyWidth = 140, kPartyScale = 0.5f;
constexpr float kAgeInset = 3, kAgeY = 10, kAgeScale = 0.5f;
constexpr uint8_t kAgeOpacity = 125;
constexpr float kViewInset = 45, kMarkGap = 5;
constexpr TextButtonStyle kViewButton{50, 0.6f, "ZV_button_01.png", 25, 1.1f};

online::MessageRequests& messages() {
    return online::GameLevelManager::sharedState()->messages();
}
}  // namespace

// The read flag doubles as the guard: a second call for the same record finds it set and returns
// false, so the count cannot drop twice. Null returns false as well.
bool markMessageRead(online::ZVUserMessage* message) {
    if (!message || message->getIsRead()) return false;
    message->setIsRead(true);
    if (!message->getIsSender()) lowerOwnCount(OwnCounter::Messages, 1);
    return true;
}

ZVMessageCell* ZVMessageCell::create(std::string_view identifier, float width, float height) {
    return createRow<ZVMessageCell>(identifier, width, height);
}

void ZVMessageCell::loadFromMessage(online::ZVUserMessage* message) {
    clearRow();
    // The old buttons go with the cleared row, so their pointers are nulled at once. A null
    // message then leaves an empty row whose getters return null.
    toggle_ = nullptr;
    view_ = delete_ = nullptr;
    message_ = message;
    if (!message) return;
    const float mid = getHeight() / 2;
    toggle_ = addToggle(message->getIsToggled(), [this](engine::Object* s) { onToggle(s); });
    engine::LabelBMFont* subject = engine::LabelBMFont::create(message->getSubject(), "bigFont.fnt");
    subject->limitLabelWidth(kSubjectWidth, kSubjectScale, 0);
    subject->setAnchorPoint({0, 0.5f});
    subject->setPosition(kSubjectX, mid + kSubjectRise);
    mainLayer_->addChild(subject, 1);
    const std::string party =
        fmt::format("{} {}", message->getIsSender() ? "To:" : "From:", message->getUserName());
    addLabelButton(party, "goldFont.fnt", kPartyWidth, kPartyScale,
                   {kSubjectX + 1, mid + kSubjectRise - kPartyDrop},
                   [this](engine::Object* s) { onViewProfile(s); });
    if (!message->getDate().empty()) {
        engine::Node* age = makeAgeLabel(message->getDate(), kAgeScale, kAgeOpacity, {0, 0.5f});
        age->setPosition(kSubjectX + kAgeInset, kAgeY);
        mainLayer_->addChild(age, 1);
    }
    view_ = addTextButton("View", kViewButton, [this](engine::Object* s) { onViewMessage(s); });
    // Half the button's width is taken off so that its right edge, not its centre, stands 45 from
    // the row's edge: in a row 360 wide a 60 wide button is centred at 285 and ends at 315.
    view_->setPosition(getWidth() - view_->getContentSize().width / 2 - kViewInset, mid);
    delete_ = addDeleteButton(kViewButton.sizeMult, [this](engine::Object* s) { onDeleteMessage(s); });
    if (!message->getIsSender() && !message->getIsRead()) {
        engine::LabelBMFont* mark = engine::LabelBMFont::create("!", "bigFont.fnt");
        mark->setScale(kSubjectScale);
        mark->setColor({0, 255, 0});
        mark->setAnchorPoint({0, 0.5f});
        // The content width is unscaled, so it is multiplied by the label's scale. A subject 200
        // wide at scale 0.5 ends at 38 + 100 = 138 and the mark starts at 143.
        mark->setPosition(
            subject->getPositionX() + subject->getContentSize().width * subject->getScale() + kMarkGap,
            subject->getPositionY());
        mark->setTag(kNewMarkTag);
        mainLayer_->addChild(mark, 1);
    }
}

// Carries the record's flag back to the button after a change that did not come from a tap. An
// empty row ignores the call.
void ZVMessageCell::updateToggle() {
    if (toggle_ && message_) toggle_->toggle(message_->getIsToggled());
}

void ZVMessageCell::onToggle(engine::Object*) {
    if (message_) message_->setIsToggled(!message_->getIsToggled());
}

void ZVMessageCell::onViewProfile(engine::Object*) {
    if (message_ && message_->getAccountID() > 0) online_screens::openProfile(message_->getAccountID());
}

void ZVMessageCell::markAsRead() {
    if (markMessageRead(message_.get())) hideMark();
}

void ZVMessageCell::onViewMessage(engine::Object*) {
    if (!message_) return;
    markAsRead();
    // The stored message is preferred for the popup; the row's own record serves when the store
    // has none under this ID.
    online::ZVUserMessage* shown = messages().getStoredUserMessage(message_->getMessageID());
    if (ZVMessagePopup* popup = ZVMessagePopup::create(shown ? shown : message_.get())) popup->show();
}

void ZVMessageCell::onDeleteMessage(engine::Object*) {
    if (!message_ || message_->getAccountID() < 1) return;
    // The send closure keeps its own reference, so the message stays alive even if the row is
    // refilled while the question is open.
    engine::Ref<online::ZVUserMessage> message = message_;
    const int id = message->getMessageID();
    Action action;
    // Marking happens inside send, so just opening the question leaves the message unread and the
    // count unchanged.
    action.send = [this, message] {
        markAsRead();
        return messages().deleteUserMessages(message.get(), nullptr, message->getIsSender());
    };
    action.sending = "Deleting message...";
    // Answers are matched by message ID alone, whatever their type.
    action.concerns = [id](int answered, ZVHttpType) { return answered == id; };
    action.successText =
        successTexts({{ZVHttpType::DeleteUserMessages, "Message removed!"}}, "Unknown action finished");
    flow_->confirm({.title = "Delete",
                    .text = "Are you sure you want to <cr>delete</c> this message?",
                    .action = "Delete"},
                   std::move(action));
}

}  // namespace community
