#pragma once
// Told when a file the platform downloads for the game has arrived or failed;
// the song download manager implements it.

#include <string>

namespace platform {

class PlatformDownloadDelegate {
  public:
    virtual ~PlatformDownloadDelegate() = default;
    virtual void downloadFinished(const std::string& name) {}
    virtual void downloadFailed(const std::string& name) {}
};

}  // namespace platform
