// The colour dialog on one of the level's colour channels, and the channel
// pages with their swatches.

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorChannelSprite.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/ConfigureHSVWidget.h"
#include "editor/dialogs/color/ZVColorPicker.h"
#include "editor/dialogs/color/ZVColorSetupLayer.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "engine/render/LabelBMFont.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/seams/LevelColorChannels.h"

namespace dialogtest {
namespace {

using editor::dialogs::ColorChannelSprite;
using editor::dialogs::ColorSelectPopup;
using editor::dialogs::ConfigureHSVWidget;
using editor::dialogs::ZVColorSetupLayer;
using editor::dialogs::ZVSpecialColorSelect;

// Gives the tests direct access to the level's own channel data, to set it up before a dialog
// opens and to read it after.
class ChannelDialogTest : public DialogTest {
  protected:
    state::LevelSettingsObject* settings() { return layer_->getLevelSettings(); }
    state::LevelColorChannels* channels() { return settings()->getColorManager(); }
    // Returned by value, so a result fetched earlier does not follow later changes. Writing goes
    // through setColorChannel, as define() does.
    state::ColorChannelData channel(int id) { return channels()->colorChannel(id); }
    void define(int id, auto change) {
        state::ColorChannelData d = channel(id);
        // setColorChannel takes just the data, so the id inside it has to say which channel is
        // meant. It is set before change runs.
        d.channel = id;
        change(d);
        channels()->setColorChannel(d);
    }
};

TEST_F(ChannelDialogTest, ChannelFormWritesTheChannelAndShowsNoTriggerParts) {
    auto* popup = ColorSelectPopup::create(channels(), 5);
    ASSERT_NE(popup, nullptr);
    popup->show();
    // On a channel the parts that belong to a trigger are not built at all, so their getters give
    // null rather than a hidden widget.
    EXPECT_EQ(popup->getFadeField(), nullptr);
    EXPECT_EQ(popup->getTouchBox(), nullptr);
    EXPECT_EQ(popup->getColorIDField(), nullptr);
    EXPECT_FALSE(popup->offersTintGround());
    EXPECT_TRUE(popup->offersOpacity());

    popup->getPicker()->setColorValue({10, 20, 30});
    popup->opacityMoved(0.5f);
    popup->pressPlayerColor(2);
    popup->pressBlending();
    // Copy mode swaps the picker for the colour shift sliders. The colour picked before stays
    // stored, as the checks on the closed dialog show.
    popup->pressCopyColor();
    EXPECT_TRUE(popup->getHSVWidget()->isVisible());
    EXPECT_FALSE(popup->getPicker()->isVisible());
    // Starts at 0, no copy, so two steps lead to channel 2.
    popup->stepCopyChannel(1);
    popup->stepCopyChannel(1);
    // The slider's 0 to 1 spans -180 to 180 degrees: 0.75 * 360 - 180 = 90.
    popup->getHSVWidget()->sliderMoved(ConfigureHSVWidget::kHue, 0.75f);
    popup->onClose(nullptr);

    // Fetched after closing, since it is a copy and would miss anything written later.
    state::ColorChannelData d = channel(5);
    EXPECT_EQ(d.fromColor, (engine::Color3B{10, 20, 30}));
    EXPECT_FLOAT_EQ(d.fromOpacity, 0.5f);
    EXPECT_EQ(d.playerLink, 2);
    EXPECT_TRUE(d.blending);
    EXPECT_EQ(d.copiedChannel, 2);
    EXPECT_EQ(d.hsv.hue, 90);
    // The level header carries it.
    EXPECT_NE(settings()->getSaveString().find(d.getSaveString()), std::string::npos);
}

TEST_F(ChannelDialogTest, ChannelFormOffersOpacityOnlyWhereChannelsHaveIt) {
    // 1 and 999 are the ends of the numbered channels. Above them it depends on the channel, so
    // both answers are tested there.
    for (auto [id, offered] :
         {std::pair{1, true}, {999, true}, {1002, true}, {1003, true}, {1000, false}, {1004, false}}) {
        auto* popup = ColorSelectPopup::create(channels(), id);
        EXPECT_EQ(popup->offersOpacity(), offered) << id;
    }
}

TEST_F(ChannelDialogTest, ChannelNeverCopiesItself) {
    auto* popup = ColorSelectPopup::create(channels(), 1000);
    popup->show();
    popup->pressCopyColor();
    popup->openSpecial();
    auto* picker = openDialog<ZVSpecialColorSelect>();
    ASSERT_NE(picker, nullptr);
    picker->select(1000);
    picker->onClose(nullptr);
    // The channel's own id is stored as 0, no copy, even though the field goes on showing the name
    // that was picked.
    EXPECT_EQ(channel(1000).copiedChannel, 0);
    EXPECT_EQ(popup->getChannelField()->getLabel()->getString(), "BG");
    popup->openSpecial();
    // select() leaves the picker open, so it can be found a second time to close it. The different
    // channel is then stored as chosen.
    openDialog<ZVSpecialColorSelect>()->select(1001);
    openDialog<ZVSpecialColorSelect>()->onClose(nullptr);
    EXPECT_EQ(channel(1000).copiedChannel, 1001);
}

// Covers both ways out of a mixed shift: closing untouched must not level the two hues, while
// moving a slider gives both triggers the same one.
TEST_F(DialogTest, ColourTriggerWritesItsShiftOnClosingUnlessLeftMixed) {
    EffectGameObject* a = trigger(899, 100);
    EffectGameObject* b = trigger(899, 160);
    b->settings().hsvValue.hue = 40;
    // A shared copy channel makes the dialog open in copy mode. The hues, 0 and 40, still differ,
    // so the shift is mixed.
    for (EffectGameObject* t : {a, b}) t->settings().copyColorIdx = 3;
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<ColorSelectPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getCopyMode());
    EXPECT_TRUE(dialog->getHSVWidget()->getIsMixed());
    dialog->onClose(nullptr);
    EXPECT_EQ(a->settings().hsvValue.hue, 0);
    EXPECT_EQ(b->settings().hsvValue.hue, 40);

    ui_->selectObjects({a, b});
    dialog = pressEdit<ColorSelectPopup>();
    // Moving the slider ends the mixed state: 0.25 * 360 - 180 = -90 replaces 0 and 40 alike.
    dialog->getHSVWidget()->sliderMoved(ConfigureHSVWidget::kHue, 0.25f);
    dialog->onClose(nullptr);
    for (EffectGameObject* t : {a, b}) EXPECT_EQ(t->settings().hsvValue.hue, -90);
}

TEST_F(ChannelDialogTest, PagesNumberTheirSwatchesAndKeepToTheTables) {
    settings()->setLastColorPage(500);  // headers come from other players
    auto* pages = ZVColorSetupLayer::create(settings());
    ASSERT_NE(pages, nullptr);
    pages->show();
    // A stored page past the end is brought back to the last one.
    EXPECT_EQ(pages->getPage(), ZVColorSetupLayer::kPageCount - 1);
    // A page has 24 swatches and pages count from 0, so swatch 24 of page 41 is 41 * 24 + 24 =
    // 1008.
    EXPECT_EQ(pages->getSwatchLabel(24)->getString(), "Col 1008");
    EXPECT_FALSE(pages->getNextArrow()->isVisible());
    pages->onPage(1);
    // Already on the last page, so going forward changes nothing.
    EXPECT_EQ(pages->getPage(), 41);

    pages->showPage(-3);
    EXPECT_EQ(pages->getPage(), 0);
    EXPECT_FALSE(pages->getPrevArrow()->isVisible());
    EXPECT_EQ(pages->getSwatchLabel(1)->getString(), "Col 1");
    pages->showPage(2);
    // 2 * 24 + 24 = 72.
    EXPECT_EQ(pages->getSwatchLabel(24)->getString(), "Col 72");
    pages->onClose(nullptr);
    EXPECT_EQ(settings()->getLastColorPage(), 2);  // the next opening starts here
}

TEST_F(ChannelDialogTest, SwatchesMarkCopiesOpacityAndBlending) {
    define(2, [](auto& d) {
        d.copiedChannel = 5;
        d.fromColor = {0, 0, 255};
    });
    define(3, [](auto& d) {
        d.fromOpacity = 0.5f;
        d.blending = true;
        d.fromColor = {255, 0, 0};
    });
    auto* pages = ZVColorSetupLayer::create(settings());
    pages->show();
    ColorChannelSprite* copied = pages->getSwatch(2);
    // A copying swatch shows this grey in place of its own blue. The loop test below gets the same
    // grey from a red source, so it marks the copy and does not show the source's colour.
    EXPECT_EQ(copied->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(copied->getCopyLabel()->getString(), "5");
    ColorChannelSprite* faded = pages->getSwatch(3);
    EXPECT_EQ(faded->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(faded->getOpacityLabel()->getString(), "0.50");
    EXPECT_TRUE(faded->getBlendMark()->isVisible());
    // A label that is not needed may be missing or just hidden; both count as not shown.
    EXPECT_TRUE(faded->getCopyLabel() == nullptr || !faded->getCopyLabel()->isVisible());
    ColorChannelSprite* plain = pages->getSwatch(4);
    EXPECT_EQ(plain->getColor(), engine::colors::kWhite);
    EXPECT_TRUE(plain->getOpacityLabel() == nullptr || !plain->getOpacityLabel()->isVisible());

    // Browsing: a swatch opens the colour dialog on its channel, whose close refreshes the page.
    pages->selectSwatch(4);
    auto* popup = openDialog<ColorSelectPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChannel(), 4);
    popup->getPicker()->setColorValue({0, 255, 0});
    popup->onClose(nullptr);
    // plain was fetched before the dialog opened, so the refresh has to update the existing swatch
    // and not put a new one in its place.
    EXPECT_EQ(plain->getColor(), (engine::Color3B{0, 255, 0}));
}

// Two channels that copy each other: the copy that closes the loop is ignored,
// so that swatch keeps its own colour and marks the copy red.
TEST_F(ChannelDialogTest, ALoopingCopyIsMarkedRedAndShowsItsOwnColour) {
    define(2, [](auto& d) {
        d.copiedChannel = 3;
        d.fromColor = {0, 0, 255};
    });
    define(3, [](auto& d) {
        d.copiedChannel = 2;
        d.fromColor = {255, 0, 0};
    });
    auto* pages = ZVColorSetupLayer::create(settings());
    pages->show();
    ColorChannelSprite* copying = pages->getSwatch(2);
    // Channel 2's copy of 3 stands, so it looks like any other copy, with a white label.
    EXPECT_EQ(copying->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(copying->getCopyLabel()->getColor(), engine::colors::kWhite);
    ColorChannelSprite* looping = pages->getSwatch(3);
    EXPECT_EQ(looping->getColor(), (engine::Color3B{255, 0, 0}));
    // The ignored copy keeps its label, which still names channel 2 but in red.
    ASSERT_NE(looping->getCopyLabel(), nullptr);
    EXPECT_EQ(looping->getCopyLabel()->getString(), "2");
    EXPECT_EQ(looping->getCopyLabel()->getColor(), (engine::Color3B{255, 0, 0}));
}

class RecordingSetup : public editor::dialogs::ColorSetupDelegate {
  public:
    void colorSetupClosed(int channel) override { reported.push_back(channel); }
    // Keeps each report in order, so a channel reported twice would fail the comparison as well.
    std::vector<int> reported;
};

TEST_F(ChannelDialogTest, ChooserReportsOnlyAChosenChannel) {
    RecordingSetup delegate;
    auto* pages = ZVColorSetupLayer::create(settings());
    pages->setCloseOnSelect(true);
    pages->setDelegate(&delegate);
    pages->show();
    pages->onClose(nullptr);
    // Closing without a choice tells the delegate nothing, not even a 0.
    EXPECT_TRUE(delegate.reported.empty());

    pages = ZVColorSetupLayer::create(settings());
    pages->setCloseOnSelect(true);
    pages->setDelegate(&delegate);
    pages->show();
    pages->showPage(1);
    pages->selectSwatch(3);
    // Swatch 3 on page 1 is 1 * 24 + 3 = 27, and it is reported once.
    EXPECT_EQ(delegate.reported, std::vector<int>{27});
    // With close-on-select the choice itself closes the pages; no onClose call is needed.
    EXPECT_EQ(openDialog<ZVColorSetupLayer>(), nullptr);
}

}  // namespace
}  // namespace dialogtest
