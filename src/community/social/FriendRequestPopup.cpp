/*
 * Builds the popup around a single request and turns its three buttons into actions for the shared
 * ActionFlow. init creates the frame and the flow before it fills in the request, so the button
 * handlers can rely on both request_ and flow_. Each handler copies the IDs it needs into a send
 * function, action() adds the texts and the test for matching answers, and the flow runs the
 * result, after a question in the case of blocking. A success leads to onClose, which also serves
 * the ordinary way out.
 */
#include "community/social/FriendRequestPopup.h"

#include <fmt/format.h>
#include <algorithm>

#include "community/flow/CardFrame.h"
#include "community/flow/OwnProfile.h"
#include "community/flow/TextButton.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/friends/FriendRelations.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/text/TextArea.h"

namespace community {

namespace {
using engine::Vec2;
using online::ZVHttpType;

constexpr engine::Size kPanel{340, 190};
constexpr float kFromDrop = 20, kFromScale = 0.6f;
constexpr engine::Size kBox{290, 80};
constexpr float kBoxY = -4, kTextY = -3, kLineSpace = 20;
constexpr uint8_t kBoxOpacity = 75, kAgeOpacity = 225;
constexpr Vec2 kAgeAt{162, 83};
constexpr float kAgeScale = 0.6f;
constexpr float kButtonsY = -73, kButtonGap = 120;
constexpr std::size_t kFullSize = 70, kSmallest = 140;
constexpr float kSmallestScale = 0.7f;

online::FriendRelations& friends() {
    return online::GameLevelManager::sharedState()->friends();
}

// The request text as shown: "No message" for none, no no-break space bytes.
std::string shownText(const std::string& comment) {
    std::string text = comment.empty() ? "No message" : comment;
    text.erase(std::remove(text.begin(), text.end(), '\xA0'), text.end());
    return text;
}
}  // namespace

// Between the limits the scale falls in a straight line: 105 characters leave 35 of 140, a quarter
// of the 0.3 span, which gives 0.775. The early returns also keep the unsigned subtraction from
// going below zero.
float requestTextScale(std::size_t length) {
    if (length <= kFullSize) return 1;
    if (length > kSmallest) return kSmallestScale;
    return kSmallestScale + static_cast<float>(kSmallest - length) / kSmallest * (1 - kSmallestScale);
}

FriendRequestPopup* FriendRequestPopup::create(online::ZVFriendRequest* request) {
    return engine::create<FriendRequestPopup>(request);
}

// Null is refused before the frame is built, so no popup comes up with an empty request_, which
// the handlers use unchecked.
bool FriendRequestPopup::init(online::ZVFriendRequest* request) {
    if (!request) return false;
    if (!initFrame(cardFrame(kPanel, "Friend Request"))) return false;
    flow_ = ActionFlow::make();
    // Success takes the same path as the close button, so an answered request is marked read as
    // well.
    flow_->afterSuccess = [this] { onClose(nullptr); };
    loadFromZVFriendRequest(request);
    return true;
}

void FriendRequestPopup::loadFromZVFriendRequest(online::ZVFriendRequest* request) {
    // Filled once only: a second call would add another set of labels and buttons over the first.
    if (request_) return;
    request_ = request;
    const Vec2 c = panel_->getPosition();
    engine::LabelBMFont* from = engine::LabelBMFont::create(
        "From: " + storedNameForAccount(request->getFromAccountID()), "goldFont.fnt");
    from->setScale(kFromScale);
    from->setPosition(titleLabel_->getPosition() - Vec2(0, kFromDrop));
    internalLayer_->addChild(from);

    auto* box = engine::Scale9Sprite::create("square02b_001.png");
    box->setContentSize(kBox);
    box->setColor({0, 0, 0});
    box->setOpacity(kBoxOpacity);
    box->setPosition(c + Vec2(0, kBoxY));
    internalLayer_->addChild(box);

    const std::string text = shownText(request->getComment());
    const float scale = requestTextScale(text.size());
    // The line width is divided by the scale that is applied afterwards, so the drawn width stays
    // at 210: at 0.7 the text is laid out 300 wide and shrunk back.
    text_ =
        ui::TextArea::create(text, "chatFont.fnt", 1, kTextLineWidth / scale, {0.5f, 0.5f}, kLineSpace, true);
    text_->setScale(scale);
    text_->setPosition(c + Vec2(0, kTextY));
    internalLayer_->addChild(text_, 1);

    if (!request->getDate().empty()) {
        engine::Node* age = makeAgeLabel(request->getDate(), kAgeScale, kAgeOpacity, {1, 0.5f});
        age->setPosition(c + kAgeAt);
        internalLayer_->addChild(age);
    }
    // Pairs each button with its handler and the member that keeps it, so the loop needs no case
    // per button; another button takes a row, a handler and a field.
    struct Spec {
        const char* caption;
        const char* face;
        float x;
        void (FriendRequestPopup::*handler)(engine::Object*);
        ui::MenuItemSpriteExtra* FriendRequestPopup::*slot;
    };
    constexpr Spec kButtons[] = {
        {"Accept", "ZV_button_01.png", -kButtonGap, &FriendRequestPopup::onAccept,
         &FriendRequestPopup::accept_},
        {"Remove", "ZV_button_04.png", 0, &FriendRequestPopup::onRemove, &FriendRequestPopup::remove_},
        {"Block", kDangerFace, kButtonGap, &FriendRequestPopup::onBlock, &FriendRequestPopup::block_},
    };
    for (const Spec& spec : kButtons) {
        TextButtonStyle style = kPopupButton;
        style.face = spec.face;
        // Copied out of the row because the lambda runs after kButtons has gone out of scope.
        auto handler = spec.handler;
        ui::MenuItemSpriteExtra* item =
            makeTextButton(spec.caption, style, [this, handler](engine::Object* s) { (this->*handler)(s); });
        item->setPosition(menuPoint({spec.x, kButtonsY}));
        buttonMenu_->addChild(item);
        this->*spec.slot = item;
    }
}

Action FriendRequestPopup::action(std::function<bool()> send, const char* sending) const {
    Action a;
    a.send = std::move(send);
    a.sending = sending;
    // The test for answers captures plain copies of the IDs, so it needs neither the popup nor the
    // request when it runs.
    const int requestID = request_->getRequestID();
    const int sender = request_->getFromAccountID();
    a.concerns = [requestID, sender](int id, ZVHttpType) { return id == requestID || id == sender; };
    a.successText = successTexts({{ZVHttpType::DeleteFriendRequests, "Request removed"},
                                  {ZVHttpType::AcceptFriendRequest, "Friend added!"},
                                  {ZVHttpType::BlockUser, "User blocked!"}},
                                 "Unknown action");
    return a;
}

void FriendRequestPopup::onAccept(engine::Object*) {
    const int sender = request_->getFromAccountID();
    const int requestID = request_->getRequestID();
    flow_->run(action([sender, requestID] { return friends().acceptFriendRequest(sender, requestID); },
                      "Accepting Friend Request..."));
}

// The sender's account with a null list removes this one request; the list page does the reverse,
// with account 0 and the chosen records.
void FriendRequestPopup::onRemove(engine::Object*) {
    const int sender = request_->getFromAccountID();
    flow_->run(action([sender] { return friends().deleteFriendRequests(sender, nullptr, false); },
                      "Removing Friend Request..."));
}

// Goes through confirm instead of run, so nothing is sent until the player has agreed.
void FriendRequestPopup::onBlock(engine::Object*) {
    const int sender = request_->getFromAccountID();
    flow_->confirm(blockConfirmation(storedNameForAccount(sender)),
                   action([sender] { return friends().blockUser(sender); }, "Blocking user..."));
}

void FriendRequestPopup::onClose(engine::Object*) {
    // The flag is set right after the call, so closing the same request again later sends nothing.
    if (!request_->getIsRead()) {
        friends().readFriendRequest(request_->getRequestID());
        request_->setIsRead(true);
    }
    // Detached before closing, because the flow's callback holds a bare pointer to this popup.
    flow_->detach();
    closePopup();
}

}  // namespace community
