/*
 * Turns a search object into a request, and the answer into a page of levels or map packs. The
 * search key links the steps: a request starts a fetch under it, and the matching completion
 * finishes that fetch, parses the sections, compares the checksum and caches the page under the
 * same key. The delegate in the levels slot then hears of success or failure. On the way, creator
 * names go to the name store, fetched levels refresh saved copies, and packs enter a dictionary
 * owned here.
 */
#include "online/levels/LevelSearch.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/LevelChecksums.h"
#include "online/levels/SavedLevels.h"
#include "online/records/AnswerText.h"
#include "online/songs/MusicDownloadManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/OnlineLevelStore.h"
#include "state/records/ZVMapPack.h"
#include "state/records/ZVSearchObject.h"
#include "state/stats/GameStatsManager.h"

namespace online {

namespace {
constexpr int kCompletedPercent = 99;
constexpr int kFullPercent = 100;

// The index also advances past flags that are off, so each number names a fixed position: {false,
// true, false, true, true} with first 1 gives "2,4,5". With no flag on, the result is "-".
std::string joinIndexes(std::initializer_list<bool> flags, int first) {
    std::string text;
    int index = first;
    for (bool on : flags) {
        if (on) text += (text.empty() ? "" : ",") + fmt::format("{}", index);
        ++index;
    }
    return text.empty() ? "-" : text;
}
}  // namespace

void LevelSearch::getOnlineLevels(state::ZVSearchObject* search) {
    if (!search) return;
    const std::string key = search->getKey();
    // The key stays marked as running until the completion handler calls finish with it, so the
    // same key must travel with the request through send.
    if (!m_.fetches().start(key)) return;

    std::string completed;
    bool uncompleted = search->getUncompleted();
    // The filter works by listing the levels to leave out, such as "(12,7)". With no completed
    // level there is nothing to list, so the flag is turned off before it is written to the body
    // and completedLevels is not sent.
    if (uncompleted) {
        std::string ids;
        for (engine::Object* item : *getCompletedLevels())
            ids += (ids.empty() ? "" : ",") +
                   fmt::format("{}", static_cast<state::ZVGameLevel*>(item)->getLevelID());
        if (ids.empty()) {
            uncompleted = false;
        } else {
            completed = "(" + ids + ")";
        }
    }
    const auto type = search->getType();
    // A friends search depends on who is asking, so it starts from the identity head; the other
    // types need only the versions head.
    FormBody body =
        m_.startBody(type == state::SearchType::Friends ? RequestHead::Identity : RequestHead::Versions);
    body.add("type", static_cast<int>(type))
        .add("str", search->getString())
        .add("diff", search->getDifficultyStr())
        .add("len", search->getLengthStr())
        .add("page", search->getPage())
        .add("total", search->getTotal())
        .add("uncompleted", uncompleted)
        .add("featured", search->getFeatured())
        .add("original", search->getOriginal())
        .add("twoPlayer", search->getTwoP())
        .add("coins", search->getCoins());
    // The two star filters exclude each other; if both are set, star wins and noStar is not sent.
    if (search->getStar()) {
        body.add("star", 1);
    } else if (search->getNoStar()) {
        body.add("noStar", 1);
    }
    if (search->getSongFilter()) {
        body.add("song", search->getSong());
        if (search->getCustomSong()) body.add("customSong", 1);
    }
    if (uncompleted) body.add("completedLevels", completed);
    if (type == state::SearchType::Followed) {
        std::string followed;
        if (engine::Dictionary* users = m_.store().getFollowedUsersDict())
            for (const auto* entry : users->entries())
                followed += (followed.empty() ? "" : ",") + entry->strKey();
        body.add("followed", followed);
    }
    body.add("secret", m_.secretFor(ZVHttpType::GetOnlineLevels));
    m_.send(ZVHttpType::GetOnlineLevels, body, key);
}

// getOnlineLevels does not look in the cache itself, so a caller that wants to spare a request
// asks here first with the search's key.
engine::Array* LevelSearch::getStoredOnlineLevels(const std::string& key) {
    return m_.cache().getStored(key, AnswerCache::kListLifetime);
}

void LevelSearch::onGetOnlineLevelsCompleted(const std::string& answer, const std::string& key) {
    m_.fetches().finish(key);
    LevelManagerDelegate* delegate = m_.slots().levels.get();
    const auto sections = answer::splitWhole(answer, "#");
    // The size check must pass before the sections are indexed, since the code below reads up to
    // sections[4].
    if (answer == kFailAnswer || sections.size() < kMinLevelSections) {
        if (delegate) delegate->loadLevelsFailed(key);
        return;
    }
    if (!sections[2].empty()) MusicDownloadManager::sharedState()->createSongsInfo(sections[2]);
    // Names are stored before the levels are created, because new level records look their creator
    // up in that store.
    storeUserNames(sections[1]);
    engine::Array* levels = createAndGetLevels(sections[0]);
    std::vector<checksums::PageEntry> entries;
    for (engine::Object* item : *levels) {
        auto* level = static_cast<state::ZVGameLevel*>(item);
        // The sum is taken over the parsed levels in answer order, so a record that
        // createAndGetLevels dropped is absent from it. A level with id 128, 5 stars and a
        // verified coins value of 1 adds "1851".
        entries.push_back({level->getLevelID(), level->getStars(), level->getCoinsVerified()});
    }
    const std::string& answerChecksum = sections[4];
    if (checksums::page(entries) != answerChecksum) {
        if (delegate) delegate->loadLevelsFailed(key);
        return;
    }
    if (delegate) delegate->setupPageInfo(sections[3], key);
    // Merged only once the checksum matches, and before loadLevelsFinished, so the delegate
    // receives levels whose completion percent is already filled in.
    saveFetchedLevels(levels);
    m_.cache().storeSearchResult(levels, sections[3], key);
    // The slot is read again because setupPageInfo ran delegate code, which may have replaced or
    // cleared the delegate.
    if ((delegate = m_.slots().levels.get())) delegate->loadLevelsFinished(levels, key);
}

engine::Array* LevelSearch::createAndGetLevels(const std::string& section) {
    engine::Array* levels = engine::Array::create();
    for (const std::string& record : answer::split(section, '|')) {
        state::ZVGameLevel* level = state::ZVGameLevel::create(answer::responseToDict(record, false), true);
        // Records that give no level, or an id below 1, are skipped without failing the page here.
        if (level && level->getLevelID() > 0) levels->addObject(level);
    }
    return levels;
}

// Brings server-side values into the player's saved copies. The percent of a saved copy is not
// touched, so progress survives the merge. A level without a saved copy is not saved here either;
// if the stats know it as completed, the fetched object itself is set to 100 percent so that it
// shows as done.
void LevelSearch::saveFetchedLevels(engine::Array* levels) {
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    for (engine::Object* item : *levels) {
        auto* fetched = static_cast<state::ZVGameLevel*>(item);
        state::ZVGameLevel* saved = m_.saved().getSavedLevel(fetched->getLevelID());
        if (!saved) {
            if (stats->hasCompletedOnlineLevel(fetched->getLevelID()))
                fetched->setNormalPercent(kFullPercent);
            continue;
        }
        saved->setLikes(fetched->getLikes());
        saved->setDislikes(fetched->getDislikes());
        saved->setDownloads(fetched->getDownloads());
        saved->setDemon(fetched->getDemon());
        saved->setStars(fetched->getStars());
        saved->setFeatured(fetched->getFeatured());
        saved->setRatings(fetched->getRatings());
        saved->setRatingsSum(fetched->getRatingsSum());
        saved->setAutoLevel(fetched->getAutoLevel());
        saved->setCoins(fetched->getCoins());
        saved->setCoinsVerified(fetched->getCoinsVerified());
        // Runs after the stars and coins have been copied, so the rewards are updated from the new
        // values.
        m_.saved().updateLevelRewards(saved);
    }
}

engine::Array* LevelSearch::getCompletedLevels() {
    engine::Array* completed = engine::Array::create();
    engine::Dictionary* saved = m_.store().getSavedLevelsDict();
    if (!saved) return completed;
    const auto entries = saved->entries();
    // Walks backwards to put the entry stored last first. Entries that are not levels fail the
    // cast and are skipped, and a percent of 99 does not pass; it takes 100.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        auto* level = dynamic_cast<state::ZVGameLevel*>((*it)->value.get());
        if (level && level->getNormalPercent() > kCompletedPercent) completed->addObject(level);
    }
    return completed;
}

void LevelSearch::storeUserNames(const std::string& section) {
    for (const std::string& record : answer::split(section, '|')) {
        const auto pieces = answer::split(record, ':');
        // A record is user id, name, account id: "17:Nova:42" stores the name Nova for user 17 and
        // pairs that user with account 42. Shorter records are skipped because pieces[2] would not
        // exist.
        if (pieces.size() < 3) continue;
        m_.names().storeUserName(answer::toInt(pieces[0]), answer::toInt(pieces[2]), pieces[1]);
    }
}

void LevelSearch::updateUsernames() {
    engine::Dictionary* saved = m_.store().getSavedLevelsDict();
    if (!saved) return;
    for (const auto* entry : saved->entries())
        if (auto* level = dynamic_cast<state::ZVGameLevel*>(entry->value.get()))
            m_.names().storeUserName(level->getUserID(), level->getAccountID(), level->getUserName());
}

void LevelSearch::getMapPacks(state::ZVSearchObject* search) {
    if (!search) return;
    const std::string key = search->getKey();
    // Shares the set of running fetches with the level searches, so the key has to be released in
    // onGetMapPacksCompleted.
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetMapPacks);
    body.add("page", search->getPage()).add("secret", m_.secretFor(ZVHttpType::GetMapPacks));
    m_.send(ZVHttpType::GetMapPacks, body, key);
}

void LevelSearch::onGetMapPacksCompleted(const std::string& answer, const std::string& key) {
    m_.fetches().finish(key);
    LevelManagerDelegate* delegate = m_.slots().levels.get();
    const auto sections = answer::splitWhole(answer, "#");
    if (answer == kFailAnswer || sections.size() < kMinPackSections) {
        if (delegate) delegate->loadLevelsFailed(key);
        return;
    }
    // Same course as for level pages, but with the page info in section 1 and the checksum in
    // section 2, taken over pack id, stars and coins.
    engine::Array* packs = createAndGetMapPacks(sections[0]);
    std::vector<checksums::PageEntry> entries;
    for (engine::Object* item : *packs) {
        auto* pack = static_cast<state::ZVMapPack*>(item);
        entries.push_back({pack->getPackID(), pack->getPackStars(), pack->getPackCoins()});
    }
    const std::string& answerChecksum = sections[2];
    if (checksums::page(entries) != answerChecksum) {
        if (delegate) delegate->loadLevelsFailed(key);
        return;
    }
    // Packs are kept only after the checksum matched, and before any delegate call, so
    // getSavedMapPack already finds them from within the callbacks.
    saveFetchedMapPacks(packs);
    if (delegate) delegate->setupPageInfo(sections[1], key);
    m_.cache().storeSearchResult(packs, sections[1], key);
    if ((delegate = m_.slots().levels.get())) delegate->loadLevelsFinished(packs, key);
}

engine::Array* LevelSearch::createAndGetMapPacks(const std::string& section) {
    engine::Array* packs = engine::Array::create();
    for (const std::string& record : answer::split(section, '|'))
        if (state::ZVMapPack* pack = state::ZVMapPack::create(answer::responseToDict(record, false)))
            if (pack->getPackID() > 0) packs->addObject(pack);
    return packs;
}

void LevelSearch::saveMapPack(state::ZVMapPack* pack) {
    mapPackDict_->setObject(pack, keys::getMapPackKey(pack->getPackID()));
}

void LevelSearch::saveFetchedMapPacks(engine::Array* packs) {
    for (engine::Object* item : *packs) saveMapPack(static_cast<state::ZVMapPack*>(item));
}

state::ZVMapPack* LevelSearch::getSavedMapPack(int packID) const {
    return mapPackDict_->get<state::ZVMapPack>(keys::getMapPackKey(packID));
}

std::string LevelSearch::getDifficultyStr(bool notRated, bool d1, bool d2, bool d3, bool d4, bool d5,
                                          bool demon, bool autoLevel) {
    // The special choices win in this order and hide the numbered flags: demon together with d3
    // gives "-2", while d1 and d3 alone give "1,3".
    if (notRated) return "-1";
    if (demon) return "-2";
    if (autoLevel) return "-3";
    return joinIndexes({d1, d2, d3, d4, d5}, 1);
}

std::string LevelSearch::getLengthStr(bool l0, bool l1, bool l2, bool l3, bool l4) {
    // Lengths count from 0, unlike difficulties: l0 and l4 give "0,4".
    return joinIndexes({l0, l1, l2, l3, l4}, 0);
}

}  // namespace online
