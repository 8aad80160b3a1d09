#pragma once
// Online screen tests: the screen fixture's director, sheets and fresh game
// state, plus the real local service in process on a loopback port, the
// list rows of this folder and a navigator that opens this folder's pages.
// Frames run until an answer arrives, as the game's loop does.

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ScreenFixture.h"
#include "http/Service.h"
#include "state/seams/Navigator.h"
#include "support/TempDir.h"

namespace state {
class ZVGameLevel;
}

namespace onlinescreentest {

// A small compressed level the service accepts.
std::string levelData();

// The targets this folder owns, own level pages included; an online
// level's page gives an empty scene; each page asked for is counted; the
// rest null.
class TestNavigator : public state::Navigator {
  public:
    engine::Scene* mainMenuScene() override;
    engine::Scene* creatorScene() override;
    engine::Scene* ownLevelsScene() override;
    engine::Scene* savedLevelsScene() override;
    engine::Scene* levelPageScene(state::ZVGameLevel* level) override;
    engine::Scene* editLevelPageScene(state::ZVGameLevel* level) override;
    engine::Scene* officialLevelsScene(int page) override { return nullptr; }
    engine::Scene* searchScene(const std::string& searchKey) override;
    std::string lastSearchKey() override;
    engine::Scene* loadingScene(bool reload) override { return nullptr; }

    int editPagesAsked = 0;
    int levelPagesAsked = 0;
};

class OnlineScreenTest : public ScreenTest {
  protected:
    void SetUp() override { setUpOnline({480, 320}); }
    void setUpOnline(engine::Size window);
    void TearDown() override;

    // Frames until `done` or a generous limit; false at the limit.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(15));
    // A few frames for answers already arrived.
    void settle();
    // A new own level with data, uploaded; its id (0 on failure).
    int uploadLevel(const std::string& name);
    // Points the game at a port where nothing listens.
    void serviceDown();
    // Drops every manager, as a second installation would start.
    void becomeAnotherPlayer(const std::string& udid);

    engine::Scene* running() const;
    template <class T>
    T* find() const {
        return findIn<T>(running());
    }
    template <class T>
    static T* findIn(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* hit = dynamic_cast<T*>(node)) return hit;
        for (const auto& child : node->getChildren())
            if (T* hit = findIn<T>(child.get())) return hit;
        return nullptr;
    }
    // The scene after a push or replace has finished its fade.
    void finishTransition() { frames(45); }

    testsupport::TempDir serviceDir_;
    std::unique_ptr<zvserver::Service> service_;
    std::thread thread_;
    TestNavigator navigator_;
};

}  // namespace onlinescreentest
