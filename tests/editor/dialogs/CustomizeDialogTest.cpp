// The object customisation dialog, opened from the edit button on ordinary
// objects: channel choice per part, the "+" channel, HSV shifts, the colour
// clipboard and text objects.

#include <tuple>

#include "DialogFixture.h"
#include "editor/dialogs/color/ConfigureHSVWidget.h"
#include "editor/dialogs/color/HSVWidgetPopup.h"
#include "editor/dialogs/objects/CustomizeObjectLayer.h"
#include "engine/render/LabelBMFont.h"
#include "objects/colors/ZVSpriteColor.h"
#include "state/manager/GameManager.h"

namespace dialogtest {
namespace {

using editor::dialogs::CustomizeObjectLayer;
using editor::dialogs::HSVWidgetPopup;

// These tests drive the object customisation dialog through the editor's own route: place objects,
// select them, press the edit button, then work the dialog's controls. Results are read from three
// sides: the dialog's own state, the live object, and the keys in the object's save string.
// Colours or shifts that the dialog must show on opening are set on the objects before the edit
// button is pressed. A dialog pointer is used only until its close, and reopening fetches a new
// one.
constexpr int kBlock = 1, kColorBlock = 211, kText = 914;
// Key numbers in an object's save string, used to index the map from savedKeys.
constexpr int kMainChannel = 21, kSecondaryChannel = 22;

class CustomizeTest : public DialogTest {
  protected:
    objects::GameObject* place(int id, float x = 100) { return layer_->createObject(id, {x, 200}, true); }
};

TEST_F(CustomizeTest, MixedSelectionHighlightsNothingAndAButtonWritesEveryObject) {
    objects::GameObject* a = place(kBlock, 100);
    objects::GameObject* b = place(kBlock, 160);
    a->getRelativeSpriteColor(1)->setCustomColorMode(3);
    b->getRelativeSpriteColor(1)->setCustomColorMode(7);
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPart(), CustomizeObjectLayer::kBase);
    // The parts hold channels 3 and 7, so no single button can stand for both.
    EXPECT_EQ(dialog->getHighlighted(), CustomizeObjectLayer::kMixed);
    EXPECT_FALSE(dialog->getEditSwatch()->isVisible());
    EXPECT_EQ(dialog->getCopyButton(), nullptr);  // copying takes one object

    dialog->getChannelButton(5)->activate();
    // A missing key reads as an empty string through the map's [] and fails against "5", so this
    // also proves the key was written.
    for (objects::GameObject* o : {a, b}) EXPECT_EQ(savedKeys(o)[kMainChannel], "5");
    EXPECT_EQ(dialog->getHighlighted(), 5);
    EXPECT_TRUE(dialog->getEditSwatch()->isVisible());
    EXPECT_EQ(dialog->getChannelLabel()->getString(), "5");

    dialog->getChannelButton(0)->activate();  // back to each object's default
    // The default is saved by leaving the key out, so the test counts the key instead of reading a
    // value.
    for (objects::GameObject* o : {a, b}) EXPECT_EQ(savedKeys(o).count(kMainChannel), 0u);
    // The hidden "+" field takes no touch; shown, it opens for typing.
    ui::TextInputNode* plus = dialog->getPlusField();
    // Taken once while the field is hidden, so both taps hit the same point and only the field's
    // visibility differs between them.
    engine::Vec2 plusAt = plus->getParent()->convertToWorldSpace(plus->getPosition());
    tap(plusAt);
    EXPECT_FALSE(plus->isAttached());
    dialog->getChannelButton(CustomizeObjectLayer::kPlusTag)->activate();
    tap(plusAt);
    EXPECT_TRUE(plus->isAttached());
    plus->onClickTrackNode(false);

    dialog->getChannelButton(1005)->activate();
    EXPECT_FALSE(dialog->getEditSwatch()->isVisible());  // player colours have no channel to edit
    EXPECT_EQ(dialog->getChannelLabel()->getString(), "P1");
}

TEST_F(CustomizeTest, ColourObjectOpensOnDetailWithItsPlusChannel) {
    objects::GameObject* color = place(kColorBlock);
    // This object has no colour at index 1; its only channel sits at index 2, which is why the
    // dialog must open on the detail part.
    ASSERT_EQ(color->getRelativeSpriteColor(1), nullptr);
    color->getRelativeSpriteColor(2)->setCustomColorMode(12);
    ui_->selectObject(color);
    auto* dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPart(), CustomizeObjectLayer::kDetail);
    EXPECT_FALSE(dialog->getModeButton(CustomizeObjectLayer::kBase)->isVisible());
    EXPECT_FALSE(dialog->getModeButton(CustomizeObjectLayer::kText)->isVisible());
    // Channel 12 is shown through "+", with the number itself in the field, whereas channel 5
    // above highlights its own button.
    EXPECT_EQ(dialog->getHighlighted(), CustomizeObjectLayer::kPlusTag);
    EXPECT_EQ(dialog->getPlusChannel(), 12);
    EXPECT_TRUE(dialog->getPlusField()->isVisible());
    EXPECT_EQ(dialog->getPlusField()->getString(), "12");

    // Stepping stays within 10 to 999: 999 + 1 remains 999, 10 - 1 remains 10, and 40 + 1 gives
    // 41.
    for (auto [from, step, to] : {std::tuple{999, 1, 999}, {10, -1, 10}, {40, 1, 41}}) {
        color->getRelativeSpriteColor(2)->setCustomColorMode(from);
        // The first round closes the dialog opened above, later rounds the one from the round
        // before; the new one then opens on the channel just set.
        dialog->onClose(nullptr);
        ui_->selectObject(color);
        dialog = pressEdit<CustomizeObjectLayer>();
        dialog->stepPlus(step);
        EXPECT_EQ(dialog->getPlusChannel(), to);
        // The detail colour of this object is saved under the main key, although it is read at
        // index 2.
        EXPECT_EQ(savedKeys(color)[kMainChannel], std::to_string(to));
    }
    // Typing keeps the field as typed while the channel follows.
    type(dialog->getPlusField(), "1");
    // Typing is not held to the lower bound of 10 that stepping has: the "1" on the way to "15" is
    // written as channel 1.
    EXPECT_EQ(color->getRelativeSpriteColor(2)->getCustomColorMode(), 1);
    EXPECT_TRUE(dialog->getPlusField()->isVisible());
    type(dialog->getPlusField(), "15");
    EXPECT_EQ(color->getRelativeSpriteColor(2)->getCustomColorMode(), 15);
    dialog->onClose(nullptr);
    // After closing, the shared manager holds 15, the last channel typed, not the 1 before it.
    EXPECT_EQ(state::GameManager::sharedState()->getLastCustomColorIdx(), 15);
}

TEST_F(CustomizeTest, UntouchedMixedShiftChangesNothing) {
    objects::GameObject* a = place(kBlock, 100);
    objects::GameObject* b = place(kBlock, 160);
    platform::HSVValue shifted;
    shifted.hue = 20;
    // Only the second object is shifted, so the selection holds a default and a hue of 20 and the
    // popup must open as mixed.
    b->getRelativeSpriteColor(1)->setHSVValue(shifted);
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog, nullptr);
    dialog->onHSV(2);
    auto* popup = openDialog<HSVWidgetPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getWidget()->getIsMixed());
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Base HSV");
    // Closing with no slider moved must not write the popup's placeholder values over either
    // object.
    popup->onClose(nullptr);
    EXPECT_TRUE(a->getRelativeSpriteColor(1)->getHSVValue().isDefault());
    EXPECT_EQ(b->getRelativeSpriteColor(1)->getHSVValue().hue, 20);

    dialog->onHSV(2);
    popup = openDialog<HSVWidgetPopup>();
    // The slider's 0 to 1 spans hues -180 to 180, so 0.75 gives 0.75 * 360 - 180 = 90.
    popup->getWidget()->sliderMoved(editor::dialogs::ConfigureHSVWidget::kHue, 0.75f);
    popup->onClose(nullptr);
    for (objects::GameObject* o : {a, b}) {
        // The new hue replaces the old one: the second object ends at 90, not at 20 + 90 = 110.
        EXPECT_EQ(o->getRelativeSpriteColor(1)->getHSVValue().hue, 90);
        EXPECT_EQ(savedKeys(o).count(41), 1u);
    }
}

TEST_F(CustomizeTest, PasteForASelectionNeedsACopiedState) {
    objects::GameObject* a = place(kBlock, 100);
    objects::GameObject* b = place(kBlock, 160);
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog, nullptr);
    // Nothing has been copied yet, so the button is not even created.
    EXPECT_EQ(dialog->getPasteButton(), nullptr);
    dialog->onClose(nullptr);

    a->getRelativeSpriteColor(1)->setCustomColorMode(8);
    ui_->selectObject(a);
    dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog->getCopyButton(), nullptr);
    dialog->getCopyButton()->activate();
    dialog->onClose(nullptr);

    ui_->selectObjects({a, b});
    dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog->getPasteButton(), nullptr);
    dialog->getPasteButton()->activate();
    EXPECT_EQ(savedKeys(b)[kMainChannel], "8");
    // Both objects now share channel 8, so the highlight is that channel and no longer the mixed
    // state.
    EXPECT_EQ(dialog->getHighlighted(), 8);
}

TEST_F(CustomizeTest, TextObjectEditsItsText) {
    objects::GameObject* text = place(kText);
    ASSERT_NE(text, nullptr);
    // The text that opening the field is expected to clear further down.
    text->updateTextObject("A");
    ui_->selectObject(text);
    auto* dialog = pressEdit<CustomizeObjectLayer>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTextField(), nullptr);
    dialog->onSelectMode(CustomizeObjectLayer::kText);
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Insert Text");
    EXPECT_TRUE(dialog->getTextField()->isVisible());
    EXPECT_FALSE(dialog->getChannelButton(1)->isVisible());
    dialog->textInputOpened(dialog->getTextField());  // a new object's "A" goes from the field
    EXPECT_EQ(dialog->getTextField()->getString(), "");
    type(dialog->getTextField(), "Hi there");
    EXPECT_EQ(text->getTextBlockString(), "Hi there");
    dialog->textInputOpened(dialog->getTextField());
    // Opening the field a second time must keep text the user has typed; only the initial "A" is
    // dropped.
    EXPECT_EQ(text->getTextBlockString(), "Hi there");
    dialog->onResetText();
    EXPECT_EQ(dialog->getTextField()->getString(), "");
    // The reset empties the field, but for the object the test only requires that the typed text
    // is gone.
    EXPECT_NE(text->getTextBlockString(), "Hi there");
}

}  // namespace
}  // namespace dialogtest
