#pragma once
// Small interfaces of live screens the game manager calls back. The screens
// are held as weak engine nodes and asked for these by a cast, so the game
// state does not include screen headers.

namespace state {

// The main menu: refreshes its profile button when an account is linked or unlinked.
class MainMenuHost {
  public:
    virtual ~MainMenuHost() = default;
    virtual void updateUserProfileButton() = 0;
};

// Told when the application comes back to the foreground after the rating page.
class GameRateDelegate {
  public:
    virtual ~GameRateDelegate() = default;
    virtual void updateRate() = 0;
};

// The play layer's gameplay recording: once the platform reports that a
// recording stopped, a layer that wants a fresh one starts it shortly after.
class GameplayRecorder {
  public:
    virtual ~GameplayRecorder() = default;
    virtual bool getShouldRestartAfterStopped() const = 0;
    virtual void startRecordingDelayed() = 0;
};

}  // namespace state
