// The main of every test program built on the engine. The game drains the
// release pool once a frame; tests have no frames, so the pool is drained
// after every test. Objects that a test only created and handed to the pool
// are freed there, and the leak check sees only what is really lost.

#include <gtest/gtest.h>

#include "engine/base/Object.h"

namespace {

class DrainAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ReleasePool::get().drain(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return RUN_ALL_TESTS();
}
