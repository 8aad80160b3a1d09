// The player icons, the robot's animation lists and the level backdrops:
// every frame the game looks up by pattern exists, the part placements name
// only parts the robot has, and repeating textures have the sizes the
// ground and background layers rely on.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "Sheets.h"
#include "icons/IconFamilies.h"
#include "icons/RobotRig.h"

namespace {

// Gathers the names of a sheet's frames into a set, so the tests below can ask for one with count,
// which gives 0 or 1. Two recipes of the same name become one entry. The sheet name must be one
// that findSheet knows, as the result is dereferenced at once.
std::set<std::string> sheetNames(const char* sheet) {
    std::set<std::string> names;
    for (const art::FrameRecipe& f : art::collectFrames(*art::findSheet(sheet))) names.insert(f.name);
    return names;
}

// Takes patterns with one or two numbers: printf ignores a spare argument, so b may go unused.
// fmt("robot_%02d_%02d", 3, 2) gives "robot_03_02". Text past 95 characters would be cut off.
std::string fmt(const char* pattern, int a, int b = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

TEST(IconFrames, EveryIconHasItsLayersAndGlow) {
    std::set<std::string> names = sheetNames("ZV_GameSheet02");
    struct Kind {
        const char* prefix;
        int first, last;
        bool dome;
    };
    // Both ends of an id range are included, so the first row covers 65 ids, 0 to 64.
    const Kind kinds[] = {{"player_%02d", 0, 64, false},
                          {"ship_%02d", 1, 25, false},
                          {"player_ball_%02d", 0, 18, false},
                          {"bird_%02d", 1, 18, true},
                          {"dart_%02d", 1, 13, false}};
    for (const Kind& k : kinds)
        for (int id = k.first; id <= k.last; ++id) {
            std::string base = fmt(k.prefix, id);
            for (const char* layer : {"_001.png", "_2_001.png", "_glow_001.png"})
                EXPECT_TRUE(names.count(base + layer)) << base + layer;
            // Comparing the count checks both ways: bird_05_3_001.png must exist, and
            // ship_05_3_001.png must not.
            EXPECT_EQ(names.count(base + "_3_001.png"), k.dome ? 1u : 0u) << base;
        }
    // 65 is one past the last id in the table, so adding a player icon means changing the range
    // and this line together.
    EXPECT_FALSE(names.count("player_65_001.png"));
    for (int robot = 1; robot <= 6; ++robot)
        for (int part = 0; part < art::icons::kRobotPartCount; ++part)
            for (const char* layer : {"_001.png", "_2_001.png", "_glow_001.png"})
                EXPECT_TRUE(names.count(fmt("robot_%02d_%02d", robot, part) + layer)) << robot << " " << part;
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(names.count(fmt("player_special_%02d_001.png", id)));
    for (const char* n : {"fireBoost_001.png", "floorLine_01_001.png", "floorLine_02_001.png",
                          "floorLine_001.png", "groundSquareShadow_001.png", "robot_01_01_001.png"})
        EXPECT_TRUE(names.count(n)) << n;
}

// "robot_" fills characters 0 to 5, the robot's number 6 and 7, and an underscore 8. In
// robot_03_02_001.png, substr(9, 2) is therefore "02", part 2. A longer prefix or a wider robot
// number would shift the part's digits.
TEST(IconFrames, RobotPartsAreNamedSoTheirNumberReadsFromTheName) {
    // The game reads a part's number from characters 9 and 10 of its frame name.
    for (int part = 0; part < art::icons::kRobotPartCount; ++part)
        EXPECT_EQ(std::stoi(fmt("robot_%02d_%02d_001.png", 3, part).substr(9, 2)), part);
}

// Checks the texture table first, since its tags are the part numbers that the animation frames
// then refer to. The frame names are compared last with those the animation list asks for.
TEST(RobotAnimation, EveryFramePlacesEachPartOnceAndEveryAnimationFrameExists) {
    pugi::xml_document desc;
    ASSERT_TRUE(desc.load_string(art::icons::robotAnimDescPlist().c_str()));
    pugi::xml_node root = desc.child("plist").child("dict");
    std::map<std::string, pugi::xml_node> sections;
    // A plist dict is a flat run of key and value elements. The sibling right after a key is its
    // value, and next_sibling("key") steps over that value to the next key.
    for (pugi::xml_node k = root.child("key"); k; k = k.next_sibling("key"))
        sections[k.text().get()] = k.next_sibling();
    ASSERT_TRUE(sections.count("animationContainer") && sections.count("usedTextures"));

    std::set<std::string> names = sheetNames("ZV_GameSheet02");
    std::map<std::string, std::string> customIds;
    int textures = 0;
    // The counter moves with the loop, so inside the body it is the index that the key and the tag
    // must both carry. The keys must therefore stand in order, from texture_0 up.
    for (pugi::xml_node k = sections["usedTextures"].child("key"); k; k = k.next_sibling("key"), ++textures) {
        EXPECT_EQ(std::string(k.text().get()), "texture_" + std::to_string(textures));
        std::map<std::string, std::string> entry;
        for (pugi::xml_node e = k.next_sibling().child("key"); e; e = e.next_sibling("key"))
            entry[e.text().get()] = e.next_sibling().text().get();
        EXPECT_TRUE(names.count(entry["texture"])) << entry["texture"];
        EXPECT_EQ(entry["tag"], std::to_string(textures));
        // Only some entries have a customID. Two entries sharing one would overwrite each other
        // and leave the map short of three.
        if (entry.count("customID")) customIds[entry["customID"]] = entry["tag"];
    }
    EXPECT_EQ(textures, art::icons::kRobotPartCount);
    // The far limbs are dimmed by their ids.
    EXPECT_EQ(customIds.size(), 3u);
    for (const char* id : {"back01", "back02", "back03"}) EXPECT_TRUE(customIds.count(id)) << id;

    std::set<std::string> frames;
    for (pugi::xml_node k = sections["animationContainer"].child("key"); k; k = k.next_sibling("key")) {
        frames.insert(k.text().get());
        // A multiset keeps repeats, so a part placed twice counts as 2 and fails; a plain set
        // would hide it.
        std::multiset<int> tags;
        int index = 0;
        for (pugi::xml_node s = k.next_sibling().child("key"); s; s = s.next_sibling("key"), ++index) {
            EXPECT_EQ(std::string(s.text().get()), "sprite_" + std::to_string(index));
            for (pugi::xml_node f = s.next_sibling().child("key"); f; f = f.next_sibling("key"))
                if (std::string(f.text().get()) == "tag") tags.insert(f.next_sibling().text().as_int());
        }
        for (int part = 0; part < art::icons::kRobotPartCount; ++part)
            EXPECT_EQ(tags.count(part), 1u) << k.text().get() << " part " << part;
        // Each part has been seen once by now, so an equal total rules out tags outside the range.
        EXPECT_EQ(int(tags.size()), art::icons::kRobotPartCount);
    }
    std::set<std::string> used;
    // Frame numbers start at 1 and are padded to three digits: an animation "run" of 2 frames
    // needs Robot_run_001.png and Robot_run_002.png.
    for (const auto& a : art::icons::robotAnimations())
        for (int i = 1; i <= a.frames; ++i) used.insert(std::string("Robot_") + a.name + fmt("_%03d.png", i));
    for (const char* a : {"idle", "run", "jump_start", "jump_loop", "fall_start", "fall_loop"})
        EXPECT_TRUE(used.count(std::string("Robot_") + a + "_001.png")) << a;
    // Equal sets fail both on a frame the description lacks and on one that no animation plays.
    EXPECT_EQ(used, frames);
}

TEST(LevelBackdrops, RepeatingSizesAndScales) {
    std::vector<art::TextureRecipe> bg, ground;
    art::icons::backgrounds(bg);
    art::icons::grounds(ground);
    // The loop below would pass on an empty list, so the count is asserted first.
    ASSERT_EQ(bg.size(), 13u);
    for (const art::TextureRecipe& t : bg) {
        EXPECT_TRUE(t.repeats && !t.hdToo) << t.frame.name;
        EXPECT_EQ(t.frame.width, 512);
    }
    // Eleven grounds of 128 x 128 at scale 1, the last four with a second
    // layer: a band of 128 x 32 along the top.
    ASSERT_EQ(ground.size(), 15u);
    for (const art::TextureRecipe& t : ground) {
        EXPECT_TRUE(t.repeats && t.hdToo) << t.frame.name;
        EXPECT_EQ(t.frame.width, 128);
        // The underscore before the 2 matters: groundSquare_11_2_001.png is a band, while a name
        // like groundSquare_02_001.png does not match.
        const bool band = t.frame.name.find("_2_001") != std::string::npos;
        EXPECT_EQ(t.frame.height, band ? 32 : 128) << t.frame.name;
    }
    EXPECT_EQ(ground.back().frame.name, "groundSquare_11_2_001.png");
}

}  // namespace
