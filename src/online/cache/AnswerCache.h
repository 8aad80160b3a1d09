#pragma once
// Parsed answers kept in memory under their request keys, the time each key
// was last fetched, and the same stamps used as refresh cool-downs. Nothing
// here is saved.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Containers.h"

namespace online {

class AnswerCache {
  public:
    // Search pages, boards and social pages stay fresh for an hour; the level
    // page's comments for ten minutes.
    static constexpr double kListLifetime = 3600;
    static constexpr double kCommentLifetime = 600;

    using Clock = std::function<double()>;
    AnswerCache();
    // Tests move time by hand.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    double now() const { return clock_(); }

    void makeTimeStamp(const std::string& key);
    bool isTimeValid(const std::string& key, double window) const;
    int getTimeLeft(const std::string& key, double window) const;
    void resetTimerForKey(const std::string& key);
    void resetAllTimers();

    // Stamps the key and keeps the records and page info under it; the
    // comment, message and request pages store the same way.
    void storeSearchResult(engine::Array* records, const std::string& pageInfo, const std::string& key);
    void storeCommentsResult(engine::Array* records, const std::string& pageInfo, const std::string& key) {
        storeSearchResult(records, pageInfo, key);
    }
    // The records, only while fresh within the window (stale ones stay held).
    engine::Array* getStored(const std::string& key, double window) const;
    // The records without any time check (friends and blocked lists).
    engine::Array* getStoredAnyAge(const std::string& key) const;
    void storeWithoutStamp(engine::Array* records, const std::string& key);
    void removeStored(const std::string& key);
    // Drops every answer whose key starts with `prefix`, whatever its age or page.
    void removeStoredWithPrefix(std::string_view prefix);
    std::string getPageInfo(const std::string& key) const;
    static std::string createPageInfo(int total, int offset, int count);

  private:
    Clock clock_;
    std::unordered_map<std::string, double> timerDict_;
    std::unordered_map<std::string, engine::Ref<engine::Array>> storedResultsDict_;
    std::unordered_map<std::string, std::string> pageInfoDict_;
};

}  // namespace online
