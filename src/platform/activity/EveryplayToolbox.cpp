/*
 * Hands the game's recording calls to the current activity: commands go through tellActivity,
 * queries through askActivity with false beside the question. Nothing is kept here, so a query
 * asks again on each call and its answer can change between calls. With the desktop activity the
 * queries come back false and the commands have no effect.
 */
#include "platform/activity/EveryplayToolbox.h"

#include "platform/activity/Activity.h"

namespace platform {

void EveryplayToolbox::firstSetup() {
    tellActivity([](Activity& a) { a.setupEveryplay(); });
}

bool EveryplayToolbox::isLowEndDevice() {
    return askActivity(false, [](Activity& a) { return a.isLowEndDevice(); });
}

bool EveryplayToolbox::isEveryplaySupported() {
    return askActivity(false, [](Activity& a) { return a.isEveryplaySupported(); });
}

bool EveryplayToolbox::isRecordingSupported() {
    return askActivity(false, [](Activity& a) { return a.isRecordingSupported(); });
}

bool EveryplayToolbox::isPaused() {
    return askActivity(false, [](Activity& a) { return a.isRecordingPaused(); });
}

bool EveryplayToolbox::isRecording() {
    return askActivity(false, [](Activity& a) { return a.isRecording(); });
}

void EveryplayToolbox::startRecording() {
    tellActivity([](Activity& a) { a.startRecording(); });
}

void EveryplayToolbox::stopRecording() {
    tellActivity([](Activity& a) { a.stopRecording(); });
}

void EveryplayToolbox::pauseRecording() {
    tellActivity([](Activity& a) { a.pauseRecording(); });
}

void EveryplayToolbox::resumeRecording() {
    tellActivity([](Activity& a) { a.resumeRecording(); });
}

void EveryplayToolbox::playLastRecording() {
    tellActivity([](Activity& a) { a.playLastRecording(); });
}

void EveryplayToolbox::setMetadataFromLevel(int levelID, const std::string& levelName) {
    // The id is turned into decimal text, so level 128 arrives as "128". Both parameters are
    // captured by reference, so the lambda must run before this call returns.
    tellActivity([&](Activity& a) { a.setEveryplayMetadata(std::to_string(levelID), levelName); });
}

void EveryplayToolbox::showEveryplay() {
    tellActivity([](Activity& a) { a.showEveryplay(); });
}

}  // namespace platform
