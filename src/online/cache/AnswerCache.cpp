#include "online/cache/AnswerCache.h"

#include <fmt/format.h>

#include "platform/toolbox/Clock.h"

namespace online {

AnswerCache::AnswerCache() : clock_(platform::currentTimeSeconds) {}

void AnswerCache::makeTimeStamp(const std::string& key) {
    stamps_[key] = now();
}

bool AnswerCache::isTimeValid(const std::string& key, double window) const {
    const auto found = stamps_.find(key);
    return found != stamps_.end() && now() - found->second <= window;
}

int AnswerCache::getTimeLeft(const std::string& key, double window) const {
    const auto found = stamps_.find(key);
    if (found == stamps_.end()) return 0;
    const double elapsed = now() - found->second;
    if (elapsed > window) return 0;
    const double left = window - elapsed;
    // A clock set back would promise more than the whole window.
    return left > window ? 0 : static_cast<int>(left);
}

void AnswerCache::resetTimerForKey(const std::string& key) {
    stamps_.erase(key);
}

void AnswerCache::resetAllTimers() {
    stamps_.clear();
}

void AnswerCache::storeResult(engine::Array* records, const std::string& pageInfo, const std::string& key) {
    makeTimeStamp(key);
    results_[key] = records;
    pageInfo_[key] = pageInfo;
}

engine::Array* AnswerCache::getStored(const std::string& key, double window) const {
    return isTimeValid(key, window) ? getStoredAnyAge(key) : nullptr;
}

engine::Array* AnswerCache::getStoredAnyAge(const std::string& key) const {
    const auto found = results_.find(key);
    return found == results_.end() ? nullptr : found->second.get();
}

void AnswerCache::storeWithoutStamp(engine::Array* records, const std::string& key) {
    results_[key] = records;
}

void AnswerCache::removeStored(const std::string& key) {
    results_.erase(key);
    pageInfo_.erase(key);
    stamps_.erase(key);
}

void AnswerCache::removeStoredWithPrefix(std::string_view prefix) {
    const auto matches = [prefix](const auto& entry) { return entry.first.starts_with(prefix); };
    std::erase_if(results_, matches);
    std::erase_if(pageInfo_, matches);
    std::erase_if(stamps_, matches);
}

std::string AnswerCache::getPageInfo(const std::string& key) const {
    const auto found = pageInfo_.find(key);
    return found == pageInfo_.end() ? std::string() : found->second;
}

std::string AnswerCache::createPageInfo(int total, int offset, int count) {
    return fmt::format("{}:{}:{}", total, offset, count);
}

}  // namespace online
