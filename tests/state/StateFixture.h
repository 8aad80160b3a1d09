#pragma once
// A fresh game state per test: an empty writable folder, the achievement
// descriptions from their source list and every manager dropped afterwards.

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "support/TempDir.h"

namespace statetest {

class StateFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::FileOperation::setFilePath(folder_.path().string());
        platform::FileOperation::setResourcePath(ZV_ACHIEVEMENTS_DIR);
        platform::ContentManager::sharedManager()->clearCache();
        platform::seedRandom(7);
        state::GameServices::get() = {};
    }
    void TearDown() override {
        restart();
        platform::FileOperation::setFilePath("");
        platform::FileOperation::setResourcePath("");
        platform::ContentManager::sharedManager()->clearCache();
    }
    // A new run: every manager is dropped; the next use loads what was saved.
    void restart() {
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        engine::ReleasePool::get().drain();
    }
    state::GameManager* game() { return state::GameManager::sharedState(); }
    std::string file(const std::string& name) const { return folder_.file(name); }

    testsupport::TempDir folder_;
};

}  // namespace statetest
