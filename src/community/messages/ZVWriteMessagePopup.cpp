/*
 * Lets the player type a subject and a body and sends them to one account. The two input fields
 * take the keys; their callbacks hand the text to updateText, which stores it in subject_ and
 * body_ and redraws the text areas and counters. Sending, the checks before it and the saved draft
 * read these two strings, not the areas on screen. A positive messageID_ makes it a reply: init
 * then restores a stored draft, and leaving without sending stores one and reopens the answered
 * message. closeMessagePopup is the common way out, both for the cancel button and for the flow's
 * success.
 */
#include "community/messages/ZVWriteMessagePopup.h"

#include "community/flow/OwnProfile.h"
#include "community/flow/TextButton.h"
#include "community/messages/MessageRules.h"
#include "community/messages/ZVMessagePopup.h"
#include "engine/actions/Move.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/messages/MessageRequests.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"

namespace community {

namespace {
using engine::Vec2;

constexpr engine::Size kPanel{420, 240};
constexpr float kTitleInset = 16, kPartyDrop = 20, kPartyScale = 0.6f;
// The printable ASCII characters, space included. Each takes one byte, so the string sizes used by
// the counters and by bodyScale equal the number of characters typed.
constexpr const char* kAllowedChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`.,-!?:;)(/\\\"'*=+_%[]<>|@&^#{}$~";
constexpr engine::Size kSubjectBox{370, 28}, kSubjectField{370, 50};
constexpr engine::Size kBodyBox{370, 106}, kBodyField{370, 96};
constexpr float kSubjectY = 53, kBodyY = -25;
// The boxes are 370 wide, so their left edge lies at -185 and text at -179 starts 6 inside. The
// body text hangs from -25 + 47 = 22, which is 6 below the top edge of its box at -25 + 53 = 28.
constexpr float kTextWidth = 305, kTextLeft = -179, kBodyTop = 47, kAreaWidth = 290, kLineSpace = 20;
constexpr Vec2 kSubjectCountAt{175, 53}, kBodyCountAt{200, 106};
constexpr Vec2 kResetAt{192, -100};
constexpr float kButtonsY = -98, kButtonGap = 15, kMoveTime = 0.2f;
constexpr uint8_t kBoxOpacity = 100;
constexpr engine::Color3B kWhite{255, 255, 255}, kPlaceholder{200, 200, 200};

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

ZVWriteMessagePopup* ZVWriteMessagePopup::create(int accountID, int messageID) {
    return engine::create<ZVWriteMessagePopup>(accountID, messageID);
}

// messageID decides the title, the caption of the left button and whether a draft is looked up.
// The areas and counters must exist before the first updateSubject and updateBody, which write to
// them unchecked.
bool ZVWriteMessagePopup::init(int accountID, int messageID) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.panel = "ZV_square02.png";
    frame.title = messageID > 0 ? "Send Reply" : "Send Message";
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 0.6f;
    frame.titleInset = kTitleInset;
    frame.closeButton = false;
    if (!initFrame(frame)) return false;
    accountID_ = accountID;
    messageID_ = messageID;
    flow_ = ActionFlow::make();
    flow_->afterSuccess = [this] { closeMessagePopup(true); };
    const Vec2 c = panel_->getPosition();
    engine::LabelBMFont* to =
        engine::LabelBMFont::create("To: " + storedNameForAccount(accountID), "goldFont.fnt");
    to->setScale(kPartyScale);
    to->setPosition(titleLabel_->getPosition() - Vec2(0, kPartyDrop));
    internalLayer_->addChild(to);

    auto addBox = [&](engine::Size size, float y, const char* texture) {
        auto* box = engine::Scale9Sprite::create(texture);
        box->setContentSize(size);
        box->setColor({0, 0, 0});
        box->setOpacity(kBoxOpacity);
        box->setPosition(c + Vec2(0, y));
        internalLayer_->addChild(box);
    };
    // The tag is how the shared text callbacks tell the two fields apart. The character limit is
    // the same constant the counter subtracts from, so the counter reaches 0 just when the field
    // is full.
    auto addField = [&](engine::Size size, float y, const char* placeholder, int limit, int tag) {
        ui::TextInputNode* field =
            ui::TextInputNode::create(size.width, size.height, placeholder, "Thonburi", 24, "chatFont.fnt");
        // The text areas show what is typed; the field's own label stays hidden.
        field->getLabel()->setVisible(false);
        field->setDelegate(this);
        field->setCharLimit(limit);
        field->setAllowedChars(kAllowedChars);
        field->setProfanityFilter(false);
        field->setTag(tag);
        field->setPosition(c + Vec2(0, y));
        internalLayer_->addChild(field, 2);
        return field;
    };
    // Anchored at the right end, so the number keeps its right edge while it shrinks from three
    // digits to one.
    auto addCount = [&](Vec2 at) {
        engine::LabelBMFont* count = engine::LabelBMFont::create(" ", "chatFont.fnt");
        count->setAnchorPoint({1, 0.5f});
        count->setPosition(c + at);
        internalLayer_->addChild(count, 3);
        return count;
    };
    addBox(kSubjectBox, kSubjectY, "square02_small.png");
    subjectField_ = addField(kSubjectField, kSubjectY, "Subject", kSubjectLimit, kSubjectTag);
    subjectArea_ = ui::TextArea::create(" ", "chatFont.fnt", 1, kTextWidth, {0, 0.5f}, kLineSpace, true);
    // Placed by its left end, as its lines are.
    subjectArea_->setAnchorPoint({0, 0.5f});
    subjectArea_->setPosition(c + Vec2(kTextLeft, kSubjectY));
    internalLayer_->addChild(subjectArea_, 3);
    subjectCount_ = addCount(kSubjectCountAt);

    addBox(kBodyBox, kBodyY, "square02b_001.png");
    bodyField_ = addField(kBodyField, kBodyY, "Message", kBodyLimit, kBodyTag);
    bodyField_->setForceOffset(true);
    bodyArea_ = ui::TextArea::create(" ", "chatFont.fnt", 1, kAreaWidth, {0, 1}, kLineSpace, true);
    bodyArea_->setAnchorPoint({0, 1});
    bodyArea_->setPosition(c + Vec2(kTextLeft, kBodyY + kBodyTop));
    internalLayer_->addChild(bodyArea_, 3);
    bodyCount_ = addCount(kBodyCountAt);

    reset_ = ui::makeSpriteButton("ZV_resetBtn_001.png", [this](engine::Object* s) { onClearBody(s); });
    reset_->setPosition(menuPoint(kResetAt));
    buttonMenu_->addChild(reset_);
    TextButtonStyle back = kPopupButton;
    back.face = "ZV_button_05.png";
    ui::MenuItemSpriteExtra* cancel =
        makeTextButton(messageID > 0 ? "Back" : "Cancel", back, [this](engine::Object* s) { onClose(s); });
    send_ = makeTextButton("Send", kPopupButton, [this](engine::Object* s) { onSend(s); });
    // Centres the two buttons as a pair, whatever their captions measure. With widths 80 and 60,
    // half is (80 + 60 + 15) / 2 = 77.5; the centres fall at -37.5 and 47.5, which leaves the gap
    // of 15 between 2.5 and 17.5.
    const float half = (cancel->getContentSize().width + send_->getContentSize().width + kButtonGap) / 2;
    cancel->setPosition(menuPoint({-half + cancel->getContentSize().width / 2, kButtonsY}));
    send_->setPosition(menuPoint({half - send_->getContentSize().width / 2, kButtonsY}));
    buttonMenu_->addChild(cancel);
    buttonMenu_->addChild(send_);

    // Starts both texts empty, which draws the grey captions and the full counters.
    updateSubject("");
    updateBody("");
    // A new message skips the lookup. For a reply the draft comes either from the reply button,
    // with a subject alone, or from an earlier visit that was left unsent.
    if (online::ZVUserMessage* saved =
            messageID > 0 ? glm()->messages().getStoredUserMessageReply(messageID) : nullptr) {
        subjectField_->setString(saved->getSubject());
        bodyField_->setString(saved->getBody());
    }
    return true;
}

// Stores the text first, since the counter at the end reads the stored string. The subject keeps
// scale 1; the body shrinks as it grows longer.
void ZVWriteMessagePopup::updateText(const std::string& text, bool body) {
    (body ? body_ : subject_) = text;
    ui::TextArea* area = body ? bodyArea_ : subjectArea_;
    float scale = 1;
    if (!text.empty()) {
        if (body) scale = bodyScale(text.size());
        // The wrap width grows as the scale falls, so lines still fill the same width on screen:
        // at 0.94 it is 290 / 0.94, about 308.5, which scales back to 290.
        if (body) area->setMaxWidth(kAreaWidth / scale);
        area->setString(text);
        area->colorAllCharactersTo(kWhite);
    } else {
        if (body) area->setMaxWidth(kAreaWidth);
        // The caption goes to the area alone. subject_ or body_ stays empty, so the caption is
        // neither counted nor sent.
        area->setString(body ? "Message" : "Subject");
        area->colorAllCharactersTo(kPlaceholder);
    }
    if (body) area->setScale(scale);
    updateCharCountLabel(body);
}

void ZVWriteMessagePopup::updateCharCountLabel(bool body) {
    const CharCount count = charCount((body ? body_ : subject_).size(), body ? kBodyLimit : kSubjectLimit);
    engine::LabelBMFont* label = body ? bodyCount_ : subjectCount_;
    label->setString(std::to_string(count.left));
    label->setColor(count.color);
    label->setOpacity(count.opacity);
}

void ZVWriteMessagePopup::textChanged(ui::TextInputNode* field) {
    // Whatever tag is not kBodyTag counts as the subject.
    updateText(field->getString(), field->getTag() == kBodyTag);
}

void ZVWriteMessagePopup::textInputClosed(ui::TextInputNode* field) {
    textChanged(field);
}

void ZVWriteMessagePopup::textInputOpened(ui::TextInputNode* field) {
    textChanged(field);
}

// Stops a running move first, so that two moves do not pull the layer at once when the focus jumps
// between the fields. The target is absolute, so 0 brings the layer back to rest from wherever it
// was interrupted.
void ZVWriteMessagePopup::moveContent(float y) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kMoveTime, Vec2(0, y)));
}

void ZVWriteMessagePopup::textInputShouldOffset(ui::TextInputNode*, float offset) {
    moveContent(offset);
}

void ZVWriteMessagePopup::textInputReturn(ui::TextInputNode*) {
    moveContent(0);
}

void ZVWriteMessagePopup::onClearBody(engine::Object*) {
    // The popup passes itself as the delegate, so the choice arrives in FLAlert_Clicked. The
    // notices in onSend pass null and do not come back here.
    ui::FLAlertLayer* alert =
        ui::FLAlertLayer::create(this, "Reset Message", "Are you sure you want to reset this message?",
                                 "Cancel", "Reset", kConfirmWidth);
    alert->setTag(kResetTag);
    if (ui::ButtonSprite* reset = alert->getBtn2()) reset->updateBGImage("ZV_button_05.png");
    alert->show();
}

void ZVWriteMessagePopup::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    // Clears the field rather than body_, and leaves the subject as it is.
    if (button2 && alert->getTag() == kResetTag) bodyField_->setString("");
}

void ZVWriteMessagePopup::closeKeyboards() {
    subjectField_->onClickTrackNode(false);
    bodyField_->onClickTrackNode(false);
}

// A missing subject is reported before a missing body, one notice at a time, and the popup stays
// open with the text kept.
void ZVWriteMessagePopup::onSend(engine::Object*) {
    closeKeyboards();
    if (subject_.empty()) {
        ui::FLAlertLayer::create(nullptr, "No subject", "You must enter a <cg>subject</c> for the message",
                                 "Ok", nullptr, kConfirmWidth)
            ->show();
        return;
    }
    if (body_.empty()) {
        ui::FLAlertLayer::create(nullptr, "No message", "You can't send an <cr>empty</c> message.", "Ok",
                                 nullptr, kConfirmWidth)
            ->show();
        return;
    }
    // The callbacks take copies of the account and both texts, so typing on after this point does
    // not change what is sent.
    const int account = accountID_;
    Action action;
    action.slot = AnswerSlot::UploadMessage;
    action.send = [account, subject = subject_, body = body_] {
        return glm()->messages().uploadUserMessage(account, subject, body);
    };
    action.sending = "Sending...";
    // The upload is matched by the account it went to, as a new message has no id of its own here
    // yet.
    action.concerns = [account](int id, online::ZVHttpType) { return id == account; };
    action.successText = [](online::ZVHttpType) { return std::string("Message sent!"); };
    // A message the manager dropped was never sent: say so at once.
    action.refusalShowsFailure = true;
    flow_->run(std::move(action));
}

void ZVWriteMessagePopup::onClose(engine::Object*) {
    closeMessagePopup(false);
}

void ZVWriteMessagePopup::closeMessagePopup(bool sent) {
    // Closing may drop the last outside reference while this method is still running, so it holds
    // one of its own until the end.
    engine::Ref<ZVWriteMessagePopup> keep(this);
    closeKeyboards();
    if (!sent && messageID_ > 0) {
        online::MessageRequests& messages = glm()->messages();
        // A draft is stored when there is a body to keep. It lies under the id of the answered
        // message, where init looks for it.
        if (!body_.empty()) {
            online::ZVUserMessage* reply = online::ZVUserMessage::create();
            reply->setSubject(subject_);
            reply->setBody(body_);
            messages.storeUserMessageReply(messageID_, reply);
        }
        // If the answered message is no longer stored, the popup just closes. Otherwise it is
        // shown again before this one goes.
        if (online::ZVUserMessage* answered = messages.getStoredUserMessage(messageID_)) {
            if (ZVMessagePopup* popup = ZVMessagePopup::create(answered)) {
                popup->setShowInstant(true);
                popup->show();
            }
        }
    }
    // The flow's success callback captures this popup, so it is detached before the close.
    flow_->detach();
    closePopup();
}

}  // namespace community
