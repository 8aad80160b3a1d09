// The rules of the online screens that need no nodes: difficulty toggles,
// the song filter, page info, the copy password and name, the face frame,
// the map pack claim and the level row's button.

#include <gtest/gtest.h>

#include "online_screens/cells/LevelCellButton.h"
#include "online_screens/cells/MapPackCell.h"
#include "online_screens/search/SearchFilters.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/shared/LevelCopy.h"
#include "online_screens/shared/PageInfo.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/OnlineLevelStore.h"

namespace onlinescreentest {
namespace {

using namespace online_screens;

// The empty braces start every toggle off, so on({1, 3}) sets those two alone and on({}) is the
// row with nothing chosen. An index given here must lie inside the row.
DifficultyToggles on(std::initializer_list<int> indexes) {
    DifficultyToggles t{};
    for (int i : indexes) t[i] = true;
    return t;
}

TEST(SearchRules, DifficultyTogglesCombineRatedOnesWhileNaDemonAndAutoStandAlone) {
    struct Case {
        DifficultyToggles before;
        int tap;
        DifficultyToggles after;
    };
    const Case cases[] = {
        {on({1}), 3, on({1, 3})},     // rated ones combine
        {on({1, 3}), 6, on({6})},     // demon alone
        {on({6}), 1, on({1})},        // a rated one clears demon
        {on({1, 2, 6}), 0, on({0})},  // N/A alone
        {on({0, 3}), 7, on({7})},     // auto alone
        {on({7}), 7, on({})},         // off again
        {on({2, 3}), 3, on({2})},     // turning one off keeps the rest
        {on({4}), 9, on({4})},        // an index outside the row changes nothing
    };
    // The whole row is compared, so a toggle wrongly left on fails a case just as a missing one
    // does. Tapping 6 with 1 and 3 on must give 6 alone, not 1, 3 and 6.
    for (const Case& c : cases) EXPECT_EQ(toggleDifficulty(c.before, c.tap), c.after) << "tap " << c.tap;
}

TEST(SearchRules, SongFilterModesAndTheSearchObjectCarryEveryStoredFilter) {
    // The filters work on this store, so it is declared before them and destroyed after them.
    engine::Ref<state::OnlineLevelStore> store(engine::createPlain<state::OnlineLevelStore>());
    store->init();
    SearchFilters f(*store);
    namespace fk = filter_keys;

    f.setSongFilter(true);
    f.setSongMode(true);
    EXPECT_EQ(f.song(), 0) << "custom mode starts open";
    f.setCustomSongText("1234567");
    EXPECT_EQ(f.song(), 1234567);
    // An emptied text field reads as song 0, the same value custom mode starts with.
    f.setCustomSongText("");
    EXPECT_EQ(f.song(), 0);
    // Leaving custom mode lands on official song 1; the 0 from the emptied text is not carried
    // over.
    f.setSongMode(false);
    EXPECT_EQ(f.song(), 1);
    // A number past the last official song is brought back to kLastOfficialSong, so 25 is not
    // kept.
    f.selectSong(25);
    EXPECT_EQ(f.song(), kLastOfficialSong);
    f.setSongFilter(false);
    EXPECT_EQ(f.song(), 1) << "off leaves song 1";

    f.setDifficulty(3, true);
    f.setLength(4, true);
    f.setFlag(fk::kStar, true);
    f.setFlag(fk::kCoins, true);
    engine::Ref<state::ZVSearchObject> s(f.searchObject(state::SearchType::Recent, ""));
    EXPECT_EQ(s->getDifficultyStr(), "3");
    EXPECT_EQ(s->getLengthStr(), "4");
    EXPECT_TRUE(s->getStar());
    EXPECT_TRUE(s->getCoins());
    EXPECT_EQ(s->getType(), state::SearchType::Recent);

    // The first search object stays as it was built, which lets its key be compared with the
    // cleared one below.
    f.clear();
    engine::Ref<state::ZVSearchObject> cleared(f.searchObject(state::SearchType::Recent, ""));
    // No chosen difficulty is written as a dash, not as an empty string.
    EXPECT_EQ(cleared->getDifficultyStr(), "-");
    EXPECT_FALSE(cleared->getStar());
    EXPECT_FALSE(cleared->getCoins());
    // Clearing gives song 0, while switching the song filter off above left song 1.
    EXPECT_EQ(f.song(), 0);
    // Type and search text are equal in both objects, so the keys can differ only if the filters
    // are part of them.
    EXPECT_NE(cleared->getKey(), s->getKey());
}

TEST(PageRules, PageInfoGivesArrowsAndTheCountLabel) {
    struct Case {
        const char* text;
        bool parsed, prev, next;
        const char* label;
    };
    // The text is total, offset and page size. For 25:20:10 the page starts at 20 + 1 = 21 and
    // ends at 25, since 30 is past the total, so there is no next arrow. An empty offset counts as
    // 0, but an empty page size makes the text unreadable.
    const Case cases[] = {
        {"25:10:10", true, true, true, "11 to 20 of 25"},
        {"25:20:10", true, true, false, "21 to 25 of 25"},
        {"8:0:8", true, false, false, "1 to 8 of 8"},
        {"8::8", true, false, false, "1 to 8 of 8"},
        {"8:0:", false, false, false, ""},
        {"", false, false, false, ""},
    };
    for (const Case& c : cases) {
        std::optional<PageInfo> info = parsePageInfo(c.text);
        ASSERT_EQ(info.has_value(), c.parsed) << c.text;
        // A refused text has no page to ask, so its arrow and label columns are not read.
        if (!info) continue;
        EXPECT_EQ(info->hasPrevious(), c.prev) << c.text;
        EXPECT_EQ(info->hasNext(), c.next) << c.text;
        EXPECT_EQ(pageLabelText(*info), c.label);
    }
}

TEST(CopyRules, PasswordNameAndFace) {
    // Two stored forms match the same password: the encoded one, and the plain sum 10000 + 1234 =
    // 11234.
    EXPECT_TRUE(copyPasswordMatches(encodeCopyPassword(1234), 1234));
    EXPECT_TRUE(copyPasswordMatches(10000 + 1234, 1234)) << "the older form";
    EXPECT_FALSE(copyPasswordMatches(encodeCopyPassword(1234), 1235));
    // kNoCopy refuses even the password 0, while kFreeCopy accepts it, so the two values must stay
    // distinct.
    EXPECT_FALSE(copyPasswordMatches(kNoCopy, 0));
    EXPECT_TRUE(copyPasswordMatches(kFreeCopy, 0));

    // The suffix takes two characters and a name may reach 20. With 18 characters the result is
    // exactly 20; with 19 it would be 21, so the name is returned unchanged.
    EXPECT_EQ(copyName("eighteen_chars_xyz"), "eighteen_chars_xyz 2");
    EXPECT_EQ(copyName("nineteen_chars_xyz!"), "nineteen_chars_xyz!");

    // The service's number is not trusted.
    EXPECT_EQ(faceFrameForIndex(5), "difficulty_05_btn_001.png");
    // Indexes outside the known faces, above or below, fall back to frame 00.
    EXPECT_EQ(faceFrameForIndex(7), "difficulty_00_btn_001.png");
    EXPECT_EQ(faceFrameForIndex(-3), "difficulty_00_btn_001.png");
    EXPECT_EQ(faceRise(2, 3), 14);
    EXPECT_EQ(faceRise(0, 1), 5);
    EXPECT_EQ(faceRise(0, 0), 0);
    // Coins stand 10 apart and centred on the row: three sit at -10, 0 and 10, two at -5 and 5.
    // The index counts from 1.
    EXPECT_EQ(userCoinOffsetX(1, 3), -10);
    EXPECT_EQ(userCoinOffsetX(1, 2), -5);
    EXPECT_EQ(userCoinOffsetX(2, 2), 5);
    EXPECT_EQ(userCoinOffsetX(3, 3), 10);
    EXPECT_EQ(userCoinOffsetY(false), -31.5f);
}

TEST(CellRules, APackWithoutLevelsShowsAnEmptyBarAndNoClaim) {
    // With no levels the total is 0, so the share must come out as 0 without a division.
    EXPECT_EQ(packProgress(0, 0), 0);
    // Here done equals total, as in a finished pack, yet an empty pack must not be claimable.
    EXPECT_FALSE(packCanClaim(0, 0, false));
    EXPECT_TRUE(packCanClaim(3, 3, false));
    EXPECT_FALSE(packCanClaim(3, 3, true));
    EXPECT_FALSE(packCanClaim(2, 3, false));
    EXPECT_FLOAT_EQ(packProgress(1, 4), 0.25f);
}

TEST(CellRules, TheLevelRowButtonFollowsTheSavedCopy) {
    // The last argument decides whether the level carries level data, which the button rule looks
    // at besides the versions.
    auto level = [](int version, int gameVersion, bool data) {
        engine::Ref<state::ZVGameLevel> l(state::ZVGameLevel::create());
        l->setLevelType(state::ZVLevelType::OnlineList);
        l->setLevelVersion(version);
        l->setGameVersion(gameVersion);
        if (data) l->setLevelString("data");
        return l;
    };
    auto record = level(2, 20, false);
    auto same = level(2, 20, true), older = level(1, 20, true), newer = level(3, 20, true);
    auto hidden = level(2, 20, true);
    hidden->setIsHidden(true);
    // The record has version 2. A saved copy with version 2 can be viewed and one with 1 is
    // updated; a copy with 3, a hidden copy or no copy leads to a fresh download.
    EXPECT_STREQ(levelCellButtonFor(*record, same.get()).caption, "View");
    EXPECT_STREQ(levelCellButtonFor(*record, older.get()).caption, "Update");
    EXPECT_STREQ(levelCellButtonFor(*record, newer.get()).caption, "Get It");
    EXPECT_STREQ(levelCellButtonFor(*record, hidden.get()).caption, "Get It");
    EXPECT_STREQ(levelCellButtonFor(*record, nullptr).caption, "Get It");
    auto future = level(2, 21, false);
    // Game version 21 blocks the download only when there is nothing to open: a matching saved
    // copy, or data in the record itself, still gives View.
    EXPECT_STREQ(levelCellButtonFor(*future, nullptr).caption, "NA");
    EXPECT_STREQ(levelCellButtonFor(*future, same.get()).caption, "View");
    EXPECT_STREQ(levelCellButtonFor(*level(1, 21, true), nullptr).caption, "View");
}

}  // namespace
}  // namespace onlinescreentest
