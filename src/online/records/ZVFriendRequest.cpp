/*
 * Builds a friend request from fields 32 to 37 of a record, numbers that ZVUserScore leaves
 * unread, so one dictionary can feed both objects.
 */
#include "online/records/ZVFriendRequest.h"

#include "online/records/RecordFields.h"
#include "state/levels/LevelTools.h"

namespace online {

ZVFriendRequest* ZVFriendRequest::create() {
    return engine::createPlain<ZVFriendRequest>();
}

ZVFriendRequest* ZVFriendRequest::create(const engine::Dictionary* record) {
    // Only a null record gives null; missing fields still give a request, with zeros for the ids.
    if (!record) return nullptr;
    using namespace fields;
    const engine::Dictionary& r = *record;
    ZVFriendRequest* request = create();
    request->requestID_ = integer(r, "32");
    request->fromAccountID_ = integer(r, "33");
    request->toAccountID_ = integer(r, "34");
    request->comment_ = state::LevelTools::base64DecodeString(text(r, "35"));
    request->date_ = text(r, "37");
    request->isRead_ = flag(r, "36");
    return request;
}

}  // namespace online
