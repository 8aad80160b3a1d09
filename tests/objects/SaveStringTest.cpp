/*
 * Loads objects from save strings and compares what they hold and what they write back, from plain
 * strings for the catalogue ids to ones that are cut, scrambled or filled with huge numbers. Most
 * tests run a table through one path: text to object, a getter or the rectangle, then the save
 * string and often a second load. A string gives either null or an object whose place and group
 * count stay within bounds. The key reader is also tested by itself against the C library.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "ObjectFixture.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/kinds/EffectGameObject.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "objects/savestring/ObjectKeys.h"
#include "objects/setup/ObjectTraits.h"

using objects::GameObject;
using objects::GameObjectType;
using objecttest::ObjectTest;

namespace {

// Loads at (45, 105), because reading adds 90 to the stored y.
std::string placed(int id) {
    return fmt::format("1,{},2,45,3,15", id);
}

}  // namespace

// Every catalogue id is made with its kind's type and survives its own save string.
TEST_F(ObjectTest, EveryIdIsCreatedAndSurvivesARoundTrip) {
    for (int id : objects::ObjectToolbox::sharedState()->allKeys()) {
        engine::Ref<GameObject> a = load(placed(id));
        // Stops the test on null, since the lines below use the object.
        ASSERT_TRUE(a) << id;
        EXPECT_EQ(a->getObjectKey(), id);
        // Objects with the perspective flag may end up with another type than their table row
        // names, so they are left out of this comparison.
        if (!objects::traitsFor(id).has(objects::kPerspective)) {
            EXPECT_EQ(a->getType(), objects::traitsFor(id).type) << id;
        }
        EXPECT_EQ(a->getStartPos(), engine::Vec2(45, 105)) << id;
        std::string text = a->getSaveString();
        engine::Ref<GameObject> b = load(text);
        ASSERT_TRUE(b) << text;
        // Compared with the first save and not with the input, because loading may add keys: id 13
        // gains "13,0".
        EXPECT_EQ(b->getSaveString(), text) << id;
        // Two objects could write the same text and still differ in size or place, which the
        // rectangle shows.
        EXPECT_EQ(b->getObjectRect(), a->getObjectRect()) << id;
    }
}

// The types are spelled out here, so a wrong row in the traits table is caught; the test above
// compares with that same table and would agree with it.
TEST_F(ObjectTest, TypesOfTellingIds) {
    struct Case {
        int id;
        GameObjectType type;
    } cases[] = {
        {1, GameObjectType::Solid},
        {8, GameObjectType::Hazard},
        {10, GameObjectType::NormalGravityPortal},
        {36, GameObjectType::JumpRing},
        {142, GameObjectType::SecretCoin},
        {200, GameObjectType::Modifier},
        {289, GameObjectType::Slope},
        {747, GameObjectType::TeleportPortal},
        {901, GameObjectType::Modifier},
        {1275, GameObjectType::Key},
        {1329, GameObjectType::UserCoin},
        {515, GameObjectType::Decoration},
    };
    for (const Case& c : cases) EXPECT_EQ(load(placed(c.id))->getType(), c.type) << c.id;
}

TEST_F(ObjectTest, WritesTheBaseKeysInOrder) {
    EXPECT_EQ(load("1,1,2,15,3,15")->getSaveString(), "1,1,2,15,3,15");
    // 0.1234567 is rounded to 0.123457, while 10.5 gets no padding zeros.
    EXPECT_EQ(load("1,1,2,0.1234567,3,10.5")->getSaveString(), "1,1,2,0.123457,3,10.5");
    // The fraction is cut towards zero: -90.7 becomes -90, where rounding down would give -91.
    auto o = load("1,5,2,15,3,15,6,-90.7");
    EXPECT_EQ(o->getRotation(), -90);
    // The input keys are shuffled on purpose: the writer has a fixed order that does not follow
    // key numbers, with 57 before 25 and 32 near the end. Key 32 also loses its third decimal,
    // 1.234 to 1.23.
    EXPECT_EQ(load("1,1,2,0,3,0,57,4.7,25,3,24,1,34,1,64,1,20,2,61,3,32,1.234,4,1")->getSaveString(),
              "1,1,2,0,3,0,4,1,20,2,61,3,57,4.7,64,1,25,3,24,1,32,1.23,34,1");
}

TEST_F(ObjectTest, RotationSnapsForBlocksAndSlopesOnly) {
    // 45 lies halfway between two quarter turns and goes to 0 for the slope and the block; id 5
    // keeps it.
    EXPECT_EQ(load("1,289,2,0,3,0,6,45")->getRotation(), 0);
    EXPECT_EQ(load("1,1,2,0,3,0,6,45")->getRotation(), 0);
    EXPECT_EQ(load("1,5,2,0,3,0,6,45")->getRotation(), 45);
}

TEST_F(ObjectTest, RemapsRetiredIdsAndOldColourSlots) {
    auto trigger = load("1,221,2,0,3,0");
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->getObjectKey(), 899);
    // The string names no colour index; it follows from the old id, so it has to be set while that
    // id is still known.
    EXPECT_EQ(trigger->getColorIndex(), 1);
    EXPECT_EQ(load("1,718,2,0,3,0")->getColorIndex(), 3);
    auto line = load("1,104,2,0,3,0");
    // Blending is also implied by the id, as the string has no key for it. The cast is unchecked
    // and relies on this id loading as an effect object.
    EXPECT_TRUE(static_cast<objects::EffectGameObject*>(line.get())->getCustomColorBlend());
    EXPECT_EQ(load("1,1008,2,0,3,0")->getObjectKey(), 1292);
    // Slot 2 is player colour 2 and hides key 21; a plain block has no secondary part.
    EXPECT_EQ(load("1,1,2,0,3,0,19,2,21,5")->getMainColorMode(), 1006);
    auto detail = load("1,207,2,0,3,0,19,2,21,5");
    // With a secondary part the old slot goes there, and the main part stays at 1004 instead of
    // taking the 5 from key 21.
    EXPECT_EQ(detail->getSecondaryColorMode(), 1006);
    EXPECT_EQ(detail->getMainColorMode(), 1004);
}

TEST_F(ObjectTest, HSVSurvivesOnBothParts) {
    // Keys 41 and 43 switch on and hold the main part's HSV, 42 and 44 the secondary's. The text
    // is hue, saturation, brightness and two flags, split by "a"; the last flag makes brightness
    // absolute, so "-10a1a1a0a1" sets it.
    auto o = load("1,207,2,0,3,0,41,1,43,20a0.5a1.2a1a0,42,1,44,-10a1a1a0a1");
    ASSERT_TRUE(o->hasSecondaryColor());
    EXPECT_TRUE(o->getMainColor()->getEnableHSV());
    EXPECT_EQ(o->getMainColor()->getHSVValue().hue, 20);
    EXPECT_TRUE(o->getSecondaryColor()->getHSVValue().absoluteBrightness);
    EXPECT_EQ(load(o->getSaveString())->getSaveString(), o->getSaveString());
}

// Level strings come from other players; none of these may crash, and each
// either gives no object or one that is sane to play with.
TEST_F(ObjectTest, MalformedStringsGiveNoObjectOrASaneOne) {
    struct Case {
        const char* text;
        // Whether the text must give an object at all. Positions show the limit: 10000000 is
        // accepted and 10000001 refused. Letters are no reason to refuse, as "abc" reads as 0 and
        // "1x" as 1.
        bool object;
    } cases[] = {
        {"", false},
        {"garbage", false},
        {",,,,", false},
        {"1", false},
        {"1,", false},
        {"2,15,3,15", false},
        {"1,14,2,0,3,0", false},
        {"1,0,2,0,3,0", false},
        {"1,99999999999999999999,2,0,3,0", false},
        {"1,-8,2,0,3,0", false},
        {"1,1,2,nan,3,0", false},
        {"1,1,2,0,3,inf", false},
        {"1,1,2,-inf,3,0", false},
        {"1,1,2,1e30,3,0", false},
        {"1,1,2,10000001,3,0", false},
        {"1,1,2,0,3,0,32,nan", false},
        {"1,1,2,0,3,0,32,1e39", false},  // beyond a float
        {"1,1,2,10000000,3,0", true},
        {"1,1,2,1e400,3,0", true},  // out of range reads as 0
        {"1,1,2,15,3", true},       // a truncated pair is dropped
        {"1,1,2,15,3,15,6", true},
        {"1,1,2,abc,3,1x", true},
        {"1,1,2,0,3,0,57,....,26,-4,33,1e9", true},
        {"1,1,2,0,3,0,21,-3,22,5000,43,1a2", true},
        {"1,1,2,0,3,0,999999,1,k1,2,,", true},
        {"1,1,1,8,2,0,3,0", true},  // a later duplicate wins
    };
    for (const Case& c : cases) {
        auto o = load(c.text);
        EXPECT_EQ(static_cast<bool>(o), c.object) << c.text;
        if (!o) continue;
        // The rectangle is derived from position and scale, so a bad number that slipped through
        // either would surface here.
        engine::Rect r = o->getObjectRect();
        EXPECT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.origin.y)) << c.text;
        EXPECT_LE(o->getGroupCount(), 10);
        // What was repaired on loading must be written in a form the reader accepts, or a level
        // could be opened once and lose the object after saving.
        EXPECT_TRUE(load(o->getSaveString())) << c.text;
    }
    // The id is 8 although 1 came first, so the kind has to be chosen after the whole string is
    // read.
    EXPECT_EQ(load("1,1,1,8,2,0,3,0")->getObjectKey(), 8);
}

TEST_F(ObjectTest, CoinTextAndPortalKeysComeLast) {
    EXPECT_EQ(load("1,142,2,0,3,0,12,2")->getSaveString(), "1,142,2,0,3,0,12,2");
    // This portal writes key 13 even when it was absent and its value is 0.
    EXPECT_EQ(load("1,13,2,0,3,0")->getSaveString(), "1,13,2,0,3,0,13,0");
    EXPECT_EQ(load("1,200,2,0,3,0,13,1")->getSaveString(), "1,200,2,0,3,0,13,1");
    auto text = load("1,914,2,0,3,0");
    ASSERT_TRUE(text);
    // With no key 31 in the string, the text falls back to a single letter.
    EXPECT_EQ(text->getTextBlockString(), "A");
}

// Values read as the C library's atoi and strtod read their leading part.
TEST_F(ObjectTest, ValuesReadAsTheCLibraryReadsThem) {
    const char* values[] = {"0", "7",   "-12",  "007", "+5",    " 9",        "5.5",        "-0",
                            "-", "1e3", "12ab", "",    "-0.25", "999999999", "2147483648", "-99999999999"};
    for (const char* v : values) {
        std::string text = fmt::format("1,1,21,{}", v);
        objects::ObjectKeys keys(text);
        long expected = std::strtol(v, nullptr, 10);
        // The expected number is held to the int range, because atoi defines no result beyond it:
        // 2147483648 must read as 2147483647 and -99999999999 as -2147483648.
        EXPECT_EQ(keys.getInt(21), static_cast<int>(std::clamp<long>(expected, INT_MIN, INT_MAX))) << v;
        double d = keys.getDouble(21);
        EXPECT_EQ(d, std::strtod(v, nullptr)) << v;
        // -0 and 0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(d), std::signbit(std::strtod(v, nullptr))) << v;
    }
    // Keys that are not numbers are skipped with their values.
    objects::ObjectKeys keys("1,5,x,6,-2,7,0200,8,007,9");
    EXPECT_EQ(keys.getInt(1), 5);
    // The pairs "x,6" and "-2,7" are dropped whole, which keeps later pairs aligned. Leading zeros
    // are allowed, so "007,9" is key 7, and -2 must not turn up as key 2 below.
    EXPECT_EQ(keys.getInt(7), 9);
    EXPECT_EQ(keys.get(2), "");
}

// Mangled copies of real strings (bytes changed, cut, repeated, numbers made
// huge or odd) never crash the reader, and what it makes is sane.
TEST_F(ObjectTest, MangledStringsNeverBreakTheReader) {
    const std::string seeds[] = {
        "1,1,2,15,3,15,6,90,57,3.4,21,5,22,6,32,1.5,41,1,43,20a0.5a1.2a1a0",
        "1,899,2,0,3,0,36,1,7,255,8,0,9,0,10,0.5,23,4,50,7,49,10a1a1a0a0",
        "1,901,2,0,3,0,51,3,28,30,29,0,10,1,30,4,58,1",
        "1,1006,2,0,3,0,51,2,45,0.1,46,0.2,47,0.3,48,1,52,1,65,1",
        "1,747,2,0,3,0,54,120,55,1",
        "1,914,2,0,3,0,31,SGVsbG8=",
        "1,31,2,0,3,0,kA2,1,kA4,2",
        "1,207,2,0,3,0,19,3,24,3,25,-4,20,2,61,3,64,1,34,1,26,4,33,5",
    };
    const char* pieces[] = {",",           ".",           "a", "-", "nan", "1e39",
                            "99999999999", "-2147483648", "",  "k", "0",   "1101"};
    // A fixed start makes the sequence, and so each failing text, the same on every run. The
    // unsigned arithmetic below wraps at 32 bits, which is intended and well defined.
    uint32_t state = 12345;
    auto next = [&](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so eight are dropped before
        // the remainder is taken. The bound must not be 0; the smallest passed here is 1, for an
        // empty text.
        return (state >> 8) % n;
    };
    int made = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = seeds[next(std::size(seeds))];
        for (uint32_t k = 0, edits = 1 + next(4); k < edits; ++k) {
            // The extra 1 lets the place be the end of the text. Insert and erase accept that and
            // would throw beyond it.
            std::size_t at = next(static_cast<uint32_t>(text.size() + 1));
            switch (next(4)) {
                case 0:
                    text.insert(at, pieces[next(std::size(pieces))]);
                    break;
                case 1:
                    // Takes out up to five characters; erase stops at the end of the text by
                    // itself.
                    text.erase(at, next(6));
                    break;
                case 2:
                    // Needs the guard because the place may be the end. Any byte can come up, zero
                    // included, and the length is kept since the text is passed as a string view.
                    if (at < text.size()) text[at] = static_cast<char>(next(256));
                    break;
                default:
                    // A later duplicate wins, so an appended pair overrides a good value from the
                    // seed as well as adding new keys.
                    text += "," + std::to_string(next(70)) + "," + pieces[next(std::size(pieces))];
                    break;
            }
        }
        engine::Ref<GameObject> o = load(text);
        if (!o) continue;
        ++made;
        engine::Rect r = o->getObjectRect();
        ASSERT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.size.width)) << text;
        ASSERT_LE(o->getGroupCount(), 10) << text;
        // The piece "1101" above is one past this bound, so a limit that is off by one can be hit.
        for (int i = 0; i < o->getGroupCount(); ++i) ASSERT_LE(o->getGroupID(i), 1100) << text;
        ASSERT_TRUE(load(o->getSaveString())) << text;
        // Without this, objects waiting in the pool would pile up over 4000 rounds. The current
        // one is still held by its Ref.
        engine::ReleasePool::get().drain();
    }
    // Guards the checks above, which are skipped for null: a reader that refused everything would
    // otherwise pass.
    EXPECT_GT(made, 1000);  // most mangled strings still make an object
}

namespace {

// The cast is unchecked, so the caller must pass an effect object; the tables below pair these
// getters with trigger ids.
const objects::TriggerSettings& settingsOf(GameObject* o) {
    return static_cast<objects::EffectGameObject*>(o)->settings();
}

}  // namespace

// A shared level may hold any number where the editor writes a few digits:
// one that is no number takes the setting's default, one beyond what the
// setting's dialog can set is brought to its nearest end, and none is ever
// saved back as "inf" or "nan".
TEST_F(ObjectTest, NumbersBeyondTheirDialogsAreBroughtBackWithinThem) {
    using Field = float (*)(GameObject*);
    const Field duration = [](GameObject* o) { return settingsOf(o).effectDuration; };
    const Field opacity = [](GameObject* o) { return settingsOf(o).targetOpacity; };
    const Field moveX = [](GameObject* o) { return settingsOf(o).moveCommandPos.x; };
    const Field moveY = [](GameObject* o) { return settingsOf(o).moveCommandPos.y; };
    const Field fadeIn = [](GameObject* o) { return settingsOf(o).fadeInTime; };
    const Field hold = [](GameObject* o) { return settingsOf(o).holdTime; };
    const Field fadeOut = [](GameObject* o) { return settingsOf(o).fadeOutTime; };
    const Field delay = [](GameObject* o) { return settingsOf(o).spawnDelay; };
    const Field hue = [](GameObject* o) { return settingsOf(o).hsvValue.hue; };
    const Field saturation = [](GameObject* o) { return settingsOf(o).hsvValue.saturation; };
    const Field brightness = [](GameObject* o) { return settingsOf(o).hsvValue.brightness; };
    // Valid for id 747 alone in the table, as the cast to a teleport portal is not checked either.
    const Field targetY = [](GameObject* o) {
        return static_cast<objects::TeleportPortalObject*>(o)->getPortalTargetY();
    };
    const Field mainHue = [](GameObject* o) { return o->getMainColor()->getHSVValue().hue; };
    const Field rotation = [](GameObject* o) { return o->getRotation(); };
    // Ranges depend on the id: a duration of 1e30 ends at 99999 on 29, 9999 on 901 and 10 on 1007.
    // Moves are stored at three times the dialog's number, hence 99999 * 3. In HSV, infinity is no
    // number and gives the default 1, whereas 1e40 is a finite double and goes to the nearest end.
    // Free rotations keep the remainder of 360 after the int limit: 2147483647 leaves 127, and
    // -2147483648 leaves -128.
    struct Case {
        const char* text;
        Field field;
        float expected;
    } cases[] = {
        {"1,29,2,0,3,0,36,1,10,nan", duration, 0.5f},
        {"1,29,2,0,3,0,36,1,10,-inf", duration, 0.5f},
        {"1,29,2,0,3,0,36,1,10,1e30", duration, 99999},
        {"1,29,2,0,3,0,36,1,10,-3", duration, 0},
        {"1,899,2,0,3,0,36,1,35,nan", opacity, 1},
        {"1,899,2,0,3,0,36,1,35,1e30", opacity, 1},
        {"1,899,2,0,3,0,36,1,35,-2", opacity, 0},
        {"1,901,2,0,3,0,10,inf", duration, 0.5f},
        {"1,901,2,0,3,0,10,1e30", duration, 9999},
        {"1,901,2,0,3,0,28,99999999999", moveX, 99999 * 3},
        {"1,901,2,0,3,0,29,-99999999999", moveY, -9999 * 3},
        {"1,1006,2,0,3,0,45,nan", fadeIn, 0},
        {"1,1006,2,0,3,0,46,inf", hold, 0},
        {"1,1006,2,0,3,0,47,1e30", fadeOut, 9999},
        {"1,1006,2,0,3,0,48,1,49,1e40a1a1a0a0", hue, 180},
        {"1,1006,2,0,3,0,48,1,49,0ainfa1e40a0a1", saturation, 1},
        {"1,1006,2,0,3,0,48,1,49,0ainfa1e40a0a1", brightness, 1},
        {"1,1006,2,0,3,0,48,1,49,0a-7a-infa1a0", saturation, -1},
        {"1,1006,2,0,3,0,48,1,49,0a-7a-infa1a0", brightness, 1},
        {"1,1007,2,0,3,0,10,1e30", duration, 10},
        {"1,1007,2,0,3,0,35,nan", opacity, 1},
        {"1,1268,2,0,3,0,63,nan", delay, 0},
        {"1,1268,2,0,3,0,63,-inf", delay, 0},
        {"1,747,2,0,3,0,54,1e30", targetY, 1980},
        {"1,747,2,0,3,0,54,-1e30", targetY, -1980},
        {"1,747,2,0,3,0,54,nan", targetY, 0},
        {"1,1,2,0,3,0,41,1,43,-1.1e31a1a1a0a0", mainHue, -180},
        {"1,1,2,0,3,0,6,450", rotation, 90},
        {"1,5,2,0,3,0,6,2147483647", rotation, 127},
        {"1,5,2,0,3,0,6,-99999999999", rotation, -128},
    };
    for (const Case& c : cases) {
        auto o = load(c.text);
        ASSERT_TRUE(o) << c.text;
        EXPECT_EQ(c.field(o.get()), c.expected) << c.text;
        std::string saved = o->getSaveString();
        EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;
        // Loading the saved text must give the same value again, so a corrected number does not
        // drift with repeated saves.
        EXPECT_EQ(c.field(load(saved).get()), c.expected) << saved;
    }
}

// What the editor can set, ends included, loads and saves back exactly.
TEST_F(ObjectTest, NumbersTheEditorCanSetAreKeptExactly) {
    // The ends are written as stored: 299997 is 99999 * 3 and -29997 is -9999 * 3. A saturation of
    // 2 is allowed while its flag is 0, though an absolute one stops at 1. -315 is within one turn
    // and keeps its sign instead of becoming 45.
    const char* strings[] = {
        "1,29,2,0,3,0,36,1,7,0,8,200,9,0,10,99999,35,0",
        "1,899,2,0,3,0,36,1,7,255,8,255,9,255,10,12.5,35,0.35,23,4,50,3,49,-180a0a2a0a0",
        "1,901,2,0,3,0,36,1,51,3,28,299997,29,-29997,10,9999,30,18",
        "1,1006,2,0,3,0,36,1,51,2,45,0.1,46,9999,47,3.7,48,1,49,180a-1a1a1a1",
        "1,1007,2,0,3,0,36,1,51,4,10,10,35,1",
        "1,747,2,300,3,45,54,-1980",
        "1,1,2,0,3,0,41,1,43,90a2a0a0a0",
        "1,5,2,0,3,0,6,-315",
    };
    for (const char* s : strings) {
        auto o = load(s);
        ASSERT_TRUE(o) << s;
        EXPECT_EQ(o->getSaveString(), s);
    }
}
