/*
 * Routes the game's platform requests to the current activity, using tellActivity for commands and
 * askActivity for queries, whose first argument is false or an empty string. A few operations do
 * work of their own before or instead of that: achievements are filtered by percentage, empty
 * addresses are dropped, and saved pictures and resource lookups go to the engine and the file
 * helpers.
 */
#include "platform/activity/PlatformToolbox.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "platform/activity/Activity.h"
#include "platform/audio/ResourceLookup.h"
#include "platform/files/FileOperation.h"

namespace platform {

std::string PlatformToolbox::getUniqueUserID() {
    return askActivity(std::string(), [](Activity& a) { return a.getUserID(); });
}

bool PlatformToolbox::isNetworkAvailable() {
    return askActivity(false, [](Activity& a) { return a.isNetworkAvailable(); });
}

void PlatformToolbox::onNativePause() {
    tellActivity([](Activity& a) { a.onNativePause(); });
}

void PlatformToolbox::onNativeResume() {
    tellActivity([](Activity& a) { a.onNativeResume(); });
}

void PlatformToolbox::onToggleKeyboard() {
    tellActivity([](Activity& a) { a.onToggleKeyboard(); });
}

void PlatformToolbox::setKeyboardState(bool shown) {
    tellActivity([&](Activity& a) { a.setKeyboardState(shown); });
}

bool PlatformToolbox::shouldResumeSound() {
    return askActivity(false, [](Activity& a) { return a.shouldResumeSound(); });
}

void PlatformToolbox::reportLoadingFinished() {
    tellActivity([](Activity& a) { a.loadingFinished(); });
}

bool PlatformToolbox::isSignedInGooglePlay() {
    return askActivity(false, [](Activity& a) { return a.gameServicesIsSignedIn(); });
}

void PlatformToolbox::signInGooglePlay() {
    tellActivity([](Activity& a) { a.gameServicesSignIn(); });
}

void PlatformToolbox::signOutGooglePlay() {
    tellActivity([](Activity& a) { a.gameServicesSignOut(); });
}

void PlatformToolbox::reportAchievementWithID(const std::string& id, int percent) {
    // With the limit at 100, a report of 99 ends here and one of 100 unlocks. Repeated reports are
    // not filtered, so each one at or above the limit reaches the activity.
    if (percent < kAchievementDonePercent) return;
    tellActivity([&](Activity& a) { a.unlockAchievement(id); });
}

void PlatformToolbox::showAchievements() {
    tellActivity([](Activity& a) { a.showAchievements(); });
}

void PlatformToolbox::sendMail(const std::string& subject, const std::string& body,
                               const std::string& recipient) {
    tellActivity([&](Activity& a) { a.sendMail(subject, body, recipient); });
}

void PlatformToolbox::tryShowRateDialog(const std::string& text) {
    tellActivity([&](Activity& a) { a.tryShowRateDialog(text); });
}

void PlatformToolbox::openAppPage() {
    tellActivity([](Activity& a) { a.openAppPage(); });
}

bool PlatformToolbox::hasAppPage() {
    return askActivity(false, [](Activity& a) { return a.hasAppPage(); });
}

void PlatformToolbox::openURL(const std::string& url) {
    // An empty address never reaches the activity.
    if (url.empty()) return;
    tellActivity([&](Activity& a) { a.openURL(url); });
}

void PlatformToolbox::toggleSmoothFix(bool on) {
    engine::Director::get()->setSmoothFix(on);
}

engine::Sprite* PlatformToolbox::spriteFromSavedFile(const std::string& name) {
    engine::TextureCache* textures = engine::TextureCache::get();
    engine::Texture2D* texture = nullptr;
    // Resolved first, so that a picture found only in the data folder is not
    // recorded among the missing resources.
    if (engine::ResolvedFile file = engine::FileUtils::get()->resolve(name))
        texture = textures->addImageFullPath(file.path, file.scale);
    // Tried when the name did not resolve and also when the resolved file gave no texture. The
    // name is appended to the folder path as it stands, with no separator added, and the picture
    // loads at scale 1 instead of a resolved scale.
    if (!texture && FileOperation::fileExists(FileOperation::getFilePath() + name))
        texture = textures->addImageFullPath(FileOperation::getFilePath() + name, 1);
    // Callers must check for null, since a picture that fails to load yields no sprite.
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

bool PlatformToolbox::doesFileExist(const std::string& path) {
    // An empty path from the lookup means not found. Unlike spriteFromSavedFile, this adds no
    // check of the data folder.
    return !resourceFilePath(path).empty();
}

}  // namespace platform
