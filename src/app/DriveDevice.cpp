/*
 * Stands in for the device under the game, so that drive commands can read what the game asks of
 * it. Callbacks given to the desktop activity and to the audio engine append to one shared state,
 * and `opened` and `audio` empty their list as they report it. The network switch runs the other
 * way: `offline` writes a flag that the activity's callback reads. The clock is separate from that
 * state and derives its time from the director's frame count.
 */
#include "app/DriveDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AppWiring.h"
#include "engine/core/Director.h"
#include "host/drive/Json.h"
#include "platform/activity/DesktopActivity.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/toolbox/Clock.h"

namespace app {

namespace {

constexpr double kFramesPerSecond = 60;

struct DriveDeviceState {
    std::vector<std::string> opened;   // since the last `opened`
    std::vector<std::string> effects;  // started since the last `audio`
    bool offline = false;
};

// Built on first use, so the callbacks capture nothing and reach the same state whichever of them
// runs first.
DriveDeviceState& device() {
    static DriveDeviceState state;
    return state;
}

}  // namespace

void installDriveActivity() {
    // Starts from the window's options, so the two members set below are what differs under the
    // driver.
    platform::DesktopActivity::Options options = desktopActivityOptions();
    // The launcher gets the opener and the address (a mail is a mailto: address).
    options.launch = [](const std::vector<std::string>& argv) {
        // A lone word would be an opener without an address; it is answered as a failed launch and
        // not recorded.
        if (argv.size() < 2) return false;
        device().opened.push_back(argv.back());
        return true;
    };
    // The flag is read at query time, so a later `offline` takes effect without installing the
    // activity again.
    options.networkAvailable = [] { return !device().offline; };
    platform::Activity::setCurrent(std::make_unique<platform::DesktopActivity>(std::move(options)));
}

void fixDriveClock() {
    // The game's clock starts at the wall clock, so stored times stay meaningful, and then
    // advances exactly one frame's length with each frame the driver runs.
    const double start = platform::currentTimeSeconds();
    // Frames already run are subtracted so the clock does not jump at the switch: installed at
    // frame 120, it reads start + 1 s at frame 180.
    const std::uint64_t firstFrame = engine::Director::get()->getTotalFrames();
    platform::setClockSource([start, firstFrame] {
        const std::uint64_t frames = engine::Director::get()->getTotalFrames() - firstFrame;
        return start + static_cast<double>(frames) / kFramesPerSecond;
    });
}

void addDeviceCommands(host::DriveSession& session) {
    platform::FMODAudioEngine::sharedEngine()->setEffectListener(
        [](const std::string& path) { device().effects.push_back(path); });
    session.addCommand(
        "audio",
        "audio: the song loaded, its place in seconds, whether it plays or is paused, and the effects "
        "started since the last call",
        [](host::DriveSession&, std::string_view) {
            platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
            std::vector<std::string> effects;
            // The swap hands over the list and leaves an empty one behind, so an effect is
            // reported once.
            effects.swap(device().effects);
            // Combined with the channel's pause state below, so `playing` and `paused` are never
            // both true; with no song playing both are false.
            const bool playing = audio->isBackgroundMusicPlaying();
            return host::DriveReply::success(
                "{\"music\":" + host::jsonQuote(audio->getLoadedMusicFile()) +
                ",\"position\":" + host::jsonNumber(audio->getBackgroundMusicTime()) +
                ",\"playing\":" + (playing && !audio->getMusicChannel().isPaused() ? "true" : "false") +
                ",\"paused\":" + (playing && audio->getMusicChannel().isPaused() ? "true" : "false") +
                ",\"effects\":" + host::jsonStringArray(effects) + "}");
        });
    session.addCommand("opened",
                       "opened: the addresses and mails the game handed to the platform since the last call",
                       [](host::DriveSession&, std::string_view) {
                           std::vector<std::string> opened;
                           opened.swap(device().opened);
                           return host::DriveReply::success(host::jsonStringArray(opened));
                       });
    session.addCommand("offline", "offline on|off: the device reports no network, or a network again",
                       [](host::DriveSession&, std::string_view rest) {
                           // The argument must match in full; an empty or other word gets the
                           // usage line and leaves the switch as it was.
                           if (rest != "on" && rest != "off")
                               return host::DriveReply::failure("usage: offline on|off");
                           device().offline = rest == "on";
                           return host::DriveReply::success();
                       });
}

}  // namespace app
