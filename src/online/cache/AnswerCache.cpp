/*
 * Keeps parsed answers, their page info and their fetch times in three maps that share one request
 * key. Freshness rests on the time stamp alone: records without one count as stale for getStored
 * but stay readable through getStoredAnyAge. Time comes from clock_ in seconds, so stamps and
 * windows share that unit.
 */
#include "online/cache/AnswerCache.h"

#include <fmt/format.h>

#include "platform/toolbox/Clock.h"

namespace online {

AnswerCache::AnswerCache() : clock_(platform::currentTimeSeconds) {}

void AnswerCache::makeTimeStamp(const std::string& key) {
    timerDict_[key] = now();
}

// The edge is inclusive: a stamp made at 100 with a window of 30 is still valid at 130. A key that
// was never stamped is not valid, whatever the window.
bool AnswerCache::isTimeValid(const std::string& key, double window) const {
    const auto found = timerDict_.find(key);
    return found != timerDict_.end() && now() - found->second <= window;
}

// Whole seconds, rounded down: with a window of 30 and 12.4 seconds gone, 17.6 are left and 17 is
// returned. In the last second this gives 0 although isTimeValid still holds.
int AnswerCache::getTimeLeft(const std::string& key, double window) const {
    const auto found = timerDict_.find(key);
    if (found == timerDict_.end()) return 0;
    const double elapsed = now() - found->second;
    if (elapsed > window) return 0;
    const double left = window - elapsed;
    // A clock set back would promise more than the whole window.
    return left > window ? 0 : static_cast<int>(left);
}

void AnswerCache::resetTimerForKey(const std::string& key) {
    timerDict_.erase(key);
}

void AnswerCache::resetAllTimers() {
    timerDict_.clear();
}

void AnswerCache::storeSearchResult(engine::Array* records, const std::string& pageInfo,
                                    const std::string& key) {
    makeTimeStamp(key);
    storedResultsDict_[key] = records;
    pageInfoDict_[key] = pageInfo;
}

engine::Array* AnswerCache::getStored(const std::string& key, double window) const {
    return isTimeValid(key, window) ? getStoredAnyAge(key) : nullptr;
}

engine::Array* AnswerCache::getStoredAnyAge(const std::string& key) const {
    const auto found = storedResultsDict_.find(key);
    return found == storedResultsDict_.end() ? nullptr : found->second.get();
}

// An earlier stamp or page info under the key is left as it was. A key stored only this way must
// be read with getStoredAnyAge.
void AnswerCache::storeWithoutStamp(engine::Array* records, const std::string& key) {
    storedResultsDict_[key] = records;
}

void AnswerCache::removeStored(const std::string& key) {
    storedResultsDict_.erase(key);
    pageInfoDict_.erase(key);
    timerDict_.erase(key);
}

void AnswerCache::removeStoredWithPrefix(std::string_view prefix) {
    const auto matches = [prefix](const auto& entry) { return entry.first.starts_with(prefix); };
    std::erase_if(storedResultsDict_, matches);
    std::erase_if(pageInfoDict_, matches);
    std::erase_if(timerDict_, matches);
}

// The walk ends at the first page that is missing or stale, so pages held behind such a gap stay.
// removeStoredWithPrefix reaches those too.
void AnswerCache::removeFreshPages(const PageKey& pageKey) {
    for (int page = 0;; ++page) {
        const std::string key = pageKey(page);
        if (!getStored(key, kListLifetime)) return;
        removeStored(key);
    }
}

std::string AnswerCache::getPageInfo(const std::string& key) const {
    const auto found = pageInfoDict_.find(key);
    return found == pageInfoDict_.end() ? std::string() : found->second;
}

std::string AnswerCache::createPageInfo(int total, int offset, int count) {
    return fmt::format("{}:{}:{}", total, offset, count);
}

}  // namespace online
