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
    // The key of a list's page, pages counted from 0.
    using PageKey = std::function<std::string(int page)>;
    // Takes the first record that `matches` off a list's fresh pages (read from
    // page 0 up to the first one not held), hands the shortened page and its key
    // to `changed`, then drops the page if that left it empty.
    template <class Record>
    void removeFromPages(const PageKey& pageKey, const std::function<bool(Record*)>& matches,
                         const std::function<void(engine::Array*, const std::string&)>& changed);
    // Drops a list's fresh pages, from page 0 up to the first one not held.
    void removeFreshPages(const PageKey& pageKey);
    std::string getPageInfo(const std::string& key) const;
    static std::string createPageInfo(int total, int offset, int count);

  private:
    Clock clock_;
    std::unordered_map<std::string, double> timerDict_;
    std::unordered_map<std::string, engine::Ref<engine::Array>> storedResultsDict_;
    std::unordered_map<std::string, std::string> pageInfoDict_;
};

template <class Record>
void AnswerCache::removeFromPages(const PageKey& pageKey, const std::function<bool(Record*)>& matches,
                                  const std::function<void(engine::Array*, const std::string&)>& changed) {
    for (int page = 0;; ++page) {
        const std::string key = pageKey(page);
        engine::Array* records = getStored(key, kListLifetime);
        if (!records) return;
        for (std::size_t i = 0; i < records->count(); ++i) {
            if (!matches(records->at<Record>(i))) continue;
            engine::Ref<engine::Array> keep(records);
            records->removeObjectAtIndex(i);
            changed(records, key);
            if (records->empty()) removeStored(key);
            return;
        }
    }
}

}  // namespace online
