// The shipped load strings: the online star table that the game unscrambles
// from "LoadData.plist" names every rated level the local service seeds, with
// its stars, and no unrated one.

#include <gtest/gtest.h>

#include <string>

#include "content/Seed.h"
#include "engine/base/Object.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "state/levels/LevelTools.h"
#include "state/levels/LocalLevelManager.h"
#include "support/TempDir.h"

namespace {

// The seed table is walked by index, entry i standing for level id kFirstSeedLevel + i, and each
// id is looked up in the unscrambled dictionary.
TEST(ShippedLoadData, StarTableHoldsTheSeededRatedLevels) {
    testsupport::TempDir folder;
    platform::FileOperation::setFilePath(folder.path().string());
    platform::FileOperation::setResourcePath(ZV_RESOURCES);
    // Cleared once the paths are set, so that nothing cached under earlier paths can answer for
    // the files read below.
    platform::ContentManager::sharedManager()->clearCache();

    engine::Dictionary* stars = state::LevelTools::createStarLevelDict();
    int rated = 0;
    for (std::size_t i = 0; i < zvserver::kSeedLevelStars.size(); ++i) {
        const long id = static_cast<long>(zvserver::kFirstSeedLevel) + static_cast<long>(i);
        SCOPED_TRACE(id);
        const int expected = zvserver::kSeedLevelStars[i];
        auto* entry = dynamic_cast<engine::String*>(stars->objectForKey(id));
        // Zero or fewer stars means unrated. A null entry means a missing key or a value that is
        // no String; the count below tells the two apart.
        if (expected <= 0) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ++rated;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getString(), std::to_string(expected));
    }
    // Without this, an empty dictionary would pass against seeds that are all unrated.
    EXPECT_GT(rated, 0);
    // The lookups see only seeded ids; equal counts rule out entries under any other key.
    EXPECT_EQ(stars->count(), static_cast<std::size_t>(rated));

    // These settings are static and outlive the test, so they are reset for whichever test runs
    // next in the process.
    state::LocalLevelManager::resetSharedState();
    platform::ContentManager::sharedManager()->clearCache();
    platform::FileOperation::setFilePath("");
    platform::FileOperation::setResourcePath("");
    engine::ReleasePool::get().drain();
}

}  // namespace
