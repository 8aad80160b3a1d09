#pragma once
// A friend request, read from the same record as its sender's score.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace online {

class ZVFriendRequest : public engine::Node {
  public:
    static ZVFriendRequest* create();
    static ZVFriendRequest* create(const engine::Dictionary* record);

  private:
    ZV_PROPERTY(int, RequestID, requestID_) = 0;
    ZV_PROPERTY(int, FromAccountID, fromAccountID_) = 0;
    ZV_PROPERTY(int, ToAccountID, toAccountID_) = 0;
    ZV_PROPERTY(std::string, Comment, comment_);
    ZV_PROPERTY(std::string, Date, date_);
    ZV_PROPERTY(bool, IsRead, isRead_) = false;
};

}  // namespace online
