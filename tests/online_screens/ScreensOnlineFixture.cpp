/*
 * Runs the online screens against a real service in the same process. Setup starts the service on
 * its own thread, waits until it answers and points the transport at it; teardown lets late
 * answers arrive, then takes down the screens, the managers and finally the service. In between, a
 * test moves the game through runUntil, which draws frames until a condition holds. Uploading
 * builds on that loop, with a delegate node that turns the callbacks into a number to poll. The
 * navigator answers page requests with this folder's scenes or with empty ones.
 */
#include "ScreensOnlineFixture.h"

#include "engine/net/HttpClient.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/SavedLevels.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/hub/CreatorLayer.h"
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/shared/ListRows.h"
#include "online_screens/shared/OnlineScreens.h"
#include "platform/codec/Compression.h"
#include "state/levels/ZVGameLevel.h"
#include "state/records/ZVSearchObject.h"
#include "ui/lists/ListRowFactory.h"

namespace onlinescreentest {

namespace {
constexpr const char* kHeader =
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

// The result stays 0 while the answer is pending, so a poll can tell waiting from failure. Being a
// node lets a Ref hold it.
struct UploadWaiter : engine::Node, online::LevelUploadDelegate {
    int result = 0;  // 1 finished, -1 failed
    void levelUploadFinished(state::ZVGameLevel*) override { result = 1; }
    void levelUploadFailed(state::ZVGameLevel*) override { result = -1; }
};
}  // namespace

std::string levelData() {
    // Two records follow the header, and uploadLevel sets an object count of 2 to match; change
    // both together.
    return platform::compressString(std::string(kHeader) + ";1,1,2,315,3,15;1,8,2,615,3,15;", false, 0);
}

engine::Scene* TestNavigator::mainMenuScene() {
    return engine::Scene::create();
}
engine::Scene* TestNavigator::creatorScene() {
    return online_screens::CreatorLayer::scene();
}
engine::Scene* TestNavigator::ownLevelsScene() {
    return online_screens::MyLevelsLayer::scene();
}
engine::Scene* TestNavigator::savedLevelsScene() {
    return online_screens::SavedLevelsLayer::scene();
}
engine::Scene* TestNavigator::levelPageScene(state::ZVGameLevel* level) {
    ++levelPagesAsked;
    return engine::Scene::create();
}
engine::Scene* TestNavigator::editLevelPageScene(state::ZVGameLevel* level) {
    ++editPagesAsked;
    return online_screens::EditLevelLayer::scene(level);
}
engine::Scene* TestNavigator::searchScene(const std::string& key) {
    return online_screens::searchSceneForKey(key);
}
std::string TestNavigator::lastSearchKey() {
    return online::GameLevelManager::sharedState()->getLastSearchKey();
}

void OnlineScreenTest::setUpOnline(engine::Size window) {
    setUpScreen(window);
    // The services get the address of a fixture member, which is valid only as long as this test
    // object lives.
    state::GameServices::get().navigator = &navigator_;
    online_screens::registerListRows();
    service_ = std::make_unique<zvserver::Service>(zvserver::ServiceOptions{serviceDir_.path().string(), ""});
    std::string error;
    ASSERT_TRUE(service_->open(error)) << error;
    // Port 0 lets the system pick a free port, so no fixed number can be taken already. Binding
    // comes before the thread starts, so the address is known for the probe below.
    ASSERT_GT(service_->bind("127.0.0.1", 0), 0);
    thread_ = std::thread([this] { service_->run(); });
    httplib::Client probe(service_->url());
    // The new thread may not be listening yet. Any response ends the wait, even an error status;
    // failed connections are tried up to 500 times with 2 ms between them.
    for (int i = 0; i < 500 && !probe.Get("/accounts/"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    online::OnlineTransport::setServiceUrl(service_->url());
    online::OnlineTransport::setMusicUrl(service_->url());
    // serviceDown changes this shared setting to 1, so each setup puts it back.
    online::OnlineTransport::setDefaultTimeout(0);
    state::GameManager* game = state::GameManager::sharedState();
    game->setPlayerUDID("device-one");
    online::GameLevelManager::sharedState();
    online::MusicDownloadManager::sharedState();
}

void OnlineScreenTest::TearDown() {
    settle();
    // The screens go before the managers they call on.
    director()->reset();
    online::MusicDownloadManager::resetSharedState();
    online::GameLevelManager::resetSharedState();
    online::ZVAccountManager::resetSharedState();
    ui::ListRowFactories::clear();
    // The stop must precede the join, because join waits for run() to return. After a setup that
    // ended early the thread may not have started, hence the joinable check.
    if (service_) service_->stop();
    if (thread_.joinable()) thread_.join();
    ScreenTest::TearDown();
}

bool OnlineScreenTest::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The condition is tested before the clock, so one that already holds succeeds without a
        // frame, and a result from the last frame still counts.
        if (std::chrono::steady_clock::now() > end) return false;
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void OnlineScreenTest::settle() {
    // Answers still in flight must not reach the managers of the next test.
    engine::HttpClient& client = director()->getHttpClient();
    // With nothing waiting this returns at once and draws no frame; otherwise it gives up after
    // 200 ms.
    runUntil([&] { return client.completedWaiting() == 0; }, std::chrono::milliseconds(200));
}

int OnlineScreenTest::uploadLevel(const std::string& name) {
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    state::ZVGameLevel* level = glm->saved().createNewLevel();
    level->setLevelName(name);
    level->setLevelString(levelData());
    level->setObjectCount(2);
    engine::Ref<UploadWaiter> waiter(engine::createPlain<UploadWaiter>());
    // The delegate is set before the upload starts, so no answer can arrive without a listener,
    // and the Ref holds it through the wait.
    glm->slots().upload.set(waiter.get());
    if (!glm->transfers().uploadLevel(level)) return 0;
    if (!runUntil([&] { return waiter->result != 0; })) {
        ADD_FAILURE() << "no upload answer";
        return 0;
    }
    return waiter->result == 1 ? level->getLevelID() : 0;
}

void OnlineScreenTest::serviceDown() {
    httplib::Server closed;
    // Binding and then stopping yields a port number that was free a moment ago.
    const int port = closed.bind_to_any_port("127.0.0.1");
    closed.stop();
    online::OnlineTransport::setServiceUrl("http://127.0.0.1:" + std::to_string(port));
    // A port that nothing serves may still take the connection and wait.
    online::OnlineTransport::setDefaultTimeout(1);
}

void OnlineScreenTest::becomeAnotherPlayer(const std::string& udid) {
    state::GameManager::sharedState()->setPlayerUDID(udid);
    // The user id is zeroed along with the device change, so the previous player's id does not
    // stay with the new device.
    state::GameManager::sharedState()->setPlayerUserID(0);
}

engine::Scene* OnlineScreenTest::running() const {
    return director()->getRunningScene();
}

}  // namespace onlinescreentest
