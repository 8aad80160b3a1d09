#pragma once
// One account's public profile: name, statistics, the six icons, the
// global rank badge and the profile updates page by page, with the actions
// towards that account (message, friend request or unfriend, block,
// follow, their levels, their video channel). Opened on the own account
// with the own flag it is the player's hub instead: messages, friends,
// requests and settings with their unread counters, and posting an update.

#include <string>
#include <vector>

#include "community/flow/ActionFlow.h"
#include "community/social/SocialPage.h"
#include "online/OnlineDelegates.h"
#include "online/records/ZVUserScore.h"

namespace community {

// The badge of a global rank; none for rank 0 or below.
const char* rankBadgeFrame(int globalRank);
// The channel page of a channel name, the name encoded as one path
// segment; empty when the name is empty or only a dot segment.
std::string videoChannelUrl(const std::string& channel);

// Opens the logged-in player's own profile hub, shown at once.
void openOwnProfile();

class ProfilePage : public SocialPage,
                    public online::LevelCommentDelegate,
                    public online::CommentUploadDelegate,
                    public online::UserInfoDelegate,
                    public online::LeaderboardManagerDelegate {
  public:
    static constexpr int kMaxFollowed = 100;

    static ProfilePage* create(int accountID, bool ownProfile);
    using SocialPage::init;
    bool init(int accountID, bool ownProfile);
    ~ProfilePage() override;

    // Its sending popup answers to nobody once the page goes.
    void closePage() override;
    void loadPageFromUserInfo(online::ZVUserScore* score);
    void loadPage(int page);
    bool isCorrect(const std::string& key) const { return key == commentKey_; }

    void onFollow(engine::Object* sender);
    void onComment(engine::Object* sender);
    void onUpdate(engine::Object* sender) override;
    void onMyLevels(engine::Object* sender);
    void onYouTube(engine::Object* sender);
    void onSendMessage(engine::Object* sender);
    void onFriend(engine::Object* sender);
    void onBlockUser(engine::Object* sender);
    void onMessages(engine::Object* sender);
    void onFriends(engine::Object* sender);
    void onRequests(engine::Object* sender);
    void onSettings(engine::Object* sender);
    void onPrevPage(engine::Object* sender) { loadPage(page_ - 1); }
    void onNextPage(engine::Object* sender) { loadPage(page_ + 1); }
    void showNoAccountError();

    void getUserInfoFinished(online::ZVUserScore* score) override;
    void getUserInfoFailed(int accountID) override;
    void userInfoChanged(online::ZVUserScore* score) override;
    void updateUserScoreFinished() override;
    void updateUserScoreFailed() override;
    void loadCommentsFinished(engine::Array* comments, const std::string& key) override;
    void loadCommentsFailed(const std::string& key) override;
    void setupPageInfo(const std::string& pageInfo, const std::string& key) override;
    void commentUploadFinished(int id) override;
    void commentUploadFailed(int id) override;
    void commentDeleteFailed(int id, int commentID) override;

    int getAccountID() const { return accountID_; }
    bool isOwnProfile() const { return own_; }
    online::ZVUserScore* getScore() const { return score_.get(); }
    ActionFlow* getFlow() const { return flow_.get(); }
    // The buttons built from the profile, by their picture's name.
    ui::MenuItemSpriteExtra* getButton(const std::string& frame) const;
    ui::MenuItemSpriteExtra* getFollowButton() const { return follow_; }
    const std::vector<engine::Node*>& getProfileNodes() const { return profileNodes_; }

  private:
    static int loggedInAccount();
    void setupCommentsBrowser(engine::Array* comments);
    void requestProfile();
    void buildStatistics(online::ZVUserScore* score);
    void buildIcons(online::ZVUserScore* score);
    void buildBadgeAndChannel(online::ZVUserScore* score);
    void buildRelationButtons(online::ZVUserScore* score);
    void buildHub(online::ZVUserScore* score);
    ui::MenuItemSpriteExtra* addProfileButton(const char* frame, float scale, float sizeMult,
                                              std::function<void(engine::Object*)> callback);
    void addProfileNode(engine::Node* node, int z = 2);
    // Lays the items out in a row centred at `centre` (from the panel's centre).
    void layRow(const std::vector<ui::MenuItemSpriteExtra*>& row, engine::Vec2 centre, float gap);
    void updateFollowHeart();

    int accountID_ = 0;
    bool own_ = false;
    engine::Ref<online::ZVUserScore> score_;
    engine::Ref<ActionFlow> flow_;
    std::string commentKey_;
    int page_ = 0;
    std::vector<engine::Node*> profileNodes_;  // children of the internal layer or menu
    std::vector<std::pair<std::string, ui::MenuItemSpriteExtra*>> buttons_;
    ui::MenuItemSpriteExtra* follow_ = nullptr;  // children of the menu
    engine::Sprite* heart_ = nullptr;
};

}  // namespace community
