#pragma once
// Gameplay recording, as the game calls it; every operation goes to the
// current activity.

#include <string>

namespace platform {

class EveryplayToolbox {
  public:
    static void firstSetup();
    static bool isLowEndDevice();
    static bool isEveryplaySupported();
    static bool isRecordingSupported();
    static bool isPaused();
    static bool isRecording();
    static void startRecording();
    static void stopRecording();
    static void pauseRecording();
    static void resumeRecording();
    static void playLastRecording();
    // The recording is tagged with the level's id and name.
    static void setMetadataFromLevel(int levelID, const std::string& levelName);
    static void showEveryplay();
};

}  // namespace platform
