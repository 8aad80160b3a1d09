/*
 * Fills in the hooks of the paged list base for friend requests, with one flag choosing between
 * received and sent. init passes that flag to the base, registers the page in the friendRequests
 * slot and loads page 0. The base then gets its keys, requests, row type and selection marks
 * through the overrides. The marks live in the score records and not in the page, so they are
 * cleared before leaving for the sent list.
 */
#include "community/social/FRequestProfilePage.h"

#include "community/flow/OwnProfile.h"
#include "community/profile/ProfilePage.h"
#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/friends/FriendRelations.h"
#include "online/records/ZVUserScore.h"

namespace community {

namespace {
constexpr engine::Vec2 kSentAt{205, 130};
constexpr PagedListKind kRequests{"upd_requests",
                                  "Are you sure you want to <cr>delete</c> the selected <cg>requests</c>?",
                                  "No requests selected.",
                                  "Deleting Requests...",
                                  online::ZVHttpType::DeleteFriendRequests,
                                  "Requests removed"};

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

FRequestProfilePage* FRequestProfilePage::create(bool sent) {
    return engine::create<FRequestProfilePage>(sent);
}

// The slot is cleared only if it still names this page, because a page opened from here registers
// itself before this one goes away.
FRequestProfilePage::~FRequestProfilePage() {
    glm()->slots().friendRequests.clearIf(this);
}

bool FRequestProfilePage::init(bool sent) {
    PageLayout layout;
    layout.title = sent ? "Sent Requests" : "Friend Requests";
    layout.subtitle = "Tap on a user to view their profile";
    // Selecting and deleting is for received requests only, hence !sent.
    if (!initPaged(layout, sent, !sent, kRequests)) return false;
    if (!sent)
        addFrameButton("accountBtn_pending_001.png", kSentAt, 1, 1.2f,
                       [this](engine::Object* s) { onSentRequests(s); });
    // Registered before the load, so an answer that comes at once already finds the page.
    installListDelegate();
    loadPage(0);
    return true;
}

std::string FRequestProfilePage::pageKey(int page) const {
    return online::keys::getFriendRequestKey(sent_, page);
}

void FRequestProfilePage::requestPage(int page, int total) {
    glm()->friends().getFriendRequests(sent_, page, total);
}

void FRequestProfilePage::installListDelegate() {
    glm()->slots().friendRequests.set(this);
}

ui::VorlListType FRequestProfilePage::listType() const {
    return sent_ ? ui::VorlListType::Friends : ui::VorlListType::ReceivedRequests;
}

void FRequestProfilePage::invalidate() {
    glm()->friends().invalidateRequests(sent_, true);
}

// A null record or one of another type counts as not chosen, since dynamic_cast yields null for
// both.
bool FRequestProfilePage::isChosen(engine::Object* record) const {
    auto* score = dynamic_cast<online::ZVUserScore*>(record);
    return score && score->getIsToggled();
}

void FRequestProfilePage::setChosen(engine::Object* record, bool on) const {
    if (auto* score = dynamic_cast<online::ZVUserScore*>(record)) score->setIsToggled(on);
}

// New marks are counted and cleared before the deletion starts: with five chosen and two still
// new, the own counter is lowered by two.
bool FRequestProfilePage::sendDeletion(engine::Array* chosen) {
    int unread = 0;
    for (std::size_t i = 0; i < chosen->count(); ++i) {
        auto* score = chosen->at<online::ZVUserScore>(i);
        if (score && score->getIsNewRelation()) {
            score->setIsNewRelation(false);
            ++unread;
        }
    }
    installListDelegate();
    // Account 0 goes with a list here; the popup for a single request passes the sender's ID and
    // no list.
    const bool started = glm()->friends().deleteFriendRequests(0, chosen, false);
    lowerOwnCount(OwnCounter::Requests, unread);
    return started;
}

void FRequestProfilePage::onSentRequests(engine::Object*) {
    // The reference keeps this page alive until the method returns, whatever closePage releases.
    engine::Ref<FRequestProfilePage> keep(this);
    untoggleAll(key_);
    if (FRequestProfilePage* page = create(true)) page->show();
    closePage();
}

void FRequestProfilePage::openOther() {
    if (sent_) {
        if (FRequestProfilePage* page = create(false)) page->show();
    } else {
        openOwnProfile();
    }
}

}  // namespace community
