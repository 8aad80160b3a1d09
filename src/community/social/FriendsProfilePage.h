#pragma once
// The player's friends list or blocked list, with the friend count, a
// refresh with a five-second cool-down and the way between the two lists
// and back to the own profile.

#include "community/social/SocialPage.h"
#include "online/OnlineDelegates.h"

namespace community {

class FriendsProfilePage : public SocialPage, public online::UserListDelegate {
  public:
    static FriendsProfilePage* create(online::UserListType type);
    using SocialPage::init;
    bool init(online::UserListType type);
    ~FriendsProfilePage() override;

    void onUpdate(engine::Object* sender) override;
    void onBlocked(engine::Object* sender);
    void onClose(engine::Object* sender) override;

    void getUserListFinished(engine::Array* users, online::UserListType type) override;
    void getUserListFailed(online::UserListType type, int code) override;
    void userListChanged(engine::Array* users, online::UserListType type) override;
    void forceReloadList(online::UserListType type) override;

    online::UserListType getType() const { return type_; }
    engine::Array* getUsers() const { return users_.get(); }
    engine::LabelBMFont* getCountLabel() const { return count_; }

  private:
    void setupUsersBrowser(engine::Array* users);

    online::UserListType type_ = online::UserListType::Friends;
    engine::Ref<engine::Array> users_;
    engine::LabelBMFont* count_ = nullptr;  // child of the internal layer
};

}  // namespace community
