#include <fstream>
#include <functional>

#include "StateFixture.h"
#include "state/levels/ZVGameLevel.h"

namespace statetest {
namespace {

using SaveFallbackTest = StateFixture;

// One of the game's two save files, with a way to put a mark in it and read it back.
struct SaveFile {
    const char* name;
    std::function<void(const std::string&)> mark;
    std::function<std::string()> read;
};

std::vector<SaveFile> saveFiles() {
    return {
        {"QXGameManager.dat",
         [](const std::string& mark) {
             state::GameManager::sharedState()->setPlayerName(mark);
             ASSERT_TRUE(state::GameManager::sharedState()->save());
         },
         [] { return state::GameManager::sharedState()->getPlayerName(); }},
        {"QXLocalLevels.dat",
         [](const std::string& mark) {
             auto* level = state::ZVGameLevel::create();
             level->setLevelType(state::ZVLevelType::Own);
             level->setLevelName(mark);
             engine::Array* levels = state::LocalLevelManager::sharedState()->getLocalLevels();
             levels->removeAllObjects();
             levels->addObject(level);
             ASSERT_TRUE(state::LocalLevelManager::sharedState()->save());
         },
         [] {
             engine::Array* levels = state::LocalLevelManager::sharedState()->getLocalLevels();
             return levels->count() == 1 ? levels->at<state::ZVGameLevel>(0)->getLevelName() : std::string();
         }},
    };
}

// A main file that holds XML but no save loads the ".bak" in its place, and
// the game's next save keeps that good copy as the ".bak".
TEST_F(SaveFallbackTest, BothSaveFilesFallBackPastANonSave) {
    for (const SaveFile& save : saveFiles()) {
        for (const char* nonSave : {"<a/>", "<?xml version=\"1.0\"?><plist version=\"1.0\"/>"}) {
            SCOPED_TRACE(std::string(save.name) + " holding " + nonSave);
            save.mark("Kept progress");
            save.mark("Kept progress");
            std::ofstream(file(save.name), std::ios::trunc) << nonSave;
            restart();
            EXPECT_EQ(save.read(), "Kept progress");

            save.mark("Kept progress, played on");
            std::filesystem::remove(file(save.name));
            restart();
            EXPECT_EQ(save.read(), "Kept progress") << "the .bak is still the good copy";
            std::filesystem::remove(file(save.name));
            std::filesystem::remove(file(std::string(save.name) + ".bak"));
            restart();
        }
    }
}

}  // namespace
}  // namespace statetest
