// Objects keep their flips as they come into the view: a flip is a negative
// scale, so every enter effect that sizes or places an object, and the resets
// and checkpoints after it, must keep the sign the object was loaded with.

#include "PlayFixture.h"

#include <cmath>

#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/layer/visibility/DrawnObjects.h"

namespace {

using namespace playtest;

// Every object in view is drawn as it was saved: flips from the sign of
// its scale, and at rest, once fully in, its saved size. Returns how many
// objects were checked.
int checkDrawn(gameplay::PlayLayer* layer, bool atRest) {
    int checked = 0;
    for (gameplay::LevelObject* entry : layer->visibleObjects()) {
        objects::GameObject* o = entry->object();
        if (o->getObjectKey() != 1 || o->getStartPos().x > 1000) continue;
        const gameplay::DrawnObject d = gameplay::drawnObject(*o, layer->getGameLayer());
        EXPECT_EQ(d.flipX, o->placement().startFlipX) << "block at x " << o->getStartPos().x;
        EXPECT_EQ(d.flipY, o->placement().startFlipY) << "block at x " << o->getStartPos().x;
        if (atRest) {
            EXPECT_FLOAT_EQ(d.scale, o->getCustomScale()) << "block at x " << o->getStartPos().x;
        }
        ++checked;
    }
    return checked;
}

// Blocks above the path: upright, mirrored, upside down, both, and both at 1.5 times.
const std::vector<std::string> kBlocks = {"1,1,2,700,3,165", "1,1,2,760,3,165,4,1", "1,1,2,820,3,165,5,1",
                                          "1,1,2,880,3,165,4,1,5,1", "1,1,2,940,3,165,4,1,5,1,32,1.5"};

std::string levelWithEnterTrigger(int triggerId) {
    std::string text = "kA2,0;1," + std::to_string(triggerId) + ",2,45,3,15;";
    for (const std::string& b : kBlocks) text += b + ";";
    // A block high up makes the level long enough to run past the others.
    return text + "1,1,2,2400,3,600;";
}

TEST_F(PlayTest, EveryEnterEffectKeepsTheFlipsAndSizeOfWhatComesIn) {
    // The enter triggers: none, from below, above, left and right, grow, shrink, and the five angled ones.
    for (int trigger : {22, 23, 24, 25, 26, 27, 28, 55, 56, 57, 58, 59}) {
        SCOPED_TRACE("enter trigger " + std::to_string(trigger));
        play(levelWithEnterTrigger(trigger));
        // Frames while the blocks come in at the right edge, then with all of them inside.
        int seen = 0;
        for (int i = 0; i < 400 && x() < 720; ++i) {
            frame();
            seen += checkDrawn(layer.get(), false);
        }
        EXPECT_GT(seen, 0) << "the blocks came into view";
        ASSERT_TRUE(runTo(790));
        EXPECT_EQ(checkDrawn(layer.get(), true), static_cast<int>(kBlocks.size()));
    }
}

TEST_F(PlayTest, FlipsAndSizesStayThroughARestartAndACheckpoint) {
    play(levelWithEnterTrigger(27));
    ASSERT_TRUE(runTo(790));
    ASSERT_EQ(checkDrawn(layer.get(), true), static_cast<int>(kBlocks.size()));
    layer->resetLevel();
    frame();
    ASSERT_TRUE(runTo(790));
    EXPECT_EQ(checkDrawn(layer.get(), true), static_cast<int>(kBlocks.size())) << "after a restart";

    layer->togglePracticeMode(true);
    layer->markCheckpoint();
    ASSERT_TRUE(runTo(1400));
    layer->resetLevel();
    frame();
    EXPECT_EQ(checkDrawn(layer.get(), true), static_cast<int>(kBlocks.size())) << "back at the checkpoint";
}

}  // namespace
