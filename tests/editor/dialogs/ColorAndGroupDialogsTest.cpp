// The colour trigger dialog with its picker, and the group dialog, opened
// from the editor's own buttons.

#include <tuple>

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/ZVColorPicker.h"
#include "editor/dialogs/common/EditedTargets.h"
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "engine/render/LabelBMFont.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "state/manager/GameManager.h"
#include "ui/widgets/Slider.h"

namespace dialogtest {
namespace {

using editor::dialogs::ColorSelectPopup;
using editor::dialogs::EditedTargets;
using editor::dialogs::SetGroupIDLayer;
using editor::dialogs::ZVColorPicker;

// Keys into what savedKeys() gives for one trigger, where values are text, such as "1.23" under
// kDuration.
constexpr int kRed = 7, kGreen = 8, kBlue = 9, kDuration = 10, kCopyP1 = 15, kOpacity = 35, kCopyChannel = 50;

// The rule every dialog opens with: a value all targets share, or mixed.
TEST_F(DialogTest, CommonValueOrMixed) {
    struct Case {
        std::vector<float> opacities;
        // Empty stands for mixed.
        std::optional<float> common;
    };
    const Case cases[] = {
        {{0, 0}, 0.0f},  // a shared 0 is a value, not mixed
        {{0.5f}, 0.5f}, {{0.5f, 0.5f, 0.5f}, 0.5f}, {{0.5f, 1}, std::nullopt}, {{1, 1, 0.25f}, std::nullopt},
    };
    for (const Case& c : cases) {
        editor::ObjectPtrs list;
        float x = 100;
        for (float o : c.opacities) {
            // The step of 30 gives each trigger a place of its own, the first at x 130.
            EffectGameObject* t = trigger(1007, x += 30);
            t->settings().targetOpacity = o;
            list.push_back(t);
        }
        // With no single object given, the list supplies the targets.
        EditedTargets<EffectGameObject> targets(nullptr, list);
        // Both sides are optionals, so a shared 0 does not compare equal to an empty, mixed
        // result.
        EXPECT_EQ(targets.common([](auto& t) { return t.settings().targetOpacity; }), c.common);
    }
    // The single object wins over the list.
    EffectGameObject* one = trigger(1007, 400);
    EditedTargets<EffectGameObject> single(one, {trigger(1007, 430)});
    EXPECT_EQ(single.size(), 1u);
    EXPECT_FALSE(single.isSelection());
}

TEST_F(DialogTest, PickerGivesBackExactlyTheColourSetAndReportsEveryChange) {
    struct Recorder : editor::dialogs::ColorPickerDelegate {
        std::vector<engine::Color3B> seen;
        void colorValueChanged(engine::Color3B c) override { seen.push_back(c); }
    } recorder;
    ZVColorPicker* picker = ZVColorPicker::create();
    picker->setDelegate(&recorder);
    // Grey and black have no hue, and small values such as {1, 2, 3} are easily lost to rounding,
    // so a picker working in hue, saturation and brightness has to take care to return them
    // unchanged.
    for (engine::Color3B c :
         {engine::Color3B{1, 2, 3}, {255, 0, 0}, {128, 128, 128}, {0, 0, 0}, {17, 240, 99}}) {
        picker->setColorValue(c);
        EXPECT_EQ(picker->getColorValue(), c);
        EXPECT_EQ(recorder.seen.back(), c);
    }
    // One report per colour set: setting from code counts as a change, and none is reported twice.
    EXPECT_EQ(recorder.seen.size(), 5u);
}

TEST_F(DialogTest, PickerTakesDragsWhenScaledAndNoneWhileHidden) {
    EffectGameObject* color = trigger(29);
    ui_->selectObject(color);
    auto* dialog = pressEdit<ColorSelectPopup>();
    ASSERT_NE(dialog, nullptr);
    ZVColorPicker* picker = dialog->getPicker();
    ASSERT_NE(picker, nullptr);
    // The points below go through convertToWorldSpace, so they land on the scaled picture. The
    // picker has to undo the scale to find the right colour under them.
    picker->setScale(1.3f);
    // The square's bottom-right corner: full saturation, no brightness -> black.
    engine::Vec2 corner =
        picker->convertToWorldSpace({ZVColorPicker::kOuterRadius + ZVColorPicker::kSquareHalf - 1,
                                     ZVColorPicker::kOuterRadius - ZVColorPicker::kSquareHalf + 1});
    // The same x at the other end of the square, again 1 inside its edge. That is close to pure
    // red but not exactly on it, hence the bounds of 240 and 15 below instead of 255 and 0.
    engine::Vec2 top =
        picker->convertToWorldSpace({ZVColorPicker::kOuterRadius + ZVColorPicker::kSquareHalf - 1,
                                     ZVColorPicker::kOuterRadius + ZVColorPicker::kSquareHalf - 1});
    drag(corner, top);  // along the right edge: red at full brightness (hue 0)
    EXPECT_GT(color->settings().tintColor.r, 240);
    EXPECT_LT(color->settings().tintColor.g, 15);
    // The drag reached the trigger while the dialog was still open, and the two agree.
    EXPECT_EQ(dialog->getCurrentColor(), color->settings().tintColor);

    picker->setVisible(false);
    // A colour that a tap on the nearly black corner would replace if the hidden picker still took
    // touches.
    color->settings().tintColor = {1, 2, 3};
    tap(corner);
    EXPECT_EQ(color->settings().tintColor, (engine::Color3B{1, 2, 3}));
}

TEST_F(DialogTest, ColourDialogOnAMixedSelectionWritesOnlyWhatIsSet) {
    EffectGameObject* a = trigger(915, 100);
    EffectGameObject* b = trigger(915, 160);
    a->settings().effectDuration = 0.5f;
    b->settings().effectDuration = 1.0f;
    a->settings().tintColor = {10, 20, 30};
    b->settings().tintColor = {40, 50, 60};
    a->settings().copyPlayerColor1 = true;
    // Opacity is the one value here that both triggers share; duration, colour and the player 1
    // flag differ.
    for (EffectGameObject* t : {a, b}) t->settings().targetOpacity = 0;
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<ColorSelectPopup>();
    ASSERT_NE(dialog, nullptr);
    // Durations of 0.5 and 1 have no common value, so field and slider fall back to 0. The colour
    // below falls back to white in the same way.
    EXPECT_FLOAT_EQ(dialog->getDuration(), 0);
    EXPECT_FLOAT_EQ(dialog->getFadeSlider()->getValue(), 0);
    EXPECT_FLOAT_EQ(dialog->getTargetOpacity(), 0);       // a shared 0 shows as 0
    EXPECT_TRUE(dialog->getPlayerBox(1)->getIsActive());  // one follows colour 1, one follows none
    EXPECT_EQ(dialog->getCurrentColor(), engine::colors::kWhite);
    // Opening wrote nothing.
    EXPECT_EQ(savedKeys(a)[kRed], "10");
    EXPECT_EQ(savedKeys(b)[kDuration], "1");

    // Near the top the slider snaps to full: 0.985 is saved as 1, not as 0.99.
    dialog->opacityMoved(0.985f);
    // The duration keeps two decimals, so 1.234 is saved as 1.23.
    type(dialog->getFadeField(), "1.234");
    // Choosing player colour 2 switches off player colour 1, which the first trigger had on.
    dialog->getPlayerBox(2)->activate();
    dialog->onClose(nullptr);
    for (EffectGameObject* t : {a, b}) {
        auto keys = savedKeys(t);
        EXPECT_EQ(keys[kOpacity], "1");
        EXPECT_EQ(keys[kDuration], "1.23");
        // A flag that is off has no key in the saved text, so the test asks for its absence.
        // Reading it with [] would add an empty entry.
        EXPECT_EQ(keys.count(kCopyP1), 0u);
    }
    EXPECT_EQ(savedKeys(a)[kGreen], "20");  // the colour was never picked
    EXPECT_EQ(savedKeys(b)[kBlue], "60");
}

// Each trigger is judged by its own channel: the same typed 5 is a valid source for one and a copy
// of itself for the other.
TEST_F(DialogTest, CopyChannelOfATriggersOwnChannelIsWrittenAsNone) {
    EffectGameObject* bg = trigger(29, 100);
    EffectGameObject* custom = trigger(899, 160);
    // Makes 5 this trigger's own channel, the number typed as the copy source below.
    custom->setCustomColorIdx(5);
    ui_->selectObjects({bg, custom});
    auto* dialog = pressEdit<ColorSelectPopup>();
    ASSERT_NE(dialog, nullptr);
    // One trigger with a colour id is enough for the dialog to offer it, although the other in the
    // selection has none to set.
    EXPECT_TRUE(dialog->offersColorID());
    EXPECT_FALSE(dialog->offersTintGround());
    dialog->pressCopyColor();
    EXPECT_TRUE(dialog->getChannelField()->isVisible());
    type(dialog->getChannelField(), "5");
    EXPECT_EQ(savedKeys(bg)[kCopyChannel], "5");
    // Channel 5 copying channel 5 is dropped, so the key is missing instead of holding 5.
    EXPECT_EQ(savedKeys(custom).count(kCopyChannel), 0u);
    // The colour-id arrows stay within 1..999 and skip triggers without a label.
    dialog->stepColorID(-10);
    // 5 - 10 would be -5 and is held at 1.
    EXPECT_EQ(custom->getCustomColorIdx(), 1);
}

// Runs one dialog through removal, the id limit and the z order, with two objects that share just
// group 2.
TEST_F(DialogTest, GroupDialogAddsRemovesAndBoundsItsIds) {
    objects::GameObject* a = layer_->createObject(1, {100, 200}, true);
    objects::GameObject* b = layer_->createObject(1, {160, 200}, true);
    a->addToGroup(1);
    a->addToGroup(2);
    b->addToGroup(2);
    b->addToGroup(3);
    b->look().customZLayer = 1;
    for (objects::GameObject* o : {a, b}) o->look().customObjectZ = -1;
    ui_->selectObjects({a, b});
    ui_->updateButtons();
    ui_->controls().editGroup->activate();
    auto* dialog = openDialog<SetGroupIDLayer>();
    ASSERT_NE(dialog, nullptr);
    // The buttons show the union of both objects' groups: {1, 2} and {2, 3} give 1, 2 and 3, so
    // index 1 holds group 2.
    ASSERT_EQ(dialog->getGroupButtons().size(), 3u);
    EXPECT_EQ(dialog->getGroupButtons()[1]->getTag(), 2);
    EXPECT_EQ(dialog->getZLayer(), -1);  // the layers differ: none chosen

    dialog->onRemoveGroup(2);
    dialog->onRemoveGroup(1);  // ignored while a removal is pending
    // Nothing has been removed yet; the object still has groups 2 and 3. The removal waits for the
    // next frame.
    EXPECT_EQ(b->getGroupCount(), 2);
    frames(1);
    // Group 1 is left here and group 3 on the other object. Had the second request been taken as
    // well, this count would be 0.
    EXPECT_EQ(a->getGroupCount(), 1);
    EXPECT_EQ(b->getGroupCount(), 1);

    // From 998 the first step gives 999 and the second changes nothing.
    type(dialog->getGroupField(), "998");
    dialog->stepGroupToAdd(1);
    dialog->stepGroupToAdd(1);
    EXPECT_EQ(dialog->getGroupToAdd(), 999);  // the up arrow stops at 999
    dialog->onAddGroup();
    dialog->stepZOrder(1);
    // The order was -1; one step up passes over 0 and lands on 1.
    EXPECT_EQ(dialog->getZOrder(), 1);
    dialog->onClose(nullptr);
    // The id outlives the dialog: the game manager remembers the last one added.
    EXPECT_EQ(game()->getLastGroupID(), 999);
    // Key 57 holds the groups joined by dots, here the remaining 1 and the added 999.
    EXPECT_NE(a->getSaveString().find("57,1.999"), std::string::npos) << a->getSaveString();
}

// Wide buttons, five a row, for one object or up to ten ids; a selection with
// more gets narrow ones, ten a row; rows start at the left; 20 at most.
TEST_F(DialogTest, GroupButtonsAreArrangedByHowManyIdsTheyShow) {
    struct Case {
        std::vector<std::vector<int>> groups;  // one list per object
        std::size_t shown;
        // Row length and gap go together: five a row stand 58 apart, ten a row 35. In the last
        // case 25 ids are present and 20 get a button.
        int perRow;
        float gap;
    } cases[] = {
        {{{1, 2, 3, 4, 5, 6, 7}}, 7, 5, 58},
        {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 10, 5, 58},
        {{{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}}, 14, 10, 35},
        {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}},
         20,
         10,
         35},
    };
    for (const Case& c : cases) {
        std::vector<objects::GameObject*> list;
        for (const std::vector<int>& ids : c.groups) {
            objects::GameObject* o = layer_->createObject(1, {100.0f + 30 * list.size(), 200}, true);
            for (int id : ids) o->addToGroup(id);
            list.push_back(o);
        }
        // A lone object goes through its own call, which makes the dialog work on one object
        // rather than on a selection.
        if (list.size() == 1)
            ui_->selectObject(list.front());
        else
            ui_->selectObjects(list);
        ui_->updateButtons();
        ui_->controls().editGroup->activate();
        auto* dialog = openDialog<SetGroupIDLayer>();
        ASSERT_NE(dialog, nullptr);
        const auto& buttons = dialog->getGroupButtons();
        // Ends the test on a wrong count, as front() needs at least one button and the loop
        // compares against this layout.
        ASSERT_EQ(buttons.size(), c.shown) << c.shown;
        engine::Vec2 first = buttons.front()->getPosition();
        // A full row is centred on 0: five wide buttons start at -(5 - 1) / 2 * 58 = -116, ten
        // narrow ones at -4.5 * 35 = -157.5. A shorter row starts at the same x.
        EXPECT_NEAR(first.x, -(c.perRow - 1) / 2.0f * c.gap, 0.01f) << c.shown;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            engine::Vec2 p = buttons[i]->getPosition();
            // Column is the remainder and row the whole quotient. With five a row, index 6 sits in
            // column 1 and row 1, so 58 to the right of the first button and 30 below it.
            EXPECT_NEAR(p.x - first.x, static_cast<float>(static_cast<int>(i) % c.perRow) * c.gap, 0.01f)
                << c.shown << " " << i;
            EXPECT_NEAR(first.y - p.y, static_cast<float>(static_cast<int>(i) / c.perRow) * 30, 0.01f)
                << c.shown << " " << i;
            EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(i) + 1);  // the lowest ids, in order
        }
        dialog->onClose(nullptr);
        // Clears this case's objects, after closing its dialog, so the next case starts without
        // them.
        for (objects::GameObject* o : list) layer_->removeObject(o, true);
    }
}

TEST_F(DialogTest, GroupDialogZOrderNeverBecomesZero) {
    objects::GameObject* a = layer_->createObject(1, {100, 200}, true);
    a->look().customObjectZ = 1;
    ui_->selectObject(a);
    ui_->updateButtons();
    ui_->controls().editGroup->activate();
    auto* dialog = openDialog<SetGroupIDLayer>();
    ASSERT_NE(dialog, nullptr);
    // The steps build on each other: 1 down gives -1, then -1 up gives 1, both passing over 0. The
    // object is written at once, without closing the dialog.
    for (auto [direction, expected] : {std::pair{-1, -1}, {1, 1}}) {
        dialog->stepZOrder(direction);
        EXPECT_EQ(a->look().customObjectZ, expected);
    }
}

// The attribute clipboard: Copy needs one object; a selection gets Paste
// only once something was copied.
TEST_F(DialogTest, GroupDialogCopiesAndPastesAttributes) {
    objects::GameObject* a = layer_->createObject(1, {100, 200}, true);
    objects::GameObject* b = layer_->createObject(1, {160, 200}, true);
    objects::GameObject* c = layer_->createObject(1, {220, 200}, true);
    ui_->selectObjects({b, c});
    ui_->updateButtons();
    ui_->controls().editGroup->activate();
    auto* dialog = openDialog<SetGroupIDLayer>();
    ASSERT_NE(dialog, nullptr);
    // Two objects are selected, so there is no Copy, and nothing has been copied yet, so there is
    // no Paste.
    EXPECT_EQ(dialog->getCopyButton(), nullptr);
    EXPECT_EQ(dialog->getPasteButton(), nullptr);
    dialog->onClose(nullptr);

    a->addToGroup(4);
    // This layer and group 4 are the two attributes followed through the clipboard.
    a->editor().editorLayerID = 2;
    ui_->selectObject(a);
    ui_->updateButtons();
    ui_->controls().editGroup->activate();
    // The dialog from before is closed, so the pointer has to be fetched anew after each opening.
    dialog = openDialog<SetGroupIDLayer>();
    ASSERT_NE(dialog->getCopyButton(), nullptr);
    dialog->getCopyButton()->activate();
    dialog->onClose(nullptr);

    ui_->selectObjects({b, c});
    ui_->updateButtons();
    ui_->controls().editGroup->activate();
    dialog = openDialog<SetGroupIDLayer>();
    // The dialog that did the copying is gone by now, so what it copied must be kept outside it.
    ASSERT_NE(dialog->getPasteButton(), nullptr);
    dialog->getPasteButton()->activate();
    for (objects::GameObject* o : {b, c}) {
        EXPECT_EQ(savedKeys(o)[57], "4");
        EXPECT_EQ(o->editor().editorLayerID, 2);
    }
    // The open dialog has to follow the paste too: it shows the new layer and one button for group
    // 4.
    EXPECT_EQ(dialog->getEditorLayer(1), 2);
    ASSERT_EQ(dialog->getGroupButtons().size(), 1u);
}

TEST_F(DialogTest, GroupDialogOnATeleportPortalSetsSmoothEase) {
    // createObject returns the base type. The cast gives null if key 747 yields another kind,
    // which the next line catches.
    auto* portal = dynamic_cast<objects::TeleportPortalObject*>(layer_->createObject(747, {100, 200}, true));
    ASSERT_NE(portal, nullptr);
    ui_->selectObject(portal);
    ui_->updateButtons();
    ui_->controls().editGroup->activate();
    auto* dialog = openDialog<SetGroupIDLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->editsPortal());
    // On a portal this button switches smooth ease and leaves the group parent flag alone.
    dialog->pressGroupParent();
    EXPECT_TRUE(portal->getSmoothEase());
    EXPECT_FALSE(portal->groups().isGroupParent);
}

}  // namespace
}  // namespace dialogtest
