// Animated sprites: definitions with shared and template entries, frame
// names, priorities and the queue, end notices, the two display modes,
// speed and tweens.

#include "ui/sprites/AnimatedSprite.h"

#include <cstdlib>
#include <map>

#include "FrameFixture.h"
#include "engine/base/Containers.h"
#include "engine/render/AnimationCache.h"
#include "ui/sprites/AnimateFrameCache.h"
#include "ui/sprites/ObjectManager.h"

namespace {

using engine::Ref;
using engine::String;
using ui::AnimatedSprite;
using ui::ObjectManager;
using ui::SpriteMode;

// Builds one named plist entry. Nothing is escaped, so a name or body must already be valid XML.
std::string anim(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}
const std::string kParts = "<key>usesParts</key><true/>";
// Inside the tests a bare frames(n) means the fixture's method that runs frames, because a class
// member hides this function. This one only serves the definitions below.
std::string frames(int n) {
    return "<key>frames</key><integer>" + std::to_string(n) + "</integer>";
}
// A lower number is more important: 1 beats 5, and 0 beats both.
std::string prio(int p) {
    return "<key>prio</key><integer>" + std::to_string(p) + "</integer>";
}
// A tenth of a second is six ticks of 1/60 s, which is what the frame counts in the tests are
// worked out from.
const std::string kDelay = "<key>delay</key><real>0.1</real>";
const std::string kLooped = "<key>looped</key><true/>";

// Built from the constants above, which must stay ahead of it: within a file, globals are
// initialised in the order they are written, and a later one would still be empty here. The
// priorities the queue tests rely on are idle 5, jump 1, land 1 and, through the shared entry,
// wave 3. TplA copies Tplxyz and has the xyz in its strings replaced by A.
const std::string kDefinitions =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
    "<key>GlobalAnimations</key><dict>" +
    anim("sharedWave",
         kDelay + kParts + prio(3) + "<key>other</key><true/><key>frames</key><string>1 1 2</string>") +
    "</dict>"
    "<key>Bot</key><dict><key>spriteSheet</key><string>BotSheet</string>"
    "<key>useFBF</key><true/><key>usePA</key><true/><key>animDesc</key><string>Bot_AnimDesc.plist</string>"
    "<key>defaultAnimation</key><string>idle</string><key>animations</key><dict>" +
    anim("idle", kDelay + kParts + frames(2) + prio(5) + kLooped) +
    anim("jump", kDelay + kParts + frames(3) + prio(1)) +
    anim("land", kDelay + kParts + frames(2) + prio(1) + "<key>dontPlayNext</key><true/>") +
    anim("wave", "<key>copy</key><string>sharedWave</string>") +
    anim("stand", "<key>singleFrame</key><string>Bot_stand.png</string>" + prio(0)) +
    anim("blink", "<key>delay</key><real>0.05</real>" + frames(2) + prio(0)) +
    "</dict></dict>"
    "<key>Tplxyz</key><dict><key>spriteSheet</key><string>BotSheet</string><key>usePA</key><true/>"
    "<key>animDesc</key><string>Tplxyz_AnimDesc.plist</string><key>defaultAnimation</key><string>idle</"
    "string>"
    "<key>animations</key><dict>" +
    anim("idle", kDelay + kParts + frames(1) + "<key>animFrameName</key><string>xyz_pose</string>") +
    "</dict></dict>"
    "<key>TplA</key><dict><key>copy</key><string>Tplxyz</string><key>replaceTag</key><string>A</string></"
    "dict>"
    "</dict></plist>";

// One part, placed at x = the frame's number so the shown frame can be read off.
std::string description(const std::vector<std::string>& names) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
        "version=\"1.0\"><dict><key>animationContainer</key><dict>";
    // The place in the list becomes the x, counted from 1. The list in SetUp starts with two idle
    // frames, so Bot_jump_001.png comes third and lies at x 3, a number the tween test depends on.
    // Reordering that list changes the expected positions.
    for (std::size_t i = 0; i < names.size(); ++i)
        s += "<key>" + names[i] + "</key><dict><key>sprite_0</key><dict><key>position</key><string>{" +
             std::to_string(i + 1) +
             ",0}</string><key>scale</key><string>{1,1}</string><key>flipped</key><string>{0,0}</string>"
             "<key>rotation</key><string>0</string><key>zValue</key><integer>0</integer>"
             "<key>tag</key><integer>0</integer><key>usesCustomTag</key><integer>0</integer></dict></dict>";
    return s +
           "</dict><key>usedTextures</key><dict><key>texture_0</key><dict><key>texture</"
           "key><string>bot_part.png"
           "</string><key>tag</key><string>0</string></dict></dict></dict></plist>";
}

class Listener : public ui::AnimatedSpriteDelegate {
  public:
    // Names are kept in order and with repeats, so comparing the whole list also catches a notice
    // that is sent twice.
    void animationFinished(const std::string& name) override { finished.push_back(name); }
    std::vector<std::string> finished;
};

class AnimatedSpriteTest : public uiframe::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The files and frames must be in place before createWithType, which needs the definition
        // of Bot and starts its default animation right away.
        writeFile("objectDefinitions.plist", kDefinitions);
        writeFile("Bot_AnimDesc.plist",
                  description({"Bot_idle_001.png", "Bot_idle_002.png", "Bot_jump_001.png", "Bot_jump_002.png",
                               "Bot_jump_003.png", "Bot_land_001.png", "Bot_land_002.png", "Bot_wave_001.png",
                               "Bot_wave_002.png"}));
        addFrame("bot_part.png");
        // The picture sizes 20, 11 and 12 all differ, so a test can tell from the sprite's content
        // size which frame is showing.
        addFrame("Bot_stand.png", 20, 20);
        addFrame("Bot_blink_001.png", 11, 11);
        addFrame("Bot_blink_002.png", 12, 12);
        scene_ = runScene();
        bot_ = AnimatedSprite::createWithType("Bot");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use bot_
        // without checking it. TearDown still runs and copes with a null bot_.
        ASSERT_TRUE(bot_);
        scene_->addChild(bot_);
        bot_->setDelegate(&listener_);
    }
    void TearDown() override {
        // The fixture lets go of the sprite before the shared managers are purged. The purge makes
        // the next test read its own definitions instead of finding the ones cached here.
        bot_ = nullptr;
        ObjectManager::purgeObjectManager();
        ui::AnimateFrameCache::purgeSharedSpriteFrameCache();
        FrameTest::TearDown();
    }
    ui::SpriteAnimationManager& manager() { return *bot_->getAnimManager(); }
    // The x of the part tells which description frame the part sprite shows.
    float partX() { return bot_->getAnimatedSprite()->getSpriteContainer()[0]->getPositionX(); }
    // Part animations display a frame name held in a String, not a picture. If anything else or
    // nothing is displayed, the cast yields null and the result is empty.
    std::string partFrame() {
        auto* s = dynamic_cast<String*>(bot_->getAnimatedSprite()->displayFrame());
        return s ? s->getString() : "";
    }

    engine::Scene* scene_ = nullptr;
    Ref<AnimatedSprite> bot_;
    Listener listener_;
};

TEST_F(AnimatedSpriteTest, TheDefaultAnimationStartsOnTheSpriteItNames) {
    EXPECT_EQ(manager().getActiveAnimation(), "idle");
    EXPECT_EQ(bot_->getActiveSpriteMode(), SpriteMode::Parts);
    EXPECT_EQ(bot_->getSprite(), bot_->getAnimatedSprite());
    EXPECT_TRUE(bot_->getAnimatedSprite()->isVisible());
    EXPECT_FALSE(bot_->getNormalSprite()->isVisible());
    frames(1);
    EXPECT_EQ(partFrame(), "Bot_idle_001.png");
    // With the one above, eight frames have run, at least seven ticks or 0.117 s. That is past the
    // first frame's 0.1 s and short of 0.2 s, where the loop would start over.
    frames(7);
    EXPECT_EQ(partFrame(), "Bot_idle_002.png");
    EXPECT_EQ(AnimatedSprite::createWithType("Nobody"), nullptr);
}

TEST_F(AnimatedSpriteTest, FrameNamesComeFromTheCountOrTheListOfNumbers) {
    // Reads the names back from the shared animation cache, where each animation is stored under
    // its type and name, such as Bot_jump. It suits part animations only, because the cast is used
    // without a check.
    auto names = [](const char* animation) {
        std::vector<std::string> out;
        for (const auto& f : engine::AnimationCache::get()->animationByName(animation)->getFrames())
            out.push_back(dynamic_cast<String*>(f->getSpriteFrame())->getString());
        return out;
    };
    // A plain count of 3 produces the numbers 1 to 3, each padded to three digits.
    EXPECT_EQ(names("Bot_jump"),
              (std::vector<std::string>{"Bot_jump_001.png", "Bot_jump_002.png", "Bot_jump_003.png"}));
    // The list "1 1 2" shows the first frame twice. The names begin with Bot_wave although the
    // entry was written as sharedWave, so they come from the type and animation using it.
    EXPECT_EQ(names("Bot_wave"),
              (std::vector<std::string>{"Bot_wave_001.png", "Bot_wave_001.png", "Bot_wave_002.png"}));
    auto* blink = engine::AnimationCache::get()->animationByName("Bot_blink");
    // blink has no usesParts, so its frames hold real sprite frames, whereas those of jump hold
    // names.
    EXPECT_EQ(blink->getFrames()[0]->getSpriteFrame()->getObjType(), ui::kSpriteFrameType);
    EXPECT_EQ(blink->getFrames()[0]->getObjType(), engine::AnimationFrame::kObjectType);
    // An entry with singleFrame is cached as the sprite frame itself, with no animation around it.
    EXPECT_EQ(engine::AnimationCache::get()->objectByName("Bot_stand")->getObjType(), ui::kSpriteFrameType);
}

TEST_F(AnimatedSpriteTest, SharedEntriesAndTemplatesResolveWhenTheDefinitionsAreRead) {
    // The 3 is written only in the shared entry, so finding it under wave shows that the copy
    // brought the priority along.
    EXPECT_EQ(manager().getPrio("wave"), 3);
    EXPECT_EQ(manager().getAnimType("wave"), SpriteMode::Parts);
    engine::Dictionary* tpl = ObjectManager::instance()->getDefinition("TplA");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->valueForKey("animDesc"), "TplA_AnimDesc.plist");
    // The replacement also reaches nested dictionaries: xyz_pose, two levels down, has become
    // A_pose.
    EXPECT_EQ(tpl->get<engine::Dictionary>("animations")
                  ->get<engine::Dictionary>("idle")
                  ->valueForKey("animFrameName"),
              "A_pose");
    // Templates and the shared entries are not built by the set-up.
    ObjectManager::instance()->setup();
    EXPECT_TRUE(ObjectManager::instance()->animLoaded("TplA"));
    EXPECT_FALSE(ObjectManager::instance()->animLoaded("Tplxyz"));
    EXPECT_FALSE(ObjectManager::instance()->animLoaded("GlobalAnimations"));
    // A type copied from a template is built like an ordinary one, and its animation is cached
    // under its own name, TplA_idle.
    EXPECT_NE(engine::AnimationCache::get()->animationByName("TplA_idle"), nullptr);
}

TEST_F(AnimatedSpriteTest, AMoreImportantAnimationStartsAndALessImportantOneWaits) {
    // The default idle has been playing since SetUp, so there is something to interrupt.
    bot_->runAnimation("jump");  // 1 over 5: starts, idle waits
    EXPECT_EQ(manager().getActiveAnimation(), "jump");
    EXPECT_EQ(manager().getQueuedAnimation(), "idle");
    bot_->runAnimation("wave");  // 3 while 1 plays: queued, replacing idle (5)
    EXPECT_EQ(manager().getActiveAnimation(), "jump");
    EXPECT_EQ(manager().getQueuedAnimation(), "wave");
    bot_->runAnimation("idle");  // 5 does not displace the queued 3
    EXPECT_EQ(manager().getQueuedAnimation(), "wave");
    bot_->runAnimation("land");  // equal priority starts at once
    EXPECT_EQ(manager().getActiveAnimation(), "land");
    // Starting land sent the interrupted jump to the queue, where its 1 took the place of wave's
    // 3. Ending land therefore brings back jump and leaves the queue empty; wave is not played.
    manager().finishAnimation("land");
    EXPECT_EQ(manager().getActiveAnimation(), "jump");
    EXPECT_EQ(manager().getQueuedAnimation(), ui::kNoAnimation);
}

TEST_F(AnimatedSpriteTest, ThePlayingAnimationIsNotRestartedUnlessForced) {
    frames(8);
    EXPECT_EQ(partFrame(), "Bot_idle_002.png");
    bot_->runAnimation("idle");
    // A ninth frame is still within the second picture's time, 0.1 to 0.2 s. Had the call above
    // restarted idle, the first picture would show here.
    frames(1);
    EXPECT_EQ(partFrame(), "Bot_idle_002.png");
    bot_->runAnimationForced("idle");
    frames(1);
    EXPECT_EQ(partFrame(), "Bot_idle_001.png");
}

TEST_F(AnimatedSpriteTest, OnlyANonLoopedAnimationWithANextStepReportsItsEnd) {
    frames(30);  // the looped idle never ends
    EXPECT_TRUE(listener_.finished.empty());
    bot_->runAnimation("jump");
    // jump lasts 3 × 0.1 = 0.3 s, or 18 ticks, so 25 frames take it past its end.
    frames(25);
    EXPECT_EQ(listener_.finished, std::vector<std::string>{"jump"});
    manager().overridePrio();
    bot_->runAnimation("land");
    // land needs only 0.2 s and ends within these frames too. Its dontPlayNext entry keeps the end
    // from being reported, so the list still holds jump alone.
    frames(25);
    EXPECT_EQ(listener_.finished, std::vector<std::string>{"jump"});
}

TEST_F(AnimatedSpriteTest, SwitchingToFramesCarriesThePartSpritesColourAndFlip) {
    // Colour and flip are set on the part sprite alone, before the switch, so the frame sprite can
    // only have got them by the switch copying them over.
    bot_->getAnimatedSprite()->setColor({200, 10, 10});
    bot_->getAnimatedSprite()->setFlipX(true);
    // blink has priority 0 against idle's 5, so it starts at once and brings the other sprite into
    // use.
    bot_->runAnimation("blink");
    EXPECT_EQ(bot_->getActiveSpriteMode(), SpriteMode::Frames);
    engine::Sprite* frame = bot_->getNormalSprite();
    EXPECT_EQ(bot_->getSprite(), frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(bot_->getAnimatedSprite()->isVisible());
    EXPECT_EQ(frame->getColor(), (engine::Color3B{200, 10, 10}));
    EXPECT_TRUE(frame->isFlipX());
    EXPECT_EQ(frame->getContentSize(), engine::Size(11, 11));  // the first frame shows at once on a switch

    manager().overridePrio();
    bot_->runAnimation("stand");  // a single frame
    // No frame has run since the start, so a single picture is put on the sprite directly.
    EXPECT_EQ(frame->getContentSize(), engine::Size(20, 20));
}

TEST_F(AnimatedSpriteTest, TheSpeedFactorScalesEveryFrameAnimation) {
    manager().updateAnimationSpeed(2);
    // Forcing is needed because idle is already playing, and a plain run would leave it where it
    // is.
    bot_->runAnimationForced("idle");
    frames(5);  // 4 ticks of 1/60 s at double speed: past the first frame's 0.1 s
    EXPECT_EQ(partFrame(), "Bot_idle_002.png");
    manager().updateAnimationSpeed(1);
    bot_->runAnimationForced("idle");
    // The same four ticks at normal speed make only 0.067 s, still within the first frame's 0.1 s.
    frames(5);
    EXPECT_EQ(partFrame(), "Bot_idle_001.png");
}

TEST_F(AnimatedSpriteTest, OffsettingStartsTheAnimationOutOfPhase) {
    bot_->runAnimationForced("idle");
    // 0.15 s falls in the second frame, which covers 0.1 to 0.2 s. The picture changes at once,
    // without a frame being run.
    manager().offsetCurrentAnimation(0.15f);
    EXPECT_EQ(partFrame(), "Bot_idle_002.png");
}

TEST_F(AnimatedSpriteTest, ATweenMovesThePartsAndThenRunsTheAnimation) {
    // One frame puts the part at idle's x 1, the point from which the tween sets out.
    frames(1);
    bot_->tweenToAnimation("blink", 0.2f);  // not a part animation: ignored
    EXPECT_EQ(bot_->getActiveTween(), "");
    bot_->tweenToAnimation("jump", 0.2f);
    EXPECT_EQ(bot_->getActiveTween(), "jump");
    // While the tween runs no animation counts as active; jump becomes active only when the tween
    // is over.
    EXPECT_EQ(manager().getActiveAnimation(), ui::kNoAnimation);
    // Six of the tween's twelve frames leave the part between the two places, so the strict bounds
    // hold without fixing the exact curve.
    frames(6);
    EXPECT_GT(partX(), 1.0f);  // on its way from idle's x 1 to jump's first frame at x 3
    EXPECT_LT(partX(), 3.0f);
    // Sixteen frames in all go past the 0.2 s of the tween, so the animation has taken over.
    frames(10);
    EXPECT_EQ(manager().getActiveAnimation(), "jump");
    EXPECT_EQ(bot_->getActiveTween(), "");

    // A direct start cancels a pending tween.
    bot_->tweenToAnimation("wave", 0.2f);
    bot_->runAnimation("land");
    // Twenty frames outlast the 0.2 s tween, so one that was not cancelled would have started wave
    // by now. land has run its own 0.2 s as well and still counts as active.
    frames(20);
    EXPECT_EQ(manager().getActiveAnimation(), "land");
}

}  // namespace

namespace {

// The shipped definitions: the robot's six animations and their part placements.
TEST(ShippedObjectDefinitions, TheRobotsAnimationsAndPlacementsAgree) {
    const char* resources = std::getenv("ZV_RESOURCES");
    // Without the folder there is nothing to compare, so the test is skipped, not failed.
    if (!resources) GTEST_SKIP() << "run through ctest, which names the resource folder";
    engine::FileUtils::get()->setSearchPaths({std::string(resources) + "/"});
    // File lookups are cached, so the entries found under earlier search paths have to go before
    // the new folder takes effect.
    engine::FileUtils::get()->purgeCachedEntries();
    // This test has no fixture to reset shared state. The manager is purged here so that
    // instance() reads the shipped definitions, and again at the end so that they do not stay
    // behind for other tests.
    ObjectManager::purgeObjectManager();
    ObjectManager* objects = ObjectManager::instance();
    engine::Dictionary* robot = objects->getDefinition("Robot");
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->valueForKey("animDesc"), "Robot_AnimDesc.plist");
    auto* animations = robot->get<engine::Dictionary>("animations");
    for (const char* name : {"idle", "run", "jump_start", "jump_loop", "fall_start", "fall_loop"})
        EXPECT_NE(animations->get<engine::Dictionary>(name), nullptr) << name;
    // The robot's part placements name the frames its animations produce.
    ui::AnimateFrameCache* cache = ui::AnimateFrameCache::sharedSpriteFrameCache();
    // The description must load before the frame names can be looked up, so a failure here ends
    // the test.
    ASSERT_NE(cache->addSpriteFramesWithFile("Robot_AnimDesc.plist"), nullptr);
    for (const char* frame : {"Robot_idle_001.png", "Robot_run_008.png", "Robot_fall_loop_002.png"})
        EXPECT_NE(cache->spriteFrameByName(frame), nullptr) << frame;
    ui::AnimateFrameCache::purgeSharedSpriteFrameCache();
    ObjectManager::purgeObjectManager();
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

}  // namespace
