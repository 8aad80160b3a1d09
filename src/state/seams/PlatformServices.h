#pragma once
// The services of the device that the game state calls: its id, the game
// service's achievements, links, video settings and advertisements. The
// activity bridge implements it.

#include <string>

#include "engine/base/Types.h"

namespace state {

struct VideoSettings {
    bool verticalSync = false;
    bool finishEachFrame = false;
    bool forceTimer = false;
    bool smoothFix = false;
};

class PlatformServices {
  public:
    virtual ~PlatformServices() = default;
    virtual std::string uniqueUserID() = 0;
    virtual void reportAchievement(const std::string& platformID, int percent) = 0;
    virtual bool isSignedIn() = 0;
    virtual void logEvent(const std::string& name) = 0;
    // Whether a network is available; when not, the player is told so.
    virtual bool hasInternet() = 0;
    virtual void openURL(const std::string& url) = 0;
    // Opens the game's page in the store; false when there is none to open.
    virtual bool openAppPage() = 0;
    virtual void applyVideoSettings(const VideoSettings& settings) = 0;
    virtual void toggleFullScreen(bool fullScreen) = 0;
    virtual void cacheInterstitial() = 0;
    virtual engine::Size displaySize() = 0;
};

}  // namespace state
