// The official level data as it ships: every level in LevelData.plist reads
// back, through the game's own path, to a level string of the length the
// game checks, with three secret coins and a length of 60 to 100 seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/OfficialLevels.h"
#include "engine/base/Object.h"
#include "objects/core/GameObject.h"
#include "platform/codec/Compression.h"
#include "platform/document/DS_Dictionary.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/LevelTools.h"

namespace {

constexpr std::string_view kStoredPrefix = "H4sIAAAAAAAAA";
constexpr double kEndPortalLead = 340;
constexpr int kSpeedPortals[] = {201, 200, 202, 203};

// The objects and settings read here wait in the release pool; the test lets them go.
class ShippedLevels : public ::testing::Test {
  protected:
    void TearDown() override { engine::ReleasePool::get().drain(); }
};

TEST_F(ShippedLevels, EveryLevelReadsBackAsTheGameReadsIt) {
    platform::DS_Dictionary document;
    ASSERT_TRUE(document.loadRootSubDictFromString([] {
        std::FILE* f = std::fopen(ZV_LEVEL_DATA, "rb");
        std::string text;
        if (!f) return text;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
        return text;
    }()));
    int shipped = 0;
    for (int id = 1; id <= 20; ++id) {
        SCOPED_TRACE(id);
        std::string stored = document.getStringForKey(std::to_string(id));
        unsigned expected = zv::content::kOfficialLevelLengths[static_cast<std::size_t>(id - 1)];
        if (stored.empty()) {
            EXPECT_EQ(expected, 0u);
            continue;
        }
        ++shipped;
        std::string level = platform::decompressString(std::string(kStoredPrefix) + stored, false, 0);
        EXPECT_EQ(level.size(), expected);

        std::size_t headerEnd = level.find(';');
        ASSERT_NE(headerEnd, std::string::npos);
        engine::Ref<state::LevelSettingsObject> settings =
            state::LevelSettingsObject::objectFromString(level.substr(0, headerEnd));
        ASSERT_TRUE(settings);

        int coins = 0;
        double maxX = 0;
        state::SpeedChanges speeds;
        for (std::size_t pos = headerEnd + 1; pos < level.size();) {
            std::size_t end = level.find(';', pos);
            std::string text = level.substr(pos, end - pos);
            pos = end + 1;
            engine::Ref<objects::GameObject> object = objects::GameObject::objectFromString(text);
            ASSERT_TRUE(object) << text;
            int key = object->getObjectKey();
            coins += key == objects::ObjectId::SecretCoin ? 1 : 0;
            double x = object->getStartPos().x;
            maxX = std::max(maxX, x);
            for (int s = 0; s < 4; ++s)
                if (key == kSpeedPortals[s]) {
                    speeds.push_back({static_cast<float>(x), s});
                    // Without its mark the game's song time ignores the portal.
                    EXPECT_TRUE(object->editor().editorSelected) << text;
                }
        }
        EXPECT_EQ(coins, 3);
        std::sort(speeds.begin(), speeds.end(), [](auto& a, auto& b) { return a.x < b.x; });
        float seconds = state::LevelTools::timeForXPos(static_cast<float>(maxX + kEndPortalLead), &speeds,
                                                       settings->getStartSpeed());
        EXPECT_GE(seconds, 60);
        EXPECT_LE(seconds, 100);
    }
    EXPECT_GE(shipped, 3);
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

}  // namespace
