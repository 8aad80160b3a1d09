/*
 * Builds the game manager from an empty folder and checks its default player name.
 */
#include "state/manager/GameManager.h"

#include "StateFixture.h"

namespace statetest {
namespace {
using StartTest = StateFixture;
TEST_F(StartTest, BuildsGameManager) {
    EXPECT_EQ(game()->getPlayerName(), "Player");
}
}  // namespace
}  // namespace statetest
