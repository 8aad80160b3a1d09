/*
 * Drives loaded objects by hand and checks the actions, particles, frames and letters they show.
 * What an object gets is settled partly while it loads, from the play layer and edit mode held by
 * gm(), so those are set before load(). After that the tests activate it, pass it a clock time or
 * give it a new text. The recording host writes down what objects ask of it, and the tests that
 * need frame names load the real sheets first.
 */
#include "ObjectArt.h"
#include "engine/render/SpriteFrame.h"

using objects::ObjectEffects;
using objecttest::frameOf;
using objecttest::ObjectArtTest;
using objecttest::ObjectTest;
using objecttest::RecordingPlayHost;

namespace {}  // namespace

// The host objects reach is always the current play layer's, whichever
// layer that is now: another host, a layer that is none, or none at all.
TEST_F(ObjectTest, TheCurrentHostFollowsThePlayLayer) {
    engine::Ref<RecordingPlayHost> first = engine::create<RecordingPlayHost>();
    engine::Ref<RecordingPlayHost> second = engine::create<RecordingPlayHost>();
    engine::Ref<engine::Node> plain = engine::Node::create();
    // The second round sets layers that were current before, so an answer kept from the first
    // round would show up here.
    for (int round = 0; round < 2; ++round) {
        gm()->setPlayLayer(first.get());
        EXPECT_EQ(objects::currentPlayHost(), first.get());
        EXPECT_EQ(objects::currentSceneHost(), first.get());
        gm()->setPlayLayer(second.get());
        EXPECT_EQ(objects::currentPlayHost(), second.get());
        gm()->setPlayLayer(plain.get());
        EXPECT_EQ(objects::currentPlayHost(), nullptr);
        EXPECT_EQ(objects::currentSceneHost(), nullptr);
        gm()->setPlayLayer(nullptr);
        EXPECT_EQ(objects::currentPlayHost(), nullptr);
    }
    // A layer that went is gone, even when the next one takes its place.
    gm()->setPlayLayer(first.get());
    ASSERT_EQ(objects::currentPlayHost(), first.get());
    // The test's own reference goes first, and draining the pool then lets go of autoreleased
    // ones, so the old host is released before the next layer is set.
    first = nullptr;
    engine::ReleasePool::get().drain();
    gm()->setPlayLayer(plain.get());
    EXPECT_EQ(objects::currentPlayHost(), nullptr);
}

TEST_F(ObjectTest, OwnActionsRunWhileActiveAndNeverInTheEditor) {
    auto saw = load("1,88,2,0,3,0");
    ASSERT_NE(saw->getMyAction(), nullptr);
    // Loading only prepares the action. It is found under its tag after activateObject() and is
    // gone again after deactivateObject().
    EXPECT_EQ(saw->getActionByTag(ObjectEffects::kMyActionTag), nullptr);
    saw->activateObject();
    EXPECT_EQ(saw->getActionByTag(ObjectEffects::kMyActionTag), saw->getMyAction());
    saw->deactivateObject(true);
    EXPECT_EQ(saw->getActionByTag(ObjectEffects::kMyActionTag), nullptr);
    // The key bobs its piece, not itself.
    auto key = load("1,1275,2,0,3,0");
    key->activateObject();
    EXPECT_EQ(key->getActionByTag(ObjectEffects::kMyActionTag), nullptr);
    ASSERT_NE(key->getChildByTag(1), nullptr);
    EXPECT_NE(key->getChildByTag(1)->getActionByTag(ObjectEffects::kMyActionTag), nullptr);
    gm()->setEditMode(true);
    auto still = load("1,88,2,0,3,0");
    // Edit mode is on for the load alone. It is off again before the checks, yet the saw has no
    // action, so the choice is made while loading.
    gm()->setEditMode(false);
    EXPECT_EQ(still->getMyAction(), nullptr);
    EXPECT_FALSE(still->effects().hasMyAction);
}

TEST_F(ObjectTest, ParticlesComeFromThePlayLayerAndSkipACollectedCoin) {
    engine::Ref<RecordingPlayHost> host = engine::createPlain<RecordingPlayHost>();
    gm()->setPlayLayer(host.get());
    load("1,10,2,0,3,0");
    load("1,142,2,0,3,0");
    host->coinCollected = true;
    auto collected = load("1,142,2,0,3,0");
    // Three loads leave only two entries: the coin loaded with coinCollected set asks for no
    // particle, though it still gets its own action.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"particle 4 portalEffect01.plist 4",
                                                     "particle 22 coinEffect.plist 0"}));
    EXPECT_TRUE(collected->effects().hasMyAction);
    EXPECT_FALSE(collected->effects().hasParticle);
    // Without a play layer there is nothing to ask.
    gm()->setPlayLayer(nullptr);
    EXPECT_EQ(load("1,10,2,0,3,0")->effects().particle, nullptr);
}

TEST_F(ObjectArtTest, SyncedFramesFollowTheSharedClock) {
    loadArt(1);
    if (HasFatalFailure()) return;
    auto fire = load("1,920,2,0,3,0");
    // With offset and pause at nought, the time passed in is all that picks the frame.
    fire->animation().animationTimeOffset = 0;
    fire->animation().animationPauseLength = 0;
    fire->updateSyncedAnimation(0.17f);
    EXPECT_EQ(frameOf(fire.get()), "Fire_03_looped_003.png");
    // The colour sprite's child has its own frame series and must be on the same number as the
    // fire itself.
    EXPECT_EQ(frameOf(fire->getColorSprite()->getChildren()[0].get()), "Fire_03_2_looped_003.png");
    fire->updateSyncedAnimation(0.75f);
    EXPECT_EQ(frameOf(fire.get()), "Fire_03_looped_001.png");  // 0.72 s begins the second round

    // A flickering fire that starts paused shows its last frame and rests.
    auto flicker = load("1,921,2,0,3,0");
    // A negative pause makes the next update draw a pause length. The times are readings of one
    // running clock: if the update at 1 draws 0.4, the fire still rests at 1.2 and runs again at
    // 1.41, with its pause back at 0.
    flicker->animation().animationPauseLength = -1;
    flicker->animation().animationSpeed = 1;
    flicker->animation().animationTimeOffset = 0;
    flicker->updateSyncedAnimation(1);
    EXPECT_EQ(frameOf(flicker.get()), "Fire_04_looped_011.png");
    float pause = flicker->animation().animationPauseLength;
    EXPECT_GE(pause, 0.2f);
    EXPECT_LT(pause, 0.7f);
    flicker->updateSyncedAnimation(1 + pause / 2);
    EXPECT_EQ(frameOf(flicker.get()), "Fire_04_looped_011.png");
    flicker->updateSyncedAnimation(1 + pause + 0.01f);
    EXPECT_EQ(flicker->animation().animationPauseLength, 0);
    EXPECT_NE(frameOf(flicker.get()), "Fire_04_looped_011.png");

    // A wave swings back on mirrored frames.
    auto wave = load("1,1050,2,0,3,0");
    wave->updateSyncedAnimation(0.16f);
    auto* piece = dynamic_cast<engine::Sprite*>(wave->getChildByTag(1));
    // The frame's name is the same mirrored or not, so the flip has to be checked beside it.
    EXPECT_EQ(frameOf(piece), "d_animWave_01_003.png");
    EXPECT_TRUE(piece->isFlipX());
}

TEST_F(ObjectArtTest, TheTextObjectDrawsOneSpritePerLetter) {
    loadArt(1);
    if (HasFatalFailure()) return;
    auto text = load("1,914,2,0,3,0,31,SGk=");  // "Hi"
    EXPECT_EQ(text->getTextBlockString(), "Hi");
    EXPECT_EQ(text->getChildren().size(), 2u);
    EXPECT_TRUE(text->getDontDraw());  // not the whole font texture
    // Without key 31 the text falls back to "A", so the object still has one letter to draw.
    auto empty = load("1,914,2,0,3,0");
    EXPECT_EQ(empty->getTextBlockString(), "A");
    EXPECT_EQ(empty->getChildren().size(), 1u);

    // A selected text keeps its letters' tint through an edit; a plain one
    // does not take a stale tint.
    const engine::Color3B green{0, 255, 0};
    text->editor().isSelected = true;
    for (engine::Node* letter : text->getChildren()) letter->setColor(green);
    // Two green letters become three, so the tint must also reach a letter that was not there
    // before.
    text->updateTextObject("Hey", true);
    ASSERT_EQ(text->getChildren().size(), 3u);
    for (engine::Node* letter : text->getChildren()) EXPECT_EQ(letter->getColor(), green);
    text->editor().isSelected = false;
    text->updateTextObject("Ho");
    for (engine::Node* letter : text->getChildren())
        EXPECT_EQ(letter->getColor(), engine::Color3B(engine::colors::kWhite));
    EXPECT_TRUE(missing().empty()) << fmt::format("{}", fmt::join(missing(), " "));
}
