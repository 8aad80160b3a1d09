// List views: rows of the kind's class and height through a registered row
// factory, the tinting order of each kind, paddings, short and empty lists,
// the row a list starts at, in-place refreshes, drags that take a row's
// button its touch, and the framed panels around a list.

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrame.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/GameCell.h"
#include "ui/lists/ListCell.h"
#include "ui/lists/ListRowFactory.h"
#include "ui/lists/VorlListLayer.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/overlays/ZVDropDownLayer.h"

namespace uitest {
namespace {

using engine::Vec2;
using ui::CustomListView;
using ui::ListRowFactories;
using ui::VorlListType;

// Builds list views whose rows come from a factory registered by the test, so the order in which
// rows are made, loaded, tinted and reloaded can be read from a log. The factory and the rows
// write to one RowLog owned by the fixture, and the tests compare it with what each list kind
// promises. Other tests leave the factory out to see the default rows, or read the position of the
// content layer to learn where a list starts and how far a drag moved it. Factories are registered
// globally, so TearDown clears them.
constexpr float kListWidth = 356, kListHeight = 220;

// Shared by all rows of a test. The calls keep tints and loads in one list, because their order
// relative to each other is what is checked.
struct RowLog {
    std::vector<std::string> calls;
    int presses = 0;
    int reloads = 0;
};

// A row that records how it is filled and has one button over its whole area.
class ProbeRow : public ui::TableViewCell {
  public:
    // The log is kept as a plain pointer, by the row and by its button's callback, so it must
    // outlive the row.
    bool init(std::string_view identifier, float width, float height, RowLog* log) {
        if (!TableViewCell::init(identifier, width, height)) return false;
        log_ = log;
        // The button covers the whole row, so a touch anywhere on the row lands on it, and a drag
        // has to take the touch away from it.
        engine::MenuItem* button = engine::MenuItem::create([log](engine::Object*) { ++log->presses; });
        button->setContentSize({width, height});
        button->setPosition(width / 2, height / 2);
        engine::Menu* menu = engine::Menu::createWithItems({button});
        // With the menu at the origin, the button's position counts from the row's own corner.
        menu->setPosition(0, 0);
        getMainLayer()->addChild(menu);
        return true;
    }
    // Replaces the base tinting with a log entry, so these rows change no colour.
    void updateBGColor(int index) override { log_->calls.push_back("tint " + std::to_string(index)); }

  private:
    RowLog* log_ = nullptr;
};

// Each entry is its own index as text, so "load 1 at 1" shows that entry and row position agree.
engine::Array* entries(int count) {
    engine::Array* list = engine::Array::create();
    for (int i = 0; i < count; ++i) list->addObject(engine::String::create(std::to_string(i)));
    return list;
}

// An entry that is null or not a string is simply no match.
bool isEntry(engine::Object* entry, int value) {
    auto* text = dynamic_cast<engine::String*>(entry);
    return text && text->intValue() == value;
}

class ListViewTest : public UiTest {
  protected:
    // The factories capture the fixture, so they must be cleared before it is destroyed.
    void TearDown() override {
        ListRowFactories::clear();
        UiTest::TearDown();
    }
    // Registers a factory for one kind that makes ProbeRows and logs what happens to them. Without
    // a target the scroll test stays an empty function. Tests may register the same kind again and
    // rely on the newest factory being used.
    void registerProbe(VorlListType type, std::function<bool(engine::Object*)> target = {}) {
        ui::ListRowFactory factory;
        factory.make = [this](std::string_view id, float w, float h) -> ui::TableViewCell* {
            return engine::create<ProbeRow>(id, w, h, &log);
        };
        factory.load = [this](ui::TableViewCell*, engine::Object* entry, int index) {
            // An entry that is not a string is logged as "null" instead of being dereferenced.
            auto* text = dynamic_cast<engine::String*>(entry);
            log.calls.push_back("load " + (text ? text->getString() : std::string("null")) + " at " +
                                std::to_string(index));
        };
        factory.isScrollTarget = std::move(target);
        factory.reload = [this](ui::TableViewCell*) { ++log.reloads; };
        ListRowFactories::add(type, std::move(factory));
    }
    static const std::vector<engine::Ref<ui::TableViewCell>>& rows(ui::VorlListView* list) {
        return list->getTableView()->getCellVisibleArray();
    }
    static float contentY(ui::VorlListView* list) {
        return list->getTableView()->getContentLayer()->getPositionY();
    }

    RowLog log;
};

TEST_F(ListViewTest, EveryKindBuildsItsRowsThroughItsFactoryAtItsHeightAndTintsInItsOrder) {
    for (const ui::ListKind& kind : ui::kListKinds) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        // Empties the log in place for each kind. The address stays the same, so pointers to it
        // remain good.
        log = {};
        registerProbe(kind.type);
        CustomListView* list = CustomListView::create(entries(2), kListHeight, kListWidth, 0, kind.type);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getRowHeight(), kind.rowHeight);
        ASSERT_EQ(rows(list).size(), 2u);
        for (const auto& row : rows(list)) {
            EXPECT_NE(dynamic_cast<ProbeRow*>(row.get()), nullptr);
            EXPECT_EQ(row->getHeight(), kind.rowHeight);
            EXPECT_EQ(row->getWidth(), kListWidth);
            EXPECT_EQ(row->getCellIdentifier(), "cell-identifier");
            EXPECT_EQ(row->getTableView(), list->getTableView());
        }
        // Builds the calls for two rows in the kind's order: "tint 0", "load 0 at 0" when tinted
        // first, the other way round when tinted after. A kind with neither setting expects no
        // tint at all.
        std::vector<std::string> expected;
        for (int i : {0, 1}) {
            std::string tint = "tint " + std::to_string(i);
            std::string load = "load " + std::to_string(i) + " at " + std::to_string(i);
            if (kind.tint == ui::RowTint::BeforeLoad) expected.push_back(tint);
            expected.push_back(load);
            if (kind.tint == ui::RowTint::AfterLoad) expected.push_back(tint);
        }
        EXPECT_EQ(log.calls, expected);
    }
    // The kinds whose rows are tinted first, as the screens rely on.
    for (VorlListType type : {VorlListType::Friends, VorlListType::Leaderboard, VorlListType::BlockedUsers,
                              VorlListType::ReceivedRequests})
        EXPECT_EQ(ui::findListKind(type)->tint, ui::RowTint::BeforeLoad);
    EXPECT_EQ(ui::findListKind(VorlListType::Messages)->tint, ui::RowTint::AfterLoad);
}

TEST_F(ListViewTest, KindsWithoutAFactoryGetTheDefaultRows) {
    struct Case {
        int type;
        bool custom;
        float rowHeight, topPadding;
        bool gameRows;
    } cases[] = {
        {1, true, 40, 30, false},    // no such kind: plain rows
        {5, true, 90, 2, false},     // a kind whose folder registered nothing yet
        {9, true, 117, 0, true},     // promotions
        {9, false, 117, 5, true},    // the base list view's own promotion padding
        {11, false, 40, 30, false},  // the base list view knows no row classes
    };
    for (const Case& c : cases) {
        // Joins both fields in one number: 91 is type 9 in the custom view, 90 the same type in
        // the base view.
        SCOPED_TRACE(c.type * 10 + c.custom);
        auto type = static_cast<VorlListType>(c.type);
        // Both views are handled through the base type, so the same checks serve for either.
        ui::VorlListView* list = c.custom
                                     ? CustomListView::create(entries(3), kListHeight, kListWidth, 0, type)
                                     : ui::VorlListView::create(entries(3), kListHeight, kListWidth, 0, type);
        EXPECT_EQ(list->getRowHeight(), c.rowHeight);
        EXPECT_EQ(list->getTableView()->getTopPadding(), c.topPadding);
        EXPECT_EQ(list->getTableView()->getBottomPadding(), 2);
        ASSERT_EQ(rows(list).size(), 3u);
        for (const auto& row : rows(list)) {
            EXPECT_EQ(row->getHeight(), c.rowHeight);
            // Each row must be exactly one of the two classes, so the two checks are opposites.
            EXPECT_EQ(dynamic_cast<ui::GameCell*>(row.get()) != nullptr, c.gameRows);
            EXPECT_EQ(dynamic_cast<ui::ListCell*>(row.get()) != nullptr, !c.gameRows);
        }
    }
}

TEST_F(ListViewTest, PaddingGrowsWithTheEntriesAndANullListIsEmpty) {
    registerProbe(VorlListType::Leaderboard);
    // A list of 100 entries gets a top padding of 50, where the default rows above had fixed small
    // values.
    EXPECT_EQ(CustomListView::create(entries(100), kListHeight, kListWidth, 0, VorlListType::Leaderboard)
                  ->getTableView()
                  ->getTopPadding(),
              50);
    // An empty array and a null one must give the same result: a real list view with no rows, no
    // top padding and no touch.
    for (engine::Array* none : {entries(0), static_cast<engine::Array*>(nullptr)}) {
        CustomListView* list =
            CustomListView::create(none, kListHeight, kListWidth, 0, VorlListType::Leaderboard);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->entryCount(), 0u);
        EXPECT_TRUE(rows(list).empty());
        EXPECT_EQ(list->getTableView()->getTopPadding(), 0);
        EXPECT_FALSE(list->getTableView()->isTouchEnabled());
        // Reloading without rows must do nothing; the reload count is checked after the loop.
        list->reloadAll();
    }
    EXPECT_EQ(log.reloads, 0);
}

TEST_F(ListViewTest, AListTooShortToFillItsHeightCannotBeDraggedWheeledOrStepped) {
    registerProbe(VorlListType::Levels);
    for (int count : {2, 3, 10}) {
        SCOPED_TRACE(count);
        CustomListView* list =
            CustomListView::create(entries(count), kListHeight, kListWidth, 0, VorlListType::Levels);
        const bool fills = count * 90 >= kListHeight;  // 180 < 220 <= 270
        ui::TableView* table = list->getTableView();
        EXPECT_EQ(table->isTouchEnabled(), fills);
        EXPECT_EQ(table->isMouseEnabled(), fills);
        // Only the short list has its keyboard state checked; for lists that fill the height
        // nothing is claimed about it.
        if (!fills) {
            EXPECT_FALSE(table->isKeyboardEnabled());
        }
    }
}

TEST_F(ListViewTest, ListsStartAtTheirTopOrAtTheRememberedRow) {
    // The top: the content layer's lowest place, before the bottom padding is set.
    auto top = [](CustomListView* list) {
        // A greater y moves the content up and shows later rows, so offsets from the top are added
        // to this value.
        ui::TableView* t = list->getTableView();
        return t->getContentSize().height - t->getContentLayer()->getContentSize().height -
               t->getTopPadding();
    };
    // A target row is brought to the middle of the list, where 110 is half of the height 220. For
    // row 3 of 90 points the offset is 4 x 90 - 110 - 45 = 205; its centre, 315 from the top, then
    // sits at 110. Targets whose previous row starts within the first 110 points leave the list at
    // its top.
    struct Case {
        VorlListType type;
        int count, target;  // target -1: no entry matches
        float expectedFromTop;
        bool capped;
    } cases[] = {
        {VorlListType::Levels, 10, 1, 0, false},    // (1 - 1) x 90 <= 110
        {VorlListType::Levels, 10, 2, 0, false},    // 90 <= 110
        {VorlListType::Levels, 10, 3, 205, false},  // 4 x 90 - 110 - 45
        {VorlListType::OwnLevels, 10, 5, 6 * 70 - 110 - 35, false},
        {VorlListType::Levels, 10, 9, 0, true},  // beyond the bottom: held at it
        {VorlListType::Levels, 10, -1, 0, false},
        {VorlListType::Leaderboard, 10, 9, 10 * 60 - 110 - 30, false},  // no cap
        {VorlListType::Songs, 10, 9, 0, false},                         // a kind that does not scroll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.target);
        // Copied into the callback, so the registered factory does not depend on the loop's
        // variable.
        const int target = c.target;
        registerProbe(c.type, [target](engine::Object* e) { return isEntry(e, target); });
        CustomListView* list = CustomListView::create(entries(c.count), kListHeight, kListWidth, 0, c.type);
        // Row 9 would ask for 10 x 90 - 110 - 45 = 745, but ten rows leave only 900 - 220 = 680
        // hidden, so the layer stops at 0. The leaderboard passes its end in the same way, 460
        // against 380, and is not held.
        if (c.capped)
            EXPECT_EQ(contentY(list), 0);
        else
            EXPECT_EQ(contentY(list), top(list) + c.expectedFromTop);
    }
    // One entry: shown with the row's offset and never scrolled, even when it matches.
    registerProbe(VorlListType::Levels, [](engine::Object*) { return true; });
    CustomListView* one =
        CustomListView::create(entries(1), kListHeight, kListWidth, 0, VorlListType::Levels);
    // The offset is one full row height, 90, although every entry matches.
    EXPECT_EQ(contentY(one), top(one) + 90);
}

TEST_F(ListViewTest, ReloadAllRefreshesEveryRowInPlace) {
    registerProbe(VorlListType::MapPacks);
    CustomListView* list =
        CustomListView::create(entries(4), kListHeight, kListWidth, 0, VorlListType::MapPacks);
    // Keeps the addresses of the rows, to tell a refresh in place from rows that were built anew.
    std::vector<ui::TableViewCell*> before;
    for (const auto& row : rows(list)) before.push_back(row.get());
    list->reloadAll();
    EXPECT_EQ(log.reloads, 4);
    // Has to stop the test on a wrong count, as the loop below indexes four rows.
    ASSERT_EQ(rows(list).size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows(list)[i].get(), before[i]);
}

TEST_F(ListViewTest, DraggingAListTakesTheTouchFromARowsButtonAndATapPressesIt) {
    registerProbe(VorlListType::Levels);
    CustomListView* list =
        CustomListView::create(entries(10), kListHeight, kListWidth, 0, VorlListType::Levels);
    ui::ZVListLayer* panel =
        ui::ZVListLayer::create(list, "Saved Levels", ui::ZVListLayer::kBrown, kListWidth, kListHeight);
    // 62 centres the 356-point panel in the 480-point width.
    panel->setPosition(62, 40);
    scene()->addChild(panel);
    frames(1);
    // Taken after a frame and before any drag. The point stays fixed while the row moves away from
    // under it.
    const Vec2 onFirstRow = centreOf(rows(list)[0]);

    // The plain tap shows that the button works, so a missing press after the drag means that the
    // list took the touch.
    tap(onFirstRow);
    EXPECT_EQ(log.presses, 1);

    const float before = contentY(list);
    dispatcher().touchesBegan({{2, onFirstRow}});
    frames(1);
    // The finger rises in small steps with a frame after each, 30 points in all, so the list can
    // take over the touch partway.
    for (float dy : {6.f, 12.f, 20.f, 30.f}) {
        dispatcher().touchesMoved({{2, onFirstRow + Vec2(0, dy)}});
        frames(1);
    }
    dispatcher().touchesEnded({{2, onFirstRow + Vec2(0, 30)}});
    frames(1);
    // Still the one press from the tap; releasing the finger after the drag adds none.
    EXPECT_EQ(log.presses, 1);
    EXPECT_GT(contentY(list), before);  // the list itself followed the finger
}

TEST_F(ListViewTest, TheListPanelFramesItsArea) {
    // This local name hides the fixture's frames function, so no frames can be run by that name in
    // this test.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::get();
    for (bool titled : {true, false}) {
        SCOPED_TRACE(titled);
        // The untitled round also passes no list, which the panel must accept.
        CustomListView* list =
            titled ? CustomListView::create(entries(3), 200, 300, 0, VorlListType::Levels) : nullptr;
        ui::ZVListLayer* panel =
            ui::ZVListLayer::create(list, titled ? "My Levels" : "", ui::ZVListLayer::kBrown, 300, 200);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getContentSize(), engine::Size(300, 200));
        EXPECT_EQ(panel->getColor(), engine::Color3B(191, 114, 62));
        EXPECT_EQ(panel->getBottomBar()->getPosition(), Vec2(150, -10));
        // The bars are centred on the 300-point width, one 10 below the panel and one 15 above its
        // height of 200.
        EXPECT_EQ(panel->getTopBar()->getPosition(), Vec2(150, 215));
        // The title decides which top picture is used.
        EXPECT_TRUE(panel->getTopBar()->isFrameDisplayed(
            frames->frameForKey(titled ? "ZV_table_top_001.png" : "ZV_table_top02_001.png")));
        for (int side : {0, 1}) {
            engine::Sprite* bar = panel->getSideBar(side);
            // The picture is stretched, so its own height times the scale must give the panel's
            // 200.
            EXPECT_FLOAT_EQ(bar->getContentSize().height * bar->getScaleY(), 200);
            // The bars start 20 outside the panel: -20 on the left, 300 + 20 on the right. The
            // anchors 0 and 1 make both reach inwards from there, and the right one is mirrored.
            EXPECT_EQ(bar->getPosition(), Vec2(side == 0 ? -20 : 320, 0));
            EXPECT_EQ(bar->getAnchorPoint(), Vec2(static_cast<float>(side), 0));
            EXPECT_EQ(bar->isFlipX(), side == 1);
            EXPECT_EQ(bar->getZOrder(), 9);
        }
        EXPECT_EQ(panel->getListView(), list);
        // Without a list both sides are null, so this also shows that no child carries the tag.
        EXPECT_EQ(panel->getChildByTag(ui::ZVListLayer::kListViewTag), list);
        if (titled) {
            ASSERT_NE(panel->getTitleLabel(), nullptr);
            EXPECT_EQ(panel->getTitleLabel()->getString(), "My Levels");
            EXPECT_EQ(panel->getTitleLabel()->getPosition(), Vec2(150, 218));
            EXPECT_EQ(list->getZOrder(), 6);
        } else {
            EXPECT_EQ(panel->getTitleLabel(), nullptr);
        }
    }
    EXPECT_TRUE(engine::MissingResources::names().empty());

    ui::VorlListLayer* older = ui::VorlListLayer::create(nullptr, "Scores");
    // No size is given here, so this is the default one. The tab is centred on it, 13 above the
    // height of 280.
    EXPECT_EQ(older->getContentSize(), engine::Size(300, 280));
    EXPECT_EQ(older->getTab()->getPosition(), Vec2(150, 293));
}

TEST_F(ListViewTest, TheDropDownsPanelIsAListPanelWithoutAList) {
    ui::ZVDropDownLayer* layer = ui::ZVDropDownLayer::create("Achievements");
    ASSERT_NE(layer->getListLayer(), nullptr);
    EXPECT_EQ(layer->getListLayer()->getListView(), nullptr);
    EXPECT_EQ(layer->getListLayer()->getContentSize(), engine::Size(356, 220));
    EXPECT_EQ(layer->getListLayer()->getTitleLabel()->getString(), "Achievements");
    // Centred in the 480 x 320 view and then lowered by 5, which gives (62, 45).
    EXPECT_EQ(layer->getListLayer()->getPosition(), Vec2((480 - 356) / 2.f, (320 - 220) / 2.f - 5));
}

}  // namespace
}  // namespace uitest
