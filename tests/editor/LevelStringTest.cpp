// Opening a level string in the editor and writing it back.

#include "EditorFixture.h"

namespace editortest {
namespace {

using editor::LevelEditorLayer;

TEST_F(EditorTest, SavingKeepsEveryKindOfObject) {
    // A table of kinds: block, spike, decoration, portals, pads, rings,
    // triggers, a start position, a coin, a slope, a text, with flips,
    // rotation, groups, colours and editor layers.
    const std::vector<std::string> objects = {
        "1,1,2,15,3,15",
        "1,8,2,45,3,15,6,90",
        "1,18,2,75,3,45,4,1",
        "1,12,2,105,3,45",
        "1,13,2,135,3,75,13,1",
        "1,35,2,165,3,15,5,1",
        "1,36,2,195,3,75",
        "1,201,2,225,3,45",
        "1,899,2,255,3,15",
        "1,901,2,285,3,15",
        "1,1006,2,315,3,15",
        "1,1007,2,345,3,15",
        "1,1049,2,375,3,15",
        "1,1268,2,405,3,15",
        "1,31,2,435,3,15",
        "1,1329,2,465,3,45",
        "1,289,2,495,3,15",
        "1,1,2,525,3,15,57,3.7,21,5,22,8",
        "1,1,2,555,3,15,20,2,61,4",
        "1,1,2,12015,3,15,6,45,32,1.5",
    };
    std::string text = level(objects);
    LevelEditorLayer* l = open(text);
    std::vector<std::string> before = contents();
    ASSERT_EQ(before.size(), objects.size());
    std::string saved = l->getLevelString();
    EXPECT_EQ(saved.back(), ';');
    EXPECT_EQ(objectsOf(saved), before);
    EXPECT_EQ(l->getLevelDistance(), 12015);

    // Reopening the saved string gives the same objects again.
    open(saved);
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(objectsOf(layer->getLevelString()), before);
}

TEST_F(EditorTest, FramingOfTheLevelString) {
    struct Case {
        const char* text;
        std::size_t objects;
    } cases[] = {
        {"", 0},                                        // empty: default settings
        {" ", 0},                                       // one blank likewise
        {"kA2,0;", 0},                                  // header only
        {"1,1,2,15,3,15;", 0},                          // the first piece is always the header
        {"kA2,0;1,1,2,15,3,15", 1},                     // no final separator
        {"kA2,0;1,1,2,15,3,15;;1,1,2,45,3,15;", 2},     // an empty piece is skipped
        {"kA2,0;1,99999,2,15,3,15;1,1,2,45,3,15;", 1},  // an id without an object
    };
    for (const Case& c : cases) {
        LevelEditorLayer* l = open(c.text);
        EXPECT_EQ(l->getAllObjects().size(), c.objects) << c.text;
        EXPECT_NE(l->getLevelSettings(), nullptr) << c.text;
    }
}

TEST_F(EditorTest, OpeningALevelLoadsItsFont) {
    // Text objects take their letters from the font the game has loaded.
    for (const char* next : {"", "kA2,0;"}) {
        open(level({"1,914,2,15,3,15"}, "kA2,0,kA18,3"));
        EXPECT_EQ(gm()->getLoadedFontIdx(), 3);
        open(next);  // the default font
        EXPECT_EQ(gm()->getLoadedFontIdx(), 0) << next;
    }
}

TEST_F(EditorTest, CoinsAreLimitedAndTheSecretCoinStaysOut) {
    LevelEditorLayer* l = open(level({"1,1329,2,15,3,45", "1,1329,2,45,3,45", "1,1329,2,75,3,45",
                                      "1,1329,2,105,3,45", "1,142,2,135,3,45"}));
    EXPECT_EQ(l->getCoinCount(), 3);
    EXPECT_EQ(l->getAllObjects().size(), 3u);
}

TEST_F(EditorTest, TeleportExitsAreNotSavedAndComeBackFromTheirEntry) {
    LevelEditorLayer* l = open(level({"1,747,2,300,3,105"}));
    // The entry and its exit, 10 to the left and 100 above (no saved offset).
    ASSERT_EQ(l->getAllObjects().size(), 2u);
    objects::GameObject* exit = nullptr;
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 749) exit = o.get();
    ASSERT_NE(exit, nullptr);
    objects::GameObject* entry = l->getAllObjects()[0]->getObjectKey() == 747 ? l->getAllObjects()[0].get()
                                                                              : l->getAllObjects()[1].get();
    EXPECT_FLOAT_EQ(exit->getStartPos().x, entry->getStartPos().x - 10);
    EXPECT_FLOAT_EQ(exit->getStartPos().y, entry->getStartPos().y + 100);
    EXPECT_EQ(objectsOf(l->getLevelString()).size(), 1u);
}

TEST_F(EditorTest, SavingMarksTheLevelAlteredOnlyWhenTheTextChanged) {
    // A level as the editor writes it (full header) reads back as unchanged.
    std::string written = open(level({"1,1,2,15,3,15"}))->getLevelString();
    LevelEditorLayer* l = open(written);
    std::string loaded = l->getOldLevelString();
    EXPECT_EQ(l->getLevelString(), loaded);
    l->createObject(1, {45, 15}, false);
    EXPECT_NE(l->getLevelString(), loaded);
}

TEST_F(EditorTest, SectionsCapAnyX) {
    // A cloned level can carry any x; the section list must not grow with it.
    LevelEditorLayer* l =
        open(level({"1,1,2,-50,3,15", "1,1,2,99.9,3,15", "1,1,2,100,3,15", "1,1,2,5000000,3,15"}));
    EXPECT_LE(l->getSectionCount(), 20001);
    const auto& all = l->getAllObjects();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->placement().sectionIdx, 0);
    EXPECT_EQ(all[1]->placement().sectionIdx, 0);
    EXPECT_EQ(all[2]->placement().sectionIdx, 1);
    EXPECT_EQ(open("")->getSectionCount(), 1);
}

TEST_F(EditorTest, GroupIdsOutsideTheTableStoreNothing) {
    // Group ids of a cloned level beyond the 1101 slots, and a trigger
    // targeting one, are kept on the object but never index the tables.
    LevelEditorLayer* l = open(level({"1,1,2,15,3,15,57,5000", "1,1049,2,45,3,15,51,70000"}));
    EXPECT_TRUE(l->getGroup(5000).empty());
    EXPECT_TRUE(l->getGroup(-3).empty());
    l->updateGameObjects();
    EXPECT_GE(l->getNextFreeGroupID(), 1);
    EXPECT_EQ(objectsOf(l->getLevelString()).size(), 2u);
}

TEST_F(EditorTest, PastingStopsAtTheObjectLimit) {
    LevelEditorLayer* l = open("");
    l->setObjectCount(editor::kMaxObjects - 1);
    editor::ObjectList pasted =
        l->createObjectsFromString("1,1,2,15,3,15;1,31,2,45,3,15;1,1,2,75,3,15;", true);
    // One more object fits; then the limit refuses the rest.
    EXPECT_EQ(pasted.size(), 1u);
}

TEST_F(EditorTest, PastingPutsObjectsOnTheFilteredLayer) {
    LevelEditorLayer* l = open("");
    l->setGroupIDFilter(3);
    editor::ObjectList pasted = l->createObjectsFromString("1,1,2,15,3,15;1,1,2,45,3,15,61,3;", true);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->editor().editorLayerID, 3);
    EXPECT_EQ(pasted[1]->editor().editorLayerID, 0);
    l->setDontApplyLayerFilter(true);
    EXPECT_EQ(l->createObjectsFromString("1,1,2,75,3,15;", true)[0]->editor().editorLayerID, 0);
}

}  // namespace
}  // namespace editortest
