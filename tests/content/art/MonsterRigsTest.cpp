// The animated monsters' definitions and part descriptions: each type names
// its description file and sheet, every animation frame it plays is in that
// description, every placement names a part the body has, and every part,
// glow and face frame the game builds the monsters from exists on the sheet.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>

#include "PartAnimPlist.h"
#include "Sheets.h"
#include "families/MonsterRigs.h"

namespace {

using Dict = std::map<std::string, pugi::xml_node>;

// Maps each key of a plist dict to its value node. The nodes are handles into the document, which
// must outlive the map. Looking up a missing key with [] adds a null node, whose text is empty and
// which has no children, so chained lookups need no checks but make the map grow. Sizes and count
// are therefore checked before [] is used.
Dict entries(pugi::xml_node dict) {
    Dict out;
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        out[k.text().get()] = k.next_sibling();
    return out;
}

std::set<std::string> sheetNames(const char* sheet) {
    std::set<std::string> names;
    for (const art::FrameRecipe& f : art::collectFrames(*art::findSheet(sheet))) names.insert(f.name);
    return names;
}

// For each rig, follows the description from its texture table to its frames and then to the
// sprites in each frame, whose tags are indexes into the rig's parts.
TEST(MonsterRigs, DescriptionsHoldEveryFrameAndPlaceOnlyTheBodysParts) {
    std::set<std::string> sheet = sheetNames("ZV_GameSheet");
    ASSERT_EQ(art::families::monsterRigs().size(), 3u);
    for (const art::families::MonsterRig& rig : art::families::monsterRigs()) {
        SCOPED_TRACE(rig.type.name);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(art::families::monsterAnimDescPlist(rig).c_str()));
        Dict root = entries(doc.child("plist").child("dict"));
        Dict used = entries(root["usedTextures"]);
        // With the count right, a misnumbered key still shows up below: its texture_ lookup yields
        // an empty tag, which cannot equal the index.
        ASSERT_EQ(used.size(), rig.parts.size());
        for (std::size_t i = 0; i < rig.parts.size(); ++i) {
            Dict t = entries(used["texture_" + std::to_string(i)]);
            EXPECT_EQ(std::string(t["tag"].text().get()), std::to_string(i));
            EXPECT_TRUE(sheet.count(t["texture"].text().get())) << t["texture"].text().get();
        }
        Dict frames = entries(root["animationContainer"]);
        // Counts the frames that the animations ask for. Each one is found by name, so an equal
        // total at the end means the description holds no frame that is never played.
        std::size_t expected = 0;
        for (const art::AnimEntry& a : rig.type.animations)
            for (int n = 1; n <= a.frames; ++n, ++expected) {
                std::string name = art::animFrameName(rig.type.name, a, n);
                // Must come before frames[name], which would otherwise add the missing name and
                // upset the final count.
                ASSERT_TRUE(frames.count(name)) << name;
                Dict sprites = entries(frames[name]);
                std::set<int> placed;
                for (std::size_t k = 0; k < sprites.size(); ++k) {
                    Dict s = entries(sprites["sprite_" + std::to_string(k)]);
                    // The default of -1 makes a missing tag fail the range check instead of
                    // passing as part 0.
                    int tag = s["tag"].text().as_int(-1);
                    EXPECT_TRUE(tag >= 0 && tag < int(rig.parts.size())) << name << " tag " << tag;
                    EXPECT_TRUE(placed.insert(tag).second) << name << " places part " << tag << " twice";
                }
                // The tags are distinct and in range, so as many tags as parts means that no part
                // is left out.
                EXPECT_EQ(placed.size(), rig.parts.size()) << name;
            }
        EXPECT_EQ(frames.size(), expected);
    }
}

TEST(MonsterRigs, TypesGiveWhatTheMonsterObjectsBuildOn) {
    std::set<std::string> sheet = sheetNames("ZV_GameSheet");
    std::map<std::string, art::TypeDefinition> types;
    // Keyed by name so that the checks below do not depend on the order of the types.
    for (const art::TypeDefinition& t : art::families::monsterTypes()) types[t.name] = t;
    for (const char* name : {"ZVBeast01", "ZVBeast02", "ZVBeast03", "BlackSludge"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(types.count(name));
        const art::TypeDefinition& t = types[name];
        EXPECT_EQ(t.spriteSheet, "ZV_GameSheet");
        bool hasDefault = false;
        for (const art::AnimEntry& a : t.animations) {
            // Gathered before the parts check skips the entry, so the default animation may be of
            // either kind. It must be one of the type's own.
            hasDefault |= a.name == t.defaultAnimation;
            // A frame-by-frame animation shows sheet frames directly.
            if (a.usesParts) continue;
            for (int n = 1; n <= a.frames; ++n) {
                std::string frame = art::animFrameName(t.name, a, n);
                EXPECT_TRUE(sheet.count(frame)) << frame;
            }
        }
        EXPECT_TRUE(hasDefault);
    }
    EXPECT_TRUE(types["BlackSludge"].animDesc.empty());
    // The crawler and the stalker pick their next idle when one ends, so both end.
    for (const char* name : {"ZVBeast02", "ZVBeast03"}) {
        std::set<std::string> idles;
        // Comparing the whole set also proves that the other animations of these two types loop.
        for (const art::AnimEntry& a : types[name].animations)
            if (!a.looped) idles.insert(a.name);
        EXPECT_EQ(idles, (std::set<std::string>{"idle01", "idle02"})) << name;
    }
    // The pieces the objects add by name: the chomper's glows for part 1 and
    // the others and its face; the others' body glow on part 1.
    for (const char* frame :
         {"ZVBeast01_01_glow_001.png", "ZVBeast01_02_glow_001.png", "ZVBeast01_03_001.png",
          "ZVBeast02_01_glow_001.png", "ZVBeast03_01_glow_001.png"})
        EXPECT_TRUE(sheet.count(frame)) << frame;
    // The rigs are taken by position, so their order counts here. Index 1 is part 1, the one that
    // the body glow belongs to, and its frame must be the _01_ one.
    const auto& rigs = art::families::monsterRigs();
    EXPECT_EQ(rigs[0].parts[1].frame, "ZVBeast01_01_001.png");
    EXPECT_EQ(rigs[1].parts[1].frame, "ZVBeast02_01_001.png");
    EXPECT_EQ(rigs[2].parts[1].frame, "ZVBeast03_01_001.png");
}

// Writes three definitions and reads them back: one built from parts, one that plays sheet frames,
// and one that copies another type under a new tag.
TEST(ObjectDefinitions, TemplatesAndTypesAreWrittenAsTheReaderTakesThem) {
    art::AnimEntry run{"run", 3, 0.05, true, 2, true, ""};
    art::AnimEntry bubble{"idle01", 2, 0.1, false, 0, false, "dA_goo_01"};
    std::string text =
        art::objectDefinitionsPlist({{"Walker", "Sheet", "Walker_AnimDesc.plist", "run", {run}, "", ""},
                                     {"Goo", "Sheet", "", "idle01", {bubble}, "", ""},
                                     {"Walker02", "", "", "", {}, "Walkerxyz", "02"}});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    Dict root = entries(doc.child("plist").child("dict"));
    ASSERT_EQ(root.size(), 3u);
    Dict walker = entries(root["Walker"]);
    EXPECT_STREQ(walker["animDesc"].text().get(), "Walker_AnimDesc.plist");
    // A plist boolean is an empty element called true or false, so the value is the node's name
    // and not its text.
    EXPECT_STREQ(walker["usePA"].name(), "true");
    EXPECT_STREQ(walker["useFBF"].name(), "false");
    Dict runEntry = entries(entries(walker["animations"])["run"]);
    EXPECT_EQ(runEntry["frames"].text().as_int(), 3);
    EXPECT_DOUBLE_EQ(runEntry["delay"].text().as_double(), 0.05);
    EXPECT_STREQ(runEntry["looped"].name(), "true");
    EXPECT_EQ(runEntry["prio"].text().as_int(), 2);
    Dict goo = entries(root["Goo"]);
    // Goo has no description file, and its key is left out altogether. count is used because []
    // would add the key.
    EXPECT_EQ(goo.count("animDesc"), 0u);
    EXPECT_STREQ(goo["useFBF"].name(), "true");
    EXPECT_STREQ(entries(entries(goo["animations"])["idle01"])["animFrameName"].text().get(), "dA_goo_01");
    Dict copy = entries(root["Walker02"]);
    // A copy writes only its two keys; the fields left empty do not appear.
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_STREQ(copy["copy"].text().get(), "Walkerxyz");
    EXPECT_STREQ(copy["replaceTag"].text().get(), "02");
    // An entry's own frame name replaces the type and animation names: "dA_goo_01" gives
    // dA_goo_01_007.png, while an entry without one gives Walker_run_012.png.
    EXPECT_EQ(art::animFrameName("Goo", bubble, 7), "dA_goo_01_007.png");
    EXPECT_EQ(art::animFrameName("Walker", run, 12), "Walker_run_012.png");
}

}  // namespace
