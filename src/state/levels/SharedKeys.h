#pragma once
// Keys the game shares with the online service or with its shipped data.
// They are settings, not constants: the level-password key is the one the
// service's build settings give; the application may set others.

#include <string>

#include "platform/OnlineSettings.h"

namespace state {

class SharedKeys {
  public:
    // The 5-digit key of level passwords in server answers.
    static const std::string& levelPasswordKey() { return levelPassword(); }
    static void setLevelPasswordKey(std::string key) { levelPassword() = std::move(key); }
    // The 5-digit key of the online star table among the load strings.
    static const std::string& starTableKey() { return starTable(); }
    static void setStarTableKey(std::string key) { starTable() = std::move(key); }

  private:
    static std::string& levelPassword() {
        static std::string key{platform::online::kLevelPasswordKey};
        return key;
    }
    static std::string& starTable() {
        static std::string key = "41274";
        return key;
    }
};

}  // namespace state
