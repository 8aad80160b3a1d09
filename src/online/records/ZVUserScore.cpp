/*
 * Turns a player record into a score node and tells whether a score belongs to the current player.
 * The basic fields are read from any record and the profile fields only under a flag, so a score
 * without that flag keeps the header's defaults for them. The score type is not taken from the
 * record; ScoreRequests sets it afterwards.
 */
#include "online/records/ZVUserScore.h"

#include "online/records/RecordFields.h"
#include "state/manager/GameManager.h"
#include "state/online/AccountStore.h"

namespace online {

ZVUserScore* ZVUserScore::create() {
    return engine::createPlain<ZVUserScore>();
}

ZVUserScore* ZVUserScore::create(const engine::Dictionary* record) {
    if (!record) return nullptr;
    using namespace fields;
    const engine::Dictionary& r = *record;
    ZVUserScore* score = create();
    score->userName_ = text(r, "1");
    score->userUDID_ = text(r, "7");
    score->userID_ = integer(r, "2");
    score->accountID_ = integer(r, "16");
    score->stars_ = integer(r, "3");
    score->demons_ = integer(r, "4");
    score->rank_ = integer(r, "6");
    score->levels_ = integer(r, "8");
    score->coins_ = integer(r, "13");
    score->userCoins_ = integer(r, "17");
    // Overwrites the default even when the key is missing, so a record without 9 gives icon 0 and
    // not the initial 1.
    score->icon_ = integer(r, "9");
    score->color1_ = integer(r, "10");
    score->color2_ = integer(r, "11");
    score->special_ = integer(r, "15");
    score->iconType_ = integer(r, "14");
    score->messageSetting_ = integer(r, "18");
    // The profile block is read only when the record says it carries one.
    if (flag(r, "29")) {
        score->friendReqSetting_ = integer(r, "19");
        score->ytUsername_ = text(r, "20");
        score->accIcon_ = integer(r, "21");
        score->ship_ = integer(r, "22");
        score->ball_ = integer(r, "23");
        score->bird_ = integer(r, "24");
        score->dart_ = integer(r, "25");
        score->robot_ = integer(r, "26");
        score->streak_ = integer(r, "27");
        score->glow_ = flag(r, "28");
        score->globalRank_ = integer(r, "30");
        // Text "3" becomes Incoming, on which ScoreRequests reads a friend request from the same
        // record.
        score->friendStatus_ = static_cast<ZVFriendStatus>(integer(r, "31"));
        score->newMessages_ = integer(r, "38");
        score->newRequests_ = integer(r, "39");
        score->newFriends_ = integer(r, "40");
    }
    score->isNewRelation_ = flag(r, "41");
    return score;
}

bool ZVUserScore::isCurrentUser() const {
    const int account = state::AccountStore::sharedState()->getAccountID();
    // Account 0 means none is linked and must not match, or scores without an account would count
    // as the player's own. A different account does not settle it: the device id is compared next.
    if (account != 0 && account == accountID_) return true;
    return userUDID_ == state::GameManager::sharedState()->getPlayerUDID();
}

}  // namespace online
