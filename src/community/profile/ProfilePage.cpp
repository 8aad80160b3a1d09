/*
 * Shows an account's profile: name, statistics, icons, rank, buttons and a paged list of profile
 * comments. init draws the fixed parts and picks the source of the record: the stored score, a
 * request, or, for an own score that is not valid, an update sent first. These ways meet in
 * getUserInfoFinished, which draws the record and loads comment page 0. Answers come through the
 * shared manager's slots and are checked by account id or page key before use. Nodes drawn from
 * the record are tracked in profileNodes_ and rebuilt together; friend and block actions run
 * through flow_.
 */
#include "community/profile/ProfilePage.h"
#include "engine/render/Scale9Sprite.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "community/flow/CreatorLevels.h"
#include "community/flow/OwnProfile.h"
#include "community/messages/ZVWriteMessagePopup.h"
#include "community/settings/ZVAccountSettingsLayer.h"
#include "community/social/FRequestProfilePage.h"
#include "community/social/FriendRequestPopup.h"
#include "community/social/FriendsProfilePage.h"
#include "community/social/MessagesProfilePage.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/icons/IconKinds.h"
#include "gameplay/icons/SimplePlayer.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/cache/RequestKeys.h"
#include "online/comments/CommentRequests.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/LevelSearch.h"
#include "online/messages/MessageRequests.h"
#include "online/records/ZVComment.h"
#include "online/scores/ScoreRequests.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/comments/ShareCommentLayer.h"
#include "online_screens/comments/ZVCommentListLayer.h"
#include "online_screens/shared/PageInfo.h"
#include "online_screens/shared/ScreenFlow.h"
#include "platform/OnlineSettings.h"
#include "platform/activity/PercentEncode.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/achievements/AchievementManager.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "state/records/ZVSearchObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace community {

namespace {
using engine::Vec2;
using online::ZVFriendStatus;
using online::ZVHttpType;

constexpr float kNameWidth = 185, kNameScale = 0.9f, kLineDrop = 21;
constexpr engine::Size kIconBox{340, 45};
constexpr float kIconRowY = 40, kIconStartX = -140, kIconGap = 56;
constexpr float kStatsY = 85, kStatScale = 0.6f, kStatLabelGap = 16;
constexpr Vec2 kChannelAt{198, 123}, kBadgeAt{-164, 123}, kRankTextAt{40, 6}, kRankNumberAt{40, -6};
constexpr float kSideTextGap = 60, kRankTextGap = 3;
constexpr Vec2 kHeartAt{-198, -123}, kFollowTextAt{48, -2};
constexpr float kListY = -53;
constexpr Vec2 kMyLevelsAt{198, -123}, kPostAt{210, -134};
constexpr float kRelationRowY = -123, kRelationGap = 12, kRelationScale = 0.75f;
constexpr float kHubRowY = -135, kHubGap = 30;
constexpr Vec2 kCounterAt{38, 38};
constexpr float kCounterWidth = 28, kCounterScale = 0.8f;
constexpr double kPostWindow = 30;
constexpr float kRefreshCircleScale = 0.8f;
// Setting values as buildRelationButtons compares them. The first two belong to the message
// setting, the last to the friend request setting; any other message value shows the message
// button to every viewer.
constexpr int kNoMessages = 2, kFriendsOnly = 1, kNoRequests = 1;
constexpr int kFollowPercentStep = 10;
constexpr const char* kFailedProfile = "Something went wrong...";

// Two spacings for the row of statistics. With the creator's level count there are five entries at
// -125, -47, 31, 109 and 187; without it there are four at -100, -20, 60 and 140, with more room
// for each number.
struct StatsLayout {
    float firstX, gap, labelWidth;
};
constexpr StatsLayout kWithCreator{-125, 78, 50};
constexpr StatsLayout kWithoutCreator{-100, 80, 60};

struct RankBadge {
    int upTo;
    const char* frame;
};
// Must stay in ascending order, because the first row whose limit is not below the rank wins. The
// limits are inclusive.
constexpr std::array<RankBadge, 7> kRankBadges{{
    {1, "rankIcon_1_001.png"},
    {10, "rankIcon_top10_001.png"},
    {50, "rankIcon_top50_001.png"},
    {100, "rankIcon_top100_001.png"},
    {200, "rankIcon_top200_001.png"},
    {500, "rankIcon_top500_001.png"},
    {1000, "rankIcon_top1000_001.png"},
}};

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

// Null means no badge, for a rank of 0 or less. Rank 1 takes the first row, 2 to 10 the second,
// 1000 still the last one, and 1001 falls through to the general badge.
const char* rankBadgeFrame(int globalRank) {
    if (globalRank <= 0) return nullptr;
    for (const RankBadge& badge : kRankBadges)
        if (globalRank <= badge.upTo) return badge.frame;
    return "rankIcon_all_001.png";
}

// The encoded name is what gets checked and appended. An empty result tells onYouTube that there
// is nothing to open.
std::string videoChannelUrl(const std::string& channel) {
    const std::string segment = platform::percentEncode(channel);
    // "." and ".." would move the address off the channel pages.
    if (segment.empty() || segment == "." || segment == "..") return {};
    return std::string(platform::online::kVideoChannelUrl) + segment;
}

// Asks for the own page, but init grants that only to a logged-in account; otherwise the page
// opens as an ordinary profile.
void openOwnProfile() {
    const int account = online::ZVAccountManager::sharedState()->getAccountID();
    if (ProfilePage* page = ProfilePage::create(account, true)) {
        page->setShowInstant(true);
        page->show();
    }
}

ProfilePage* ProfilePage::create(int accountID, bool ownProfile) {
    return engine::create<ProfilePage>(accountID, ownProfile);
}

// Values below 1 are treated as not logged in throughout this page.
int ProfilePage::loggedInAccount() {
    return online::ZVAccountManager::sharedState()->getAccountID();
}

// Gives back the slots this page may have taken: userInfo and leaderboard in init, commentUpload
// in buildHub and comments in loadPage. A handler added to another slot needs its line here too.
ProfilePage::~ProfilePage() {
    online::DelegateSlots& slots = glm()->slots();
    slots.comments.clearIf(this);
    slots.commentUpload.clearIf(this);
    slots.userInfo.clearIf(this);
    slots.leaderboard.clearIf(this);
}

// Order matters here: initPage makes the title, panel and list the rest writes to, and own_ and
// flow_ are set before any record is loaded, as the drawing and the handlers read them.
bool ProfilePage::init(int accountID, bool ownProfile) {
    PageLayout layout;
    layout.title = " ";
    layout.backFrame = "ZV_closeBtn_001.png";
    layout.listSize = {340, 100};
    layout.listY = kListY;
    // One profile update fills the list; it may reach under the bars a little.
    layout.listInset = 5;
    // Profile updates are the comment rows of the comment screens, laid out alike.
    layout.sideInset = 0;
    layout.refreshAt = {-210, -134};
    layout.circleAt = {0, kListY};
    layout.errorAt = {0, kListY};
    layout.errorText = kFailedProfile;
    layout.showInstant = false;
    if (!initPage(layout)) return false;
    accountID_ = accountID;
    const int me = loggedInAccount();
    // The last test is needed because without a login both ids could be 0 and compare equal, which
    // would show the hub to somebody with no account.
    own_ = ownProfile && accountID == me && me > 0;
    flow_ = ActionFlow::make();
    state::GameManager* game = state::GameManager::sharedState();
    online::FriendRelations& friends = glm()->friends();
    // When the own score is not valid, the kept profile, messages, requests and user lists are
    // dropped together, so the pages opened from the hub do not show old entries beside a fresh
    // profile.
    if (own_ && !game->getPlayerScoreValid()) {
        glm()->scores().resetStoredUserInfo(accountID);
        glm()->messages().invalidateMessages(false, false);
        glm()->messages().invalidateMessages(true, false);
        friends.invalidateRequests(false, false);
        friends.invalidateRequests(true, false);
        friends.invalidateUserList(online::UserListType::Friends, false);
        friends.invalidateUserList(online::UserListType::Blocked, false);
    }
    online::ZVAccountManager* accounts = online::ZVAccountManager::sharedState();
    // Records the player's own name before the title below looks up the name for the account.
    if (accountID == me && me > 0)
        glm()->names().storeUserName(game->getPlayerUserID(), me, accounts->getAccountUserName());
    titleLabel_->setString(storedNameForAccount(accountID));
    titleLabel_->limitLabelWidth(kNameWidth, kNameScale, 0);
    titleLabel_->setPositionY(panel_->getPositionY() + 125);
    const Vec2 c = panel_->getPosition();
    engine::Sprite* line = ui::spriteNamed("floorLine_001.png");
    line->setPosition(titleLabel_->getPosition() - Vec2(0, kLineDrop));
    internalLayer_->addChild(line);
    auto* box = engine::LayerColor::create({191, 114, 62, 255}, kIconBox.width, kIconBox.height);
    // A colour layer is placed by its lower left corner, hence half its size is taken off: the box
    // starts 170 to the left of the panel's position and 40 - 22.5 = 17.5 above it.
    box->setPosition(c.x - kIconBox.width / 2, c.y + kIconRowY - kIconBox.height / 2);
    internalLayer_->addChild(box, 1);

    addPageArrows(
        kListY, [this](engine::Object* s) { onPrevPage(s); }, [this](engine::Object* s) { onNextPage(s); });

    // Following is offered on other accounts' pages and to players who are not logged in. On the
    // player's own page heart_ and follow_ stay null.
    if (accountID != me || me < 1) {
        const bool followed = friends.isFollowingUser(accountID);
        heart_ = ui::spriteNamed(followed ? "zv_heartOn_001.png" : "zv_heartOff_001.png");
        follow_ =
            ui::MenuItemSpriteExtra::create(heart_, nullptr, [this](engine::Object* s) { onFollow(s); });
        follow_->setSizeMult(1.1f);
        follow_->setPosition(menuPoint(kHeartAt));
        buttonMenu_->addChild(follow_);
        if (!followed) {
            engine::Sprite* text = ui::spriteNamed("ZV_followTxt_001.png");
            text->setPosition(c + kHeartAt + kFollowTextAt);
            internalLayer_->addChild(text, 2);
        }
    }
    glm()->slots().userInfo.set(this);
    // The update has to finish before the profile is read, so init stops here. It goes on in
    // updateUserScoreFinished or, with the error text, in updateUserScoreFailed.
    if (own_ && !game->getPlayerScoreValid()) {
        setupCommentsBrowser(nullptr);
        glm()->slots().leaderboard.set(this);
        showLoading();
        glm()->scores().updateUserScore();
        return true;
    }
    online::ZVUserScore* stored = glm()->scores().userInfoForAccountID(accountID);
    // A stored profile that is blocked gets the empty list, with no statistics, relation buttons
    // or comment request.
    if (stored && stored->getFriendStatus() == ZVFriendStatus::Blocked) {
        setupCommentsBrowser(nullptr);
    } else if (stored) {
        getUserInfoFinished(stored);
    } else {
        requestProfile();
    }
    return true;
}

// Pending answers of the flow are cut off before the base class closes the page.
void ProfilePage::closePage() {
    flow_->detach();
    SocialPage::closePage();
}

// Used when nothing is stored. The list is emptied and the slot taken before the request, so the
// answer meets a page that is ready for it.
void ProfilePage::requestProfile() {
    showLoading();
    setupCommentsBrowser(nullptr);
    glm()->slots().userInfo.set(this);
    glm()->scores().getZVUserInfo(accountID_);
}

// init has reset the stored record before the update, so there may be none yet; the profile is
// then requested like any other.
void ProfilePage::updateUserScoreFinished() {
    if (online::ZVUserScore* stored = glm()->scores().userInfoForAccountID(accountID_))
        getUserInfoFinished(stored);
    else
        requestProfile();
}

void ProfilePage::updateUserScoreFailed() {
    showError(kFailedProfile, own_);
}

// The slot serves whichever profile was asked for, so a record of another account is ignored. A
// blocked profile ends the loading here, since no comments are fetched that would end it later.
void ProfilePage::getUserInfoFinished(online::ZVUserScore* score) {
    if (!score || score->getAccountID() != accountID_) return;
    loadPageFromUserInfo(score);
    if (score->getFriendStatus() == ZVFriendStatus::Blocked)
        showLoaded(own_);
    else
        loadPage(0);
    // Comes after loadPage on purpose: a cached page is finished by now and the button may show,
    // while a requested one is still loading and keeps it hidden.
    refresh_->setVisible(own_ && !isLoading());
    error_->setVisible(false);
}

void ProfilePage::getUserInfoFailed(int accountID) {
    if (accountID == accountID_) showError(kFailedProfile, own_);
}

// Redraws for a record that changed while the page is open. The comments stay as they are unless
// the account is now blocked; then the list is emptied and both arrows are hidden.
void ProfilePage::userInfoChanged(online::ZVUserScore* score) {
    if (!score || score->getAccountID() != accountID_) return;
    loadPageFromUserInfo(score);
    if (score->getFriendStatus() == ZVFriendStatus::Blocked) {
        setupCommentsBrowser(nullptr);
        prev_->setVisible(false);
        next_->setVisible(false);
    }
}

// What depends on the record goes in through here or through addProfileButton. A node added
// directly to the layer would stay behind at the next rebuild and be drawn twice.
void ProfilePage::addProfileNode(engine::Node* node, int z) {
    internalLayer_->addChild(node, z);
    profileNodes_.push_back(node);
}

// Adds the button to the menu and lists it twice: in profileNodes_ for removal and in buttons_
// under its frame name for getButton.
ui::MenuItemSpriteExtra* ProfilePage::addProfileButton(const char* frame, float scale, float sizeMult,
                                                       std::function<void(engine::Object*)> callback) {
    ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(frame, std::move(callback), scale, sizeMult);
    buttonMenu_->addChild(item);
    profileNodes_.push_back(item);
    buttons_.emplace_back(frame, item);
    return item;
}

// Looks a button up by its picture. The friend button's picture follows the friend status, so the
// name to ask for changes with it; null means the button is not on the page now.
ui::MenuItemSpriteExtra* ProfilePage::getButton(const std::string& frame) const {
    for (const auto& [name, item] : buttons_)
        if (name == frame) return item;
    return nullptr;
}

// Centres a row of buttons of mixed widths, measured after scaling. Three buttons of 40 with a gap
// of 12 take 144, so the row starts at -72 and the centres lie at -52, 0 and 52.
void ProfilePage::layRow(const std::vector<ui::MenuItemSpriteExtra*>& row, Vec2 centre, float gap) {
    float width = 0;
    for (ui::MenuItemSpriteExtra* item : row) width += item->getContentSize().width * item->getScale();
    // The size is unsigned, so for an empty row size() - 1 would wrap to a huge number.
    width += gap * static_cast<float>(row.empty() ? 0 : row.size() - 1);
    float x = centre.x - width / 2;
    for (ui::MenuItemSpriteExtra* item : row) {
        const float w = item->getContentSize().width * item->getScale();
        item->setPosition(menuPoint({x + w / 2, centre.y}));
        x += w + gap;
    }
}

// Replaces the whole record-bound part of the page. Both lists are cleared along with the nodes,
// as they hold plain pointers that would dangle. For a blocked account it stops after the removal,
// leaving those parts bare.
void ProfilePage::loadPageFromUserInfo(online::ZVUserScore* score) {
    // Keeps the record alive through the rebuild, even if score_ or a cache held the only other
    // reference.
    engine::Ref<online::ZVUserScore> keep(score);
    for (engine::Node* node : profileNodes_) node->removeFromParent();
    profileNodes_.clear();
    buttons_.clear();
    score_ = score;
    if (score->getFriendStatus() == ZVFriendStatus::Blocked) return;
    buildStatistics(score);
    buildIcons(score);
    buildBadgeAndChannel(score);
    const int me = loggedInAccount();
    // The own account opened without the own-page flag matches neither branch and gets no buttons,
    // so nobody is offered to befriend or block himself.
    if (own_)
        buildHub(score);
    else if (accountID_ != me || me < 1)
        buildRelationButtons(score);
}

void ProfilePage::buildStatistics(online::ZVUserScore* score) {
    struct Stat {
        int value;
        const char* icon;
    };
    std::vector<Stat> stats{{score->getStars(), "ZV_starsIcon_001.png"},
                            {score->getCoins(), "ZV_coinsIcon_001.png"},
                            {score->getUserCoins(), "ZV_coinsIcon2_001.png"},
                            {score->getDemons(), "ZV_demonIcon_001.png"}};
    // The level count appears only for accounts that have levels, and the same test picks the
    // layout, so the number of entries and their spacing must change together.
    if (score->getLevels() > 0) stats.push_back({score->getLevels(), "ZV_hammerIcon_001.png"});
    const StatsLayout layout = score->getLevels() > 0 ? kWithCreator : kWithoutCreator;
    const Vec2 c = panel_->getPosition();
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const float x = layout.firstX + layout.gap * static_cast<float>(i);
        engine::Sprite* icon = ui::spriteNamed(stats[i].icon);
        icon->setPosition(c + Vec2(x, kStatsY));
        addProfileNode(icon);
        engine::LabelBMFont* value =
            engine::LabelBMFont::create(fmt::format("{}", stats[i].value), "bigFont.fnt");
        value->limitLabelWidth(layout.labelWidth, kStatScale, 0);
        // Anchored at the right end, 16 left of its icon, so long numbers grow to the left. The
        // width limit stops them before the previous icon: with five entries, 16 + 50 = 66 of the
        // 78 between icons is used.
        value->setAnchorPoint({1, 0.5f});
        value->setPosition(c + Vec2(x - kStatLabelGap, kStatsY));
        addProfileNode(value);
    }
}

void ProfilePage::buildIcons(online::ZVUserScore* score) {
    using gameplay::IconKind;
    const std::array<std::pair<int, IconKind>, 6> icons{{{score->getAccIcon(), IconKind::Cube},
                                                         {score->getShip(), IconKind::Ship},
                                                         {score->getBall(), IconKind::Ball},
                                                         {score->getBird(), IconKind::Ufo},
                                                         {score->getDart(), IconKind::Wave},
                                                         {score->getRobot(), IconKind::Robot}}};
    const Vec2 c = panel_->getPosition();
    // The six icons stand 56 apart from -140 to 140. They are added at 3, above the coloured box
    // that init put at 1.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* player = gameplay::SimplePlayer::create(1);
        player->setColor(state::GameManager::colorForIdx(score->getColor1()));
        player->setSecondColor(state::GameManager::colorForIdx(score->getColor2()));
        player->setUseGlow(score->getGlow());
        player->updatePlayerFrame(icons[i].first, icons[i].second);
        player->updateColors();
        player->setPosition(c + Vec2(kIconStartX + kIconGap * static_cast<float>(i), kIconRowY));
        addProfileNode(player, 3);
    }
}

void ProfilePage::buildBadgeAndChannel(online::ZVUserScore* score) {
    const Vec2 c = panel_->getPosition();
    if (!score->getYtUsername().empty()) {
        ui::MenuItemSpriteExtra* channel =
            addProfileButton("zv_ytIcon_001.png", 1, 0, [this](engine::Object* s) { onYouTube(s); });
        channel->setPosition(menuPoint(kChannelAt));
        engine::Sprite* text = ui::spriteNamed("ZV_youtubeTxt_001.png");
        text->setPosition(c + kChannelAt - Vec2(kSideTextGap, 0));
        addProfileNode(text);
    }
    if (const char* badge = rankBadgeFrame(score->getGlobalRank())) {
        engine::Sprite* sprite = ui::spriteNamed(badge);
        sprite->setPosition(c + kBadgeAt);
        addProfileNode(sprite);
        engine::Sprite* text = ui::spriteNamed("zv_globalRankTxt_001.png");
        // The caption keeps clear of a wide badge.
        const float clear =
            sprite->getContentSize().width / 2 + kRankTextGap + text->getContentSize().width / 2;
        // The caption normally sits 40 from the badge's centre and moves out only if it must. A
        // badge of 60 and a caption of 50 need 30 + 3 + 25 = 58, so the shift is 18; a badge of 20
        // needs 38 and the shift is 0. The rank number takes the same shift to stay under the
        // caption.
        const Vec2 shift(std::max(0.0f, clear - kRankTextAt.x), 0);
        text->setPosition(c + kBadgeAt + kRankTextAt + shift);
        addProfileNode(text);
        engine::LabelBMFont* rank =
            engine::LabelBMFont::create(fmt::format("{}", score->getGlobalRank()), "chatFont.fnt");
        rank->setScale(0.6f);
        rank->setPosition(c + kBadgeAt + kRankNumberAt + shift);
        addProfileNode(rank);
    }
}

// The row depends on the account's settings and on the relation to it. The buttons are shown
// without a login too; their handlers then explain that an account is needed.
void ProfilePage::buildRelationButtons(online::ZVUserScore* score) {
    const ZVFriendStatus status = score->getFriendStatus();
    const int messages = score->getMessageSetting();
    std::vector<ui::MenuItemSpriteExtra*> row;
    // A setting of 2 hides the button from everybody, and 1 leaves it to friends.
    if (messages != kNoMessages && (messages != kFriendsOnly || status == ZVFriendStatus::Friend))
        row.push_back(addProfileButton("accountBtn_messages_001.png", kRelationScale, 1.2f,
                                       [this](engine::Object* s) { onSendMessage(s); }));
    // Refusing requests hides the button only where there is no relation yet. A friend can still
    // be removed and a pending request still handled.
    if (!(score->getFriendReqSetting() == kNoRequests && status == ZVFriendStatus::None)) {
        const char* frame = "accountBtn_requests_001.png";
        // Each status has its own picture, and onFriend branches on the same status, so a new
        // status has to be added in both places.
        if (status == ZVFriendStatus::Incoming) frame = "accountBtn_pendingRequest_001.png";
        if (status == ZVFriendStatus::Outgoing) frame = "accountBtn_pending_001.png";
        if (status == ZVFriendStatus::Friend) frame = "accountBtn_removeFriend_001.png";
        row.push_back(
            addProfileButton(frame, kRelationScale, 1.2f, [this](engine::Object* s) { onFriend(s); }));
    }
    row.push_back(addProfileButton("accountBtn_blocked_001.png", kRelationScale, 1.2f,
                                   [this](engine::Object* s) { onBlockUser(s); }));
    layRow(row, {0, kRelationRowY}, kRelationGap);
    ui::MenuItemSpriteExtra* levels = addProfileButton("accountBtn_myLevels_001.png", kRelationScale, 1.2f,
                                                       [this](engine::Object* s) { onMyLevels(s); });
    levels->setPosition(menuPoint(kMyLevelsAt));
    engine::Sprite* text = ui::spriteNamed("ZV_myLevelsTxt_001.png");
    text->setPosition(panel_->getPosition() + kMyLevelsAt - Vec2(kSideTextGap, 0));
    addProfileNode(text);
}

// Drawn on the own page only. The commentUpload slot is taken here because posting starts from the
// button at the end of this method.
void ProfilePage::buildHub(online::ZVUserScore* score) {
    glm()->slots().commentUpload.set(this);
    struct HubButton {
        const char* frame;
        void (ProfilePage::*handler)(engine::Object*);
        int count;
    };
    const std::array<HubButton, 4> hub{{
        {"accountBtn_messages_001.png", &ProfilePage::onMessages, score->getNewMessages()},
        {"accountBtn_friends_001.png", &ProfilePage::onFriends, score->getNewFriends()},
        {"accountBtn_requests_001.png", &ProfilePage::onRequests, score->getNewRequests()},
        {"accountBtn_settings_001.png", &ProfilePage::onSettings, 0},
    }};
    std::vector<ui::MenuItemSpriteExtra*> row;
    for (const HubButton& button : hub) {
        auto handler = button.handler;
        ui::MenuItemSpriteExtra* item = addProfileButton(
            button.frame, 1, 1.1f, [this, handler](engine::Object* s) { (this->*handler)(s); });
        row.push_back(item);
        if (button.count <= 0) continue;
        // The dot and the number are children of the button's image, so they move and scale with
        // it and vanish with the button at the next rebuild. They need no entry in profileNodes_.
        engine::Node* image = item->getNormalImage();
        engine::Sprite* dot = ui::spriteNamed("ZV_counterDot_001.png");
        dot->setScale(0.6f);
        dot->setPosition(kCounterAt);
        image->addChild(dot, 1);
        engine::LabelBMFont* count =
            engine::LabelBMFont::create(fmt::format("{}", button.count), "bigFont.fnt");
        count->limitLabelWidth(kCounterWidth, kCounterScale, 0);
        count->setPosition(kCounterAt - Vec2(button.count == 1 ? 0.5f : 0, 0));
        image->addChild(count, 2);
    }
    layRow(row, {0, kHubRowY}, kHubGap);
    ui::MenuItemSpriteExtra* post =
        addProfileButton("ZV_chatBtn_001.png", 1, 1.5f, [this](engine::Object* s) { onComment(s); });
    post->setPosition(menuPoint(kPostAt));
}

void ProfilePage::setupCommentsBrowser(engine::Array* comments) {
    setupList(comments, ui::VorlListType::ProfileComments);
}

// The key and page number are set before anything is loaded, because the handlers check the key
// that comes with an answer. A page from the cache is finished within this call; otherwise the
// list is emptied and a request goes out.
void ProfilePage::loadPage(int page) {
    commentKey_ = online::keys::getAccountCommentKey(accountID_, page);
    page_ = page;
    showLoading();
    prev_->setVisible(page > 0);
    // The store for level lists also holds comment lists, under their own keys.
    engine::Array* cached = glm()->search().getStoredOnlineLevels(commentKey_);
    // For an uncached page it is not yet known whether another follows, so the arrow is hidden
    // until the page info arrives.
    next_->setVisible(cached != nullptr);
    if (cached) {
        // The cached page takes the same two handlers as a downloaded one, page info first, so
        // both are shown alike.
        setupPageInfo(glm()->cache().getPageInfo(commentKey_), commentKey_);
        loadCommentsFinished(cached, commentKey_);
        return;
    }
    setupCommentsBrowser(nullptr);
    glm()->slots().comments.set(this);
    glm()->comments().getAccountComments(accountID_, page, pageTotal_);
}

// After quick paging, the answer for a page already left can still arrive. Its key no longer fits
// and it is dropped.
void ProfilePage::loadCommentsFinished(engine::Array* comments, const std::string& key) {
    if (!isCorrect(key)) return;
    setupCommentsBrowser(comments);
    showLoaded(own_);
}

void ProfilePage::loadCommentsFailed(const std::string& key) {
    if (isCorrect(key)) showError(kFailedProfile, own_);
}

void ProfilePage::setupPageInfo(const std::string& pageInfo, const std::string& key) {
    if (isCorrect(key)) applyPageInfo(pageInfo);
}

// The answer names the account that posted, which is the logged-in one. The remembered total no
// longer holds after a new comment, so it is reset before the first page is loaded again.
void ProfilePage::commentUploadFinished(int id) {
    if (id != loggedInAccount()) return;
    pageTotal_ = 0;
    loadPage(0);
}

void ProfilePage::commentUploadFailed(int id) {
    if (id != loggedInAccount()) return;
    ui::FLAlertLayer::create(nullptr, "Failed", "Comment upload failed. Please try again later.", "OK",
                             nullptr)
        ->show();
}

void ProfilePage::commentDeleteFailed(int id, int commentID) {
    if (id != loggedInAccount()) return;
    ui::FLAlertLayer::create(nullptr, "Failed", "Comment delete failed. Please try again later.", "OK",
                             nullptr)
        ->show();
    // Takes back the deleted mark on the cached comment, so that the reload below, which is served
    // from the same cached list, shows the row as present again. Without a cached list the page is
    // requested anew.
    if (engine::Array* cached = glm()->search().getStoredOnlineLevels(commentKey_))
        for (std::size_t i = 0; i < cached->count(); ++i)
            if (auto* comment = cached->at<online::ZVComment>(i);
                comment && comment->getCommentID() == commentID)
                comment->setDeleted(false);
    loadPage(page_);
}

// heart_ is null on the player's own page, so this may be called only where the follow button
// exists, as onFollow does. If the frame is not found, the old picture stays.
void ProfilePage::updateFollowHeart() {
    const bool followed = glm()->friends().isFollowingUser(accountID_);
    const char* frame = followed ? "zv_heartOn_001.png" : "zv_heartOff_001.png";
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->frameForKey(frame))
        heart_->setDisplayFrame(f);
}

void ProfilePage::onFollow(engine::Object*) {
    online::FriendRelations& friends = glm()->friends();
    state::AchievementManager* achievements = state::AchievementManager::sharedState();
    achievements->reportAchievementWithID("zarvix.ach.followCreator", 100, false);
    if (friends.isFollowingUser(accountID_)) {
        friends.unfollowUser(accountID_);
    } else {
        engine::Dictionary* followed = glm()->store().getFollowedUsersDict();
        const int n = followed ? static_cast<int>(followed->count()) : 0;
        // Progress counts the follow about to be made: with 3 accounts followed it reports (3 + 1)
        // * 100 / 10 = 40, and with 9 it reaches 100.
        achievements->reportAchievementWithID("zarvix.ach.followCreator02",
                                              (n + 1) * 100 / kFollowPercentStep, false);
        // The limit concerns new follows; unfollowing takes the other branch and still works when
        // it is reached. The early return skips the heart, as nothing has changed.
        if (n >= kMaxFollowed) {
            ui::FLAlertLayer::create(
                nullptr, "Max Followed",
                fmt::format("You can only follow <cy>{}</c> users at the same time.", kMaxFollowed), "OK",
                nullptr)
                ->show();
            return;
        }
        friends.followUser(accountID_);
    }
    updateFollowHeart();
}

// Holds back a new post while 1 to 30 seconds are left from the last one. A result outside that
// range counts as no wait.
void ProfilePage::onComment(engine::Object*) {
    const int left = glm()->cache().getTimeLeft(std::string(online::keys::kAccountComment), kPostWindow);
    if (left >= 1 && left <= kPostWindow) {
        ui::FLAlertLayer::create(nullptr, "Too fast",
                                 fmt::format("Please wait {} seconds before posting a new update!", left),
                                 "OK", nullptr, 300)
            ->show();
        return;
    }
    if (auto* share =
            online_screens::ShareCommentLayer::create("Post Update", 140, online::CommentType::Profile, 0))
        share->show();
}

void ProfilePage::onUpdate(engine::Object*) {
    // Leaves before anything is reset, so a refused refresh keeps the stored records and the page
    // as they are.
    if (!refreshAllowed("upd_profile")) return;
    const int me = loggedInAccount();
    // The refresh button belongs to the own page, where me and accountID_ are the same account, so
    // the reset and the request below concern one record. The reset comes first so that the old
    // copy is not used again.
    glm()->scores().resetStoredUserInfo(me);
    glm()->comments().resetAccountComments(me);
    online::FriendRelations& friends = glm()->friends();
    glm()->messages().invalidateMessages(false, false);
    glm()->messages().invalidateMessages(true, false);
    friends.invalidateRequests(false, false);
    friends.invalidateRequests(true, false);
    friends.invalidateUserList(online::UserListType::Friends, false);
    friends.invalidateUserList(online::UserListType::Blocked, false);
    // With a profile on display the spinner turns where the refresh button was.
    if (score_) {
        circle_->getCircle()->setPosition(panel_->getPosition() + layout_.refreshAt);
        circle_->getCircle()->setScale(kRefreshCircleScale);
    }
    showLoading();
    // Does not go through requestProfile, which would empty the list: the comments on display stay
    // until the new profile has arrived.
    glm()->slots().userInfo.set(this);
    glm()->scores().getZVUserInfo(accountID_);
}

void ProfilePage::onMyLevels(engine::Object*) {
    // Levels are looked up by user id, which is a different number from the account id of this
    // page.
    openCreatorLevels(glm()->names().userIDForAccountID(accountID_));
}

// Does nothing before a profile has arrived, or when the channel name gives no usable address.
void ProfilePage::onYouTube(engine::Object*) {
    if (!score_) return;
    const std::string url = videoChannelUrl(score_->getYtUsername());
    if (!url.empty()) platform::PlatformToolbox::openURL(url);
}

void ProfilePage::showNoAccountError() {
    ui::FLAlertLayer::create(
        nullptr, "No Account",
        "Create an <cg>account</c> to send messages, add friends and more! You can create an "
        "account from the main menu.",
        "OK", nullptr, 340)
        ->show();
}

void ProfilePage::onSendMessage(engine::Object*) {
    if (loggedInAccount() < 1) return showNoAccountError();
    // Message id 0 opens the writer for a new message rather than a reply.
    if (ZVWriteMessagePopup* popup = ZVWriteMessagePopup::create(accountID_, 0)) popup->show();
}

// One button for each friend status. The action is prepared up front, but only the two removals
// hand it to the flow; the other cases open a popup of their own or do nothing. The callbacks
// capture the account id instead of the page, so they stay valid if it closes.
void ProfilePage::onFriend(engine::Object*) {
    if (loggedInAccount() < 1) return showNoAccountError();
    if (!score_) return;
    const int account = accountID_;
    Action action;
    action.concerns = [account](int id, ZVHttpType) { return id == account; };
    action.successText = successTexts({{ZVHttpType::DeleteFriendRequests, "Request removed"},
                                       {ZVHttpType::RemoveFriend, "Friend removed"},
                                       {ZVHttpType::BlockUser, "User blocked"}},
                                      "Unknown action finished");
    switch (score_->getFriendStatus()) {
        case ZVFriendStatus::None:
            if (auto* share = online_screens::ShareCommentLayer::create(
                    "Friend request", 140, online::CommentType::FriendRequest, account))
                share->show();
            return;
        case ZVFriendStatus::Outgoing:
            action.send = [account] { return glm()->friends().deleteSentFriendRequest(account); };
            action.sending = "Removing Friend Request...";
            flow_->confirm({.title = "Cancel friend request",
                            .text = "Are you sure you want to remove this friend request?",
                            .action = "Remove"},
                           std::move(action));
            return;
        case ZVFriendStatus::Incoming:
            // The request itself has to be at hand to be shown; without it the press has no
            // effect. Opening it also marks the relation as seen.
            if (online::ZVFriendRequest* request = glm()->friends().friendRequestFromAccountID(account)) {
                score_->setIsNewRelation(false);
                if (FriendRequestPopup* popup = FriendRequestPopup::create(request)) popup->show();
            }
            return;
        case ZVFriendStatus::Friend:
            action.send = [account] { return glm()->friends().removeFriend(account); };
            action.sending = "Removing Friend...";
            flow_->confirm({.title = "Unfriend",
                            .text = "Are you sure you want to remove this friend?",
                            .action = "Unfriend"},
                           std::move(action));
            return;
        // A blocked profile has no relation buttons, so this case just completes the switch.
        case ZVFriendStatus::Blocked:
            return;
    }
}

// The id comes from the record, but it equals accountID_, since records of other accounts are
// turned away before they become score_.
void ProfilePage::onBlockUser(engine::Object*) {
    if (loggedInAccount() < 1) return showNoAccountError();
    if (!score_) return;
    const int account = score_->getAccountID();
    Action action;
    action.send = [account] { return glm()->friends().blockUser(account); };
    action.sending = "Blocking user...";
    const int shown = accountID_;
    action.concerns = [shown](int id, ZVHttpType) { return id == shown; };
    action.successText = successTexts({{ZVHttpType::BlockUser, "User blocked"}}, "Unknown action finished");
    flow_->confirm(blockConfirmation(score_->getUserName()), std::move(action));
}

// The list page opens before this one closes, so there is no gap between them. closePage may
// release the page while its own button handler is running, hence the extra reference; onFriends
// and onRequests follow the same pattern.
void ProfilePage::onMessages(engine::Object*) {
    engine::Ref<ProfilePage> keep(this);
    if (MessagesProfilePage* page = MessagesProfilePage::create(false)) page->show();
    closePage();
}

void ProfilePage::onFriends(engine::Object*) {
    engine::Ref<ProfilePage> keep(this);
    if (FriendsProfilePage* page = FriendsProfilePage::create(online::UserListType::Friends)) page->show();
    closePage();
}

void ProfilePage::onRequests(engine::Object*) {
    engine::Ref<ProfilePage> keep(this);
    if (FRequestProfilePage* page = FRequestProfilePage::create(false)) page->show();
    closePage();
}

// Opens on top of the profile, which stays open underneath, unlike the three list pages.
void ProfilePage::onSettings(engine::Object*) {
    if (ZVAccountSettingsLayer* settings = ZVAccountSettingsLayer::create(accountID_)) settings->show();
}

}  // namespace community
