// The level compiler: source errors point at their line, beats land where
// the game's speed model puts them, and what it writes is what the game's
// own readers read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "LevelBuilder.h"
#include "LevelCheck.h"
#include "LevelPack.h"
#include "LevelSource.h"
#include "engine/base/Object.h"
#include "platform/codec/Compression.h"
#include "state/levels/LevelTools.h"

using namespace zv::levels;

namespace {

// 120 beats a minute: a beat is half a second.
const SongTiming kSong{120, 0, "0.00~1.00~0.50~0.80~1.00~1.00~1.50~0.90~2.00~1.00"};

const char* kLibrary = R"(
phrase spike
  spike 2.25 0
phrase run
  block 0..2 0
phrase coin
  coin 0 2
blocks plain
  block 1
blocks painted          # a decoration square: it draws a floor but holds nobody
  block 476
blocks skinned          # a solid square wearing a decoration's face
  block 1 skin=476
blocks armoured         # a skin that would block the way twice
  block 1 skin=2
phrase lift
  block 0 1 group=4 z=3
)";

LevelSource parse(const std::string& level) {
    LevelSource src;
    EXPECT_FALSE(LevelSourceParser::parseText(kLibrary, "lib", src));
    std::optional<SourceError> error = LevelSourceParser::parseText(level, "test.level", src);
    EXPECT_FALSE(error) << error->text();
    return src;
}

CompiledLevel build(const std::string& level) {
    CompiledLevel out;
    std::optional<SourceError> error = LevelBuilder::build(parse(level), kSong, out);
    EXPECT_FALSE(error) << error->text();
    return out;
}

TEST(LevelSourceParser, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"level 1\nbogus 3\n", 2, "unknown statement 'bogus'"},
        {"colour bg #12345\n", 1, "colour '#12345' is not #rrggbb"},
        {"colour 1000000 #123456\n", 1, "channel '1000000' is neither a name nor 1 to 999"},
        {"\n\n3.5.1 spike\n", 3, "'3.5.1' is no bar.beat"},
        {"2.5 spike\n", 1, "'2.5' is no bar.beat"},
        {"1.1 spike times=3\n", 1, "repeating needs every=BEATS"},
        {"1.1 spike wobble=2\n", 1, "unknown option 'wobble'"},
        {"  spike 1 0\n", 1, "indented line outside a phrase or block family"},
        {"phrase spike\n", 1, "phrase 'spike' is defined twice"},
        {"start cube warp\n", 1, "unknown speed 'warp'"},
    };
    for (const Case& c : cases) {
        LevelSource src;
        ASSERT_FALSE(LevelSourceParser::parseText(kLibrary, "lib", src));
        std::optional<SourceError> error = LevelSourceParser::parseText(c.text, "t.level", src);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
        EXPECT_EQ(error->message, c.message) << c.text;
    }
}

TEST(LevelSourceParser, ColoursAreNotComments) {
    LevelSource src = parse("colour bg #a0b0c0 # a comment\n1.1 colour 5 #000000 fade=2 # fade\n");
    ASSERT_EQ(src.palette.size(), 1u);
    EXPECT_EQ(src.palette[0].colour.r, 0xa0);
    ASSERT_EQ(src.events.size(), 1u);
    EXPECT_EQ(src.events[0].channel, 5);
    EXPECT_EQ(src.events[0].duration, 2);
}

TEST(LevelBuilder, BeatsLandWhereTheSpeedModelPutsThem) {
    CompiledLevel level = build(
        "level 1\nfamily plain\n"
        "2.1 run\n"         // beat 4: 2 s
        "3.1 speed fast\n"  // beat 8: 4 s
        "4.1 run\n"         // beat 12: 6 s, 2 s of it fast
        "end 40.1\n");
    state::SpeedChanges changes{
        state::SpeedChange{static_cast<float>(std::round(4 * 311.58011f * 2) / 2), 2}};
    ASSERT_GE(level.objects.size(), 7u);
    // The anchor of a phrase is its beat's x, rounded to half a unit.
    EXPECT_EQ(level.objects[0].x, std::round(state::LevelTools::xPosForTime(2, nullptr, 0) * 2) / 2);
    EXPECT_EQ(level.objects[1].x - level.objects[0].x, 30);
    EXPECT_EQ(level.objects[3].id, 202);  // the fast portal, standing on the ground
    EXPECT_EQ(level.objects[3].y, 135);
    EXPECT_EQ(level.objects[4].x, std::round(state::LevelTools::xPosForTime(6, &changes, 0) * 2) / 2);
    EXPECT_NEAR(level.seconds, 78, 1e-3);
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST(LevelBuilder, ARepeatedPhraseFollowsTheSpeedPortalsPastItsFirstBeat) {
    CompiledLevel level = build(
        "level 1\nfamily plain\n"
        "1.1 run every=4 times=4\n"  // beats 0, 4, 8 and 12
        "3.1 speed fast\n"           // beat 8: 4 s
        "end 40.1\n");
    state::SpeedChanges changes{
        state::SpeedChange{static_cast<float>(std::round(4 * 311.58011f * 2) / 2), 2}};
    std::vector<double> anchors;
    for (const PlacedObject& o : level.objects)
        if (o.id == 1) anchors.push_back(o.x);
    std::sort(anchors.begin(), anchors.end());
    ASSERT_EQ(anchors.size(), 12u);  // three blocks a phrase
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(anchors[static_cast<std::size_t>(3 * i)],
                  std::round(state::LevelTools::xPosForTime(2.0f * i, &changes, 0) * 2) / 2)
            << "repeat " << i;
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST(LevelBuilder, CoinsAreNumberedAlongTheLevelAndTheEndIsPlaced) {
    CompiledLevel level = build("level 2\n9.1 coin\n3.1 coin\n5.1 coin\nend 40.1\n");
    std::vector<int> order;
    for (const PlacedObject& o : level.objects)
        if (o.id == ObjectId::SecretCoin) order.push_back(o.coinId);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));  // placed in x order, whatever the source order
    EXPECT_EQ(level.coins, 3);
    // The game's end portal stands 340 past the rightmost object: the end marker.
    double rightmost = 0;
    for (const PlacedObject& o : level.objects) rightmost = std::max(rightmost, o.x);
    EXPECT_EQ(rightmost + LevelBuilder::kEndPortalLead, level.endX);
    EXPECT_TRUE(checkLevel(level).empty());
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST(LevelBuilder, RefusesWhatCannotShip) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"level 1\n1.1 nothing\nend 3.1\n", "unknown phrase 'nothing'"},
        {"level 1\n1.1 run\nend 3.1\n",
         "unknown object kind 'block' (no block family chosen) in phrase 'run'"},
        {"level 1\n1.1 spike\n", "the level has no end"},
        {"level 1\n2.4 spike\nend 3.1\n", "an object stands past the end"},
        {"level 21\nend 3.1\n", "the level id must be 1 to 20"},
        {"level 1\nfamily painted\n1.1 run\nend 3.1\n", "block family 'painted': its block 476 is not solid"},
        {"level 1\nfamily armoured\n1.1 run\nend 3.1\n",
         "block family 'armoured': the skin 2 of its block is not a decoration"},
    };
    for (const Case& c : cases) {
        CompiledLevel out;
        std::optional<SourceError> error = LevelBuilder::build(parse(c.text), kSong, out);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->message.rfind(c.message, 0), 0u) << error->message;
    }
}

// A skinned part is the solid block with its skin laid over it: the same
// place and groups, one z in front and in the block's layer.
TEST(LevelBuilder, ASkinLiesOverItsSolidBlock) {
    CompiledLevel level =
        build("level 1\nfamily skinned\n2.1 run\n3.1 lift\n4.1 coin\n5.1 coin\n6.1 coin\nend 40.1\n");
    std::vector<const PlacedObject*> solids, skins;
    for (const PlacedObject& o : level.objects) {
        if (o.id == 1) solids.push_back(&o);
        if (o.id == 476) skins.push_back(&o);
    }
    ASSERT_EQ(solids.size(), 4u);
    ASSERT_EQ(skins.size(), 4u);
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const PlacedObject& solid = *solids[i];
        const auto skin = std::find_if(skins.begin(), skins.end(), [&](const PlacedObject* s) {
            return s->x == solid.x && s->y == solid.y;
        });
        ASSERT_NE(skin, skins.end()) << "no skin over the block at " << solid.x << ", " << solid.y;
        EXPECT_EQ((*skin)->groups, solid.groups);
        EXPECT_EQ((*skin)->zOrder, solid.zOrder == 0 ? 3 : solid.zOrder);
        EXPECT_EQ((*skin)->zLayer, 5);
    }
    EXPECT_TRUE(checkLevel(level).empty());
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST(LevelBuilder, MarkerPulsesFollowTheSongsStrongBeats) {
    CompiledLevel level = build("level 1\npulses 1.1 1.4 1 #ff0000 out=0.2\nend 40.1\n");
    int pulses = 0;
    for (const PlacedObject& o : level.objects) pulses += o.id == 1006 ? 1 : 0;
    EXPECT_EQ(pulses, 2);                // 0.00 and 1.00 weigh 1.00; 2.00 is past bar 1 beat 4 (1.5 s)
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST(ObjectText, WritesWhatTheGameWrites) {
    PlacedObject spike;
    spike.id = 8;
    spike.x = 412.5;
    spike.y = 105;
    EXPECT_EQ(objectSaveString(spike), "1,8,2,412.5,3,15");

    PlacedObject portal;
    portal.id = 13;
    portal.x = 900;
    portal.y = 135;
    EXPECT_EQ(objectSaveString(portal), "1,13,2,900,3,45,13,0");

    // A speed portal carries the mark that lets the game's x-to-time conversion count it.
    PlacedObject fast;
    fast.id = 202;
    fast.x = 600;
    fast.y = 135;
    EXPECT_EQ(objectSaveString(fast), "1,202,2,600,3,45,13,1");

    PlacedObject colour;
    colour.id = 899;
    colour.trigger = true;
    colour.x = 30;
    colour.y = 345;
    colour.fields.tint = {255, 0, 16};
    colour.fields.duration = 1.5;
    colour.fields.customChannel = 4;
    EXPECT_EQ(objectSaveString(colour), "1,899,2,30,3,255,36,1,7,255,8,0,9,16,10,1.5,35,1,23,4");

    // A teleport carries the height of its exit after the common keys.
    PlacedObject teleport;
    teleport.id = 747;
    teleport.x = 600;
    teleport.y = 135;
    teleport.exitOffset = -180;
    EXPECT_EQ(objectSaveString(teleport), "1,747,2,600,3,45,54,-180");

    // Each reads back to itself through the game's reader.
    CompiledLevel level;
    level.objects = {spike, portal, fast, colour, teleport};
    level.coins = 3;
    level.seconds = 70;
    level.levelString = ";";
    std::vector<std::string> problems = checkLevel(level);
    EXPECT_EQ(problems.size(), 1u);      // only the header, which this hand-made level lacks
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST(LevelPack, StoredStringsDropTheSharedGzipHeader) {
    std::optional<PackedLevel> packed = packLevel(4, "kA2,0;1,1,2,15,3,15;");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->length, 20u);
    EXPECT_EQ(platform::decompressString(std::string(kStoredPrefix) + packed->stored, false, 0),
              "kA2,0;1,1,2,15,3,15;");
    std::optional<PackedLevel> again = readCompiledFile(compiledFileText(*packed));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->stored, packed->stored);
    EXPECT_FALSE(readCompiledFile("21\n5\nabc\n"));
    EXPECT_FALSE(readCompiledFile("garbage"));
}

}  // namespace

namespace {

// The face a level's blocks show: the skin when the block wears one.
int blockFace(const LevelSource& src) {
    auto family = src.families.find(src.family);
    if (family == src.families.end()) return 0;
    auto skin = family->second.skins.find("block");
    if (skin != family->second.skins.end()) return skin->second;
    auto block = family->second.parts.find("block");
    return block == family->second.parts.end() ? 0 : block->second;
}

}  // namespace

// Every official level draws its blocks in a face of its own.
TEST(ShippedSources, NoTwoLevelsShareTheirBlocksFace) {
    std::map<int, int> levelByFace;
    int read = 0;
    for (int id = 1; id <= 20; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.level", id);
        LevelSource src;
        ASSERT_FALSE(LevelSourceParser::parseFile(std::string(ZV_LEVEL_SOURCES) + "phrases.lib", src));
        std::optional<SourceError> error =
            LevelSourceParser::parseFile(std::string(ZV_LEVEL_SOURCES) + name, src);
        ASSERT_FALSE(error) << error->text();
        ++read;
        const int face = blockFace(src);
        ASSERT_NE(face, 0) << "level " << id << " has no block family";
        auto [it, fresh] = levelByFace.emplace(face, id);
        EXPECT_TRUE(fresh) << "levels " << it->second << " and " << id << " both draw their blocks as "
                           << face;
    }
    EXPECT_EQ(read, 20);
}
