/*
 * Starts a service on its own thread for each test, waits until it answers, and then creates the
 * first player's managers and an empty scene. The tests drive everything else from the main
 * thread: frames and pump step the director's loop, where finished requests reach their callbacks,
 * and find looks up the resulting nodes. Switching player saves and drops the shared managers
 * before the file path changes, so pointers obtained from them end there. TearDown clears scenes
 * and managers before it stops the service and joins its thread.
 */
#pragma once
// The own level and song screens against the real local service, in
// process, on a loopback port the system picks: a director over a window of
// 480 x 320 with fixed 1/60 s frames, the built sheets and fonts, and one
// data folder per player (switching drops every manager, as a second copy
// of the game would).

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "http/Service.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "support/TempDir.h"

namespace ownscreens {

// A variable that is set but empty counts as unset. The fallback is relative to the working
// directory.
inline std::string resourceFolder() {
    const char* env = std::getenv("ZV_RESOURCES");
    return env && *env ? std::string(env) : std::string("resources");
}

class OwnScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed gives each test the same random sequence.
        platform::seedRandom(7);
        state::GameServices::get() = {};
        engine::FileUtils::get()->setSearchPaths({resourceFolder() + "/"});
        platform::FileOperation::setResourcePath(resourceFolder() + "/");
        setWindow({480, 320});
        for (const char* sheet : {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        service_ =
            std::make_unique<zvserver::Service>(zvserver::ServiceOptions{serviceDir_.path().string(), ""});
        std::string error;
        ASSERT_TRUE(service_->open(error)) << error;
        // Binding happens here, before the thread starts, so the chosen port is known when url()
        // is read below.
        ASSERT_GT(service_->bind("127.0.0.1", 0), 0);
        thread_ = std::thread([this] { service_->run(); });
        httplib::Client probe(service_->url());
        // Any HTTP answer ends the loop, even an error status, since only the presence of a
        // response is tested. The sleeps add up to at most 1 s.
        for (int i = 0; i < 500 && !probe.Get("/accounts/"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The addresses are set before becomePlayer creates the managers that send requests.
        online::OnlineTransport::setServiceUrl(service_->url());
        online::OnlineTransport::setMusicUrl(service_->url());
        online::OnlineTransport::setDefaultTimeout(0);
        becomePlayer("first");
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
        // Cleared last, so that the list holds only what the test itself fails to find.
        engine::MissingResources::clear();
    }
    void TearDown() override {
        // Lets answers that have already arrived be delivered while their managers still exist,
        // for at most 200 ms.
        pump([] { return director()->getHttpClient().completedWaiting() == 0; },
             std::chrono::milliseconds(200));
        director()->reset();
        director()->setFixedDeltaTime(0);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(0);
        dropManagers();
        // A failed assertion in SetUp still leads here, perhaps before the service or thread
        // exists, hence both checks. stop() must come before join(), because the thread stays in
        // run() until then.
        if (service_) service_->stop();
        if (thread_.joinable()) thread_.join();
        platform::FileOperation::setFilePath("");
        platform::FileOperation::setResourcePath("");
        platform::ContentManager::sharedManager()->clearCache();
    }

    // The design size stays 480 x 320 whatever the pixel size. The director is reset first, so a
    // test that calls this must run a scene again afterwards.
    void setWindow(engine::Size pixels, engine::TextureQuality quality = engine::TextureQuality::Low) {
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize(pixels);
        director()->setupScreenScale({480, 320}, pixels, quality);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(-500);
    }
    // The first drain frees waiting objects while the managers they may use still exist; the
    // second frees what the resets themselves let go.
    static void dropManagers() {
        engine::ReleasePool::get().drain();
        online::MusicDownloadManager::resetSharedState();
        online::GameLevelManager::resetSharedState();
        online::ZVAccountManager::resetSharedState();
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        engine::ReleasePool::get().drain();
    }
    // The first call has nobody to save and skips the switch. A name used before gets its old
    // folder back, because players_ keeps each folder until the test ends.
    void becomePlayer(const std::string& name) {
        if (!current_.empty()) {
            state::GameManager::sharedState()->save();
            state::LocalLevelManager::sharedState()->save();
            // An empty scene replaces the old one before the managers go, so that no screen of the
            // previous player is left holding on to them.
            director()->runWithScene(engine::Scene::create());
            frames(1);
            dropManagers();
        }
        auto& folder = players_[name];
        if (!folder) folder = std::make_unique<testsupport::TempDir>();
        current_ = name;
        platform::FileOperation::setFilePath(folder->path().string() + "/");
        platform::ContentManager::sharedManager()->clearCache();
        // These first uses after the path change create the new player's managers, so they must
        // stay below setFilePath.
        state::GameManager* game = state::GameManager::sharedState();
        state::LocalLevelManager::sharedState();
        // Only missing values are filled in, so a returning player keeps the saved identity.
        if (game->getPlayerUDID().empty()) game->setPlayerUDID("device-" + name);
        if (game->getPlayerName().empty()) game->setPlayerName(name);
        online::GameLevelManager::sharedState();
        online::MusicDownloadManager::sharedState();
    }
    // Frames until `done` or a generous limit; false at the limit.
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline, so one that already holds returns true
        // without running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (director()->getRunningScene()) {
                director()->mainLoop();
            } else {
                // Without a running scene there is no frame to step, but finished requests still
                // have to be delivered.
                director()->getHttpClient().dispatchCompleted();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    static engine::Scene* running() { return director()->getRunningScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    template <class T>
    static T* find(engine::Node* root) {
        // Searches depth first, starting with the root itself, and returns the first node of the
        // type. A null root gives null.
        if (!root) return nullptr;
        if (auto* hit = dynamic_cast<T*>(root)) return hit;
        for (const auto& child : root->getChildren())
            if (T* hit = find<T>(child.get())) return hit;
        return nullptr;
    }
    engine::Scene* scene() const { return scene_; }

    // Declared before the service so that it is destroyed after it, and the folder outlives its
    // user.
    testsupport::TempDir serviceDir_;
    std::map<std::string, std::unique_ptr<testsupport::TempDir>> players_;
    std::string current_;
    std::unique_ptr<zvserver::Service> service_;
    std::thread thread_;
    // Not owned here: it is valid only while the scene made in SetUp is still in use by the
    // director.
    engine::Scene* scene_ = nullptr;
};

}  // namespace ownscreens
