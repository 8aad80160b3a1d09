#pragma once
// What the rating and vote popups tell the screen that opened them.

#include "online/votes/VoteRequests.h"

namespace online_screens {

class RateLevelDelegate {
  public:
    virtual ~RateLevelDelegate() = default;
    virtual void rateLevelClosed() {}
};

class LikeItemDelegate {
  public:
    virtual ~LikeItemDelegate() = default;
    // Told at once, before the service answers, so counts rise immediately.
    virtual void likedItem(online::LikeItemType type, int itemID, bool like) {}
};

}  // namespace online_screens
