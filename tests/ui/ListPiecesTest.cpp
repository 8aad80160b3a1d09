// The smaller pieces around lists: the promotion row, the bonus banner, the
// plain vertical drag layer, the thumb-stick hint and the internet check.

#include <filesystem>
#include <memory>

#include "UiFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/Menu.h"
#include "platform/activity/Activity.h"
#include "platform/activity/RecordingActivity.h"
#include "support/TempDir.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/labels/PriceLabel.h"
#include "ui/lists/GameCell.h"
#include "ui/overlays/BonusDropdown.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/scroll/ScrollLayer.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/InternetCheck.h"
#include "ui/widgets/UiServices.h"

namespace uitest {
namespace {

using engine::Vec2;
using platform::Activity;
using platform::RecordingActivity;

// Swaps the process-wide services these widgets use for ones the tests control: an activity that
// records platform calls and gives set answers, and a temporary writable folder that holds saved
// pictures. Each test then creates a widget, feeds it touches or frames, and reads the result from
// its nodes or from the recorded calls. The swapped services outlive a single test, so SetUp and
// TearDown must stay matched.
class ListPiecesTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The activity is handed over to setCurrent, and the pointer that comes back is only
        // borrowed. It serves until TearDown sets the current activity to null.
        activity_ =
            static_cast<RecordingActivity*>(Activity::setCurrent(std::make_unique<RecordingActivity>()));
        // The old path has to be read before it is replaced, or TearDown could not put it back.
        writable_ = engine::FileUtils::get()->getWritablePath();
        engine::FileUtils::get()->setWritablePath(saved_.path().string() + "/");
    }
    // Undoes the swaps before the base class takes its own set-up down. The controller probe is
    // cleared here for all tests, though only one sets it.
    void TearDown() override {
        engine::FileUtils::get()->setWritablePath(writable_);
        ui::UiServices::setControllerProbe(nullptr);
        Activity::setCurrent(nullptr);
        UiTest::TearDown();
    }
    // A picture saved by the platform under the writable folder.
    void savePicture(const std::string& name) {
        std::string source = engine::FileUtils::get()->fullPathForFilename("ZV_button_01.png");
        // A failed assertion leaves only this helper, not the test that called it. The test would
        // go on without its picture.
        ASSERT_FALSE(source.empty());
        std::filesystem::copy_file(source, saved_.file(name));
    }
    // Looks at the scene's direct children only, not deeper. Types derived from T are found too.
    template <class T>
    std::vector<T*> sceneChildren() const {
        std::vector<T*> found;
        for (const auto& child : scene()->getChildren())
            if (auto* t = dynamic_cast<T*>(child.get())) found.push_back(t);
        return found;
    }

    RecordingActivity* activity_ = nullptr;
    testsupport::TempDir saved_;
    std::string writable_;
};

TEST_F(ListPiecesTest, APromotionRowShowsItsSavedPictureAsAButtonThatOpensItsPage) {
    // The file name is "promo_", the code and ".png". It has to be saved before the row loads,
    // since the row looks for it then.
    savePicture("promo_orbit-2.png");
    ui::GameCell* row = ui::GameCell::create("cell-identifier", 356, 117);
    row->loadFromString("orbit-2");
    // The address is the base, "download/", the code and a closing 0, so "orbit-2" ends as
    // "orbit-20".
    EXPECT_EQ(row->getPromoLink(), ui::GameCell::getPromoBaseUrl() + "download/orbit-20");
    ASSERT_EQ(row->getMainLayer()->getChildrenCount(), 1u);
    auto* menu = dynamic_cast<engine::Menu*>(row->getMainLayer()->getChildren()[0].get());
    ASSERT_NE(menu, nullptr);
    // The middle of the 356 x 117 row.
    EXPECT_EQ(menu->getPosition(), Vec2(178, 58.5f));
    auto* button = dynamic_cast<ui::MenuItemSpriteExtra*>(menu->getChildren()[0].get());
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getScale(), 0.98f);
    EXPECT_TRUE(button->getDarkenClick());

    scene()->addChild(row);
    frames(1);
    tap(centreOf(button));
    // Comparing the whole list also shows that the tap made no other recorded platform call.
    EXPECT_EQ(activity_->calls, std::vector<std::string>{"openURL(" + row->getPromoLink() + ")"});

    // Reloading empties the row first; a missing picture leaves it empty.
    row->loadFromString("nosuchgame");
    EXPECT_EQ(row->getMainLayer()->getChildrenCount(), 0u);
    // The link follows the new code even when no picture is found for it.
    EXPECT_EQ(row->getPromoLink(), ui::GameCell::getPromoBaseUrl() + "download/nosuchgame0");
}

TEST_F(ListPiecesTest, APromotionCodeThatIsNotAPlainNameReachesNoFileAndNoPage) {
    savePicture("promo_x.png");
    // copy_file does not create folders, so "sub" must exist before the second picture is saved.
    std::filesystem::create_directories(saved_.path() / "sub");
    savePicture("sub/promo_x.png");
    // The codes cover a step to the parent folder, a subfolder, a query, an empty code and a
    // space. Each must leave both the layer and the link empty.
    for (const char* code : {"../x", "sub/x", "x?y=1", "", "x y"}) {
        SCOPED_TRACE(code);
        ui::GameCell* row = ui::GameCell::create("cell-identifier", 356, 117);
        row->loadFromString(code);
        EXPECT_EQ(row->getMainLayer()->getChildrenCount(), 0u);
        EXPECT_EQ(row->getPromoLink(), "");
        // There is no button to tap in an empty row, so the touch handler is called directly;
        // without a link it must open nothing.
        row->onTouch(nullptr);
    }
    EXPECT_TRUE(activity_->calls.empty());
}

TEST_F(ListPiecesTest, PromotionRowsAlternateADarkBackground) {
    ui::GameCell* row = ui::GameCell::create("cell-identifier", 356, 117);
    row->updateBGColor(0);
    // Row 0 gets black at opacity 150 and row 1 the same black at 0, so the two differ only in
    // opacity.
    EXPECT_EQ(row->getBackgroundLayer()->getOpacity(), 150);
    row->updateBGColor(1);
    EXPECT_EQ(row->getBackgroundLayer()->getOpacity(), 0);
    EXPECT_EQ(row->getBackgroundLayer()->getColor(), engine::Color3B(0, 0, 0));
}

TEST_F(ListPiecesTest, TheBonusBannerDropsInWaitsRisesAndRemovesItself) {
    ui::BonusDropdown* banner = ui::BonusDropdown::create("Daily Bonus", 250);
    ASSERT_NE(banner, nullptr);
    const float h = banner->getBannerHeight();
    EXPECT_GT(h, 0);
    EXPECT_EQ(banner->getPriceLabel()->getLabel()->getString(), "250");
    // The banner removes itself at the end. This reference keeps it alive so that its parent can
    // still be read.
    engine::Ref<ui::BonusDropdown> keep = banner;
    banner->show();
    EXPECT_EQ(banner->getParent(), scene());
    EXPECT_EQ(banner->getZOrder(), 105);
    // Starts at the top edge of the 320-point view and later rests one banner height below it.
    EXPECT_EQ(banner->getBanner()->getPositionY(), 320);
    frames(61);  // the drop and a frame of the wait
    EXPECT_FLOAT_EQ(banner->getBanner()->getPositionY(), 320 - h);
    // 151 frames, about 2.5 s, are still within the wait; the 65 that follow cover the rise and
    // the removal.
    frames(90);
    EXPECT_FLOAT_EQ(banner->getBanner()->getPositionY(), 320 - h);
    EXPECT_EQ(banner->getParent(), scene());
    frames(65);
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(ListPiecesTest, TheDragLayerFollowsVerticalStepsWithinItsLimitAndSwallowsTouches) {
    int beneath = 0;
    // A button as large as the view lies under the drag layer, so a touch that got through would
    // be counted.
    engine::MenuItem* under = engine::MenuItem::create([&beneath](engine::Object*) { ++beneath; });
    under->setContentSize({480, 320});
    under->setPosition(240, 160);
    scene()->addChild(engine::Menu::createWithItems({under}));
    // The 30 is taken off the page width: 480 - 30 = 450.
    ui::ScrollLayer* layer =
        ui::ScrollLayer::nodeWithLayers({engine::Layer::create(), engine::Layer::create()}, 30);
    EXPECT_EQ(layer->getPageWidth(), 450);
    EXPECT_EQ(layer->getPageHeight(), 320);
    EXPECT_EQ(layer->getLayerCount(), 2u);
    layer->setMaximumScrollHeight(420);
    // 420 of content in a view of 320 leaves 100 to scroll.
    EXPECT_EQ(layer->getScrollLimit(), 100);
    scene()->addChild(layer);
    frames(1);

    dispatcher().touchesBegan({{1, {100, 100}}});
    dispatcher().touchesMoved({{1, {100, 140}}});
    EXPECT_EQ(layer->getPositionY(), 40);
    // The step up is 260 - 140 = 120, which would give 160 but is held at 100. The next one, 250
    // down, would give -150 and is held at 0.
    dispatcher().touchesMoved({{1, {130, 260}}});  // sideways steps do nothing
    EXPECT_EQ(layer->getPositionY(), 100);         // held at the limit
    dispatcher().touchesMoved({{1, {130, 10}}});
    EXPECT_EQ(layer->getPositionY(), 0);
    dispatcher().touchesEnded({{1, {130, 10}}});
    frames(1);
    EXPECT_EQ(beneath, 0);
}

TEST_F(ListPiecesTest, TheThumbStickHintSitsByTheRightEdgeOnlyWithAController) {
    engine::Layer* layer = engine::Layer::create();
    // No probe is set yet, which counts as having no controller, so nothing is added.
    ui::addRThumbScrollButton(layer);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    ui::UiServices::setControllerProbe([] { return true; });
    ui::addRThumbScrollButton(layer);
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    const float right = director()->getScreenRight();
    const auto& hints = layer->getChildren();
    // The first hint is at height 240 and the smaller two 22 above and below it. The x is measured
    // from the director's right edge, not from a fixed width.
    EXPECT_EQ(hints[0]->getPosition(), Vec2(right - 24, 240));
    EXPECT_EQ(hints[1]->getPosition(), Vec2(right - 24, 262));
    EXPECT_EQ(hints[2]->getPosition(), Vec2(right - 24, 218));
    EXPECT_FLOAT_EQ(hints[1]->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(hints[2]->getScale(), 0.7f);
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

TEST_F(ListPiecesTest, WithoutANetworkTheInternetCheckShowsTheErrorAlert) {
    // The available case runs first, so the single alert counted at the end can only come from the
    // failed check.
    activity_->answers["isNetworkAvailable"] = true;
    EXPECT_TRUE(ui::doWeHaveInternet());
    EXPECT_TRUE(sceneChildren<ui::FLAlertLayer>().empty());
    activity_->answers["isNetworkAvailable"] = false;
    EXPECT_FALSE(ui::doWeHaveInternet());
    ASSERT_EQ(sceneChildren<ui::FLAlertLayer>().size(), 1u);
}

}  // namespace
}  // namespace uitest
