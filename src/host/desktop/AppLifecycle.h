#pragma once
// The application's background and foreground hooks as the host calls them:
// each once per change, and quitting always passes through the background
// hook first so the game saves.

#include "engine/core/Application.h"

namespace host {

class AppLifecycle {
  public:
    explicit AppLifecycle(engine::Application& app) : app_(app) {}

    bool inBackground() const { return background_; }
    // False when already there (nothing is called).
    bool enterBackground();
    bool enterForeground();
    // Background (unless already there), then the HTTP client stops without
    // waiting for a transfer.
    void quit();
    bool hasQuit() const { return quit_; }

  private:
    engine::Application& app_;
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace host
