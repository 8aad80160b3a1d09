/*
 * Builds a raised popup with one text field and sends what was typed as a level comment, an
 * account comment or a friend request. The hidden field owns the text: its callbacks pass the
 * whole string to updateDescText, which redraws the visible text area and the remaining count.
 * onShare branches on the type. Comments close the popup at once, while a friend request opens a
 * sending popup whose result sets succeeded_, and onClosePopup reads that flag to choose between
 * closing and staying open.
 */
#include "online_screens/comments/ShareCommentLayer.h"

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/comments/CommentRequests.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/CreatorNames.h"
#include "online_screens/shared/TextFit.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/text/TextArea.h"

namespace online_screens {

namespace {
constexpr float kPanelWidth = 400, kRequestHeight = 160, kCommentHeight = 130;
constexpr float kRequestRise = 40, kCommentRise = 80;
constexpr engine::Size kTextBox{360, 60}, kField{360, 50};
constexpr float kTextWidth = 295, kLineSpace = 20, kButtonGap = 15, kButtonsAboveBottom = 22;
constexpr float kCountInset = 10, kCountBelowTop = 14;
constexpr float kBoxMargin = 6;  // the text keeps this much of the box's height free
constexpr engine::Color3B kPlaceholderColor{200, 200, 200}, kWhite{255, 255, 255}, kRed{255, 0, 0};
constexpr const char* kAllowedChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-!?:;)(/\\\"'`*=+-_%[]<>|@&^#{}%$~";
}  // namespace

ShareCommentLayer* ShareCommentLayer::create(const std::string& title, int limit, online::CommentType type,
                                             int targetID) {
    return engine::create<ShareCommentLayer>(title, limit, type, targetID);
}

// The field, the sending popup and the upload slot each hold a pointer back to this object, so all
// three are unhooked here. input_ is still null when initFrame failed, and sending_ reads as null
// once its popup is gone. clearIf leaves the slot alone when another delegate has taken it.
ShareCommentLayer::~ShareCommentLayer() {
    if (input_) input_->setDelegate(nullptr);
    if (UploadActionPopup* popup = sending_.get()) popup->setDelegate(nullptr);
    online::GameLevelManager::sharedState()->slots().uploadAction.clearIf(this);
}

bool ShareCommentLayer::init(const std::string& title, int limit, online::CommentType type, int targetID) {
    const bool request = type == online::CommentType::FriendRequest;
    ui::PopupFrame frame;
    frame.size = {kPanelWidth, request ? kRequestHeight : kCommentHeight};
    frame.title = title;
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 0.6f;
    frame.titleInset = 16;
    frame.closeButton = false;
    // Keys stop here: Enter must not start what the screen beneath binds to it.
    if (!initFrame(frame)) return false;
    limit_ = limit;
    target_ = targetID;
    type_ = type;
    const float rise = request ? kRequestRise : kCommentRise;
    // Panel and title move up by the same amount, and mid is read only afterwards, so whatever is
    // placed from mid follows the rise without adding it again.
    panel_->setPositionY(panel_->getPositionY() + rise);
    if (titleLabel_) titleLabel_->setPositionY(titleLabel_->getPositionY() + rise);
    const engine::Vec2 mid = panel_->getPosition();

    if (request) {
        online::CreatorNames& names = online::GameLevelManager::sharedState()->names();
        // For a friend request targetID is an account ID, so it is turned into a user ID before
        // the name lookup. An empty name or "-" counts as unknown and the line is left out.
        const std::string name = names.userNameForUserID(names.userIDForAccountID(targetID));
        if (!name.empty() && name != "-") {
            engine::LabelBMFont* to =
                engine::LabelBMFont::create("Send friend request to " + name, "goldFont.fnt");
            to->setScale(0.6f);
            to->setPosition(mid.x, titleLabel_->getPositionY() - 20);
            internalLayer_->addChild(to);
        }
    }
    // Adds the button without a position and returns it, because the row can only be centred once
    // both widths are known.
    auto text = [this](const char* caption, auto action) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(caption, 0, 0, 1, false, "goldFont.fnt", "ZV_button_01.png", 30);
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
            face, nullptr, [this, action](engine::Object*) { (this->*action)(); });
        buttonMenu_->addChild(item);
        return item;
    };
    ui::MenuItemSpriteExtra* cancel = text("Cancel", &ShareCommentLayer::closeFromButton);
    ui::MenuItemSpriteExtra* submit = text("Submit", &ShareCommentLayer::onShare);
    const float cw = cancel->getContentSize().width, sw = submit->getContentSize().width;
    // Centres the two buttons as one row. With widths 80 and 90, half is (80 + 90 + 15) / 2 =
    // 92.5, so Cancel sits at -52.5 and Submit at 47.5; their facing edges are at -12.5 and 2.5,
    // which leaves the gap of 15.
    const float half = (cw + sw + kButtonGap) / 2;
    // This offset is not taken from mid, so the rise is counted in: 40 - 80 + 22 = -18 for a
    // friend request, 80 - 65 + 22 = 37 for a comment.
    const float by = rise - frame.size.height / 2 + kButtonsAboveBottom;
    cancel->setPosition(menuPoint({-half + cw / 2, by}));
    submit->setPosition(menuPoint({half - sw / 2, by}));

    const float boxY = mid.y + (request ? -5.0f : 7.0f);
    engine::Scale9Sprite* box = engine::Scale9Sprite::create("square02b_001.png", engine::Rect(0, 0, 80, 80));
    box->setContentSize(kTextBox);
    box->setColor({0, 0, 0});
    box->setOpacity(100);
    box->setPosition(mid.x, boxY);
    internalLayer_->addChild(box, 1);
    // Kept as a member because updateDescText shows it again whenever the text becomes empty.
    placeholder_ = request ? "[Optional Message]" : "Insert comment";
    // No bitmap font: the text area shows what is typed, so the field itself stays hidden.
    input_ = ui::TextInputNode::create(kField.width, kField.height, placeholder_, "Thonburi", 24, nullptr);
    input_->getTextField()->setVisible(false);
    input_->setDelegate(this);
    input_->setCharLimit(limit);
    input_->setAllowedChars(kAllowedChars);
    input_->setPosition(mid.x, boxY);
    input_->setVisible(true);
    internalLayer_->addChild(input_, 2);
    // Typed text shows as typed: markup off.
    text_ = ui::TextArea::create("", "chatFont.fnt", 1, kTextWidth, {0.5f, 0.5f}, kLineSpace, true);
    text_->setPosition(mid.x, boxY);
    internalLayer_->addChild(text_, 3);
    countLabel_ = engine::LabelBMFont::create(std::to_string(limit), "chatFont.fnt");
    // Anchored at its right edge, so the number stays flush with the panel's side as it loses
    // digits.
    countLabel_->setAnchorPoint({1, 0.5f});
    countLabel_->setPosition(mid.x + kPanelWidth / 2 - kCountInset,
                             mid.y + frame.size.height / 2 - kCountBelowTop);
    internalLayer_->addChild(countLabel_, 3);
    // Comes last because it uses text_, countLabel_, placeholder_ and limit_. It puts up the
    // placeholder and the full count.
    updateDescText("");
    return true;
}

// Single path for changing the shown text. text_s_ keeps what was really typed, so the placeholder
// is never counted against the limit.
void ShareCommentLayer::updateDescText(const std::string& text) {
    text_s_ = text;
    text_->setString(text.empty() ? placeholder_ : text);
    // The fit follows setString because it depends on the new text; the height allowed is 60 - 6 =
    // 54.
    fitTextArea(text_, {kTextWidth, kTextBox.height - kBoxMargin});
    text_->colorAllCharactersTo(text.empty() ? kPlaceholderColor : kWhite);
    updateCharCountLabel();
}

// Counts bytes, which equals characters here because the allowed set is plain ASCII. With a limit
// of 100, 69 bytes are drawn faint, 70 to 89 solid black, and from 90 on the count is red.
void ShareCommentLayer::updateCharCountLabel() {
    const int length = static_cast<int>(text_s_.size());
    countLabel_->setString(std::to_string(limit_ - length));
    // Shares of the limit, in whole tenths, so no rounding decides the colour.
    if (length * 10 < limit_ * 7) {
        countLabel_->setColor({0, 0, 0});
        countLabel_->setOpacity(125);
    } else if (length * 10 < limit_ * 9) {
        countLabel_->setColor({0, 0, 0});
        countLabel_->setOpacity(255);
    } else {
        countLabel_->setColor(kRed);
        countLabel_->setOpacity(255);
    }
}

// Opening, typing and closing all redraw from the field's full string, so the display cannot drift
// from what onShare will send.
void ShareCommentLayer::textInputOpened(ui::TextInputNode* field) {
    updateDescText(field->getString());
}

void ShareCommentLayer::textChanged(ui::TextInputNode* field) {
    updateDescText(field->getString());
}

void ShareCommentLayer::textInputClosed(ui::TextInputNode* field) {
    updateDescText(field->getString());
}

void ShareCommentLayer::onShare() {
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    const std::string text = input_->getString();
    if (type_ == online::CommentType::FriendRequest) {
        // The slot routes the upload's result to uploadActionFinished or uploadActionFailed; the
        // destructor gives it back.
        glm->slots().uploadAction.set(this);
        // A false result means there is no answer to wait for, so the popup closes without a
        // sending popup. The message may be empty, unlike a comment.
        if (!glm->friends().uploadFriendRequest(target_, text)) return onClose(nullptr);
        // An earlier sending popup must lose its delegate first: its onClosePopup call would set
        // sending_ to null and so drop the new one.
        if (UploadActionPopup* old = sending_.get()) old->setDelegate(nullptr);
        UploadActionPopup* popup = UploadActionPopup::create(this, "Sending...");
        sending_ = popup;
        popup->show();
        return;
    }
    // An empty comment sends nothing but still closes the popup. target_ is used only for level
    // comments; an account comment goes out without it.
    if (!text.empty()) {
        if (type_ == online::CommentType::Level)
            glm->comments().uploadLevelComment(target_, text);
        else
            glm->comments().uploadAccountComment(text);
    }
    onClose(nullptr);
}

// Answers for another target, or with no sending popup left, are ignored. Success is only noted
// here; this popup closes later, when the sending popup reports its own closing.
void ShareCommentLayer::uploadActionFinished(int id, online::ZVHttpType) {
    UploadActionPopup* popup = sending_.get();
    if (id != target_ || !popup) return;
    popup->showSuccessMessage("Friend request sent!");
    succeeded_ = true;
}

// succeeded_ stays false, so after the sending popup closes this one remains with its text and
// Submit can be pressed again.
void ShareCommentLayer::uploadActionFailed(int id, online::ZVHttpType) {
    UploadActionPopup* popup = sending_.get();
    if (id != target_ || !popup) return;
    popup->showFailMessage("Failed. Please try again later.");
}

// The extra reference keeps this object alive to the end of the method, since onClose may release
// the last other one.
void ShareCommentLayer::onClosePopup(UploadActionPopup* popup) {
    engine::Ref<ShareCommentLayer> keep(this);
    popup->closePopup();
    sending_ = nullptr;
    if (succeeded_) onClose(nullptr);
}

void ShareCommentLayer::onClose(engine::Object*) {
    // The field is dealt with while it is still a child of the open popup, before closePopup can
    // take it down.
    input_->onClickTrackNode(false);
    closePopup();
}

}  // namespace online_screens
