#pragma once
// What the play layer asks of the pieces drawn over and around it that are
// built elsewhere: the HUD's menu, the pause, retry and end overlays. Every
// hook has a default that keeps a level playable without them: with no
// retry overlay a death restarts by itself.

#include <memory>

namespace gameplay {

class PlayLayer;

class PlayOverlays {
  public:
    virtual ~PlayOverlays() = default;
    virtual void setHudMenuEnabled(bool enabled) {}
    // True when an overlay took over; false lets the level restart by itself.
    virtual bool showRetryLayer(PlayLayer& layer) { return false; }
    virtual void showEndLayer(PlayLayer& layer) {}
    virtual void showPauseLayer(PlayLayer& layer, bool editorLevel) {}

    static PlayOverlays& get();
    // Null restores the defaults.
    static void install(std::unique_ptr<PlayOverlays> overlays);
};

}  // namespace gameplay
