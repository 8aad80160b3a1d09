/*
 * Supplies the paged list base with keys, requests and selection marks for received or sent
 * messages. init passes the direction to the base and loads page 0; the base then works through
 * the overrides. For received messages the page also keeps the own counter in step: onListShown
 * reports the unread ones, and sendDeletion marks the chosen ones read before they are deleted.
 */
#include "community/social/MessagesProfilePage.h"

#include "community/cells/ZVMessageCell.h"
#include "community/flow/OwnProfile.h"
#include "community/profile/ProfilePage.h"
#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/messages/MessageRequests.h"
#include "online/records/ZVUserMessage.h"
#include "ui/buttons/MenuItemToggler.h"

namespace community {

namespace {
constexpr engine::Vec2 kSentAt{205, 130};
constexpr PagedListKind kMessages{"upd_messages",
                                  "Are you sure you want to <cr>delete</c> the selected <cg>messages</c>?",
                                  "No messages selected.",
                                  "Deleting Messages...",
                                  online::ZVHttpType::DeleteUserMessages,
                                  "Messages removed"};

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

MessagesProfilePage* MessagesProfilePage::create(bool sent) {
    return engine::create<MessagesProfilePage>(sent);
}

// Leaves the slot alone if another messages page has registered since.
MessagesProfilePage::~MessagesProfilePage() {
    glm()->slots().messageList.clearIf(this);
}

bool MessagesProfilePage::init(bool sent) {
    PageLayout layout;
    layout.title = sent ? "Sent Messages" : "Messages";
    // The third argument is true for both directions, so sent messages can be selected and deleted
    // too, unlike sent friend requests.
    if (!initPaged(layout, sent, true, kMessages)) return false;
    if (!sent)
        addFrameButton("accountBtn_messagessent_001.png", kSentAt, 1, 1.2f,
                       [this](engine::Object* s) { onSentMessages(s); });
    loadPage(0);
    return true;
}

// The direction is part of the key, so page 0 of the sent list is never mistaken for page 0 of the
// received one.
std::string MessagesProfilePage::pageKey(int page) const {
    return online::keys::getMessagesKey(sent_, page);
}

void MessagesProfilePage::requestPage(int page, int total) {
    glm()->messages().getUserMessages(sent_, page, total);
}

void MessagesProfilePage::installListDelegate() {
    glm()->slots().messageList.set(this);
}

void MessagesProfilePage::invalidate() {
    glm()->messages().invalidateMessages(sent_, true);
}

// The mark is stored in the message record, so it lasts as long as the record does and not just
// while the page is open.
bool MessagesProfilePage::isChosen(engine::Object* record) const {
    auto* message = dynamic_cast<online::ZVUserMessage*>(record);
    return message && message->getIsToggled();
}

void MessagesProfilePage::setChosen(engine::Object* record, bool on) const {
    if (auto* message = dynamic_cast<online::ZVUserMessage*>(record)) message->setIsToggled(on);
}

// Sent messages never count as new. A page of ten received messages with three unread passes 3 to
// raiseOwnCount.
void MessagesProfilePage::onListShown(engine::Array* entries) {
    if (sent_ || !entries) return;
    int unread = 0;
    for (std::size_t i = 0; i < entries->count(); ++i)
        if (auto* message = entries->at<online::ZVUserMessage>(i); message && !message->getIsRead()) ++unread;
    raiseOwnCount(OwnCounter::Messages, unread);
}

bool MessagesProfilePage::sendDeletion(engine::Array* chosen) {
    // Only received messages that were unread were ever counted as new.
    for (std::size_t i = 0; i < chosen->count(); ++i) markMessageRead(chosen->at<online::ZVUserMessage>(i));
    // Registered before the request starts, so that its answer reaches this page.
    installListDelegate();
    const bool started = glm()->messages().deleteUserMessages(nullptr, chosen, sent_);
    // The flag and the toggler are reset together; changing only one would leave the tick out of
    // step with what the next press does.
    selectAllOn_ = false;
    selectAll_->toggle(false);
    return started;
}

void MessagesProfilePage::onSentMessages(engine::Object*) {
    // Keeps this page alive while the sent list opens and closePage runs.
    engine::Ref<MessagesProfilePage> keep(this);
    // The received messages keep their marks for the way back.
    if (MessagesProfilePage* page = create(true)) page->show();
    closePage();
}

// Leads one step back: from sent to received messages, and from received to the own profile.
void MessagesProfilePage::openOther() {
    if (sent_) {
        if (MessagesProfilePage* page = create(false)) page->show();
    } else {
        openOwnProfile();
    }
}

}  // namespace community
