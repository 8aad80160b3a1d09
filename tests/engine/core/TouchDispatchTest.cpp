/*
 * Feeds touches straight into the touch dispatcher and checks who hears them, first with recorders
 * that log each event and then with real menus. A delegate is asked when a touch begins, and
 * claiming it there is what brings the later events of that touch. Priority decides the order of
 * asking, and a swallowing claim ends the round. The dispatcher belongs to the shared director, so
 * tests that register local recorders remove them before they return.
 */
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"

namespace {

using enginetest::EngineTest;

struct Recorder : engine::TouchDelegate {
    std::string name;
    std::vector<std::string>* log;
    // The answer given to touchBegan; a recorder that declines hears nothing more of that touch
    // unless it claims it later.
    bool claim;
    // Runs after the event is logged and before the claim is returned, while the dispatch is still
    // under way.
    std::function<void()> onBegan;
    Recorder(std::string n, std::vector<std::string>* l, bool c) : name(std::move(n)), log(l), claim(c) {}
    bool touchBegan(engine::Touch*) override {
        log->push_back(name + ".began");
        if (onBegan) onBegan();
        return claim;
    }
    void touchMoved(engine::Touch*) override { log->push_back(name + ".moved"); }
    void touchEnded(engine::Touch*) override { log->push_back(name + ".ended"); }
    void touchCancelled(engine::Touch*) override { log->push_back(name + ".cancelled"); }
};

using TouchTest = EngineTest;

TEST_F(TouchTest, LowerNumberFirstNewestFirstAmongEqualsAndSwallowing) {
    auto& d = director()->getTouchDispatcher();
    std::vector<std::string> log;
    Recorder a("a", &log, false), b("b", &log, false), c("c", &log, true), e("e", &log, true);
    d.addTargetedDelegate(&a, 0, false);
    d.addTargetedDelegate(&b, 0, false);
    d.addTargetedDelegate(&c, 5, true);
    d.addTargetedDelegate(&e, 10, true);  // never reached: c swallows
    d.touchesBegan({{1, {10, 10}}});
    d.touchesEnded({{1, {10, 10}}});
    // The recorders a and b share priority 0, so the newer b is asked first. Both decline, which
    // is why the end of the touch reaches c alone.
    EXPECT_EQ(log, (std::vector<std::string>{"b.began", "a.began", "c.began", "c.ended"}));
    // The recorders are locals, so the dispatcher must drop its pointers before they go out of
    // scope.
    d.removeAllDelegates();
}

TEST_F(TouchTest, ForcePriorityClampsRegistrationsAndIsGivenBackOnce) {
    auto& d = director()->getTouchDispatcher();
    d.setTargetPrio(-500);
    // A forced step of 2 moves this to -502, the largest number a new registration may then have.
    // The popup's -128 is pulled down to it, while -600 already comes earlier and stays.
    d.incrementForcePrio(2);
    EXPECT_EQ(d.getTargetPrio(), -502);
    std::vector<std::string> log;
    Recorder popup("popup", &log, true), low("low", &log, true);
    d.addTargetedDelegate(&popup, -128, true);
    d.addTargetedDelegate(&low, -600, true);
    EXPECT_EQ(d.priorityOf(&popup), -502);
    EXPECT_EQ(d.priorityOf(&low), -600);
    d.decrementForcePrio(2);
    d.decrementForcePrio(2);  // the flag is clear: nothing more
    EXPECT_EQ(d.getTargetPrio(), -500);
    d.removeAllDelegates();
}

TEST_F(TouchTest, ChangesDuringDispatchWaitAndCancelReachesOtherClaimers) {
    auto& d = director()->getTouchDispatcher();
    std::vector<std::string> log;
    Recorder late("late", &log, true), first("first", &log, true), list("list", &log, false);
    // Its priority of -1000 would put the newcomer ahead of both others, but it takes no part in
    // the round that is already running.
    first.onBegan = [&] { d.addTargetedDelegate(&late, -1000, true); };
    d.addTargetedDelegate(&list, -10, false);
    d.addTargetedDelegate(&first, 0, false);
    d.touchesBegan({{1, {0, 0}}});
    EXPECT_EQ(log, (std::vector<std::string>{"list.began", "first.began"}));
    // The list takes the drag over from the button: the button hears a cancel.
    engine::Touch* t = d.touchForId(1);
    // The list declined the touch at first and claims it now, before the others are cancelled, so
    // that the moves and the end have a receiver.
    d.claimTouch(&list, t);
    d.cancelTouchForOthers(t, &list);
    d.touchesMoved({{1, {0, 5}}});
    d.touchesEnded({{1, {0, 5}}});
    EXPECT_EQ(log, (std::vector<std::string>{"list.began", "first.began", "first.cancelled", "list.moved",
                                             "list.ended"}));
    log.clear();
    d.touchesBegan({{2, {0, 0}}});
    EXPECT_EQ(log.front(), "late.began");  // registered during the first dispatch, asked now
    d.touchesEnded({{2, {0, 0}}});
    d.removeAllDelegates();
}

TEST_F(TouchTest, MenuSkipsHiddenAndDisabledItemsAndHiddenAncestors) {
    engine::Scene* scene = runScene();
    // An extra level above the menu, so that an ancestor can be hidden while the menu and its item
    // stay visible.
    engine::Layer* holder = engine::Layer::create();
    scene->addChild(holder);
    int pressed = 0;
    auto* item = engine::MenuItem::create([&](engine::Object*) { ++pressed; });
    // The item is 40 x 40 around the menu's position, so a tap at 100, 100 hits it and one at 200,
    // 200 does not.
    item->setContentSize({40, 40});
    auto* menu = engine::Menu::createWithItems({item});
    menu->setPosition(100, 100);
    holder->addChild(menu);
    auto& d = director()->getTouchDispatcher();
    auto tap = [&](float x, float y) {
        d.touchesBegan({{7, {x, y}}});
        d.touchesEnded({{7, {x, y}}});
    };
    tap(100, 100);
    EXPECT_EQ(pressed, 1);
    tap(200, 200);  // outside
    EXPECT_EQ(pressed, 1);
    item->setEnabled(false);
    tap(100, 100);
    // Enabled again before the holder is hidden, so that the next tap depends on visibility alone.
    item->setEnabled(true);
    holder->setVisible(false);
    tap(100, 100);
    EXPECT_EQ(pressed, 1);
    holder->setVisible(true);
    // Dragging off the item before release does not press it.
    d.touchesBegan({{8, {100, 100}}});
    d.touchesMoved({{8, {300, 300}}});
    d.touchesEnded({{8, {300, 300}}});
    EXPECT_EQ(pressed, 1);
    // A press dropped outside leaves the menu ready: the next tap counts as usual.
    tap(100, 100);
    EXPECT_EQ(pressed, 2);
}

TEST_F(TouchTest, ButtonMayRemoveItsOwnMenu) {
    engine::Scene* scene = runScene();
    engine::Weak<engine::Menu> weak;
    {
        auto* item = engine::MenuItem::create(nullptr);
        item->setContentSize({40, 40});
        auto* menu = engine::Menu::createWithItems({item});
        // Set once the menu exists, because the callback needs it. The capture is a raw pointer,
        // since a Ref would make the menu hold itself through its item and never be freed.
        item->setCallback([menu](engine::Object*) { menu->removeFromParent(); });
        menu->setPosition(50, 50);
        scene->addChild(menu);
        weak = menu;
    }
    // Gives the menu a frame in the scene before the press, outside the block that created it.
    frames(1);
    auto& d = director()->getTouchDispatcher();
    d.touchesBegan({{1, {50, 50}}});
    // The release runs the callback, which takes the menu out of the scene while the menu is still
    // handling this touch.
    d.touchesEnded({{1, {50, 50}}});
    frames(1);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(TouchTest, TransitionsHoldInputBack) {
    engine::Scene* scene = runScene();
    std::vector<std::string> log;
    Recorder r("r", &log, true);
    auto& d = director()->getTouchDispatcher();
    d.addTargetedDelegate(&r, 0, true);
    ASSERT_TRUE(director()->replaceScene(director()->makeFadeTransition(0.5f, engine::Scene::create())));
    frames(2);
    EXPECT_TRUE(director()->getIsTransitioning());
    d.touchesBegan({{1, {1, 1}}});
    d.touchesEnded({{1, {1, 1}}});
    // Neither the beginning nor the end was delivered, and neither is made up for later: the log
    // below starts with the new touch.
    EXPECT_TRUE(log.empty());
    frames(40);
    EXPECT_FALSE(director()->getIsTransitioning());
    EXPECT_NE(director()->getRunningScene(), scene);
    // The recorder belongs to no scene, so it is still registered after the switch and hears
    // touches again without being added anew.
    d.touchesBegan({{1, {1, 1}}});
    EXPECT_EQ(log, std::vector<std::string>{"r.began"});
    d.touchesEnded({{1, {1, 1}}});
    d.removeAllDelegates();
}

}  // namespace
