// The game killed at random moments while it saves: a child process saves
// the game's state and its own levels over and over, each save one
// generation newer, and is killed without warning. The next start must find,
// in each file, the generation last saved whole or the one being written,
// never first-start defaults. ZV_SAVE_KILLS sets the number of kills (a few
// dozen by default; the long form is 1000).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "StateFixture.h"
#include "state/levels/ZVGameLevel.h"

namespace statetest {
namespace {

constexpr const char* kMark = "gen ";
constexpr std::size_t kLevelBytes = 256 << 10;  // so a save takes long enough to be cut short

int killCount() {
    const char* text = std::getenv("ZV_SAVE_KILLS");
    return text && *text ? std::atoi(text) : 40;
}

// The generation a loaded state carries, or -1 for defaults.
int generationOf(const std::string& name) {
    if (name.rfind(kMark, 0) != 0) return -1;
    return std::atoi(name.c_str() + std::char_traits<char>::length(kMark));
}

state::ZVGameLevel* ownLevel() {
    engine::Array* levels = state::LocalLevelManager::sharedState()->getLocalLevels();
    if (levels->count() == 0) {
        auto* level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        levels->addObject(level);
    }
    return levels->at<state::ZVGameLevel>(0);
}

struct Found {
    int game = -1;
    int levels = -1;
};

class SaveKillTest : public StateFixture {
  protected:
    Found start() {
        restart();
        state::ZVGameLevel* level = ownLevel();
        return {generationOf(game()->getPlayerName()), generationOf(level->getLevelName())};
    }

    // Saves one generation into both files, the game's state first.
    void saveGeneration(int generation, std::mt19937& random) {
        const std::string mark = kMark + std::to_string(generation);
        game()->setPlayerName(mark);
        state::ZVGameLevel* level = ownLevel();
        level->setLevelName(mark);
        std::string data(kLevelBytes, 'a');
        for (char& c : data) c = static_cast<char>('a' + random() % 26);
        level->setLevelString(data);
        if (!game()->save() || !state::LocalLevelManager::sharedState()->save()) _exit(3);
    }

    // Never returns: saves generation after generation, reporting each one
    // that was written whole, until it is killed.
    [[noreturn]] void saveUntilKilled(int report, int from) {
        std::mt19937 random(static_cast<unsigned>(from));
        for (int generation = from + 1;; ++generation) {
            saveGeneration(generation, random);
            if (::write(report, &generation, sizeof generation) != sizeof generation) _exit(4);
        }
    }
};

TEST_F(SaveKillTest, TheNextStartHasTheNewSaveOrTheOneBefore) {
    std::mt19937 random(16);
    saveGeneration(0, random);
    Found found = start();
    ASSERT_EQ(found.game, 0);
    ASSERT_EQ(found.levels, 0);

    const int kills = killCount();
    int midSave = 0;
    for (int round = 0; round < kills; ++round) {
        const int from = std::max(found.game, found.levels);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveUntilKilled(pipeEnds[1], from);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        // What each file held before, until a generation is reported whole.
        Found whole = found;
        for (int generation = 0; ::read(pipeEnds[0], &generation, sizeof generation) == sizeof generation;)
            whole = {generation, generation};
        ::close(pipeEnds[0]);
        const int writing = std::max(whole.game, from) + 1;

        found = start();
        SCOPED_TRACE("kill " + std::to_string(round) + ", generation " + std::to_string(writing) +
                     " being written");
        // The game's state is saved first: it may be one ahead of the levels, never behind.
        EXPECT_TRUE(found.game == whole.game || found.game == writing) << found.game;
        EXPECT_TRUE(found.levels == whole.levels || found.levels == writing) << found.levels;
        EXPECT_LE(found.levels, found.game);
        if (found.game == writing || found.levels == writing) ++midSave;
        if (HasFailure()) return;
    }
    // Most kills should land inside a save, or the check checks little.
    EXPECT_GT(midSave, 0);
}

}  // namespace
}  // namespace statetest
