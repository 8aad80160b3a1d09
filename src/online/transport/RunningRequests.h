#pragma once
// The requests in flight, by key: fetches (searches, downloads, pages) and
// one-shot actions (uploads, deletions, social actions) apart. A key leaves
// when its answer arrives, whatever the answer, so the same request is never
// in flight twice and can be repeated once it has ended.

#include <string>
#include <unordered_set>

namespace online {

class RunningRequests {
  public:
    bool isRunning(const std::string& key) const { return keys_.count(key) != 0; }
    // False (and nothing changes) when the key is already running.
    bool start(const std::string& key) { return keys_.insert(key).second; }
    void finish(const std::string& key) { keys_.erase(key); }
    void clear() { keys_.clear(); }

  private:
    std::unordered_set<std::string> keys_;
};

}  // namespace online
