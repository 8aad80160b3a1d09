#include "platform/toolbox/GameToolbox.h"

#include <gtest/gtest.h>

#include "platform/text/StringSplit.h"

namespace {

using engine::Color3B;
using platform::GameToolbox;
using platform::HSVValue;

class GameToolboxTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::ReleasePool::get().drain(); }
};

std::vector<std::string> texts(engine::Array* array) {
    std::vector<std::string> out;
    for (const auto& item : *array) out.push_back(dynamic_cast<engine::String*>(item.get())->getString());
    return out;
}

TEST_F(GameToolboxTest, HsvTextRoundTrips) {
    EXPECT_EQ(GameToolbox::stringFromHSV(HSVValue{}, "a"), "0a1a1a0a0");
    EXPECT_EQ(GameToolbox::hsvFromString("0a1a1a0a0", "a"), HSVValue{});
    HSVValue shifted{-30.5f, 0.25f, -0.5f, true, false};
    EXPECT_EQ(GameToolbox::stringFromHSV(shifted, "a"), "-30.5a0.25a-0.5a1a0");
    EXPECT_EQ(GameToolbox::hsvFromString("-30.5a0.25a-0.5a1a0", "a"), shifted);
    EXPECT_EQ(GameToolbox::hsvFromString("10a2a2a1", "a"), HSVValue{}) << "four pieces";
    EXPECT_EQ(GameToolbox::hsvFromString("", "a"), HSVValue{});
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
    EXPECT_NE(shifted(40.5f), shifted(40));
    // The short form adds both amounts.
    EXPECT_EQ(GameToolbox::transformColor({200, 100, 50}, 0, 0, -1), (Color3B{0, 0, 0}));
}

TEST_F(GameToolboxTest, MultipliedColourClampsItsFactor) {
    const Color3B a{10, 200, 0}, b{110, 0, 255};
    EXPECT_EQ(GameToolbox::multipliedColorValue(a, b, 2), b);
    EXPECT_EQ(GameToolbox::multipliedColorValue(a, b, -1), a);
    EXPECT_EQ(GameToolbox::multipliedColorValue(a, b, 0.5f), (Color3B{60, 100, 127}));
}

TEST_F(GameToolboxTest, SplittingCutsAtEachSeparatorCharacter) {
    EXPECT_EQ(texts(platform::splitToStringArray("a::b:", ":")), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(texts(platform::splitToStringArray("1,2;3", ",;")), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(texts(platform::splitToStringArray(":a", ":")), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(platform::splitToStringArray("", ":")->count(), 0u);
    EXPECT_EQ(texts(platform::splitToStringArray("abc", "")), std::vector<std::string>{"abc"});
}

TEST_F(GameToolboxTest, KeyValueTexts) {
    EXPECT_EQ(GameToolbox::stringSetupToDict("1:a:2", ":"), nullptr) << "odd count";
    engine::Dictionary* dict = GameToolbox::stringSetupToDict("1:a:2:b:1:c", ":");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->count(), 2u);
    EXPECT_EQ(dict->valueForKey("1"), "c") << "a later value wins";
    EXPECT_EQ(dict->valueForKey("2"), "b");
    ASSERT_NE(GameToolbox::stringSetupToDict("", ":"), nullptr);

    using Map = std::map<std::string, std::string>;
    EXPECT_EQ(GameToolbox::stringSetupToMap("a,1,,2,b,3", ","), (Map{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(GameToolbox::stringSetupToMap("a,1,b", ","), (Map{{"a", "1"}})) << "a key without a value";
    EXPECT_EQ(GameToolbox::stringSetupToMap("a,1,a,2,", ","), (Map{{"a", "2"}}));
}

TEST_F(GameToolboxTest, MergeKeepsTheLargerInteger) {
    engine::Dictionary* target = engine::Dictionary::create();
    target->setObject(engine::String::create("5"), "kept");
    target->setObject(engine::String::create("1"), "raised");
    target->setObject(engine::String::create("9"), 3L);
    engine::Dictionary* source = engine::Dictionary::create();
    source->setObject(engine::String::create("2"), "kept");
    source->setObject(engine::String::create("8"), "raised");
    source->setObject(engine::String::create("-4"), "new");
    source->setObject(engine::String::create("10"), 3L);
    GameToolbox::mergeDictsSaveLargestInt(target, source);
    EXPECT_EQ(target->valueForKey("kept"), "5");
    EXPECT_EQ(target->valueForKey("raised"), "8");
    EXPECT_EQ(target->valueForKey("new"), "0") << "a missing value counts as 0";
    EXPECT_EQ(dynamic_cast<engine::String*>(target->objectForKey(3L))->getString(), "10");
}

}  // namespace
