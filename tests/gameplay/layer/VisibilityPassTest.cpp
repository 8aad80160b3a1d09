// The culling pass on its own, with no play layer: a few objects filed in
// sections, a view, and what the pass tells it showed, put away and took.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Object.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "gameplay/layer/visibility/DrawnObjects.h"
#include "gameplay/layer/visibility/VisibilityPass.h"

namespace {

using gameplay::LevelObject;
using gameplay::VisibilityPass;
using gameplay::VisibilityResult;
using gameplay::VisibilityView;

// Objects made from save strings, at their sizes in the game's sheets, filed in their sections.
class VisibilityPassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("ZV_RESOURCES");
        engine::FileUtils::get()->setSearchPaths({env && *env ? std::string(env) + "/" : "resources/"});
        for (const char* sheet : {"ZV_GameSheet.plist", "ZV_GameSheetGlow.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        entries_.clear();
        engine::ReleasePool::get().drain();
    }

    LevelObject* add(const std::string& text) {
        objects::GameObject* o = objects::GameObject::objectFromString(text);
        EXPECT_TRUE(o) << text;
        entries_.push_back(std::make_unique<LevelObject>(o));
        sections_.add(entries_.back().get());
        return entries_.back().get();
    }

    static bool has(const std::vector<LevelObject*>& list, const LevelObject* e) {
        return std::find(list.begin(), list.end(), e) != list.end();
    }

    gameplay::SectionIndex sections_;
    std::vector<std::unique_ptr<LevelObject>> entries_;
};

TEST_F(VisibilityPassTest, ShowsWhatIsInViewAndTellsWhatItPutAway) {
    LevelObject* near = add("1,1,2,250,3,105");
    LevelObject* edge = add("1,1,2,560,3,105");  // in the window's edge column, right of the view
    LevelObject* far = add("1,1,2,1200,3,105");  // beyond the window
    LevelObject* carried = add("1,1,2,350,3,105");
    VisibilityPass pass;
    VisibilityView view;  // 480 x 320 at the origin
    const VisibilityResult& first = pass.update(sections_, view);
    EXPECT_EQ(first.shown, (std::vector<LevelObject*>{near, carried}));
    EXPECT_TRUE(first.hidden.empty());
    EXPECT_TRUE(near->object()->activation().isActive);
    EXPECT_FALSE(edge->object()->activation().isActive);

    // A move carries one object out of the window; the view then scrolls past the first.
    carried->object()->addToTempOffset(3000, 0);
    ASSERT_TRUE(sections_.reorder(carried));
    const std::vector<LevelObject*> movedOut = {carried};
    view.camera.x = 300;
    view.movedOut = movedOut;
    const VisibilityResult& second = pass.update(sections_, view);
    EXPECT_EQ(second.shown, (std::vector<LevelObject*>{edge}));
    EXPECT_TRUE(has(second.hidden, near)) << "scrolled out of view";
    EXPECT_TRUE(has(second.hidden, carried)) << "carried out of the window";
    EXPECT_EQ(second.hidden.size(), 2u);
    EXPECT_FALSE(carried->object()->activation().isActive);
    EXPECT_FALSE(far->object()->activation().isActive);
    EXPECT_TRUE(second.movedOutTaken);
    EXPECT_FALSE(second.channelsTaken);
    EXPECT_EQ(pass.visible(), second.shown);

    // In practice objects barely follow the music and the players pulse at half strength.
    struct Case {
        bool practice;
        float player, object;
    };
    for (Case c : {Case{false, 0.8f, 0.8f}, Case{true, 0.5f, 0.1f}}) {
        view.movedOut = {};
        view.practice = c.practice;
        view.musicLevel = 0.8f;
        const VisibilityResult& r = pass.update(sections_, view);
        EXPECT_FALSE(r.movedOutTaken);
        EXPECT_FLOAT_EQ(r.playerAudioScale, c.player) << "practice " << c.practice;
        EXPECT_FLOAT_EQ(r.objectAudioLevel, c.object) << "practice " << c.practice;
    }
}

// An object 20 units inside the right edge of a 480-unit view: the edge fade
// gives it (240 - 220) / 70 of its opacity, and an enter effect has come
// (240 - 220) * 0.017 = 0.34 of its way in.
TEST_F(VisibilityPassTest, AnObjectAtTheEdgeLooksAsTheViewSays) {
    constexpr float kIn = 0.34f, kOut = 1 - kIn;
    constexpr int kFaded = static_cast<int>(20.0f / 70 * 255);
    struct Case {
        const char* what;
        int enterEffect;
        bool mirrored;
        bool turnedByHand, restoreFlips;
        float dx, dy, scale;
        bool flipX;
    };
    // The object is saved flipped: every effect keeps the flip as it sizes or places it.
    const Case cases[] = {
        {"no effect", 1, false, false, false, 0, 0, 1, true},
        {"grows", 2, false, false, false, 0, 0, kIn, true},
        {"shrinks", 3, false, false, false, 0, 0, 1 + 0.75f * kOut, true},
        {"from above", 4, false, false, false, 0, 100 * kOut, 1, true},
        {"from below", 5, false, false, false, 0, -100 * kOut, 1, true},
        {"from the left", 6, false, false, false, -100 * kOut, 0, 1, true},
        {"from the right", 7, false, false, false, 100 * kOut, 0, 1, true},
        // Fully mirrored: at width - x, with its flip turned over.
        {"mirrored", 1, true, false, false, 480 - 2 * 460, 0, 1, false},
        // Turned over by hand, it keeps that until the mirror's change of side gives back its own.
        {"turned, kept", 1, false, true, false, 0, 0, 1, false},
        {"turned, restored", 1, false, true, true, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelObject* e = add("1,1,2,460,3,105,4,1");
        objects::GameObject* o = e->object();
        const engine::Point real = o->getRealPosition();
        if (c.turnedByHand) o->setFlipX(false);
        VisibilityPass pass;
        VisibilityView view;
        view.enterEffect = c.enterEffect;
        view.mirrorTurning = c.mirrored;
        view.mirrorShift = c.mirrored ? 1 : 0;
        view.mirrorPastMiddle = c.mirrored;
        view.restoreFlips = c.restoreFlips;
        const VisibilityResult& r = pass.update(sections_, view);
        ASSERT_EQ(r.shown, (std::vector<LevelObject*>{e}));
        EXPECT_EQ(r.flipsRestored, c.restoreFlips);
        const gameplay::DrawnObject d = gameplay::drawnObject(*o, nullptr);
        EXPECT_EQ(d.opacity, kFaded);
        EXPECT_NEAR(o->getPositionX(), real.x + c.dx, 1e-3);
        EXPECT_NEAR(o->getPositionY(), real.y + c.dy, 1e-3);
        EXPECT_NEAR(d.scale, c.scale, 1e-4);
        EXPECT_EQ(d.flipX, c.flipX);
        sections_.remove(e);
    }
}

}  // namespace
