/*
 * Sets up and takes down what an online test runs in: a service on its own thread, one temporary
 * data folder per player and the shared managers loaded from it. SetUp points the transport at the
 * service, becomePlayer then loads an installation, and registerAndLogin works on whichever
 * installation is current. Requests finish in the background, and pump hands the answers over
 * while a test waits. FakeService follows the same pattern with a scripted handler, and guards its
 * record of requests with a mutex because its server thread writes it.
 */
#include "OnlineFixture.h"

#include <cstdlib>

#include "engine/base/FileUtils.h"
#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SpriteFrameCache.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "platform/codec/Compression.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "state/online/AccountStore.h"

namespace onlinetest {

namespace {
constexpr const char* kHeader =
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

// Test doubles that record what they hear.
struct LoginWaiter : engine::Node, online::ZVAccountLoginDelegate, online::ZVAccountRegisterDelegate {
    int registered = 0;  // 1 done, else the error
    // Zero means that no answer has come yet, for registered too; registerAndLogin pumps until one
    // of them changes.
    int accountID = 0, userID = 0, loginError = 0;
    void registerAccountFinished() override { registered = 1; }
    void registerAccountFailed(int error) override { registered = error; }
    void loginAccountFinished(int account, int user) override {
        accountID = account;
        userID = user;
    }
    void loginAccountFailed(int error) override { loginError = error; }
};
}  // namespace

// Equal objects must give equal text, because a downloaded level is compared with a fresh call.
std::string levelData(const std::string& objects) {
    return platform::compressString(std::string(kHeader) + ";" + objects, false, 0);
}

void OnlineFixture::SetUp() {
    platform::FileOperation::setResourcePath(ZV_ACHIEVEMENTS_DIR);
    // The alerts some answers open draw with the built fonts and pictures.
    searchPaths_ = engine::FileUtils::get()->getSearchPaths();
    const char* resources = std::getenv("ZV_RESOURCES");
    // ZV_RESOURCES is used when it is set and not empty, otherwise resources/ below the working
    // directory. The former paths were stored above so that TearDown can put them back.
    engine::FileUtils::get()->setSearchPaths(
        {resources && *resources ? std::string(resources) + "/" : std::string("resources/")});
    engine::SpriteFrameCache::get()->addSpriteFramesWithFile("ZV_GameSheet03.plist");
    // A fixed seed makes the toolbox's random values repeat from run to run.
    platform::seedRandom(7);
    state::GameServices::get() = {};
    service_ = std::make_unique<zvserver::Service>(zvserver::ServiceOptions{serviceDir_.path().string(), ""});
    std::string error;
    ASSERT_TRUE(service_->open(error)) << error;
    ASSERT_GT(service_->bind("127.0.0.1", 0), 0);
    thread_ = std::thread([this] { service_->run(); });
    httplib::Client probe(service_->url());
    // Retries with 2 ms pauses until the service thread answers. A response with an error status
    // counts as well, since httplib's result is false just when no response came.
    for (int i = 0; i < 500 && !probe.Get("/accounts/"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    online::OnlineTransport::setServiceUrl(service_->url());
    online::OnlineTransport::setMusicUrl(service_->url());
    // Undoes the timeout that an earlier test may have set.
    online::OnlineTransport::setDefaultTimeout(0);
}

void OnlineFixture::TearDown() {
    // Answers still in flight must not reach managers of the next test.
    pump([] { return engine::Director::get()->getHttpClient().completedWaiting() == 0; },
         std::chrono::milliseconds(200));
    // Must come before the managers are dropped and the file path is cleared, while the save still
    // goes to this player's folder. An empty name means that no player was started.
    if (!current_.empty()) state::GameManager::sharedState()->save();
    engine::Director::get()->reset();
    dropManagers();
    // gtest calls TearDown even when an assertion ended SetUp early, so the service or the thread
    // may not exist. The stop comes before the join, because the thread stays inside run() until
    // then.
    if (service_) service_->stop();
    if (thread_.joinable()) thread_.join();
    platform::FileOperation::setFilePath("");
    platform::FileOperation::setResourcePath("");
    engine::FileUtils::get()->setSearchPaths(searchPaths_);
    platform::ContentManager::sharedManager()->clearCache();
}

// Resets the online managers before the state managers and drains the pool last, so that objects
// released along the way go too. Pointers obtained from a sharedState() before this call are stale
// afterwards.
void OnlineFixture::dropManagers() {
    online::MusicDownloadManager::resetSharedState();
    online::GameLevelManager::resetSharedState();
    online::ZVAccountManager::resetSharedState();
    state::GameManager::resetSharedState();
    state::LocalLevelManager::resetSharedState();
    engine::ReleasePool::get().drain();
}

// The order matters: the old player is saved while the file path still names the old folder, then
// the managers are dropped, the path is moved, and the new managers load from it. Naming the
// current player again is not skipped; it acts as a restart with a save and a reload.
void OnlineFixture::becomePlayer(const std::string& name) {
    if (!current_.empty()) {
        state::GameManager::sharedState()->save();
        state::LocalLevelManager::sharedState()->save();
        dropManagers();
    }
    auto& folder = players_[name];
    // A new name finds an empty pointer in the map and gets a folder. A returning player gets the
    // earlier one, with its save.
    if (!folder) folder = std::make_unique<testsupport::TempDir>();
    current_ = name;
    platform::FileOperation::setFilePath(folder->path().string() + "/");
    // Without this, files cached for the previous player could be served for the new folder.
    platform::ContentManager::sharedManager()->clearCache();
    state::GameManager* game = state::GameManager::sharedState();
    state::LocalLevelManager::sharedState();
    // A first start gets an id such as "device-alice"; later starts keep the one from the save.
    if (game->getPlayerUDID().empty()) game->setPlayerUDID("device-" + name);
    online::GameLevelManager::sharedState();
    online::MusicDownloadManager::sharedState();
}

bool OnlineFixture::pump(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    engine::HttpClient& client = engine::Director::get()->getHttpClient();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // Reached after done() has been tried, so a condition met by the last dispatch still
        // counts as success, and one that holds from the start returns without touching the
        // client.
        if (std::chrono::steady_clock::now() > end) return false;
        if (!client.dispatchCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void OnlineFixture::registerAndLogin(const std::string& name, const std::string& password) {
    online::ZVAccountManager* account = online::ZVAccountManager::sharedState();
    engine::Ref<LoginWaiter> waiter(engine::createPlain<LoginWaiter>());
    account->registerDelegate.set(waiter.get());
    account->loginDelegate.set(waiter.get());
    ASSERT_TRUE(account->registerAccount(name, password, name + "@example.test"));
    ASSERT_TRUE(pump([&] { return waiter->registered != 0; }));
    ASSERT_EQ(waiter->registered, 1);
    ASSERT_TRUE(account->loginAccount(name, password));
    // Waits for success or error, so a refused login fails at the next line with its code and not
    // after the full limit.
    ASSERT_TRUE(pump([&] { return waiter->accountID != 0 || waiter->loginError != 0; }));
    ASSERT_GT(waiter->accountID, 0) << waiter->loginError;
    account->linkToAccount(name, password, waiter->accountID, waiter->userID);
}

FakeService::FakeService(Answer answer) {
    // One request per connection: a kept-alive one would hold up the stop.
    server_.set_keep_alive_max_count(1);
    auto handler = [this, answer](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock covers the two lists and is released before answer runs, so a handler that
            // sleeps does not block bodies().
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.body);
            paths_.push_back(req.path);
        }
        answer(req, res);
    };
    server_.Post(R"(/.*)", handler);
    server_.Get(R"(/.*)", handler);
    const int port = server_.bind_to_any_port("127.0.0.1");
    url_ = "http://127.0.0.1:" + std::to_string(port);
    // The port is bound before the thread starts, so url_ is already complete. The constructor
    // returns once the server is running.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeService::~FakeService() {
    // Ends listen_after_bind, without which the join would wait forever. Destroying a thread that
    // is still joinable would terminate the program.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

// Returns a copy taken under the lock, so the caller can read it while further requests arrive.
std::vector<std::string> FakeService::bodies() const {
    std::lock_guard lock(mutex_);
    return bodies_;
}

std::vector<std::string> FakeService::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

}  // namespace onlinetest
