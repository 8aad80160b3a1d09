// Undo and redo: random runs of edits undone to their start and redone.

#include <random>

#include "EditorFixture.h"

namespace editortest {
namespace {

using editor::LevelEditorLayer;
using editor::UndoCommand;
using editor::UndoObject;

// Positions, turns and scales as well as the saved text.
std::vector<std::string> placed(LevelEditorLayer* l) {
    // One line of text per object, so a mismatch after undo or redo prints the values that differ.
    std::vector<std::string> all;
    for (const auto& o : l->getAllObjects())
        all.push_back(fmt::format("{}@{},{} r{} s{} f{}{} | {}", o->getObjectKey(), o->getPositionX(),
                                  o->getPositionY(), o->getRotation(), o->getCustomScale(), o->isFlipX(),
                                  o->isFlipY(), o->getSaveString()));
    // Sorted, so the order in which undo and redo put objects back into the layer does not count.
    // Equal lines stay side by side, so a lost or doubled object still shows.
    std::sort(all.begin(), all.end());
    return all;
}

// One step of a run. With objects present it creates, removes, moves, turns or flips; the draws
// come from rng alone, so a seed replays its run. A step may also do nothing, when an exit is
// picked or no object comes back.
void randomEdit(LevelEditorLayer* l, std::mt19937& rng) {
    // Gives 0 to n - 1. n must be above 0, as the remainder by zero is undefined.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto& all = l->getAllObjects();
    // An empty level leaves creation as the sole choice: the other kinds pick from the list, and
    // pick(0) is not allowed.
    int kind = all.empty() ? 0 : pick(5);
    if (kind == 0) {
        // A new object with groups and colours of its own.
        static const int keys[] = {1, 8, 18, 747, 901, 1329, 36};
        // x runs from 15 to 5985 and y from 15 to 285 in steps of 30. The false asks for an undo
        // record.
        objects::GameObject* o =
            l->createObject(keys[pick(7)], {15.0f + 30 * pick(200), 15.0f + 30 * pick(10)}, false);
        if (!o) return;
        int group = 1 + pick(20);
        // Set after createObject has made its record. Redoing the creation must still bring these
        // back, because the saved text is compared too.
        o->addToGroup(group);
        l->addToGroup(o, group);
        o->setMainColorMode(1 + pick(10));
        return;
    }
    objects::GameObject* target = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))].get();
    // 749 is the exit that comes with a 747 entry. Picking one ends the step without an edit.
    if (target->getObjectKey() == 749) return;
    if (kind == 1) {
        l->removeObject(target, false);
        return;
    }
    // Several objects at once: a transform record with snapshots.
    editor::ObjectList some{target};
    // Exits are made anew from their entries when one comes back, so they stay out of the runs.
    if (all.size() > 1) {
        // This may pick the target a second time. The list then holds it twice, and a flip, for
        // example, cancels itself out.
        const auto& second = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
        if (second->getObjectKey() != 749) some.emplace_back(second);
    }
    // Recorded before the loop below changes anything, as undo returns to the values held here.
    l->addToUndoList(UndoObject::createWithTransformObjects(some, UndoCommand::Transform), false);
    for (const auto& o : some) {
        if (kind == 2)
            o->setPosition(o->getPosition() + engine::Vec2{30.0f * (pick(200) - 100), 30.0f * pick(3)});
        if (kind == 3) o->setRotation(o->getRotation() + 90.0f * (1 + pick(3)));
        if (kind == 4) o->setFlipX(!o->isFlipX());
        o->updateStartValues();
        // Comes after the move, so that the layer files the object by its new place. The section
        // check at the end of the test looks for it there.
        l->reorderObjectSection(o.get());
        l->objectMoved(o.get());
    }
}

TEST_F(EditorTest, RandomEditsUndoneAndRedoneRestoreTheObjects) {
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        LevelEditorLayer* l = open(level({"1,1,2,15,3,15", "1,8,2,45,3,15", "1,747,2,300,3,105"}));
        std::vector<std::string> start = placed(l);
        std::mt19937 rng(seed);
        // A step adds at most one record, so 150 steps stay below the shorter limit of 200 tested
        // further down. Past that limit the oldest records would drop and undoing could no longer
        // reach the start.
        const int steps = 150;
        for (int i = 0; i < steps; ++i) randomEdit(l, rng);
        std::vector<std::string> edited = placed(l);
        std::string editedText = l->getLevelString();
        while (l->hasAction(true)) l->undoLastAction();
        EXPECT_EQ(placed(l), start) << "seed " << seed;
        while (l->hasAction(false)) l->redoLastAction();
        EXPECT_EQ(placed(l), edited) << "seed " << seed;
        EXPECT_EQ(objectsOf(l->getLevelString()), objectsOf(editedText)) << "seed " << seed;
        // Sections agree with the objects' places after all of it.
        for (const auto& o : l->getAllObjects()) {
            const auto* section = l->sections().section(o->placement().sectionIdx);
            // ASSERT leaves the test here, since the next line dereferences the section.
            ASSERT_NE(section, nullptr);
            EXPECT_NE(std::find(section->begin(), section->end(), o.get()), section->end());
        }
    }
}

TEST_F(EditorTest, UndoListsDropTheOldestAtTheirLimit) {
    for (bool longHistory : {false, true}) {
        gm()->setGameVariable(state::GameVariable::LongUndoHistory, longHistory);
        LevelEditorLayer* l = open("");
        std::size_t limit = longHistory ? 1000 : 200;
        // The <= makes one object more than the limit, 201 for 200 or 1001 for 1000, so exactly
        // one record has to go.
        for (std::size_t i = 0; i <= limit; ++i)
            l->createObject(1, {15.0f + 30 * static_cast<float>(i), 15}, false);
        EXPECT_EQ(l->undoHistory().undoList().size(), limit);
        // The first object's record went; undoing all leaves it in place.
        while (l->hasAction(true)) l->undoLastAction();
        EXPECT_EQ(l->getAllObjects().size(), 1u);
    }
    // The loop ends with the long history switched on, so it is put back for whatever uses the
    // manager next.
    gm()->setGameVariable(state::GameVariable::LongUndoHistory, false);
}

TEST_F(EditorTest, DeletingATeleportEntryAndUndoingIt) {
    LevelEditorLayer* l = open(level({"1,747,2,300,3,105"}));
    objects::GameObject* entry = nullptr;
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 747) entry = o.get();
    ASSERT_NE(entry, nullptr);
    // Move the exit 50 higher, then delete the entry: the offset is kept.
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 749) o->setStartPos(o->getStartPos() + engine::Vec2{0, 50});
    // Deleting the entry takes its exit along in the same step, so a single undo has to bring back
    // two objects. entry is read again after that undo, so the test counts on the removed object
    // staying alive.
    l->removeObject(entry, false);
    EXPECT_TRUE(l->getAllObjects().empty());
    l->undoLastAction();
    ASSERT_EQ(l->getAllObjects().size(), 2u);
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 749) {
            // The exit starts out 100 above its entry and 10 to the left; the 50 added above makes
            // 150.
            EXPECT_FLOAT_EQ(o->getStartPos().y, entry->getStartPos().y + 150);
            EXPECT_FLOAT_EQ(o->getStartPos().x, entry->getStartPos().x - 10);
        }
    l->redoLastAction();
    EXPECT_TRUE(l->getAllObjects().empty());
    EXPECT_EQ(l->getObjectCount(), 0);
}

// A host that keeps a selection, as the interface will.
class SelectingUI : public editor::EditorUIHost {
  public:
    // The flag on the object and the list change together in these methods. Nothing checks for
    // duplicates here, but deselectObject drops all entries of an object at once.
    void addToSelection(const editor::ObjectList& objects) override {
        for (const auto& o : objects) {
            o->editor().isSelected = true;
            selection.push_back(o);
        }
    }
    void deselectObject(objects::GameObject* object) override {
        object->editor().isSelected = false;
        std::erase_if(selection, [&](const auto& o) { return o.get() == object; });
    }
    editor::ObjectList getSelectedObjects() const override { return selection; }
    // Old flags are cleared before new ones are set, so an object in both selections ends up
    // flagged. Passing the member list itself would not work, as it is emptied before it is read;
    // getSelectedObjects() gives a copy.
    void replaceSelection(const editor::ObjectList& objects) override {
        for (const auto& o : selection) o->editor().isSelected = false;
        selection.clear();
        addToSelection(objects);
    }
    editor::ObjectList selection;
};

TEST_F(EditorTest, RemovingATeleportEntryDeselectsItsExit) {
    SelectingUI ui;
    LevelEditorLayer* l = open(level({"1,747,2,300,3,105"}));
    l->setUIHost(&ui);
    objects::GameObject* entry = nullptr;
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 747)
            entry = o.get();
        else
            ui.addToSelection({o});
    // Without this the check for an empty selection below could pass with nothing ever selected.
    ASSERT_EQ(ui.selection.size(), 1u);
    l->removeObject(entry, false);
    // The exit left the level; the selection must not keep it.
    EXPECT_TRUE(ui.selection.empty());
    // ui is a local of this test, so the layer must not keep its address past the end.
    l->setUIHost(nullptr);
}

TEST_F(EditorTest, LinkedSelectionRecordsGoWithTheDeletion) {
    SelectingUI ui;
    LevelEditorLayer* l = open(level({"1,1,2,15,3,15", "1,1,2,45,3,15"}));
    l->setUIHost(&ui);
    // A copy of the layer's list, so the loop below can walk it while the layer's own list
    // shrinks.
    editor::ObjectList both = l->getAllObjects();
    ui.replaceSelection(both);
    auto* select = UndoObject::createWithArray(ui.getSelectedObjects(), UndoCommand::Select);
    // Linked to the record added after it: undoing the deletion goes on to undo this one as well,
    // which selects both objects again.
    select->setIsLinked(true);
    l->addToUndoList(select, false);
    ui.replaceSelection({});
    l->addToUndoList(UndoObject::createWithArray(both, UndoCommand::DeleteMulti), false);
    // The true keeps these removals from adding records; the DeleteMulti record above already
    // covers both.
    for (const auto& o : both) l->removeObject(o.get(), true);
    EXPECT_TRUE(l->getAllObjects().empty());
    l->undoLastAction();
    EXPECT_EQ(l->getAllObjects().size(), 2u);
    EXPECT_EQ(ui.selection.size(), 2u);
    // Two records were added and one undo used up both.
    EXPECT_FALSE(l->hasAction(true));
    l->redoLastAction();
    EXPECT_TRUE(l->getAllObjects().empty());
    l->setUIHost(nullptr);
}

}  // namespace
}  // namespace editortest
