/*
 * Shows one user list, friends or blocked, from the stored copy when there is one and otherwise
 * from the service. Stored lists, fresh answers and later changes all pass through
 * getUserListFinished, which rebuilds the rows, sets the status and, for friends, clears the new
 * marks. Answers arrive through the userList slot, so the page registers before it asks. The
 * callbacks check the type first and ignore news about the other list.
 */
#include "community/social/FriendsProfilePage.h"
#include "engine/render/Scale9Sprite.h"

#include <fmt/format.h>

#include "community/flow/OwnProfile.h"
#include "community/profile/ProfilePage.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/friends/FriendRelations.h"
#include "online/records/ZVUserScore.h"
#include "state/achievements/AchievementManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace community {

namespace {
using online::UserListType;

constexpr engine::Vec2 kBlockedAt{205, 130};
constexpr float kCountY = -120, kCountScale = 0.7f;
constexpr int kManyFriends = 10;
// The key is the same for both lists, so the friends and the blocked page share one cool-down.
constexpr const char* kRefreshKey = "upd_friends";

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

FriendsProfilePage* FriendsProfilePage::create(UserListType type) {
    return engine::create<FriendsProfilePage>(type);
}

// clearIf leaves the slot alone when another page has taken it over, as in onBlocked and onClose,
// where the next page is created before this one closes.
FriendsProfilePage::~FriendsProfilePage() {
    glm()->slots().userList.clearIf(this);
}

bool FriendsProfilePage::init(UserListType type) {
    const bool friends = type == UserListType::Friends;
    PageLayout layout;
    layout.title = friends ? "Friends" : "Blocked";
    if (friends) layout.subtitle = "Tap on a user to view their profile";
    if (!initPage(layout)) return false;
    // Must be set before a list arrives: getUserListFinished drops any other type, and the field
    // starts out as Friends.
    type_ = type;
    if (friends)
        addFrameButton("accountBtn_blocked_001.png", kBlockedAt, 1, 1.2f,
                       [this](engine::Object* s) { onBlocked(s); });
    count_ = engine::LabelBMFont::create(" ", "goldFont.fnt");
    count_->setScale(kCountScale);
    count_->setPosition(panel_->getPosition() + engine::Vec2(0, kCountY));
    internalLayer_->addChild(count_, 5);
    glm()->slots().userList.set(this);
    // With a stored list the page is filled at once and no request goes out; otherwise an empty
    // list stands in until the answer comes.
    if (engine::Array* stored = glm()->friends().getStoredUserList(type)) {
        getUserListFinished(stored, type);
    } else {
        showLoading();
        setupUsersBrowser(nullptr);
        glm()->friends().getUserList(type);
    }
    return true;
}

// A null list counts as zero users and blanks the label. Nine friends report only the first
// achievement, ten report both, and this repeats on every rebuild.
void FriendsProfilePage::setupUsersBrowser(engine::Array* users) {
    const bool friends = type_ == UserListType::Friends;
    setupList(users, friends ? ui::VorlListType::Friends : ui::VorlListType::BlockedUsers);
    const std::size_t n = users ? users->count() : 0;
    if (friends && n > 0) {
        count_->setString(fmt::format("Total friends: {}", n));
        state::AchievementManager* achievements = state::AchievementManager::sharedState();
        achievements->reportAchievementWithID("zarvix.ach.friends01", 100, false);
        if (n >= kManyFriends) achievements->reportAchievementWithID("zarvix.ach.friends02", 100, false);
    } else {
        count_->setString(" ");
    }
}

void FriendsProfilePage::getUserListFinished(engine::Array* users, UserListType type) {
    if (type != type_) return;
    // The reference keeps the list alive for as long as the page holds it.
    users_ = users;
    setupUsersBrowser(users);
    // A list emptied by a removal reads as the service's empty answer does.
    if (users && users->empty())
        showError("Nothing found", true);
    else
        showLoaded(true);
    if (type_ != UserListType::Friends || !users) return;
    // The marks go only after the rows have been set up from the list, and the own counter is
    // cleared with them so the two agree.
    for (std::size_t i = 0; i < users->count(); ++i)
        if (auto* score = users->at<online::ZVUserScore>(i)) score->setIsNewRelation(false);
    clearOwnCount(OwnCounter::Friends);
}

void FriendsProfilePage::userListChanged(engine::Array* users, UserListType type) {
    getUserListFinished(users, type);
}

void FriendsProfilePage::getUserListFailed(UserListType type, int code) {
    if (type != type_) return;
    // A refusal is shown as an empty result, any other code as a failure.
    showError(
        code == static_cast<int>(online::ZVErrorCode::Refused) ? "Nothing found" : "Something went wrong",
        true);
}

void FriendsProfilePage::forceReloadList(UserListType type) {
    if (type != type_) return;
    showLoading();
    setupUsersBrowser(nullptr);
    // Registers again before asking, since another page may have taken the slot in the meantime.
    glm()->slots().userList.set(this);
    glm()->friends().getUserList(type);
}

// Only invalidates the list; the new request is made in forceReloadList.
void FriendsProfilePage::onUpdate(engine::Object*) {
    if (!refreshAllowed(kRefreshKey)) return;
    glm()->friends().invalidateUserList(type_, true);
}

void FriendsProfilePage::onBlocked(engine::Object*) {
    if (FriendsProfilePage* page = create(UserListType::Blocked)) page->show();
    closePage();
}

void FriendsProfilePage::onClose(engine::Object*) {
    // Holds the page until the method returns, as closePage may drop the last other reference.
    engine::Ref<FriendsProfilePage> keep(this);
    if (type_ == UserListType::Blocked) {
        if (FriendsProfilePage* page = create(UserListType::Friends)) page->show();
    } else {
        openOwnProfile();
    }
    closePage();
}

}  // namespace community
