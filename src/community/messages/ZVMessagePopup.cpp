/*
 * Shows a single message and starts the actions a reader can take on it. init builds the fixed
 * parts, then goes one of two ways: a record with a body goes straight to loadFromZVMessage, while
 * one without is requested through the shared download slot and comes back in
 * downloadMessageFinished or downloadMessageFailed. The body text and the buttons are made in
 * loadFromZVMessage, so their getters return null until it has run. Block and removal run through
 * flow_, whose success closes the popup; a reply swaps this popup for the writing one.
 */
#include "community/messages/ZVMessagePopup.h"

#include "community/flow/CardFrame.h"
#include "community/flow/TextButton.h"
#include "community/messages/MessageRules.h"
#include "community/messages/ZVWriteMessagePopup.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/friends/FriendRelations.h"
#include "online/messages/MessageRequests.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"

namespace community {

namespace {
using engine::Vec2;
using online::ZVHttpType;

constexpr engine::Size kPanel{420, 240};
constexpr float kPartyDrop = 20, kPartyScale = 0.6f, kTitleWidth = 380;
constexpr engine::Size kBox{370, 130};
constexpr uint8_t kBoxOpacity = 75, kAgeOpacity = 225;
// Offset from the panel's position. The label is anchored at its right end, so a longer age grows
// to the left and this point stays its edge.
constexpr Vec2 kAgeAt{202, 108};
constexpr float kAgeScale = 0.6f, kCircleScale = 0.8f, kCircleY = -4;
constexpr float kBodyWidth = 290, kLineSpace = 20;
constexpr float kButtonsY = -98, kButtonGap = 140;

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

ZVMessagePopup* ZVMessagePopup::create(online::ZVUserMessage* message) {
    return engine::create<ZVMessagePopup>(message);
}

// Takes back the registration that init makes when the body has to be downloaded, so that no
// answer is delivered to a popup that is gone.
ZVMessagePopup::~ZVMessagePopup() {
    glm()->slots().downloadMessage.clearIf(this);
}

// Returns false for a null message before anything is built. message_ is set early because the
// download handlers and the button handlers read it without a null check.
bool ZVMessagePopup::init(online::ZVUserMessage* message) {
    if (!message) return false;
    const ui::PopupFrame frame = cardFrame(kPanel, " ");
    if (!initFrame(frame)) return false;
    message_ = message;
    flow_ = ActionFlow::make();
    // The callback captures a plain this, which is why onClose detaches the flow before the popup
    // goes away.
    flow_->afterSuccess = [this] { onClose(nullptr); };
    titleLabel_->setString(message->getSubject());
    titleLabel_->limitLabelWidth(kTitleWidth, frame.titleScale, 0);
    const Vec2 c = panel_->getPosition();
    engine::LabelBMFont* party = engine::LabelBMFont::create(
        (message->getIsSender() ? "To: " : "From: ") + message->getUserName(), "goldFont.fnt");
    party->setScale(kPartyScale);
    party->setPosition(titleLabel_->getPosition() - Vec2(0, kPartyDrop));
    internalLayer_->addChild(party);
    if (!message->getDate().empty()) {
        engine::Node* age = makeAgeLabel(message->getDate(), kAgeScale, kAgeOpacity, {1, 0.5f});
        age->setPosition(c + kAgeAt);
        internalLayer_->addChild(age);
    }
    auto* box = engine::Scale9Sprite::create("square02b_001.png");
    box->setContentSize(kBox);
    box->setColor({0, 0, 0});
    box->setOpacity(kBoxOpacity);
    box->setPosition(c);
    internalLayer_->addChild(box);
    // The error label and the circle are made even when the body is already there, and before any
    // request goes out: the download handlers use both without a null check.
    error_ = engine::LabelBMFont::create("Something went wrong...", "goldFont.fnt");
    error_->setScale(0.6f);
    error_->setPosition(c);
    error_->setVisible(false);
    internalLayer_->addChild(error_, 2);
    circle_ = ui::LoadingCircle::create();
    circle_->setTargetScene(internalLayer_);
    circle_->getCircle()->setScale(kCircleScale);
    circle_->getCircle()->setPosition(c + Vec2(0, kCircleY));
    if (!message->getBody().empty()) {
        loadFromZVMessage(message);
    } else {
        circle_->show();
        // The receiver is registered before the request starts, so an answer finds it however
        // early it comes.
        glm()->slots().downloadMessage.set(this);
        glm()->messages().downloadUserMessage(message->getMessageID(), message->getIsSender());
    }
    return true;
}

// body_ doubles as the mark that the content is built. A second call therefore swaps the record
// but adds no second text or set of buttons. A record whose body is still empty after the download
// shows "No message".
void ZVMessagePopup::loadFromZVMessage(online::ZVUserMessage* message) {
    message_ = message;
    if (body_) return;
    const Vec2 c = panel_->getPosition();
    const std::string& text = message->getBody();
    body_ = ui::TextArea::create(text.empty() ? "No message" : text, "chatFont.fnt", 1, kBodyWidth,
                                 {0.5f, 0.5f}, kLineSpace, true);
    body_->setPosition(c);
    internalLayer_->addChild(body_, 1);
    // One row per button. The member pointers let a single loop connect the handler and store the
    // item in its field. The x values are -140, 0 and 140; for a sent message the two outer rows
    // are skipped, so Remove stands alone in the middle and reply_ and block_ stay null.
    struct Spec {
        const char* caption;
        const char* face;
        float x;
        bool receivedOnly;
        void (ZVMessagePopup::*handler)(engine::Object*);
        ui::MenuItemSpriteExtra* ZVMessagePopup::*slot;
    };
    constexpr Spec kButtons[] = {
        {"Reply", "ZV_button_01.png", -kButtonGap, true, &ZVMessagePopup::onReply, &ZVMessagePopup::reply_},
        {"Remove", "ZV_button_04.png", 0, false, &ZVMessagePopup::onRemove, &ZVMessagePopup::remove_},
        {"Block", kDangerFace, kButtonGap, true, &ZVMessagePopup::onBlock, &ZVMessagePopup::block_},
    };
    for (const Spec& spec : kButtons) {
        if (spec.receivedOnly && message->getIsSender()) continue;
        TextButtonStyle style = kPopupButton;
        style.face = spec.face;
        // Copied out so that the callback, which outlives this loop and its local table, holds no
        // reference to spec.
        auto handler = spec.handler;
        ui::MenuItemSpriteExtra* item =
            makeTextButton(spec.caption, style, [this, handler](engine::Object* s) { (this->*handler)(s); });
        item->setPosition(menuPoint({spec.x, kButtonsY}));
        buttonMenu_->addChild(item);
        this->*spec.slot = item;
    }
}

// The slot is shared, so an answer is taken only if its id matches the message on display. The
// downloaded record then replaces message_.
void ZVMessagePopup::downloadMessageFinished(online::ZVUserMessage* message) {
    if (!message || message->getMessageID() != message_->getMessageID()) return;
    loadFromZVMessage(message);
    // init shows the circle only while a download runs, so it may have no parent here.
    if (circle_->getParent()) circle_->fadeAndRemove();
    error_->setVisible(false);
}

void ZVMessagePopup::downloadMessageFailed(int messageID) {
    if (messageID != message_->getMessageID()) return;
    if (circle_->getParent()) circle_->fadeAndRemove();
    error_->setVisible(true);
}

// Builds what block and removal have in common. The ids are copied, so the check does not depend
// on message_ later. For message 7 from account 42, an answer with id 7 counts for either request,
// while id 42 counts only when its type is BlockUser.
Action ZVMessagePopup::action(std::function<bool()> send, const char* sending) const {
    Action a;
    a.send = std::move(send);
    a.sending = sending;
    const int id = message_->getMessageID();
    const int account = message_->getAccountID();
    // A block answer names the sender's account, not the message.
    a.concerns = [id, account](int answered, ZVHttpType type) {
        return answered == id || (type == ZVHttpType::BlockUser && answered == account);
    };
    a.successText = successTexts(
        {{ZVHttpType::DeleteUserMessages, "Message removed"}, {ZVHttpType::BlockUser, "User blocked!"}},
        "Unknown action");
    return a;
}

void ZVMessagePopup::onReply(engine::Object*) {
    online::MessageRequests& messages = glm()->messages();
    const int id = message_->getMessageID();
    // A draft that is already stored wins, so earlier typing is kept. Otherwise a draft with just
    // the reply subject is stored, "Hello" becoming "Re: Hello". This has to happen before the
    // writer is created, as its init reads the draft back by the same message id.
    if (!messages.getStoredUserMessageReply(id)) {
        auto* reply = online::ZVUserMessage::create();
        reply->setSubject(replySubject(message_->getSubject()));
        messages.storeUserMessageReply(id, reply);
    }
    if (ZVWriteMessagePopup* writer = ZVWriteMessagePopup::create(message_->getAccountID(), id)) {
        writer->setShowInstant(true);
        writer->show();
    }
    onClose(nullptr);
}

void ZVMessagePopup::onBlock(engine::Object*) {
    const int account = message_->getAccountID();
    flow_->confirm(blockConfirmation(message_->getUserName()),
                   action([account] { return glm()->friends().blockUser(account); }, "Blocking user..."));
}

void ZVMessagePopup::onRemove(engine::Object*) {
    // The confirmation is answered later, so the callback holds its own reference to the record
    // instead of going through this popup.
    engine::Ref<online::ZVUserMessage> message = message_;
    flow_->confirm({.title = "Delete",
                    .text = "Are you sure you want to <cr>delete</c> this message?",
                    .action = "Delete"},
                   action(
                       [message] {
                           return glm()->messages().deleteUserMessages(message.get(), nullptr,
                                                                       message->getIsSender());
                       },
                       "Deleting message..."));
}

void ZVMessagePopup::onClose(engine::Object*) {
    flow_->detach();
    closePopup();
}

}  // namespace community
