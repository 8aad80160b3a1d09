/*
 * Checks the level record and the helpers around it: which keys a record writes, how older records
 * are converted on load, and how progress, search keys, pack colours, speeds and music links are
 * worked out. Records are either encoded into a document and inspected key by key, or sent through
 * document text and rebuilt as new objects. Rebuilding depends on the object decoder, which is
 * installed before such a load. The conversion and table checks call static functions and use no
 * game manager.
 */
#include <bit>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "StateFixture.h"
#include "platform/codec/Compression.h"
#include "platform/codec/Scramble.h"
#include "platform/document/DS_Dictionary.h"
#include "state/levels/LevelTools.h"
#include "state/levels/MusicLinks.h"
#include "state/levels/QuickSave.h"
#include "state/levels/SharedKeys.h"
#include "state/levels/ZVGameLevel.h"
#include "state/levels/ZVObjectDecoder.h"
#include "state/records/ZVMapPack.h"
#include "state/records/ZVSearchObject.h"

namespace statetest {
namespace {

using LevelRecordTest = StateFixture;

// Goes through text and a second document, so values must survive their written form and not just
// the in-memory one. The decoder has to be installed first, so that the nested dictionary comes
// back as a level. The cast gives null for anything else, and the caller tests for that.
state::ZVGameLevel* roundTrip(state::ZVGameLevel* level) {
    state::installObjectDecoder();
    platform::DS_Dictionary doc;
    doc.setObjectForKey("level", level);
    platform::DS_Dictionary back;
    EXPECT_TRUE(back.loadRootSubDictFromString(doc.saveRootSubDictToString()));
    return dynamic_cast<state::ZVGameLevel*>(back.getObjectForKey("level"));
}

TEST_F(LevelRecordTest, OwnRecordRoundTripsItsKeys) {
    auto* level = state::ZVGameLevel::create();
    level->setLevelType(state::ZVLevelType::Own);
    level->setLevelID(42);
    level->setLevelName("Mine");
    // The description is kept in base64 inside the record; the unpacked getter used below turns it
    // back into "hello".
    level->setLevelDesc(state::LevelTools::base64EncodeString("hello"));
    level->setLevelString("H4sIAAAA");
    level->setAttempts(9);
    level->setNormalPercent(57);
    level->setPracticePercent(80);
    level->setStars(3);
    level->setCoins(2);
    level->setCoin2Verified(1);
    // The position and the zoom have exact binary forms, so they can be compared for equality
    // after passing through text.
    level->setLastCameraPos({12.5f, -3.f});
    level->setLastEditorZoom(0.75f);
    // The page comes first and the tab second: page 4 is stored for tab 2, and asking for tab 2
    // returns 4.
    level->setLastBuildPageForTab(4, 2);
    level->setSongID(777);
    auto* back = roundTrip(level);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getLevelType(), state::ZVLevelType::Own);
    EXPECT_EQ(back->getLevelID(), 42);
    EXPECT_EQ(back->getLevelName(), "Mine");
    EXPECT_EQ(back->getUnpackedLevelDescription(), "hello");
    EXPECT_EQ(back->getLevelString(), "H4sIAAAA");
    EXPECT_EQ(back->getAttempts(), 9);
    EXPECT_EQ(back->getNormalPercent(), 57);
    EXPECT_EQ(back->getPracticePercent(), 80);
    EXPECT_EQ(back->getStars(), 3);
    EXPECT_EQ(back->getCoin2Verified(), 1);
    EXPECT_EQ(back->getLastCameraPos().x, 12.5f);
    EXPECT_EQ(back->getLastEditorZoom(), 0.75f);
    EXPECT_EQ(back->getLastBuildPageForTab(2), 4);
    EXPECT_EQ(back->getSongID(), 777);
}

TEST_F(LevelRecordTest, HiddenRecordWritesOnlyItsProgressKeys) {
    auto* level = state::ZVGameLevel::create();
    level->setIsHidden(true);
    level->setLevelID(5);
    level->setLevelName("Secret");
    level->setAttempts(3);
    level->setJumps(4);
    level->setNormalPercent(10);
    level->setPracticePercent(20);
    level->setDemon(true);
    level->setStars(2);
    // The name and the user name are set on purpose although they must not be written; the key
    // check below would show them if they were.
    level->setWasCheatReset(true);
    level->setUserName("someone");
    platform::DS_Dictionary doc;
    level->encodeWithCoder(doc);
    const std::set<std::string> allowed = {"kCEK", "k1",  "k35", "k18", "k36",
                                           "k19",  "k20", "k25", "k26", "k68"};
    // Keys in a dictionary are distinct, so ten keys that are all among the ten allowed ones leave
    // neither an extra nor a missing one.
    ASSERT_EQ(doc.getNumKeys(), 10);
    for (int i = 0; i < doc.getNumKeys(); ++i) EXPECT_TRUE(allowed.count(doc.getKey(i))) << doc.getKey(i);
    auto* back = roundTrip(level);
    // The type is not among the written keys, so the record that comes back does not know it, and
    // its name is gone as well.
    EXPECT_EQ(back->getLevelType(), state::ZVLevelType::NotSet);
    EXPECT_EQ(back->getLevelName(), "");
}

TEST_F(LevelRecordTest, LevelStringIsSavedByKind) {
    // The level string is left out for an official level, kept for an own level even in a quick
    // save, and kept for an online level only while no quick save is running.
    struct Case {
        state::ZVLevelType type;
        bool quick;
        bool kept;
    } cases[] = {{state::ZVLevelType::Official, false, false},
                 {state::ZVLevelType::Own, true, true},
                 {state::ZVLevelType::Online, false, true},
                 {state::ZVLevelType::Online, true, false}};
    for (const Case& c : cases) {
        auto* level = state::ZVGameLevel::create();
        level->setLevelType(c.type);
        level->setLevelString("abc");
        // The scope marks a quick save for as long as it lives. Holding it in an optional lets a
        // case go without one, and it ends with the loop pass, so it cannot affect the next case.
        std::optional<state::QuickSave::Scope> quick;
        if (c.quick) quick.emplace();
        platform::DS_Dictionary doc;
        level->encodeWithCoder(doc);
        EXPECT_EQ(doc.getStringForKey("k4"), c.kept ? "abc" : "") << static_cast<int>(c.type) << c.quick;
        EXPECT_EQ(level->getLevelName(), "Unknown");
    }
}

TEST_F(LevelRecordTest, OldRecordsAreMigrated) {
    state::installObjectDecoder();
    // Builds an old record from four keys: k21 is the level type, k4 the level string, k3 the
    // description and k50 the version that decides which conversions run.
    auto load = [](int version, int type) {
        platform::DS_Dictionary doc;
        doc.setIntegerForKey("k21", type);
        doc.setStringForKey("k4", "abc");
        doc.setStringForKey("k3", "plain words");
        doc.setIntegerForKey("k50", version);
        auto* level = state::ZVGameLevel::create();
        level->dataLoaded(doc);
        return level;
    };
    // In a version 14 record an own level has its plain string compressed, so it must be unpacked
    // to give "abc" again, while an online level's string is dropped. The plain description is
    // encoded up to version 26; at 27 it counts as encoded already and is left as it stands.
    auto* own = load(14, 2);
    EXPECT_EQ(platform::decompressString(own->getLevelString(), false, 0), "abc");
    EXPECT_EQ(own->getUnpackedLevelDescription(), "plain words");
    EXPECT_EQ(load(14, 3)->getLevelString(), "");
    EXPECT_EQ(load(26, 3)->getUnpackedLevelDescription(), "plain words");
    EXPECT_EQ(load(27, 3)->getLevelDesc(), "plain words");
}

TEST_F(LevelRecordTest, ProgressAndFiguresFollowTheirRules) {
    auto* level = state::ZVGameLevel::create();
    // Each whole percentage is tried, so a value that storing and reading changed by even one
    // would stop the test.
    for (int p = 0; p <= 100; ++p) {
        level->setNormalPercent(p);
        ASSERT_EQ(level->getNormalPercent(), p);
    }
    level->setNormalPercent(0);
    // Progress saved this way is held at 100 from above, and a lower value does not replace a
    // higher one: 150 is stored as 100, and -5 leaves the 40.
    level->savePercentage(150, false);
    EXPECT_EQ(level->getNormalPercent(), 100);
    level->setPracticePercent(40);
    level->savePercentage(-5, true);
    EXPECT_EQ(level->getPracticePercent(), 40);
    // Below five ratings there is no average: 12 over 4 would be 3, but the result is 0. From five
    // on it is rounded to the nearest whole number, so 12 / 5 = 2.4 gives 2 and 13 / 5 = 2.6 gives
    // 3.
    level->setRatings(4);
    level->setRatingsSum(12);
    EXPECT_EQ(level->getAverageDifficulty(), 0);
    level->setRatings(5);
    EXPECT_EQ(level->getAverageDifficulty(), 2);
    level->setRatingsSum(13);
    EXPECT_EQ(level->getAverageDifficulty(), 3);
    // Pairs of seconds and length key, taken on the borders: 9 seconds is still key 0 and 10 is
    // already 1, 119 is still 3 and 120 is already 4.
    const std::pair<int, int> lengths[] = {{9, 0}, {10, 1}, {119, 3}, {120, 4}};
    for (auto [seconds, key] : lengths) EXPECT_EQ(state::ZVGameLevel::getLengthKey(seconds), key);
    level->setCoins(2);
    // With two coins, the flags of coins 1 and 3 are enough, so the flags need not be those of the
    // first two.
    level->setCoin1Verified(1);
    level->setCoin3Verified(1);
    EXPECT_TRUE(level->areCoinsVerified());
    // The level has to count as uploaded before it is altered; the change then withdraws the coin
    // verification and leaves the version at 2.
    level->setIsUploaded(true);
    level->levelWasAltered();
    EXPECT_FALSE(level->areCoinsVerified());
    EXPECT_EQ(level->getLevelVersion(), 2);
}

TEST_F(LevelRecordTest, ServerRecordsAndSearchKeys) {
    auto* answer = engine::Dictionary::create();
    answer->setObject(engine::String::create("77"), "1");
    answer->setObject(engine::String::create(""), "4");
    // The password travels encoded with the shared level password key and is stored under "27";
    // the record decodes it to the number.
    answer->setObject(
        engine::String::create(platform::base64EncodeEnc("123456", state::SharedKeys::levelPasswordKey())),
        "27");
    auto* level = state::ZVGameLevel::create(answer, true);
    EXPECT_EQ(level->getLevelType(), state::ZVLevelType::OnlineList);
    EXPECT_EQ(level->getPassword(), 123456);

    // A user search has a short key made of the type number, the text and the page, here 14, abc
    // and 2.
    auto* users = state::ZVSearchObject::create(state::SearchType::Users, "abc");
    users->setPage(2);
    EXPECT_EQ(users->getKey(), "14_abc_2");
    auto* search = state::ZVSearchObject::create(state::SearchType::Search, "abc");
    EXPECT_EQ(search->getKey(), "0_abc_-_-_0_0_0_0_0_0_0_0_0_0_0");
    // A full key must hold enough to rebuild the search, which is shown by making the key again
    // from the rebuilt object.
    EXPECT_EQ(state::ZVSearchObject::createFromKey(search->getKey())->getKey(), search->getKey());
    // A short key (a user search) names no full search: null, not a crash.
    EXPECT_EQ(state::ZVSearchObject::createFromKey("14_abc_2"), nullptr);
    EXPECT_EQ(state::ZVSearchObject::createFromKey(""), nullptr);
    // No page was set on this search, and the page before it is 0 and not -1.
    EXPECT_EQ(search->getPrevPageObject()->getPage(), 0);

    auto* packData = engine::Dictionary::create();
    // Colour parts are cut to eight bits, so 300 becomes 300 - 256 = 44. The second text has two
    // parts instead of three and is not used: red comes out as 255 and not as 10.
    packData->setObject(engine::String::create("300,20,30"), "7");
    packData->setObject(engine::String::create("10,20"), "8");
    auto* pack = state::ZVMapPack::create(packData);
    EXPECT_EQ(pack->getColor1().r, 44);
    EXPECT_EQ(pack->getColor2().r, 255);
    EXPECT_FALSE(pack->hasCompletedMapPack());
}

// A song time and the x position that belongs to it; each row is checked in both directions.
struct SpeedCase {
    float time;
    float x;
};

TEST_F(LevelRecordTest, SpeedModelConvertsBothWays) {
    // Speed ids are not in order of rate: 0 is normal, 1 is slow and 2 is fast.
    const float normal = state::LevelTools::unitsPerSecond(0);
    const float fast = state::LevelTools::unitsPerSecond(2);
    const float slow = state::LevelTools::unitsPerSecond(1);
    EXPECT_EQ(normal, 311.58011f);
    // Each speed's rate to the last bit: the stored levels' song times were
    // written with these.
    const std::pair<int, std::uint32_t> bits[] = {
        {0, 0x439BCA41}, {1, 0x437B28FB}, {2, 0x43C1B5C7}, {3, 0x43EA0005}};
    for (const auto& [speed, pattern] : bits)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(state::LevelTools::unitsPerSecond(speed)), pattern) << speed;
    // A speed id outside the table counts as normal. Without a list of changes the start speed
    // holds throughout, so one second covers exactly one second's units.
    EXPECT_EQ(state::LevelTools::unitsPerSecond(7), normal);
    EXPECT_EQ(state::LevelTools::xPosForTime(1, nullptr, 0), normal);
    EXPECT_EQ(state::LevelTools::timeForXPos(normal, nullptr, 0), 1.0f);

    // Normal to x = normal (1 s), fast to x = normal + 2 fast (3 s), then slow.
    const state::SpeedChanges changes = {{normal, 2}, {normal + 2 * fast, 1}};
    const SpeedCase cases[] = {
        {0.5f, normal * 0.5f},         {1, normal}, {2, normal + fast}, {3, normal + 2 * fast},
        {4, normal + 2 * fast + slow},
    };
    // The sums of several stretches may differ in their last bits, so these rows are compared with
    // a small tolerance, unlike the single-stretch checks around them.
    for (const SpeedCase& c : cases) {
        EXPECT_FLOAT_EQ(state::LevelTools::xPosForTime(c.time, &changes, 0), c.x) << c.time;
        EXPECT_FLOAT_EQ(state::LevelTools::timeForXPos(c.x, &changes, 0), c.time) << c.time;
    }
    // A change exactly at the target does not apply to it.
    const state::SpeedChanges one = {{normal, 2}};
    EXPECT_EQ(state::LevelTools::xPosForTime(1, &one, 0), normal);
    EXPECT_EQ(state::LevelTools::xPosForTime(2, &one, 0), normal + fast);
    EXPECT_EQ(state::LevelTools::timeForXPos(normal, &one, 0), 1.0f);
}

TEST_F(LevelRecordTest, OfficialLevelsAndTables) {
    auto* level = state::LevelTools::getLevel(14, true);
    EXPECT_TRUE(level->getDemon());
    EXPECT_EQ(level->getRequiredCoins(), 10);
    EXPECT_EQ(level->getLevelString(), "");
    EXPECT_EQ(level->getLevelType(), state::ZVLevelType::Official);
    // A number outside the official levels, whether above or below them, gives level 1 and not
    // null, so the result can be used directly.
    EXPECT_EQ(state::LevelTools::getLevel(21, true)->getLevelID(), 1);
    EXPECT_EQ(state::LevelTools::getLevel(0, true)->getLevelID(), 1);
    // Track -1 is a valid entry, the practice song, with its own tempo; it does not fall back to
    // that of track 0.
    EXPECT_EQ(state::LevelTools::getAudioBPM(-1), 130);
    EXPECT_EQ(state::LevelTools::getAudioBPM(0), 160);
    EXPECT_EQ(state::LevelTools::offsetBPMForTrack(12), 0.07f);
    EXPECT_EQ(state::LevelTools::nameForArtist(9), " ");
    EXPECT_EQ(state::LevelTools::createStarPackDict()->count(), 54u);
}

// The songs' and artists' links are settings: empty until the application
// sets them, then read through; the artist without channels keeps none.
TEST_F(LevelRecordTest, SongAndArtistLinksAreSettings) {
    state::MusicLinks& links = state::MusicLinks::get();
    // The links are shared by the whole process and used here by reference, so a copy is kept and
    // put back at the end. The checks are EXPECT and not ASSERT, which lets a failing run still
    // reach that last line.
    const state::MusicLinks saved = links;
    links = {};
    EXPECT_EQ(state::LevelTools::urlForAudio(3), "");
    EXPECT_EQ(state::LevelTools::ngURLForArtist(0), "");

    // The slots are shifted by one against the track numbers: track -1 reads slot 0 and track 3
    // reads slot 4. Tracks -2 and 20 fall outside and give an empty text.
    links.songPages[0] = "https://links.test/practice";
    links.songPages[4] = "https://links.test/song3";
    // All artists get all three links, so an empty answer for artist 2 below comes from the lookup
    // and not from a missing setting.
    for (auto& artist : links.artists)
        artist = {"https://links.test/m", "https://links.test/v", "https://links.test/s"};
    EXPECT_EQ(state::LevelTools::urlForAudio(-1), "https://links.test/practice");
    EXPECT_EQ(state::LevelTools::urlForAudio(3), "https://links.test/song3");
    EXPECT_EQ(state::LevelTools::urlForAudio(20), "");
    EXPECT_EQ(state::LevelTools::urlForAudio(-2), "");
    EXPECT_EQ(state::LevelTools::ngURLForArtist(6), "https://links.test/m");
    EXPECT_EQ(state::LevelTools::ytURLForArtist(1), "https://links.test/v");
    EXPECT_EQ(state::LevelTools::fbURLForArtist(1), "https://links.test/s");
    EXPECT_EQ(state::LevelTools::ngURLForArtist(2), "https://links.test/m");
    EXPECT_EQ(state::LevelTools::ytURLForArtist(2), "");
    EXPECT_EQ(state::LevelTools::fbURLForArtist(2), "");
    // Artist ids just past the end and below zero are answered with an empty text, without reading
    // outside the table.
    EXPECT_EQ(state::LevelTools::ngURLForArtist(7), "");
    EXPECT_EQ(state::LevelTools::fbURLForArtist(-1), "");
    links = saved;
}

}  // namespace
}  // namespace statetest
