// Overlays: the block and slide-in layers swallow touches, exit once, and
// hand the priority back as the modal rule says.

#include "UiFixture.h"
#include "engine/nodes/Menu.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/overlays/BlockLayer.h"
#include "ui/overlays/SlideInLayer.h"
#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/popups/FLAlertLayer.h"

namespace uitest {
namespace {

class OverlayTest : public UiTest, public ui::SlideInLayerDelegate, public ui::ZVDropDownLayerDelegate {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* button = ui::MenuItemSpriteExtra::create(ui::ButtonSprite::create("Under"), nullptr,
                                                       [this](engine::Object*) { ++screenPresses; });
        scene()->addChild(engine::Menu::createWithItems({button}));
        frames(1);
        screenPoint = centreOf(button);
    }
    // A drop-down that reports to the fixture, slid in and settled.
    ui::ZVDropDownLayer* shownDropDown(const char* title) {
        ui::ZVDropDownLayer* layer = ui::ZVDropDownLayer::create(title, 200);
        layer->setDelegate(this);
        scene()->addChild(layer, 100);
        layer->showLayer(false);
        frames(40);
        return layer;
    }
    void slideInLayerWillClose(ui::SlideInLayer*) override { ++closing; }
    void dropDownLayerWillClose(ui::ZVDropDownLayer*) override { ++closing; }
    int screenPresses = 0;
    int closing = 0;
    engine::Vec2 screenPoint;
};

TEST_F(OverlayTest, ABlockLayerSwallowsTouchesAndTheBackKeyRemovesIt) {
    ui::BlockLayer* block = ui::BlockLayer::create();
    engine::Weak<ui::BlockLayer> weakBlock = block;
    EXPECT_EQ(dispatcher().getTargetPrio(), kBasePrio - 2);
    scene()->addChild(block, ui::kOverlayMinZ);
    block->enterLayer();
    frames(1);
    EXPECT_EQ(dispatcher().priorityOf(block), kBasePrio - 2);
    tap(screenPoint);
    EXPECT_EQ(screenPresses, 0);

    director()->dispatchBackKey();
    frames(1);
    EXPECT_FALSE(weakBlock);  // removed, and nothing else kept it
    engine::ReleasePool::get().drain();
    EXPECT_FALSE(dispatcher().getForcePrio());
    EXPECT_EQ(dispatcher().getTargetPrio(), kBasePrio - 2);  // cleared before it went: the steps stay
    tap(screenPoint);
    EXPECT_EQ(screenPresses, 1);
}

TEST_F(OverlayTest, ASlideInLayerStartsHiddenSlidesUpAndExitsOnce) {
    ui::SlideInLayer* layer = ui::SlideInLayer::create();
    engine::Weak<ui::SlideInLayer> weakLayer = layer;
    layer->setDelegate(this);
    layer->setRemoveOnExit(true);
    scene()->addChild(layer, 100);
    frames(1);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getInternalLayer()->getPosition(), layer->getHiddenPosition());
    EXPECT_EQ(closing, 0);

    layer->enterLayer();
    frames(40);
    EXPECT_EQ(layer->getInternalLayer()->getPosition(), layer->getShownPosition());
    EXPECT_EQ(layer->getOpacity(), ui::kOverlayDimOpacity);
    tap(screenPoint);
    EXPECT_EQ(screenPresses, 0);

    engine::Vec2 start = centreOf(layer->getStartButton());
    float halfHeight = layer->getStartButton()->getContentSize().height * 0.85f / 2;
    EXPECT_LE(start.y + halfHeight, 320);  // the start button is in sight
    EXPECT_GT(start.y, 160);
    tap(start);
    director()->dispatchBackKey();  // already on its way out
    frames(40);
    EXPECT_EQ(closing, 1);
    EXPECT_FALSE(weakLayer);  // removed on exit and released
}

TEST_F(OverlayTest, ADropDownNeverShownStaysHiddenAndSilent) {
    engine::Ref<ui::ZVDropDownLayer> layer = ui::ZVDropDownLayer::create("Achievements");
    layer->setDelegate(this);
    scene()->addChild(layer, 100);
    frames(40);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getInternalLayer()->getPosition(), engine::Vec2(0, 320));
    EXPECT_EQ(closing, 0);
    layer->removeFromParent();
}

TEST_F(OverlayTest, ADropDownSlidesInAndItsBackArrowOrKeyExitsItOnce) {
    for (bool byArrow : {true, false}) {
        closing = 0;
        ui::ZVDropDownLayer* layer = shownDropDown("Options");
        engine::Weak<ui::ZVDropDownLayer> weakLayer = layer;
        EXPECT_EQ(layer->getInternalLayer()->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(layer->getChainCount(), 2);
        tap(screenPoint);
        EXPECT_EQ(screenPresses, 0);

        engine::Vec2 arrow = centreOf(layer->getBackButton());
        if (byArrow)
            tap(arrow);
        else
            director()->dispatchBackKey();
        tap(arrow);  // the arrow no longer takes touches
        director()->dispatchBackKey();
        frames(40);
        EXPECT_EQ(closing, 1);
        EXPECT_FALSE(weakLayer) << (byArrow ? "arrow" : "key");  // removed on exit and released
        engine::ReleasePool::get().drain();
    }
}

TEST_F(OverlayTest, ADropDownsArrowAnswersAfterAnAlertOverItClosedAndItsUIWasSwitchedOffAndOn) {
    // As a screen does around a request that an alert confirmed: the alert's
    // close clears the force flag while the drop-down stays open.
    ui::ZVDropDownLayer* layer = shownDropDown("Account");
    engine::Weak<ui::ZVDropDownLayer> weakLayer = layer;
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(nullptr, "Backup", "Save now?", "Cancel", "Save");
    alert->setShowInstant(true);
    alert->show();
    frames(1);
    tap(centreOf(alert->getBtn2()));
    layer->disableUI();
    frames(1);
    engine::ReleasePool::get().drain();
    ASSERT_FALSE(dispatcher().getForcePrio());
    tap(centreOf(layer->getBackButton()));
    EXPECT_EQ(closing, 0);  // off while the request runs
    layer->enableUI();
    tap(centreOf(layer->getBackButton()));
    frames(40);
    EXPECT_EQ(closing, 1);
    EXPECT_FALSE(weakLayer);
}

}  // namespace
}  // namespace uitest
