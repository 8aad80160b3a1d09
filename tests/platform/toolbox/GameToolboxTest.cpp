/*
 * Checks the colour, text, dictionary, layout and offset helpers of GameToolbox, along with the
 * string splitter they go with, by comparing results with literal values. Many expected values sit
 * on an edge: empty text, a missing last piece, a number out of range, a null entry in a row.
 * Tables of cases carry the inputs where one function has many branches. Engine objects are mostly
 * held by raw pointer until the fixture drains the release pool after each test.
 */
#include "platform/toolbox/GameToolbox.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/net/HttpResponse.h"
#include "engine/render/Sprite.h"
#include "platform/text/StringSplit.h"

namespace {

using engine::Color3B;
using platform::GameToolbox;
using platform::HSVValue;

class GameToolboxTest : public ::testing::Test {
  protected:
    // Runs after the test body, when the raw pointers obtained from create() and the helpers are
    // no longer used. Draining earlier could leave them dangling.
    void TearDown() override { engine::ReleasePool::get().drain(); }
};

// Copies the texts out so that a whole split can be compared at once, empty pieces included. The
// array must be non-null and hold only engine::String entries, because the cast result is used
// directly.
std::vector<std::string> texts(engine::Array* array) {
    std::vector<std::string> out;
    for (const auto& item : *array) out.push_back(dynamic_cast<engine::String*>(item.get())->getString());
    return out;
}

TEST_F(GameToolboxTest, HsvTextRoundTrips) {
    EXPECT_EQ(GameToolbox::stringFromHSV(HSVValue{}, "a"), "0a1a1a0a0");
    EXPECT_EQ(GameToolbox::hsvFromString("0a1a1a0a0", "a"), HSVValue{});
    // The order is hue, saturation, brightness, then the flags that make saturation and brightness
    // an added amount instead of a factor.
    HSVValue shifted{-30.5f, 0.25f, -0.5f, true, true};
    EXPECT_EQ(GameToolbox::stringFromHSV(shifted, "a"), "-30.5a0.25a-0.5a1a1");
    EXPECT_EQ(GameToolbox::hsvFromString("-30.5a0.25a-0.5a1a1", "a"), shifted);
    // One piece short rejects the whole text: the hue of 10 is dropped too, not just the missing
    // flag.
    EXPECT_EQ(GameToolbox::hsvFromString("10a2a2a1", "a"), HSVValue{}) << "four pieces";
    // Within what the sliders set: half a turn, a factor of 0 to 2, an amount of -1 to 1.
    EXPECT_EQ(GameToolbox::hsvFromString("1e40a9a-9a0a1", "a"), (HSVValue{180, 2, -1, false, true}));
    // Infinity is replaced by 0 before the limits apply, so the hue is 0 and not -180, while the
    // finite -9 is held at -1.
    EXPECT_EQ(GameToolbox::hsvFromString("-infa-9a-infa1a1", "a"), (HSVValue{0, -1, 0, true, true}));
    EXPECT_EQ(GameToolbox::hsvFromString("", "a"), HSVValue{});
    // The last two pieces are read as flags: "false" is off and "2" is on.
    HSVValue flags = GameToolbox::hsvFromString("0,1,1,false,2", ",");
    EXPECT_FALSE(flags.absoluteSaturation);
    EXPECT_TRUE(flags.absoluteBrightness);
}

TEST_F(GameToolboxTest, ColourTransforms) {
    const Color3B red{255, 0, 0};
    struct Case {
        const char* name;
        Color3B from;
        HSVValue value;
        Color3B expected;
    };
    // Channels are cut down, not rounded. Red turned by -30 lands on hue 330, where blue is 127.5
    // and comes out as 127. {255, 128, 128} has a saturation of about 0.498; adding 0.5 leaves
    // green near 0.5, which becomes 0.
    const Case cases[] = {
        {"default leaves the colour", {12, 34, 56}, {}, {12, 34, 56}},
        {"saturation never reaches zero", {255, 255, 255}, {0, 0, 1, false, false}, {255, 254, 254}},
        {"red to green", red, {120, 1, 1, false, false}, {0, 255, 0}},
        {"below zero wraps", red, {-30, 1, 1, false, false}, {255, 0, 127}},
        {"absolute brightness to black", {200, 100, 50}, {0, 1, -1, false, true}, {0, 0, 0}},
        {"brightness factor", {200, 100, 50}, {0, 1, 0.5f, false, false}, {100, 50, 25}},
        {"saturation added", {255, 128, 128}, {0, 0.5f, 1, true, false}, {255, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameToolbox::transformColor(c.from, c.value), c.expected) << c.name;

    // Past 360 only whole degrees are kept.
    auto shifted = [&](float hue) {
        return GameToolbox::transformColor(red, HSVValue{hue, 1, 1, false, false});
    };
    EXPECT_EQ(shifted(400.5f), shifted(40));
    // Within one turn the fraction counts: green is about 170 at hue 40 and about 172 at 40.5.
    EXPECT_NE(shifted(40.5f), shifted(40));
    // However many turns a hue holds (an int would overflow), and a hue that
    // is no number leaves the colour as it is.
    EXPECT_EQ(shifted(360.0f * (1 << 30)), red);
    // 360 times 2^30 is exact in a float, so it is a whole number of turns in either direction and
    // must lead back to red.
    EXPECT_EQ(shifted(-360.0f * (1 << 30)), red);
    EXPECT_EQ(shifted(std::numeric_limits<float>::quiet_NaN()), red);
    EXPECT_EQ(shifted(std::numeric_limits<float>::infinity()), red);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN gives way to the value that changes nothing, which depends on the flag: 1 for a factor,
    // 0 for an added amount.
    EXPECT_EQ(GameToolbox::transformColor({200, 100, 50}, HSVValue{0, nan, nan, false, true}),
              GameToolbox::transformColor({200, 100, 50}, HSVValue{0, 1, 0, false, true}));
    // The short form adds both amounts.
    EXPECT_EQ(GameToolbox::transformColor({200, 100, 50}, 0, 0, -1), (Color3B{0, 0, 0}));
}

TEST_F(GameToolboxTest, MultipliedColourClampsItsFactor) {
    const Color3B a{10, 200, 0}, b{110, 0, 255};
    EXPECT_EQ(GameToolbox::multipliedColorValue(a, b, 2), b);
    EXPECT_EQ(GameToolbox::multipliedColorValue(a, b, -1), a);
    // Halfway between the two colours, channel by channel: 10 to 110 gives 60, 200 to 0 gives 100,
    // and 127.5 is cut to 127.
    EXPECT_EQ(GameToolbox::multipliedColorValue(a, b, 0.5f), (Color3B{60, 100, 127}));
}

TEST_F(GameToolboxTest, SplittingCutsAtEachSeparatorCharacter) {
    // Two separators in a row enclose an empty piece, but one at the very end adds none.
    EXPECT_EQ(texts(platform::splitToStringArray("a::b:", ":")), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(texts(platform::splitToStringArray("1,2;3", ",;")), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(texts(platform::splitToStringArray(":a", ":")), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(platform::splitToStringArray("", ":")->count(), 0u);
    // With no separator characters nothing can be cut, so the text stays one piece.
    EXPECT_EQ(texts(platform::splitToStringArray("abc", "")), std::vector<std::string>{"abc"});
}

TEST_F(GameToolboxTest, KeyValueTexts) {
    EXPECT_EQ(GameToolbox::stringSetupToDict("1:a:2", ":"), nullptr) << "odd count";
    // Six pieces make three pairs, but key "1" occurs twice, hence two entries.
    engine::Dictionary* dict = GameToolbox::stringSetupToDict("1:a:2:b:1:c", ":");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->count(), 2u);
    EXPECT_EQ(dict->valueForKey("1"), "c") << "a later value wins";
    EXPECT_EQ(dict->valueForKey("2"), "b");
    // Empty text has zero pieces, an even count, so it is not refused as the odd one is.
    ASSERT_NE(GameToolbox::stringSetupToDict("", ":"), nullptr);

    using Map = std::map<std::string, std::string>;
    // The pair with the empty key, ",2", is skipped without shifting the pairs after it.
    EXPECT_EQ(GameToolbox::stringSetupToMap("a,1,,2,b,3", ","), (Map{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(GameToolbox::stringSetupToMap("a,1,b", ","), (Map{{"a", "1"}})) << "a key without a value";
    EXPECT_EQ(GameToolbox::stringSetupToMap("a,1,a,2,", ","), (Map{{"a", "2"}}));
}

TEST_F(GameToolboxTest, AnAnswerReadsAsItsBodyOrTheFailureText) {
    EXPECT_EQ(GameToolbox::getResponse(nullptr), "-1");
    struct Case {
        bool succeeded;
        std::string body;
        std::string expected;
    };
    // A failed answer gives "-1" even when it has a body, and so does an empty success. A body of
    // "-1" passes through unchanged, so callers cannot tell it from a failure.
    const Case cases[] = {
        {true, "1:ok", "1:ok"}, {true, "", "-1"},  {true, "-1", "-1"},
        {false, "1:ok", "-1"},  {false, "", "-1"},
    };
    for (const Case& c : cases) {
        engine::HttpResponse response;
        response.succeeded = c.succeeded;
        response.body = c.body;
        EXPECT_EQ(GameToolbox::getResponse(&response), c.expected) << c.succeeded << " '" << c.body << "'";
    }
}

TEST_F(GameToolboxTest, MergeKeepsTheLargerInteger) {
    engine::Dictionary* target = engine::Dictionary::create();
    target->setObject(engine::String::create("5"), "kept");
    target->setObject(engine::String::create("1"), "raised");
    // An integer key beside the text keys: the merge has to handle both kinds in one dictionary.
    target->setObject(engine::String::create("9"), 3L);
    engine::Dictionary* source = engine::Dictionary::create();
    source->setObject(engine::String::create("2"), "kept");
    source->setObject(engine::String::create("8"), "raised");
    source->setObject(engine::String::create("-4"), "new");
    source->setObject(engine::String::create("10"), 3L);
    GameToolbox::mergeDictsSaveLargestInt(target, source);
    EXPECT_EQ(target->valueForKey("kept"), "5");
    EXPECT_EQ(target->valueForKey("raised"), "8");
    // -4 is compared with 0 for the absent entry, and 0 is the larger.
    EXPECT_EQ(target->valueForKey("new"), "0") << "a missing value counts as 0";
    // The comparison is numeric; as text, "9" would beat "10".
    EXPECT_EQ(dynamic_cast<engine::String*>(target->objectForKey(3L))->getString(), "10");
}

}  // namespace

// --- layout and objects -----------------------------------------------------------

namespace {

engine::Node* box(float width, float scale = 1) {
    engine::Node* n = engine::Node::create();
    n->setContentSize({width, 10});
    n->setScale(scale);
    return n;
}

TEST_F(GameToolboxTest, ARowIsCentredOnThePointAtTheNodesScaledWidths) {
    engine::Node* a = box(20);
    engine::Node* b = box(80, 0.5f);
    engine::Node* c = box(30);
    // 20 + 10 + 40 + 10 + 30 = 110 wide, from 45 to 155.
    GameToolbox::alignItemsHorisontally(engine::Array::createWith(a, b, c), 10, {100, 50});
    // Positions are the middles of the nodes: 45 + 10 = 55, then 75 + 20 = 95, then 125 + 15 =
    // 140.
    EXPECT_EQ(a->getPosition(), engine::Vec2(55, 50));
    EXPECT_EQ(b->getPosition(), engine::Vec2(95, 50));
    EXPECT_EQ(c->getPosition(), engine::Vec2(140, 50));

    // A null entry ends the row: only what comes before it is laid out.
    engine::Node* after = box(500);
    // A position the layout would not give it, so being left alone can be told from being placed.
    after->setPosition(7, 7);
    GameToolbox::alignItemsHorisontally({a, nullptr, after}, 10, {0, 0});
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(after->getPosition(), engine::Vec2(7, 7));

    // The cast selects the array overload, since a braced list is accepted as well. Null and empty
    // rows only have to return without crashing.
    GameToolbox::alignItemsHorisontally(static_cast<engine::Array*>(nullptr), 10, {0, 0});
    GameToolbox::alignItemsHorisontally(engine::Array::create(), 10, {0, 0});
}

TEST_F(GameToolboxTest, AnOffsetTurnsAndMirrorsWithTheObject) {
    // The mirror is applied first, then the clockwise turn, which takes (x, y) to (y, -x) at 90
    // degrees. With flipY, (3, 5) becomes (3, -5) and then (-5, -3). Negative angles match their
    // positive equals, -90 being 270. At 45 degrees the flips are ignored too.
    struct Case {
        float rotation;
        bool flipX, flipY;
        engine::Vec2 expected;  // for the offset (3, 5)
    } cases[] = {
        {0, false, false, {3, 5}},    {90, false, false, {5, -3}},  {180, false, false, {-3, -5}},
        {270, false, false, {-5, 3}}, {-90, false, false, {-5, 3}}, {-270, false, false, {5, -3}},
        {0, false, true, {3, -5}},    {90, false, true, {-5, -3}},  {180, false, true, {-3, 5}},
        {270, false, true, {5, 3}},   {0, true, false, {-3, 5}},    {90, true, false, {5, 3}},
        {180, true, false, {3, -5}},  {270, true, false, {-5, -3}}, {0, true, true, {-3, -5}},
        {90, true, true, {-5, 3}},    {180, true, true, {3, 5}},    {270, true, true, {5, -3}},
        {45, true, true, {3, 5}},  // not a quarter turn: signs kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.flipX << c.flipY);
        engine::Ref<engine::Sprite> object = engine::Sprite::create();
        object->setRotation(c.rotation);
        object->setFlipX(c.flipX);
        object->setFlipY(c.flipY);
        EXPECT_EQ(GameToolbox::getRelativeOffset(object.get(), {3, 5}), c.expected);
        EXPECT_EQ(GameToolbox::getRelativeOffset(object.get(), {0, 0}), engine::Vec2(0, 0));
    }
}

}  // namespace
