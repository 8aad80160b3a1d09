/*
 * Checks how level settings become a header string of comma-separated keys and values, and how
 * such a string is read back. A test usually fills or reads a LevelSettingsObject, then compares
 * its getters, its getSaveString() and the colour channels held by its colour manager. Tests that
 * care about what the reader hands to the colour store install a recording store through a static
 * maker for the length of one read. That maker and the GameServices entry used at the end are
 * shared state, so both are put back after use.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "FakeServices.h"
#include "StateFixture.h"
#include "state/levels/ColorChannelData.h"
#include "state/levels/ColorChannelTable.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"

namespace statetest {
namespace {

namespace CH = state::ColorChannelID;
using state::LevelSettingsObject;
using LevelSettingsTest = StateFixture;

state::ColorChannelData channel(LevelSettingsObject* settings, int id) {
    return settings->getColorManager()->colorChannel(id);
}
bool isStored(LevelSettingsObject* settings, int id) {
    for (const auto& data : settings->getColorManager()->colorChannels())
        if (data.channel == id) return true;
    return false;
}
std::string rgb(const state::ColorChannelData& data) {
    return fmt::format("{},{},{}", data.fromColor.r, data.fromColor.g, data.fromColor.b);
}

// A store as gameplay's would be: it takes every id it is handed, and records them.
struct RecordingStore : state::ColorChannelTable {
    void setColorChannel(const state::ColorChannelData& data) override {
        handed.push_back(data.channel);
        handedCopies.push_back(data.copiedChannel);
        ColorChannelTable::setColorChannel(data);
    }
    std::vector<int> handed, handedCopies;
};

// Settings read with a recording store installed as the maker.
struct RecordedRead {
    engine::Ref<LevelSettingsObject> settings;
    // Filled by the maker during the read and null if the maker never ran, so tests assert it
    // first. It is the object settings->getColorManager() returns, so use it only while settings
    // is held.
    RecordingStore* store = nullptr;
};
RecordedRead readRecorded(const std::string& header) {
    RecordedRead read;
    // The maker captures the local by reference, so it must be gone before this function returns;
    // a later settings object would otherwise write through a dangling reference.
    state::LevelColorChannels::setMaker([&read] {
        read.store = engine::createPlain<RecordingStore>();
        return read.store;
    });
    read.settings = LevelSettingsObject::objectFromString(header);
    state::LevelColorChannels::setMaker({});
    return read;
}

// Entries after kS38 end in '|' and hold underscore-joined pairs: 1, 2 and 3 are the colour, 6 the
// channel id. The first, 1_40_2_125_3_255 with 6_1000, is the background 40,125,255.
constexpr const char* kDefaultHeader =
    "kS38,1_40_2_125_3_255_11_255_12_255_13_255_4_-1_6_1000_7_1_15_1_8_1|"
    "1_0_2_102_3_255_11_255_12_255_13_255_4_-1_6_1001_7_1_15_1_8_1|"
    "1_0_2_102_3_255_11_255_12_255_13_255_4_-1_6_1009_7_1_15_1_8_1|"
    "1_255_2_255_3_255_11_255_12_255_13_255_4_-1_6_1002_5_1_7_1_15_1_8_1|,"
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,"
    "kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

TEST_F(LevelSettingsTest, NewSettingsWriteTheDefaultHeader) {
    LevelSettingsObject* settings = LevelSettingsObject::create();
    EXPECT_EQ(settings->getSaveString(), kDefaultHeader);
    EXPECT_EQ(rgb(channel(settings, CH::Background)), "40,125,255");
    EXPECT_TRUE(channel(settings, CH::Line).blending);
    EXPECT_FALSE(channel(settings, CH::Ground2).blending);
    // A null dictionary, an empty header and an odd count of pieces all give the defaults.
    for (LevelSettingsObject* other :
         {LevelSettingsObject::objectFromDict(nullptr), LevelSettingsObject::objectFromString(""),
          LevelSettingsObject::objectFromString("kA2,1,kA4")})
        EXPECT_EQ(other->getSaveString(), kDefaultHeader);
}

// Each value set here differs from what a new object has, so a key that is dropped shows up. The
// limited flag stays off, since a limited header leaves out colours, song and background.
TEST_F(LevelSettingsTest, HeaderRoundTripsEverySetting) {
    LevelSettingsObject* settings = LevelSettingsObject::create();
    settings->setStartMode(static_cast<int>(state::StartMode::Robot));
    settings->setStartSpeed(3);
    settings->setStartMiniMode(true);
    settings->setStartDualMode(true);
    settings->setTwoPlayerMode(true);
    settings->setGravityFlipped(true);
    settings->setSongOffset(12.25f);
    settings->setFadeIn(true);
    settings->setFadeOut(true);
    settings->setBGIdx(7);
    settings->setGIdx(4);
    settings->setGLineIdx(2);
    settings->setFontIdx(3);
    settings->setLastColorPage(5);
    settings->setSongString("1.25~0~2.50~0~");
    state::ColorChannelData custom;
    custom.channel = 12;
    custom.fromColor = {10, 20, 30};
    custom.copiedChannel = 1000;
    custom.copyOpacity = true;
    custom.hsv = {30, 0.5f, 1, true, false};
    settings->getColorManager()->setColorChannel(custom);

    const std::string header = settings->getSaveString();
    LevelSettingsObject* back = LevelSettingsObject::objectFromString(header);
    // Equal strings alone would not catch a setting that is neither written nor read, hence the
    // getters below.
    EXPECT_EQ(back->getSaveString(), header);
    EXPECT_EQ(back->getStartMode(), 5);
    EXPECT_EQ(back->getStartSpeed(), 3);
    EXPECT_TRUE(back->getStartMiniMode() && back->getStartDualMode() && back->getTwoPlayerMode());
    EXPECT_TRUE(back->getGravityFlipped() && back->getFadeIn() && back->getFadeOut());
    EXPECT_FALSE(back->getIsLimited());
    EXPECT_EQ(back->getSongOffset(), 12.25f);
    EXPECT_EQ(back->getBGIdx(), 7);
    EXPECT_EQ(back->getGIdx(), 4);
    EXPECT_EQ(back->getGLineIdx(), 2);
    EXPECT_EQ(back->getFontIdx(), 3);
    EXPECT_EQ(back->getLastColorPage(), 5);
    EXPECT_EQ(back->getSongString(), "1.25~0~2.50~0~");
    const state::ColorChannelData read = channel(back, 12);
    EXPECT_EQ(rgb(read), "10,20,30");
    EXPECT_EQ(read.copiedChannel, 1000);
    EXPECT_TRUE(read.copyOpacity);
    EXPECT_EQ(read.hsv, custom.hsv);
}

TEST_F(LevelSettingsTest, LimitedHeaderHoldsOnlyTheStartKeys) {
    LevelSettingsObject* settings = LevelSettingsObject::create();
    settings->setIsLimited(true);
    settings->setStartMode(1);
    settings->setStartSpeed(2);
    settings->setGravityFlipped(true);
    settings->setBGIdx(9);
    settings->setSongString("1.00~0~");
    // kA9 is the limited flag; kA2 carries the start mode 1, kA4 the speed 2 and kA11 the flipped
    // gravity.
    EXPECT_EQ(settings->getSaveString(), "kA2,1,kA3,0,kA8,0,kA4,2,kA9,1,kA10,0,kA11,1");

    // Reading a limited header keeps the default channels whatever it carries.
    LevelSettingsObject* back =
        LevelSettingsObject::objectFromString("kS38,1_1_2_2_3_3_6_1000_7_1_8_1|,kS1,9,kA9,1,kA2,3");
    EXPECT_TRUE(back->getIsLimited());
    EXPECT_EQ(back->getStartMode(), 3);
    // The entry for 1000 would make the background 1,2,3. It is ignored even though kA9 comes
    // after it in the text, so the order of the two keys does not matter here.
    EXPECT_EQ(rgb(channel(back, CH::Background)), "40,125,255");
}

TEST_F(LevelSettingsTest, SongOffsetIsWrittenWithSixSignificantDigits) {
    const struct {
        float offset;
        const char* text;
    } cases[] = {{1.5f, "kA13,1.5,"}, {2.0f, "kA13,2,"}, {0.1234567f, "kA13,0.123457,"}, {0, "kA13,0,"}};
    for (const auto& c : cases) {
        LevelSettingsObject* settings = LevelSettingsObject::create();
        settings->setSongOffset(c.offset);
        // The comma that ends each expected text makes the match cover the whole number: "kA13,2,"
        // would not be found in "kA13,2.0,".
        EXPECT_NE(settings->getSaveString().find(c.text), std::string::npos) << c.text;
    }
}

TEST_F(LevelSettingsTest, OddValuesReadAsZero) {
    LevelSettingsObject* settings = LevelSettingsObject::objectFromString(
        "kA13,nan,kA4,fast,kA2,99999999999999,kA3,false,kA8,0,kA10,,kA11,yes,kA6,-2");
    EXPECT_EQ(settings->getSongOffset(), 0);
    EXPECT_EQ(LevelSettingsObject::objectFromString("kA13,inf")->getSongOffset(), 0);
    EXPECT_EQ(settings->getStartSpeed(), 0);
    // A number too large for an int stops at the largest int instead of wrapping or becoming zero.
    EXPECT_EQ(settings->getStartMode(), INT32_MAX);
    EXPECT_FALSE(settings->getStartMiniMode() || settings->getStartDualMode() ||
                 settings->getTwoPlayerMode());
    // For flags, "yes" counts as set, while "false", "0" and empty text count as unset.
    EXPECT_TRUE(settings->getGravityFlipped());
    EXPECT_EQ(settings->getBGIdx(), -2);
}

// Numbers beyond what the song options and the colour dialogs can set come
// back to the nearest end they can; values that are no number to the default.
TEST_F(LevelSettingsTest, NumbersBeyondTheirDialogsAreBroughtBackWithinThem) {
    EXPECT_EQ(LevelSettingsObject::objectFromString("kA13,1e30")->getSongOffset(), 99999);
    EXPECT_EQ(LevelSettingsObject::objectFromString("kA13,-5")->getSongOffset(), 0);
    EXPECT_EQ(LevelSettingsObject::objectFromString("kA13,99999")->getSongOffset(), 99999);

    state::ColorChannelData wild;
    // Traced by key: 16 is the duration, 1e30 down to 99999; 14 the elapsed time, nan to 0; 7 and
    // 15 the opacities, 1e30 to 1 and -3 to 0. The hsv text under 10 is split at each 'a': 1e40, 9
    // and -9 become 180, 2 and -1, and the flags 0 and 1 follow.
    wild.setupFromString("1_0_2_0_3_0_6_5_16_1e30_14_nan_7_1e30_8_1_15_-3_10_1e40a9a-9a0a1");
    EXPECT_EQ(wild.duration, 99999);
    EXPECT_EQ(wild.elapsed, 0);
    EXPECT_EQ(wild.fromOpacity, 1);
    EXPECT_EQ(wild.toOpacity, 0);
    EXPECT_EQ(wild.hsv, (platform::HSVValue{180, 2, -1, false, true}));
    state::ColorChannelData blank;
    blank.setupFromString("6_5_16_inf_7_nan_8_1_15_nan");
    // An infinite duration is no number here and gives the default 0, where the finite 1e30 gave
    // the upper end 99999.
    EXPECT_EQ(blank.duration, 0);
    EXPECT_EQ(blank.fromOpacity, 1);
    EXPECT_EQ(blank.toOpacity, 1);
    for (const state::ColorChannelData& data : {wild, blank}) {
        const std::string saved = data.getSaveString();
        EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;
    }
}

TEST_F(LevelSettingsTest, OldestColourFormReadsIntegerKeys) {
    // Background and ground only: the other keyed channels are white.
    LevelSettingsObject* settings =
        LevelSettingsObject::objectFromString("kS1,300,kS2,20,kS3,30,kS4,40,kS5,50,kS6,-1,kS16,1");
    EXPECT_EQ(rgb(channel(settings, CH::Background)), "44,20,30");  // 300 keeps its low 8 bits
    EXPECT_EQ(channel(settings, CH::Background).playerLink, 1);
    // kS6 is -1, whose low 8 bits are all set, so blue reads as 255.
    EXPECT_EQ(rgb(channel(settings, CH::Ground)), "40,50,255");
    for (int id : {CH::Line, CH::Object, 1, 2, 3, 4}) {
        // Checks that an entry was really stored, as the colour alone could come from a fallback
        // value.
        EXPECT_TRUE(isStored(settings, id)) << id;
        EXPECT_EQ(rgb(channel(settings, id)), "255,255,255") << id;
    }
    EXPECT_TRUE(channel(settings, CH::Line).blending);

    // With the line colour present every keyed channel takes its keys.
    settings = LevelSettingsObject::objectFromString(
        "kS1,1,kS7,70,kS8,80,kS9,90,kS13,13,kS14,14,kS15,15,kS20,2,kA5,1,kS24,24,kS25,25,kS26,26,kA12,1");
    EXPECT_EQ(rgb(channel(settings, CH::Line)), "70,80,90");
    EXPECT_EQ(rgb(channel(settings, 1)), "13,14,15");
    EXPECT_EQ(channel(settings, 1).playerLink, 2);
    EXPECT_TRUE(channel(settings, 1).blending);
    EXPECT_EQ(rgb(channel(settings, 3)), "24,25,26");
    EXPECT_TRUE(channel(settings, 3).blending);
    EXPECT_EQ(rgb(channel(settings, 4)), "255,255,255");
}

TEST_F(LevelSettingsTest, OlderChannelStringFormFillsFixedChannels) {
    LevelSettingsObject* settings =
        LevelSettingsObject::objectFromString("kS29,1_1_2_2_3_3_6_77_7_0.5_8_1,kS33,1_9_2_9_3_9");
    const state::ColorChannelData bg = channel(settings, CH::Background);
    EXPECT_EQ(rgb(bg), "1,2,3");
    EXPECT_EQ(bg.channel, CH::Background);  // the piece's own id does not move it
    EXPECT_EQ(bg.fromOpacity, 0.5f);
    EXPECT_EQ(rgb(channel(settings, 1)), "9,9,9");
    EXPECT_TRUE(channel(settings, CH::Line).blending);  // absent, still blending
    EXPECT_TRUE(isStored(settings, CH::Line3D));
    EXPECT_FALSE(isStored(settings, 77));
}

// Channel and copy ids of a downloaded header index tables of 1101 slots.
TEST_F(LevelSettingsTest, ChannelEntriesOutsideTheTablesAreSkipped) {
    // Five entries, four to be skipped: channels 5000 and -3 are out of range, 20 and 21 copy from
    // 4000 and -1. The last uses 1100, the highest id that 1101 slots counted from 0 allow, and
    // copies from 1000.
    RecordedRead read = readRecorded(
        "kS38,1_5_2_5_3_5_6_5000_7_1_8_1|1_6_2_6_3_6_6_-3_7_1_8_1|1_7_2_7_3_7_6_20_9_4000_7_1_8_1|"
        "1_8_2_8_3_8_6_21_9_-1_7_1_8_1|1_9_2_9_3_9_6_1100_9_1000_7_1_8_1|");
    ASSERT_TRUE(read.store);
    // Bad ids have to be stopped before the store, since RecordingStore would note them here;
    // looking only at the final table would not show who dropped them.
    for (std::size_t i = 0; i < read.store->handed.size(); ++i) {
        EXPECT_TRUE(state::ColorChannelData::isValidChannel(read.store->handed[i])) << read.store->handed[i];
        EXPECT_TRUE(state::ColorChannelData::isValidChannel(read.store->handedCopies[i]))
            << read.store->handedCopies[i];
    }
    std::vector<int> stored;
    for (const auto& data : read.store->colorChannels()) stored.push_back(data.channel);
    EXPECT_EQ(stored, (std::vector<int>{CH::Background, CH::Ground, CH::Ground2, CH::Line, 1100}));
    EXPECT_EQ(channel(read.settings, 1100).copiedChannel, 1000);

    // The older form has fixed channels, but its copy ids come from the text.
    read = readRecorded("kS29,1_1_2_1_3_1_9_99999,kS30,1_2_2_2_3_2");
    for (int copy : read.store->handedCopies)
        EXPECT_TRUE(state::ColorChannelData::isValidChannel(copy)) << copy;
    // A bad copy id drops the whole piece, so the background keeps its default instead of 1,1,1;
    // the next key is still read.
    EXPECT_EQ(rgb(channel(read.settings, CH::Background)), "40,125,255");
    EXPECT_EQ(rgb(channel(read.settings, CH::Ground)), "2,2,2");
}

TEST_F(LevelSettingsTest, HostileHeadersReadWithoutHarm) {
    std::string manyChannels = "kS38,";
    for (int id = 0; id < 5000; ++id) manyChannels += fmt::format("1_1_2_2_3_3_6_{}_7_1_8_1|", id);
    const std::string headers[] = {
        manyChannels,
        "kS38,||||_|__|6_|_6,kA2,1",
        "kS38,1_99999999999999999999_6_-99999999999999999999_9_2147483648_16_1e999_10_nan_a_inf,kA13,-inf",
        "kS29,_,kS30,6,kS31,1_2_3,kS1,,kS7,",
        ",,,,",
    };
    for (const std::string& header : headers) {
        LevelSettingsObject* settings = LevelSettingsObject::objectFromString(header);
        ASSERT_TRUE(settings);
        EXPECT_LE(settings->getColorManager()->colorChannels().size(),
                  std::size_t{state::kColorChannelSlots});
        // What was read writes back as a header that reads the same.
        const std::string written = settings->getSaveString();
        // The text may differ from the header it came from, but once written it has to stay the
        // same on a further trip.
        EXPECT_EQ(LevelSettingsObject::objectFromString(written)->getSaveString(), written);
    }
}

TEST_F(LevelSettingsTest, ChannelStringWritesItsKeysInOrder) {
    state::ColorChannelData data;
    // Key 15 is absent while 8_1 is present, so the to opacity is read as 0 and written out as
    // 15_0.
    data.setupFromString("1_255_2_0_3_0_6_12_7_1_8_1");
    EXPECT_EQ(data.getSaveString(), "1_255_2_0_3_0_6_12_7_1_15_0_8_1");

    state::ColorChannelData full;
    full.setupFromString(
        "1_1_2_2_3_3_11_4_12_5_13_6_4_2_16_0.5_6_30_5_1_7_0.25_15_0.75_17_1_9_8_10_10a1a1a0a0_14_0.1_8_1");
    EXPECT_EQ(
        full.getSaveString(),
        "1_1_2_2_3_3_11_4_12_5_13_6_4_2_16_0.5_6_30_5_1_7_0.25_15_0.75_17_1_9_8_10_10a1a1a0a0_14_0.1_8_1");
    // Without "8" the from opacity stays whole; an odd count of pieces changes nothing.
    state::ColorChannelData noOpacity;
    noOpacity.setupFromString("7_0.25_6_3");
    EXPECT_EQ(noOpacity.fromOpacity, 1.0f);
    noOpacity.setupFromString("1_9_2");
    // "1_9_2" splits into three pieces, so even the complete pair 1_9 is not applied.
    EXPECT_EQ(noOpacity.fromColor, engine::colors::kBlack);
}

TEST_F(LevelSettingsTest, InstalledMakerSuppliesTheColourStore) {
    RecordedRead read = readRecorded("kS38,1_3_2_3_3_3_6_7_7_1_8_1|");
    ASSERT_TRUE(read.store);
    EXPECT_EQ(read.settings->getColorManager(), read.store);
    // The defaults are handed over first, then the header's channel 7, so a header entry can
    // replace a default.
    EXPECT_EQ(read.store->handed, (std::vector<int>{CH::Background, CH::Ground, CH::Ground2, CH::Line, 7}));
    EXPECT_EQ(rgb(channel(read.settings, 7)), "3,3,3");
    // Without a maker the settings fall back to a plain table.
    EXPECT_EQ(dynamic_cast<RecordingStore*>(LevelSettingsObject::create()->getColorManager()), nullptr);
}

TEST_F(LevelSettingsTest, OffsetMusicSeeksOnlyForAPositiveOffset) {
    FakeAudio audio;
    // Points at a local, so the services are reset at the end before it goes out of scope.
    state::GameServices::get().audio = &audio;
    // Held by a Ref because the release pool is drained below while the settings are still in use.
    engine::Ref<LevelSettingsObject> settings = LevelSettingsObject::create();
    settings->offsetMusic();
    settings->setSongOffset(3.5f);
    settings->offsetMusic();
    EXPECT_EQ(audio.seeks, std::vector<float>{3.5f});

    engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
    settings->setLevel(level);
    EXPECT_EQ(settings->getLevel(), level.get());
    // Dropping the Ref is not enough, as create() also leaves the level to the release pool; after
    // the drain the settings must see null instead of keeping the level alive.
    level.reset();
    engine::ReleasePool::get().drain();
    EXPECT_EQ(settings->getLevel(), nullptr);
    state::GameServices::get() = {};
}

}  // namespace
}  // namespace statetest
