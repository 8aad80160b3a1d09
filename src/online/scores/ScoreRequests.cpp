/*
 * Uploads the player's score and fetches leaderboards, user searches and account profiles through
 * the owning manager. A fetch first claims its key with fetches().start, fills a form and sends
 * it; the matching completion method releases the key, reads the answer, stores what it found and
 * then tells the delegate in its slot. Claim and release have to use the same key text.
 * submitUserInfo stands apart: it claims no key and nothing waits for its answer. Profiles are
 * kept here per account, while boards and search results go to the manager's cache.
 */
#include "online/scores/ScoreRequests.h"

#include <fmt/format.h>
#include <algorithm>

#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/cache/RequestKeys.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/LevelSearch.h"
#include "online/records/AnswerText.h"
#include "online/records/ZVFriendRequest.h"
#include "online/transport/RandomText.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "platform/codec/Sha1.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVSearchObject.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"

namespace online {

namespace {
constexpr int kTopCount = 100;
constexpr int kRelativeCount = 50;
constexpr int kGlowSpecial = 2;
constexpr std::size_t kSeedLength = 10;
// Section 0 holds the records and section 1 the page info, so both can be indexed once this many
// are present.
constexpr std::size_t kMinUserSections = 2;
constexpr const char* kScoreTag = "Update user score";

// The icon number that goes with the current icon type; a type without its own case falls back to
// the player's frame.
int iconOfType(const state::GameManager& game) {
    switch (game.getPlayerIconType()) {
        case state::IconType::Ship:
            return game.getPlayerShip();
        case state::IconType::Ball:
            return game.getPlayerBall();
        case state::IconType::Bird:
            return game.getPlayerBird();
        case state::IconType::Dart:
            return game.getPlayerDart();
        case state::IconType::Robot:
            return game.getPlayerRobot();
        default:
            return game.getPlayerFrame();
    }
}

// An answer that is the player's new user id.
bool isUserID(const std::string& answer) {
    // At most nine digits, so the largest, 999999999, fits a 32-bit int; the last test refuses "0"
    // and "000".
    return !answer.empty() && answer.size() < 10 &&
           std::all_of(answer.begin(), answer.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           answer::toInt(answer) > 0;
}
}  // namespace

// The order is fixed and there is no separator: account 5, user coins 3, demons 2, stars 40, coins
// 7, type 0 and icon 1 give "53240701".
std::string ScoreRequests::scoreChecksumText(int accountID, int userCoins, int demons, int stars, int coins,
                                             int iconType, int icon) {
    return fmt::format("{}{}{}{}{}{}{}", accountID, userCoins, demons, stars, coins, iconType, icon);
}

void ScoreRequests::updateUserScore() {
    const std::string key(keys::kUserScore);
    if (!m_.fetches().start(key)) return;
    state::GameManager* game = state::GameManager::sharedState();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    // Each value is read once into a local, so the form and the checksum are made from the same
    // numbers.
    const int stars = stats->getStat(state::StatKey::Stars);
    const int demons = stats->getStat(state::StatKey::Demons);
    const int coins = stats->getStat(state::StatKey::SecretCoins);
    const int userCoins = stats->getStat(state::StatKey::UserCoins);
    const int iconType = static_cast<int>(game->getPlayerIconType());
    const int icon = iconOfType(*game);
    const int accountID = ZVAccountManager::sharedState()->getAccountID();

    FormBody body = m_.startBody(ZVHttpType::UpdateUserScore);
    body.add("userName", answer::removeDelimiterChars(game->getPlayerName(), false))
        .add("stars", stars)
        .add("demons", demons)
        .add("icon", icon)
        .add("color1", game->getPlayerColor())
        .add("color2", game->getPlayerColor2())
        .add("iconType", iconType)
        .add("coins", coins)
        .add("userCoins", userCoins)
        .add("special", game->getPlayerGlow() ? kGlowSpecial : 0)
        .add("gameVersion", GameLevelManager::kGameVersion)
        .add("secret", m_.secretFor(ZVHttpType::UpdateUserScore));
    // The salt follows the text before hashing; the hex digest, not the text, is then encoded into
    // seed2.
    const std::string checksum = platform::sha1::hexDigest(
        scoreChecksumText(accountID, userCoins, demons, stars, coins, iconType, icon) +
        std::string(platform::online::kScoreSalt));
    body.add("seed", gen_random(kSeedLength))
        .add("seed2", platform::base64EncodeEnc(checksum, platform::online::kScoreKey));
    // Without an account the form leaves out the per-shape icons and carries just the current one.
    if (accountID > 0) {
        body.add("accIcon", game->getPlayerFrame())
            .add("accShip", game->getPlayerShip())
            .add("accBall", game->getPlayerBall())
            .add("accBird", game->getPlayerBird())
            .add("accDart", game->getPlayerDart())
            .add("accRobot", game->getPlayerRobot())
            .add("accGlow", game->getPlayerGlow());
    }
    m_.send(ZVHttpType::UpdateUserScore, body, kScoreTag);
}

void ScoreRequests::onUpdateUserScoreCompleted(const std::string& answer) {
    // Released before the answer is judged, so that a failed upload can be tried again.
    m_.fetches().finish(std::string(keys::kUserScore));
    // Only a user id or the request for the completed levels is a success;
    // an error page must not become the player's id.
    const bool submit = answer == kSubmitAnswer;
    if (!submit && !isUserID(answer)) {
        if (LeaderboardManagerDelegate* delegate = m_.slots().leaderboard.get())
            delegate->updateUserScoreFailed();
        return;
    }
    state::GameManager* game = state::GameManager::sharedState();
    // "-9" leaves the stored user id as it was and sends the completed levels; digits such as
    // "4821" replace the id.
    if (submit) {
        submitUserInfo();
    } else {
        game->setPlayerUserID(answer::toInt(answer));
    }
    // Runs for both kinds of success and before the delegates are told, so they find the score
    // already marked valid.
    game->setPlayerScoreValid(true);
    if (LeaderboardManagerDelegate* delegate = m_.slots().leaderboard.get())
        delegate->updateUserScoreFinished();
    if (LevelCommentDelegate* delegate = m_.slots().comments.get()) delegate->updateUserScoreFinished();
}

void ScoreRequests::submitUserInfo() {
    std::string records;
    for (engine::Object* item : *m_.search().getCompletedLevels()) {
        auto* level = static_cast<state::ZVGameLevel*>(item);
        // One record per level, joined by ";": level 128 with 12 attempts, 340 jumps and a level
        // string of 2048 characters gives "1,128,2,12,3,340,4,2048".
        records += (records.empty() ? "" : ";") + fmt::format("1,{},2,{},3,{},4,{}", level->getLevelID(),
                                                              level->getAttempts(), level->getJumps(),
                                                              level->getLevelString().size());
    }
    FormBody body;
    body.add("udid", state::GameManager::sharedState()->getPlayerUDID())
        .add("accountID", ZVAccountManager::sharedState()->getAccountID())
        .add("secret", m_.secretFor(ZVHttpType::SubmitUserInfo))
        .add("levelsInfo", records);
    m_.send(ZVHttpType::SubmitUserInfo, body, "");
}

void ScoreRequests::getLeaderboardScores(const std::string& key) {
    const bool friends = key == keys::kLeaderboardFriends;
    // Tested before the key is claimed; a return after start would leave the key claimed with no
    // answer to release it.
    if (friends && ZVAccountManager::sharedState()->getAccountID() < 1) {
        if (LeaderboardManagerDelegate* delegate = m_.slots().leaderboard.get())
            delegate->loadLeaderboardFailed(key);
        return;
    }
    if (!m_.fetches().start(key)) return;
    // These defaults serve a key not matched below; the global board asks for 50 scores, the
    // others for 100.
    const char* type = "top";
    int count = kTopCount;
    if (key == keys::kLeaderboardGlobal) {
        type = "relative";
        count = kRelativeCount;
    } else if (friends) {
        type = "friends";
    } else if (key == keys::kLeaderboardCreator) {
        type = "creators";
    }
    FormBody body = m_.startBody(ZVHttpType::GetLeaderboardScores);
    body.add("type", type).add("count", count).add("secret", m_.secretFor(ZVHttpType::GetLeaderboardScores));
    m_.send(ZVHttpType::GetLeaderboardScores, body, key);
}

void ScoreRequests::onGetLeaderboardScoresCompleted(const std::string& answer, const std::string& key) {
    m_.fetches().finish(key);
    if (answer == kFailAnswer) {
        if (LeaderboardManagerDelegate* delegate = m_.slots().leaderboard.get())
            delegate->loadLeaderboardFailed(key);
        return;
    }
    // The service answers "-2" for a board with nobody on it.
    const std::string records = answer::isNegativeNumber(answer) ? std::string() : answer;
    engine::Array* scores = createAndGetScores(
        records, key == keys::kLeaderboardCreator ? ZVScoreType::Creator : ZVScoreType::Leaderboard);
    // The friends board is ranked here: sorted by scoreCompare, then numbered from 1, so equal
    // scores still get different ranks, in the order the service sent them.
    if (!scores->empty() && key == keys::kLeaderboardFriends) {
        std::stable_sort(scores->items().begin(), scores->items().end(), [](const auto& a, const auto& b) {
            return scoreCompare(static_cast<ZVUserScore*>(a.get()), static_cast<ZVUserScore*>(b.get())) < 0;
        });
        int rank = 1;
        for (engine::Object* item : *scores) static_cast<ZVUserScore*>(item)->setRank(rank++);
    }
    // A board has no page info, so a single space fills the place where onGetUsersCompleted puts
    // its second section.
    m_.cache().storeSearchResult(scores, " ", key);
    if (LeaderboardManagerDelegate* delegate = m_.slots().leaderboard.get())
        delegate->loadLeaderboardFinished(scores, key);
}

// Besides building the list, this stores each player's name under the user and account ids, so
// boards and searches both feed the name store.
engine::Array* ScoreRequests::createAndGetScores(const std::string& text, ZVScoreType type) {
    engine::Array* scores = engine::Array::create();
    for (const std::string& record : answer::split(text, '|')) {
        ZVUserScore* score = ZVUserScore::create(answer::responseToDict(record, false));
        if (!score) continue;
        score->setScoreType(type);
        scores->addObject(score);
        m_.names().storeUserName(score->getUserID(), score->getAccountID(), score->getUserName());
    }
    return scores;
}

int ScoreRequests::scoreCompare(const ZVUserScore* a, const ZVUserScore* b) {
    // Highest first: stars, then demons, coins and user coins break ties.
    const int keysA[] = {a->getStars(), a->getDemons(), a->getCoins(), a->getUserCoins()};
    // Negative when a ranks ahead: 120 stars against 100 gives 100 - 120 = -20, which the sort
    // reads as a before b. A later key counts only when the earlier ones are equal.
    const int keysB[] = {b->getStars(), b->getDemons(), b->getCoins(), b->getUserCoins()};
    for (int i = 0; i < 4; ++i)
        if (keysA[i] != keysB[i]) return keysB[i] - keysA[i];
    return 0;
}

void ScoreRequests::getUsers(state::ZVSearchObject* search) {
    if (!search) return;
    const std::string key = search->getKey();
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetUsers);
    body.add("str", search->getString())
        .add("total", search->getTotal())
        .add("page", search->getPage())
        .add("secret", m_.secretFor(ZVHttpType::GetUsers));
    m_.send(ZVHttpType::GetUsers, body, key);
}

void ScoreRequests::onGetUsersCompleted(const std::string& answer, const std::string& key) {
    m_.fetches().finish(key);
    LevelManagerDelegate* delegate = m_.slots().levels.get();
    const auto sections = answer::splitWhole(answer, "#");
    if (answer == kFailAnswer || sections.size() < kMinUserSections) {
        if (delegate) delegate->loadLevelsFailed(key);
        return;
    }
    if (delegate) delegate->setupPageInfo(sections[1], key);
    engine::Array* scores = createAndGetScores(sections[0], ZVScoreType::Search);
    m_.cache().storeSearchResult(scores, sections[1], key);
    // The slot is read afresh, since the delegate fetched above may have left it during
    // setupPageInfo.
    if ((delegate = m_.slots().levels.get())) delegate->loadLevelsFinished(scores, key);
}

void ScoreRequests::getZVUserInfo(int accountID) {
    const std::string key = keys::getUserInfoKey(accountID);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetUserInfo);
    body.add("targetAccountID", accountID).add("secret", m_.secretFor(ZVHttpType::GetUserInfo));
    m_.send(ZVHttpType::GetUserInfo, body, key);
}

void ScoreRequests::onGetZVUserInfoCompleted(const std::string& answer, const std::string& key) {
    // The account id is read back from the key, so a failure can name the account even when the
    // answer holds none.
    const int accountID = keys::getSplitIntFromKey(key, 1);
    m_.fetches().finish(key);
    engine::Dictionary* record = answer == kFailAnswer ? nullptr : answer::responseToDict(answer, false);
    // An empty dictionary counts as a failure, since ZVUserScore::create would turn it into a
    // score of zeros and blanks.
    ZVUserScore* score = record && record->count() > 0 ? ZVUserScore::create(record) : nullptr;
    if (!score) {
        if (UserInfoDelegate* delegate = m_.slots().userInfo.get()) delegate->getUserInfoFailed(accountID);
        return;
    }
    storeUserInfo(score);
    if (score->getFriendStatus() == ZVFriendStatus::Incoming) {
        ZVFriendRequest* request = ZVFriendRequest::create(record);
        // The account asked for is the sender, whatever field 33 held.
        request->setFromAccountID(accountID);
        m_.friends().storeFriendRequest(request);
    }
    if (UserInfoDelegate* delegate = m_.slots().userInfo.get()) delegate->getUserInfoFinished(score);
}

// Scores without an account are not kept, as they would all share key 0; a newer profile replaces
// the older one.
void ScoreRequests::storeUserInfo(ZVUserScore* score) {
    if (score && score->getAccountID() >= 1) userInfoDict_[score->getAccountID()] = score;
}

// Null when no profile is stored. The pointer is borrowed: the map holds the reference, and a
// reset or a newer profile drops it.
ZVUserScore* ScoreRequests::userInfoForAccountID(int accountID) const {
    const auto found = userInfoDict_.find(accountID);
    return found == userInfoDict_.end() ? nullptr : found->second.get();
}

void ScoreRequests::resetStoredUserInfo(int accountID) {
    userInfoDict_.erase(accountID);
}

}  // namespace online
