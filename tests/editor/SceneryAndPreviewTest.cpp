// The editor's scenery (background, ground, trigger labels, the level font,
// split text) and its colour preview.

#include "EditorFixture.h"
#include "editor/layer/preview/ColorPreview.h"
#include "engine/core/Director.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "objects/kinds/AnimatedGameObject.h"
#include "objects/kinds/EffectGameObject.h"
#include "platform/toolbox/GameToolbox.h"

namespace editortest {
namespace {

using editor::LevelEditorLayer;
using objects::EffectGameObject;
namespace gv = state::GameVariable;

// Must equal the tag that a trigger's label carries, since the tests below find and count labels
// by it.
constexpr int kLabelTag = 999;

TEST_F(EditorTest, BackgroundAndGroundFollowTheLevelSettings) {
    gm()->setGameVariable(gv::EditorGround, true);
    LevelEditorLayer* l = open(level({}, "kA2,0,kA6,3,kA7,2"));
    // kA6 picks the background, so 3 here leads to game_bg_03_001.png.
    engine::Sprite* background = l->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), l);
    // Compares texture pointers. This works because the cache hands out the same texture for the
    // same file name, so asking for the image again yields the one the sprite uses.
    EXPECT_EQ(background->getTexture(), engine::TextureCache::get()->addImage("game_bg_03_001.png"));
    ASSERT_NE(l->getGroundLayer(), nullptr);
    EXPECT_EQ(l->getGroundLayer()->getParent(), l->getGameLayer());
    EXPECT_TRUE(l->getGroundLayer()->isVisible());

    // Other art picked in the settings: both are built anew, once each.
    l->getLevelSettings()->setBGIdx(5);
    l->createBackground();
    l->createGroundLayer();
    EXPECT_EQ(l->getBackground()->getTexture(), engine::TextureCache::get()->addImage("game_bg_05_001.png"));
    EXPECT_EQ(background->getParent(), nullptr);
    // A rebuild that added the new node but left the old one in place would give a count of 2. The
    // ground is counted by its type, which would also find an old layer to which the level no
    // longer points.
    int grounds = 0, backgrounds = 0;
    for (const auto& child : l->getGameLayer()->getChildren())
        grounds += dynamic_cast<gameplay::ZVGroundLayer*>(child.get()) != nullptr;
    for (const auto& child : l->getChildren()) backgrounds += child.get() == l->getBackground();
    EXPECT_EQ(grounds, 1);
    EXPECT_EQ(backgrounds, 1);

    // Outside the preview every tile shows the editor's ground colour, also those a wider view adds.
    gm()->setGameVariable(gv::EditorColors, false);
    l->updateEditorMode();
    // The smaller scale makes the view wider, and updateGroundWidth adds tiles to fill it. It runs
    // after updateEditorMode has set the colour, so the new tiles have to take the ground colour
    // on their own.
    l->getGameLayer()->setScale(0.3f);
    l->updateGroundWidth();
    engine::Sprite* tiles = l->getGroundLayer()->getGroundSprite3();
    ASSERT_NE(tiles, nullptr);
    ASSERT_GT(tiles->getChildrenCount(), 0u);
    for (const auto& tile : tiles->getChildren())
        EXPECT_EQ(tile->getColor(), (engine::Color3B{166, 166, 166}));

    l->toggleGround(false);
    EXPECT_FALSE(l->getGroundLayer()->isVisible());
    gm()->setGameVariable(gv::EditorGround, false);
    // With the setting off, the ground layer is still built and merely hidden, so it can be called
    // without a null check and shown later.
    LevelEditorLayer* hidden = open(level({}));
    EXPECT_FALSE(hidden->getGroundLayer()->isVisible());
}

TEST_F(EditorTest, GroundStaysUnderTheViewWhileScrolling) {
    gm()->setGameVariable(gv::EditorGround, true);
    LevelEditorLayer* l = open(level({}));
    for (float zoom : {1.0f, 0.5f})
        for (float x : {0.0f, -1234.0f, -50000.0f}) {
            l->getGameLayer()->setScale(zoom);
            l->getGameLayer()->setPosition(x, 0);
            // Has to run after the scale and the position are set, since the strip's place follows
            // from both.
            l->updateGround(kFrame);
            // The strip starts at the level x of the screen's left edge; the view zooms about its centre.
            const float left = engine::Director::get()->getScreenLeft();
            // The ground layer's x is in the game layer's own coordinates. Converting it to world
            // space applies the layer's position and zoom, so the result can be compared with the
            // screen's edge at each zoom.
            const float shownAt =
                l->getGameLayer()->convertToWorldSpace({l->getGroundLayer()->getPositionX(), 0}).x;
            EXPECT_NEAR(shownAt, left, 0.01f) << x << " at zoom " << zoom;
        }
    gm()->setGameVariable(gv::EditorGround, false);
}

// The editor's preview switches a group off once the view has reached the toggle. Each
// updateGameObjects has to work the disabled groups out anew: a group that was merely switched off
// and never looked at again would stay hidden after its toggle was deleted or lay ahead of the
// view once more.
TEST_F(EditorTest, GroupsAToggleNoLongerReachesComeBack) {
    // A toggle trigger switches group 5, which holds one block, off.
    for (bool removeTheToggle : {true, false}) {
        LevelEditorLayer* l = open(level({"1,1049,2,3000,3,15,51,5", "1,1,2,300,3,15,57,5"}));
        objects::GameObject *toggle = nullptr, *block = nullptr;
        // The level holds exactly two objects, so whatever is not the toggle is the block. A third
        // object in the string would overwrite one of the pointers.
        for (const auto& o : l->getAllObjects()) (o->getObjectKey() == 1049 ? toggle : block) = o.get();
        engine::Node* view = l->getGameLayer();
        const float centre = engine::Director::get()->getWinSize().width / 2;
        const engine::Vec2 home = view->getPosition();
        // Puts level x 3000, where the toggle stands, in the middle of the screen. In a window 480
        // wide at scale 1 that is 240 - 3000 = -2760.
        view->setPosition({centre - 3000 * view->getScale(), home.y});
        l->updateGameObjects();
        // Shows that the toggle took effect. Otherwise the block would count as switched back on
        // below without ever having been off.
        ASSERT_TRUE(block->getGroupDisabled());
        if (removeTheToggle)
            l->removeObject(toggle, false);  // the toggle is gone
        else
            view->setPosition(home);  // the view is back left of the toggle
        l->updateGameObjects();
        EXPECT_FALSE(block->getGroupDisabled()) << removeTheToggle;
    }
}

TEST_F(EditorTest, TriggersThatShowATargetCarryALabel) {
    LevelEditorLayer* l = open(level({}));
    // The label shows the trigger's target as a number, except that 899 writes channel 1009 as G2.
    // The last two rows have no target to show: 29 and the plain block 1 must get no label at all.
    struct Case {
        int key;
        int target;
        const char* text;  // null: no label
    } cases[] = {
        {901, 12, "12"}, {1006, 3, "3"},    {1007, 4, "4"},   {1049, 5, "5"},  {1268, 6, "6"},
        {899, 7, "7"},   {899, 1009, "G2"}, {29, 0, nullptr}, {1, 0, nullptr},
    };
    float x = 15;
    for (const Case& c : cases) {
        // 899 keeps its target under property 23, the other triggers under 51. x grows by 30
        // inside the argument list, so the objects stand side by side from 45 on.
        auto* o = objects::GameObject::objectFromString(
            fmt::format("1,{},2,{},3,15,{},{}", c.key, x += 30, c.key == 899 ? 23 : 51, c.target));
        ASSERT_NE(o, nullptr);
        l->addToSection(o);
        l->addSpecial(o);
        auto* label = dynamic_cast<engine::LabelBMFont*>(o->getChildByTag(kLabelTag));
        if (!c.text) {
            EXPECT_EQ(label, nullptr) << c.key;
            continue;
        }
        ASSERT_NE(label, nullptr) << c.key;
        EXPECT_EQ(label->getString(), c.text) << c.key;
        // Registered again (undo brings it back): still one label.
        l->removeSpecial(o);
        // addSpecial has to cope with an object that still carries the label from its first
        // registration. Adding another each time would leave two after a single undo.
        l->addSpecial(o);
        int labels = 0;
        for (const auto& child : o->getChildren()) labels += child->getTag() == kLabelTag;
        EXPECT_EQ(labels, 1) << c.key;
    }
}

TEST_F(EditorTest, SplittingATextObjectMakesOneObjectALetterAndUndoes) {
    LevelEditorLayer* l = open(level({}));
    objects::GameObject* text = l->createObject(objects::ObjectId::TextObject, {300, 200}, true);
    text->updateTextObject("AB C");
    // The object's own list and the layer's list of group members are filled by separate calls.
    // Both are needed here, because the test later reads the group from the letters and the
    // members from the layer.
    text->addToGroup(4);
    l->addToGroup(text, 4);
    // Splitting may leave more than one undo step, so the test notes the length of the list here
    // and later undoes until it is back at this length, without relying on a number of steps.
    std::size_t before = l->undoHistory().undoList().size();

    l->breakApartTextObject(text);
    std::vector<std::string> letters;
    for (const auto& o : l->getAllObjects()) {
        ASSERT_EQ(o->getObjectKey(), objects::ObjectId::TextObject);
        letters.push_back(o->getTextBlockString());
        // Each letter takes over the group of the text it came from. The space gives no object, so
        // "AB C" makes three, and the three members found in group 4 below also show that the
        // original text has left the group.
        EXPECT_EQ(o->getGroupID(0), 4);
        EXPECT_NEAR(o->getPositionY(), 200, 20);
    }
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(l->getGroup(4).size(), 3u);
    // Letters keep their order from left to right.
    std::vector<float> xs;
    // The letters are read in the order of the object list, not sorted, so rising x values mean
    // that the list runs from left to right.
    for (const auto& o : l->getAllObjects()) xs.push_back(o->getPositionX());
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));

    while (l->undoHistory().undoList().size() > before) l->undoLastAction();
    ASSERT_EQ(l->getAllObjects().size(), 1u);
    EXPECT_EQ(l->getAllObjects()[0]->getTextBlockString(), "AB C");

    // Anything but a text object is left alone.
    objects::GameObject* block = l->createObject(1, {15, 15}, true);
    // The count stays at 2, the restored text and this block: the call neither splits the block
    // nor removes it.
    l->breakApartTextObject(block);
    EXPECT_EQ(l->getAllObjects().size(), 2u);
}

TEST_F(EditorTest, SwitchingTheLevelFontRelaysEveryText) {
    LevelEditorLayer* l = open(level({}));
    objects::GameObject* text = l->createObject(objects::ObjectId::TextObject, {300, 200}, true);
    text->updateTextObject("Hi");
    engine::SpriteBatchNode* batch = l->getBatchNodeText();
    // Asks for the font the level already has. The batch pointer must stay the same, which shows
    // that nothing was rebuilt.
    l->updateLevelFont(l->getLevelSettings()->getFontIdx());
    EXPECT_EQ(l->getBatchNodeText(), batch);  // the same font changes nothing

    l->updateLevelFont(2);
    EXPECT_EQ(l->getLevelSettings()->getFontIdx(), 2);
    EXPECT_EQ(gm()->getLoadedFontIdx(), 2);
    // A batch draws from one texture, so another font needs another batch, and the letters have to
    // be made again for it. The text must survive this: "Hi" again has two children, one sprite
    // for each letter.
    EXPECT_NE(l->getBatchNodeText(), batch);
    EXPECT_EQ(text->getTextBlockString(), "Hi");
    EXPECT_EQ(text->getChildrenCount(), 2u);
    // The new letters have not been given the object's colour yet, so the object must be marked
    // for the next colour update.
    EXPECT_TRUE(text->editor().needsUpdateColor);
    // gm() also keeps the loaded font, outside this level, so the font is set back to 0 at the
    // end.
    l->updateLevelFont(0);
}

// Of the five objects three get a box: the trigger set to touch, the upright key and the turned
// key. The trigger that waits for the player's x and the plain block get none.
TEST_F(EditorTest, TriggerBoxesShowTouchTriggersAndKeysOnly) {
    LevelEditorLayer* l = open(level({}));
    objects::GameObject* touch = l->createObject(901, {105, 105}, true);
    touch->activation().touchTriggered = true;
    l->createObject(901, {165, 105}, true);   // a trigger that waits for the player's x
    l->createObject(1275, {225, 105}, true);  // a key
    l->createObject(1, {285, 105}, true);
    objects::GameObject* turned = l->createObject(1275, {345, 105}, true);
    turned->setRotation(45);
    l->updateVisibility(0.05f);
    gm()->setGameVariable(gv::TouchBoxes, true);
    std::vector<engine::Vec2> edges = l->visibility().triggerBoxEdges();
    // A box is four edges with two end points each, so 8 points. Points 0 to 7 belong to the touch
    // trigger, 8 to 15 to the upright key and 16 to 23 to the turned one, in the order of
    // creation.
    ASSERT_EQ(edges.size(), 3u * 8);
    // The upright boxes are the editor rectangles; the turned key's box is turned too.
    EXPECT_EQ(edges[0], (engine::Vec2{l->getObjectRect(touch, false).getMinX(),
                                      l->getObjectRect(touch, false).getMinY()}));
    // Points 16 and 17 are the two ends of one edge. On an upright box they would share x or y;
    // after a turn by 45 degrees they share neither.
    EXPECT_NE(edges[16].x, edges[17].x);
    EXPECT_NE(edges[16].y, edges[17].y);
    l->updateTriggerBoxes();
    EXPECT_FALSE(l->getTriggerBoxes()->isEmpty());
    gm()->setGameVariable(gv::TouchBoxes, false);
    // Turning the setting off does not clear the drawing by itself; the next updateTriggerBoxes
    // does.
    l->updateTriggerBoxes();
    EXPECT_TRUE(l->getTriggerBoxes()->isEmpty());
}

// --- colour preview

struct Trigger {
    int key;
    float x;
    engine::Color3B tint;
    float duration;
};

// Runs previewLevelColors on an effect manager of its own, without a layer. The fixture supplies
// what the layer otherwise would: the trigger lists, the time for an x and the test whether a
// trigger has been reached. The manager lives as long as the test, so state left by one pass can
// show up in the next.
class ColorPreviewTest : public EditorTest {
  protected:
    EffectGameObject* trigger(const Trigger& t) {
        // The cast is unchecked, so the key must be that of an effect object; the tests pass 29,
        // 899, 1006 and 1007.
        auto* o = static_cast<EffectGameObject*>(objects::GameObject::createWithKey(t.key));
        o->setPosition(engine::Vec2{t.x, 15});
        o->settings().tintColor = t.tint;
        o->settings().effectDuration = t.duration;
        // Keeps a reference until the test ends. The tests work with plain pointers, which stay
        // valid through this list.
        kept.emplace_back(o);
        return o;
    }
    // The background channel's colour with the view at x.
    engine::Color3B background(const std::vector<EffectGameObject*>& triggers, float x) {
        editor::ColorPreviewInput in;
        // The input holds a pointer to the caller's list, not a copy, so the list has to live
        // until previewLevelColors returns.
        in.triggers = &triggers;
        in.referenceX = x;
        in.timeForX = [](float px) { return px / kUnitsPerSecond; };
        // A trigger counts as soon as the view has reached it, the exact x included. That is why a
        // trigger at 400 with no duration already shows with the view at 400.
        in.isActive = [](EffectGameObject* t, float at) { return at >= t->spawnXPosition(); };
        editor::previewLevelColors(fx, in);
        return fx.activeColorForIndex(1000);
    }
    // Runs the preview with pulse and alpha triggers as well.
    void preview(const std::vector<EffectGameObject*>& pulses, const std::vector<EffectGameObject*>& alphas,
                 float x) {
        std::vector<EffectGameObject*> none;
        editor::ColorPreviewInput in;
        in.triggers = &none;
        in.pulses = &pulses;
        in.alphas = &alphas;
        in.referenceX = x;
        in.timeForX = [](float px) { return px / kUnitsPerSecond; };
        in.isActive = [](EffectGameObject* t, float at) { return at >= t->spawnXPosition(); };
        // Clears what an earlier call left behind, so each view position is judged by itself. The
        // background helper has no such reset, which lets PassesKeepNothingOfEarlierOnes check
        // that a pass starts again on its own.
        fx.resetEffects();
        editor::previewLevelColors(fx, in);
    }
    // A round speed that keeps the cases easy to work out: 100 units to the right of a trigger
    // means one second after it.
    static constexpr float kUnitsPerSecond = 100;
    gameplay::ZVEffectManager fx;
    std::vector<engine::Ref<objects::GameObject>> kept;
};

TEST_F(ColorPreviewTest, ChannelsShowTheTriggersLeftOfTheView) {
    const engine::Color3B red{255, 0, 0}, blue{0, 0, 255};
    // Half way through: the view at 500 is one second past 400, half of the 2-second fade, so
    // white turns to (255, 128, 128). In the last case red is complete at 400 and the blue fade
    // starts at 500; at 700 it has run 2 of its 4 seconds, which gives (128, 0, 128).
    struct Case {
        const char* what;
        std::vector<Trigger> triggers;
        float x;
        engine::Color3B expected;
    } cases[] = {
        {"no trigger: the level's own colour", {}, 1000, engine::colors::kWhite},
        {"no duration is complete at once", {{29, 400, red, 0}}, 400, red},
        {"half way through a fade", {{29, 400, red, 2}}, 500, {255, 128, 128}},
        {"right of the view: not yet", {{29, 400, red, 0}}, 300, engine::colors::kWhite},
        {"a later trigger cuts the fade where it starts", {{29, 400, red, 2}, {29, 500, blue, 0}}, 800, blue},
        {"the later one fades from where the first had got",
         {{29, 400, red, 0}, {29, 500, blue, 4}},
         700,
         {128, 0, 128}},
    };
    for (const Case& c : cases) {
        std::vector<EffectGameObject*> list;
        for (const Trigger& t : c.triggers) list.push_back(trigger(t));
        engine::Color3B got = background(list, c.x);
        // A tolerance of 1 because half of 255 is 127.5, which may be rounded either way.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
    }
}

// Each pass starts again: a trigger taken away since the last one leaves nothing.
TEST_F(ColorPreviewTest, PassesKeepNothingOfEarlierOnes) {
    EffectGameObject* red = trigger({29, 400, {255, 0, 0}, 0});
    EffectGameObject* copy = trigger({899, 450, engine::colors::kWhite, 0});
    copy->setCustomColorIdx(5);
    // Makes channel 5 a copy of the background channel 1000. It starts at 450, after the red
    // trigger at 400, so channel 5 has to come out red as well.
    copy->settings().copyColorIdx = 1000;
    std::vector<EffectGameObject*> both{red, copy};
    background(both, 1000);
    // The same pass twice: the second must give the same result even though the first has already
    // changed the manager. The empty pass further down must then bring both channels back to
    // white, the copy on channel 5 included.
    background(both, 1000);
    EXPECT_EQ(fx.activeColorForIndex(5), (engine::Color3B{255, 0, 0}));
    std::vector<EffectGameObject*> none;
    EXPECT_EQ(background(none, 1000), engine::colors::kWhite);
    EXPECT_EQ(fx.activeColorForIndex(5), engine::colors::kWhite);
}

TEST_F(ColorPreviewTest, PulsesRunAsFarAsTheViewAndAlphaTriggersFadeTheirGroups) {
    const engine::Color3B red{255, 0, 0};
    EffectGameObject* pulse = trigger({1006, 400, red, 0});
    pulse->settings().targetID = 1000;
    pulse->settings().fadeInTime = 0;
    // Times in x: held from 400 to 600, then fading out until 800. So 450 is full red, 700 is half
    // way out with green and blue at 128, and at 900 the pulse is over.
    pulse->settings().holdTime = 2;
    pulse->settings().fadeOutTime = 2;
    EffectGameObject* late = trigger({1006, 500, red, 0});  // a second pulse, started later
    late->settings().targetID = 1000;
    // This hold covers just 50 units, from 500 to 550. At 700 the first pulse is still fading, and
    // the later one, already over, must not hide or end it.
    late->settings().holdTime = 0.5f;
    struct PulseCase {
        float x;
        engine::Color3B background;
    } pulses[] = {
        {300, engine::colors::kWhite}, {450, red}, {700, {255, 128, 128}}, {900, engine::colors::kWhite}};
    for (const PulseCase& c : pulses) {
        preview({pulse, late}, {}, c.x);
        engine::Color3B got = fx.activeColorForIndex(1000);
        // Green and blue are enough here: red is 255 in white, in full red and in the half-faded
        // colour alike.
        EXPECT_NEAR(got.g, c.background.g, 2) << c.x;
        EXPECT_NEAR(got.b, c.background.b, 2) << c.x;
    }

    // From 400 the group fades from 1 to 0 in 2 seconds. At 500 one second has passed, which gives
    // 0.5; at 1000 the fade is long done and stays at 0. The second trigger sets the group back to
    // 1 at 500 with no duration.
    EffectGameObject* fade = trigger({1007, 400, engine::colors::kWhite, 2});
    fade->settings().targetID = 3;
    fade->settings().targetOpacity = 0;
    EffectGameObject* back = trigger({1007, 500, engine::colors::kWhite, 0});
    back->settings().targetID = 3;
    back->settings().targetOpacity = 1;
    preview({}, {fade}, 500);
    EXPECT_NEAR(fx.opacityModForGroup(3), 0.5f, 0.01f);
    preview({}, {fade}, 1000);
    EXPECT_NEAR(fx.opacityModForGroup(3), 0, 0.01f);
    // The later trigger takes over from where the first had got.
    preview({}, {fade, back}, 1000);
    EXPECT_NEAR(fx.opacityModForGroup(3), 1, 0.01f);
    // The view is left of both triggers, so the group has its normal opacity of 1 again, although
    // the pass before had applied both.
    preview({}, {fade, back}, 300);
    EXPECT_NEAR(fx.opacityModForGroup(3), 1, 0.01f);
}

TEST_F(EditorTest, AnimatedPartsTakeAPaleBackgroundInThePreviewAndWhiteOutsideIt) {
    gm()->setGameVariable(gv::EditorColors, true);
    // The colour trigger stands at x -200, left of the view, and has no duration, so its blue is
    // in full effect from the first update.
    LevelEditorLayer* l = open(level({"1,29,2,-200,3,15,7,0,8,0,9,200,10,0", "1,918,2,105,3,75"}));
    auto* animated = dynamic_cast<objects::AnimatedGameObject*>(l->getAllObjects().back().get());
    ASSERT_NE(animated, nullptr);
    engine::Sprite* glows = animated->getGlowContainer();
    ASSERT_TRUE(glows && glows->getChildrenCount() > 0);
    // Reads the colour afresh at each call, since the test compares it before and after the
    // preview is switched off.
    auto partColor = [&] { return glows->getChildren().front()->getColor(); };
    l->updateVisibility(0.05f);
    const engine::Color3B pale =
        platform::GameToolbox::transformColor(l->getBackground()->getColor(), 0, -0.2f, 0.3f);
    EXPECT_EQ(partColor(), pale);
    // If the pale colour happened to be white, the check after leaving the preview could not tell
    // the two states apart.
    EXPECT_NE(pale, engine::colors::kWhite);
    gm()->setGameVariable(gv::EditorColors, false);
    // Changing the setting alone repaints nothing here: updateEditorMode takes up the new mode,
    // and updateVisibility then gives the parts their colour.
    l->updateEditorMode();
    l->updateVisibility(0.05f);
    EXPECT_EQ(partColor(), engine::colors::kWhite);
}

// A channel that starts blending in the preview moves its objects into an additive batch.
TEST_F(EditorTest, ObjectsFollowTheirChannelsBlendingIntoTheOtherBatch) {
    gm()->setGameVariable(gv::EditorColors, true);
    // Property 21 puts the block on channel 5, the channel that the trigger added below switches
    // to blending.
    LevelEditorLayer* l = open(level({"1,1,2,105,3,75,21,5"}));
    objects::GameObject* block = l->getAllObjects().front().get();
    l->updateVisibility(0.05f);
    // The parent is the batch that draws the block. It is kept so that the test can see the block
    // leave it and, once the trigger is gone, come back to this very batch.
    engine::Node* plain = block->getParent();
    ASSERT_NE(plain, nullptr);
    objects::GameObject* blend = l->addObjectFromString("1,899,2,-200,3,15,23,5,17,1");  // blending on 5
    ASSERT_NE(blend, nullptr);
    // The move between batches happens in the visibility update. Adding or removing the trigger
    // has to be followed by one before the parent is looked at.
    l->updateVisibility(0.05f);
    EXPECT_TRUE(l->shouldBlend(5));
    EXPECT_NE(block->getParent(), plain);
    l->removeObject(blend, true);
    l->updateVisibility(0.05f);
    EXPECT_FALSE(l->shouldBlend(5));
    EXPECT_EQ(block->getParent(), plain);
}

// The trigger left of the view has no duration, so the background is pure red at once. Leaving the
// preview has to undo that although the trigger is still in the level.
TEST_F(EditorTest, PreviewPaintsTheBackgroundOutsidePreviewItIsWhite) {
    gm()->setGameVariable(gv::EditorColors, true);
    LevelEditorLayer* l = open(level({"1,29,2,-200,3,15,7,255,8,0,9,0,10,0"}));
    l->updateVisibility(0.05f);
    EXPECT_EQ(l->getBackground()->getColor(), (engine::Color3B{255, 0, 0}));
    gm()->setGameVariable(gv::EditorColors, false);
    l->updateEditorMode();
    l->updateVisibility(0.05f);
    EXPECT_EQ(l->getBackground()->getColor(), engine::colors::kWhite);
}

}  // namespace
}  // namespace editortest
