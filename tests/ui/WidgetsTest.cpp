// The shared pieces screens are built from: the popup frame, the labelled
// check box, the progress bar, row stripes, button pages.

#include "UiFixture.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "ui/bars/ButtonPage.h"
#include "ui/bars/ListButtonPage.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/FramedPopup.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/StripedRow.h"
#include "ui/widgets/ToggleButtons.h"

namespace uitest {
namespace {

using WidgetsTest = UiTest;

// A framed popup that counts how often it is asked to close. onClose replaces the default
// handling, so it has to call closePopup itself.
class CountingPopup : public ui::FramedPopup {
  public:
    bool init() override {
        ui::PopupFrame frame;
        frame.size = {300, 200};
        frame.title = "Settings";
        frame.showInstant = true;
        return initFrame(frame);
    }
    void onClose(engine::Object* sender) override {
        ++*closes;
        closePopup();
    }
    // Points to a counter owned by the test, which outlives the popup. It must be set before the
    // popup closes, since onClose writes through it unchecked.
    int* closes = nullptr;
};

TEST_F(WidgetsTest, APopupFrameClosesFromItsCornerButtonOrTheBackKey) {
    int closes = 0;
    // One popup is closed by a tap on its corner button and the next by the back key.
    for (bool byKey : {false, true}) {
        CountingPopup* popup = engine::create<CountingPopup>();
        engine::Weak<CountingPopup> weakPopup = popup;
        popup->closes = &closes;
        popup->show();
        frames(1);
        engine::Vec2 corner = centreOf(popup->getCloseButton());
        // The popup is 300 by 200 around the view's centre of (240, 160). The button's centre lies
        // 5 points inside the top left corner, at (95, 255).
        EXPECT_NEAR(corner.x, 240 - 150 + 5, 0.5f);
        EXPECT_NEAR(corner.y, 160 + 100 - 5, 0.5f);
        if (byKey)
            director()->dispatchBackKey();
        else
            tap(corner);
        frames(1);
        // The weak pointer empties only when the last reference is dropped, so this checks the
        // release as well as the closing.
        EXPECT_FALSE(weakPopup) << (byKey ? "key" : "corner");  // closed, and nothing else kept it
    }
    // One call for each way of closing; a close reported twice would show here.
    EXPECT_EQ(closes, 2);
}

TEST_F(WidgetsTest, ALabelledCheckBoxSitsBesideItsLabelAndToggles) {
    engine::Menu* menu = engine::Menu::create();
    scene()->addChild(menu);
    int calls = 0;
    ui::ToggleSpec spec;
    spec.label = "A rather long option name";
    spec.callback = [&](engine::Object*) { ++calls; };
    spec.position = {100, 200};
    // The label goes to the scene, not into the menu.
    ui::LabelledToggle made = ui::createToggleButton(spec, menu, scene());
    frames(1);
    EXPECT_EQ(made.label->getParent(), scene());
    EXPECT_EQ(made.label->getAnchorPoint(), engine::Vec2(0, 0.5f));
    // A long label is scaled down until it fits in 80 points; the extra 0.01 leaves room for float
    // rounding.
    EXPECT_LE(made.label->getContentSize().width * made.label->getScale(), 80.01f);
    EXPECT_GT(made.label->getPositionX(), 100 + 8);
    tap({100, 200});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(made.toggle->getIsActive());
}

TEST_F(WidgetsTest, TheProgressBarCutsItsFill) {
    ui::ProgressBarStyle style;
    style.showLabel = true;
    ui::ProgressBar* bar = ui::ProgressBar::create(style);
    float full = bar->getFullWidth();
    EXPECT_EQ(bar->getFill()->getContentSize().width, 0);
    // With a full width of 0 the comparisons below would hold for any progress.
    ASSERT_GT(full, 0);
    bar->setProgress(0.25f);
    EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, full * 0.25f);
    EXPECT_EQ(bar->getLabel()->getString(), "25%");
    // Progress above 1 is cut to 1, in the label as well as in the fill.
    bar->setProgress(3);
    EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, full);
    EXPECT_EQ(bar->getLabel()->getString(), "100%");
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

// The index picks the shade by being even or odd, in the default colours and in the grey set
// alike.
TEST(StripedRowTest, OddRowsAreLighter) {
    EXPECT_EQ(ui::stripeColor(0), (engine::Color3B{161, 88, 44}));
    EXPECT_EQ(ui::stripeColor(1), (engine::Color3B{194, 114, 62}));
    EXPECT_EQ(ui::stripeColor(3, ui::kGreyRows), (engine::Color3B{50, 50, 50}));
}

// Makes items tagged 0 to n - 1. Tests turn an item into a marker by overwriting its tag, so these
// plain tags must not equal a marker's value.
std::vector<engine::MenuItem*> buttons(int n) {
    std::vector<engine::MenuItem*> list;
    for (int i = 0; i < n; ++i) {
        auto* item = engine::MenuItem::create();
        item->setTag(i);
        list.push_back(item);
    }
    return list;
}

// The buttons made here wait in the release pool; each test lets them go.
class ListButtonPageTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::ReleasePool::get().drain(); }
};

TEST_F(ListButtonPageTest, SplitsIntoPagesAndHonoursThePageMarker) {
    auto pages = ui::ListButtonPage::splitIntoPages(buttons(30), 16);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 16u);
    EXPECT_EQ(pages[1].size(), 14u);

    auto marked = buttons(30);
    // The marker ends its page and is dropped. Items 0 to 8 fill the first page, 10 to 25 the
    // second and 26 to 29 the third: 9 + 16 + 4 = 29 of the 30.
    marked[9]->setTag(ui::kNewPageTag);
    pages = ui::ListButtonPage::splitIntoPages(marked, 16);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), 9u);
    EXPECT_EQ(pages[1].size(), 16u);
    EXPECT_EQ(pages[2].size(), 4u);
    EXPECT_EQ(pages[1][0], marked[10]);
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST_F(WidgetsTest, ARowMarkerMovesTheRestToTheNextRow) {
    auto list = buttons(4);
    // Item 1 ends the first row of three, so item 2 skips slots 1 and 2 and lands in slot 3, the
    // start of the second row. The marker gets no slot and no parent.
    list[1]->setTag(ui::kEndRowTag);
    ui::ButtonGrid grid{{240, 160}, 3, 2, 10, 10, 40};
    ui::ListButtonPage* page = ui::ListButtonPage::create(list, grid);
    EXPECT_EQ(list[1]->getParent(), nullptr);
    EXPECT_EQ(list[0]->convertToWorldSpace({0, 0}), ui::ListButtonPage::slotPosition(0, grid));
    EXPECT_EQ(list[2]->convertToWorldSpace({0, 0}), ui::ListButtonPage::slotPosition(3, grid));
    // Slots are 40 + 10 = 50 apart. Of three columns the left one is 50 left of the centre; the
    // two rows lie 25 above and below it.
    EXPECT_EQ(ui::ListButtonPage::slotPosition(0, grid), engine::Vec2(240 - 50, 160 + 25));
    EXPECT_EQ(ui::ListButtonPage::slotPosition(4, grid), engine::Vec2(240, 160 - 25));
    EXPECT_EQ(page->getMenu()->getChildrenCount(), 3u);
    // Four buttons of 30 with gaps of 4 span 132. Slot 4 starts the second row: x is 240 - 66 + 15
    // = 189, and y is one step of 34 below the first row.
    EXPECT_EQ(ui::ButtonPage::slotPosition(4, {240, 300}, 4, 30),
              engine::Vec2(240 - 60 - 6 + 15, 300 - 15 - 34));
}

}  // namespace
}  // namespace uitest
