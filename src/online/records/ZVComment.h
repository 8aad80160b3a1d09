#pragma once
// A level comment or a profile update, as the service lists it.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace online {

enum class CommentType : int { Level = 0, Profile = 1, FriendRequest = 2 };

class ZVComment : public engine::Node {
  public:
    static ZVComment* create();
    // From a "~"-keyed record; the text arrives base64 encoded.
    static ZVComment* create(const engine::Dictionary* record);

  private:
    ZV_PROPERTY(std::string, Comment, comment_);
    ZV_PROPERTY(std::string, UserName, userName_);
    ZV_PROPERTY(long, CommentID, commentID_) = 0;
    ZV_PROPERTY(int, UserID, userID_) = 0;
    ZV_PROPERTY(int, Likes, likes_) = 0;
    ZV_PROPERTY(int, Dislikes, dislikes_) = 0;
    ZV_PROPERTY(int, LevelID, levelID_) = 0;
    ZV_PROPERTY(bool, IsHidden, isHidden_) = false;
    ZV_PROPERTY(int, AccountID, accountID_) = 0;
    ZV_PROPERTY(std::string, CommentDate, commentDate_);
    ZV_PROPERTY(bool, Deleted, deleted_) = false;
};

}  // namespace online
