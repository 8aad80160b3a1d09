// The service's answers: any text coming back for any request kind. The
// first byte picks the kind (the level and social kinds by their request
// number, then the account answers and the song information); up to the
// first line break is the request's tag, the rest is the answer.

#include <string>

#include "FuzzSupport.h"
#include "engine/core/Director.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/songs/MusicDownloadManager.h"
#include "state/manager/GameManager.h"

namespace {

using Answer = void (*)(const std::string& answer, const std::string& tag);

const Answer kAccountAnswers[] = {
    [](const std::string& a, const std::string&) {
        online::ZVAccountManager::sharedState()->onRegisterAccountCompleted(a);
    },
    [](const std::string& a, const std::string&) {
        online::ZVAccountManager::sharedState()->onLoginAccountCompleted(a);
    },
    [](const std::string& a, const std::string&) {
        online::ZVAccountManager::sharedState()->onBackupAccountCompleted(a);
    },
    [](const std::string& a, const std::string&) {
        online::ZVAccountManager::sharedState()->onSyncAccountCompleted(a);
    },
    [](const std::string& a, const std::string&) {
        online::ZVAccountManager::sharedState()->onUpdateAccountSettingsCompleted(a);
    },
    [](const std::string& a, const std::string& tag) {
        online::MusicDownloadManager::sharedState()->onGetSongInfoCompleted(a, tag);
    },
};

constexpr int kLevelKinds = static_cast<int>(online::ZVHttpType::SuggestLevelStars);
constexpr int kKinds = kLevelKinds + static_cast<int>(std::size(kAccountAnswers));

void dropManagers() {
    online::GameLevelManager::resetSharedState();
    online::ZVAccountManager::resetSharedState();
    online::MusicDownloadManager::resetSharedState();
    state::GameManager::resetSharedState();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::dataFolder();
    // A request that an answer starts fails at once, as with no network.
    engine::Director::get()->shutdownHttpClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int kind = data[0] % kKinds;
    const std::string_view rest = fuzz::text(data + 1, size - 1);
    const std::size_t lineEnd = rest.find('\n');
    const std::string tag(rest.substr(0, lineEnd));
    const std::string answer(lineEnd == std::string_view::npos ? std::string_view()
                                                               : rest.substr(lineEnd + 1));
    if (kind < kLevelKinds)
        online::GameLevelManager::sharedState()->handleIt(true, answer, tag,
                                                          static_cast<online::ZVHttpType>(kind + 1));
    else
        kAccountAnswers[kind - kLevelKinds](answer, tag);
    // What the answer left in the game's state must still save.
    state::GameManager::sharedState()->getSaveString();
    dropManagers();
    fuzz::endFrame();
    return 0;
}
