// The keeper's lines and codes without any screen: stock lines in turn,
// stories gated on the code they hint at, the number sequence and the codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/toolbox/Random.h"
#include "screens/vault/VaultKeeper.h"

namespace {

using screens::VaultKeeper;
using Kind = VaultKeeper::Reply::Kind;

// Stands in for the achievements a player holds. The check captures this, so a keeper sees ids
// added later, and the Earned object must outlive the keeper and stay where it is.
struct Earned {
    std::set<std::string> ids;
    VaultKeeper::EarnedCheck check() {
        return [this](const std::string& id) { return ids.count(id) > 0; };
    }
};

bool offers(const VaultKeeper& k, int id) {
    return std::count(k.getThreads().begin(), k.getThreads().end(), id) > 0;
}

TEST(VaultKeeperTest, StoriesAreOfferedWhileTheCodeTheyHintAtIsUnfound) {
    // Story 6 hints at the keeper's name (secret07), story 7 at the coin (secret06).
    Earned earned;
    earned.ids = {"zarvix.ach.secret06"};
    VaultKeeper afterCoin(earned.check());
    EXPECT_TRUE(offers(afterCoin, 6)) << "the name is still unfound";
    EXPECT_FALSE(offers(afterCoin, 7));

    // Replaces the whole set, so the coin is unfound again. A second keeper is built for it, and
    // the first is not asked any more.
    earned.ids = {"zarvix.ach.secret07"};
    VaultKeeper afterName(earned.check());
    EXPECT_FALSE(offers(afterName, 6));
    EXPECT_TRUE(offers(afterName, 7));

    // These stories hint at no code, so what has been earned does not affect them.
    for (int always : {1, 2, 3, 4, 5, 20, 21}) EXPECT_TRUE(offers(afterName, always)) << always;
}

// Each gated story names its code in its lines: the hint really leads there.
TEST(VaultKeeperTest, EveryHintStoryLeadsToItsCode) {
    struct Hint {
        int thread;
        std::string achievement;
        std::string code;  // the entry the story spells out
    };
    const Hint hints[] = {
        {6, "zarvix.ach.secret07", "drazel"},         {7, "zarvix.ach.secret06", "minkel"},
        {9, "zarvix.ach.secret09", "quivant"},        {10, "zarvix.ach.secret10", "obrun"},
        {13, "zarvix.ach.secret13", "tarv"},          {14, "zarvix.ach.secret14", "loomstatica"},
        {15, "zarvix.ach.secret15", "quinnelbraxos"}, {16, "zarvix.ach.secret16", "5 19 27 41 63 70"},
    };
    Earned none;
    for (const Hint& h : hints) {
        EXPECT_EQ(VaultKeeper::achievementHintedBy(h.thread), h.achievement) << h.thread;
        EXPECT_FALSE(VaultKeeper::threadLines(h.thread).empty());
        // Its code is six separate entries, not one, so submitting the joined numbers would not be
        // recognised as a code.
        if (h.thread == 16) continue;  // the sequence is checked below
        // A new keeper for each hint, so no state left by one code can influence the next.
        VaultKeeper k(none.check());
        VaultKeeper::Reply r = k.submit(h.code, "Player");
        EXPECT_EQ(r.kind, Kind::Code) << h.code;
        EXPECT_EQ(r.achievement, h.achievement) << h.code;
    }
    std::string story;
    // The lines are joined because the numbers may be spread over several of them.
    for (const std::string& line : VaultKeeper::threadLines(16)) story += line + " ";
    for (const char* n : {"5", "19", "27", "41", "63", "70"})
        EXPECT_NE(story.find(n), std::string::npos) << n;
}

TEST(VaultKeeperTest, StockLinesStartLowAndRunInTurn) {
    Earned none;
    // The starting line is random from 0 to 10, so several seeds are tried. Whatever the start,
    // the next line must be its successor: 4 is followed by 5.
    for (long seed : {1L, 2L, 3L, 99L}) {
        platform::seedRandom(seed);
        VaultKeeper k(none.check());
        k.getBasicMessage();
        int first = k.getLastBasicLine();
        EXPECT_GE(first, 0);
        EXPECT_LE(first, 10);
        k.getBasicMessage();
        EXPECT_EQ(k.getLastBasicLine(), first + 1);
    }
    // This keeper is run forward until line kStockLines - 1 = 29 was the last one given. The loop
    // ends because the lines advance one at a time.
    VaultKeeper k(none.check());
    while (k.getLastBasicLine() != VaultKeeper::kStockLines - 1) k.getBasicMessage();
    EXPECT_EQ(k.getBasicMessage(), "How did you get in here?!") << "wraps from 29 to 0";
}

TEST(VaultKeeperTest, AStoryRunsToItsEndAndAStockLineFollows) {
    Earned none;
    platform::seedRandom(5);
    VaultKeeper k(none.check());
    k.selectAThread();
    int id = k.getThreadID();
    // Thread 0 means that no story is running, so a real choice is never 0.
    ASSERT_NE(id, 0);
    const auto& lines = VaultKeeper::threadLines(id);
    // getMessage hands out the story's lines in order, and giving the last one sets the thread
    // back to 0.
    for (const std::string& line : lines) EXPECT_EQ(k.getMessage(), line);
    EXPECT_EQ(k.getThreadID(), 0);
    std::string next = k.getMessage();
    EXPECT_EQ(k.getThreadID(), 0) << "no story right after a story";
    EXPECT_EQ(next, VaultKeeper::stockLine(k.getLastBasicLine()));
}

TEST(VaultKeeperTest, AfterThirtyFourStockLinesAStoryStarts) {
    Earned none;
    platform::seedRandom(11);
    VaultKeeper k(none.check());
    int lines = 0;
    // The limit of 40 keeps the test from looping for ever if no story ever starts.
    while (k.getThreadID() == 0 && lines < 40) {
        k.getMessage();
        ++lines;
    }
    // The call that starts the story is counted too, so 34 stock lines and that call make 35.
    EXPECT_LE(lines, 35);
}

TEST(VaultKeeperTest, CodesAreLowerCasedAndEarnedOnlyOnce) {
    Earned earned;
    VaultKeeper k(earned.check());
    // Earns the same achievement as "obrun", so capitals and this inner blank do not matter.
    VaultKeeper::Reply r = k.submit("O Brun", "Player");
    EXPECT_EQ(r.achievement, "zarvix.ach.secret10");
    EXPECT_EQ(r.text, "You learn quickly!");
    EXPECT_FALSE(r.recolor);
    EXPECT_EQ(k.submit(" obrun", "Player").kind, Kind::Talk) << "a leading blank does not match";

    r = k.submit("minkel", "Player");
    EXPECT_TRUE(r.coin);
    // The keeper does not remember the earning by itself; it asks the check each time. Adding the
    // id here is what turns the same entry into ordinary talk, with no new keeper needed.
    earned.ids.insert("zarvix.ach.secret06");
    r = k.submit("minkel", "Player");
    EXPECT_EQ(r.kind, Kind::Talk) << "an earned code is an ordinary entry";
    EXPECT_FALSE(r.coin);

    // The second argument is the player's name, and the entry matches it although the capitals
    // differ.
    r = k.submit("maxwell", "MaxWell");
    EXPECT_EQ(r.achievement, "zarvix.ach.secret17") << "the player's own name, in any case";
}

TEST(VaultKeeperTest, TheSequenceEarnsOnlyWhenUnbroken) {
    Earned earned;
    VaultKeeper k(earned.check());
    const char* numbers[] = {"5", "19", "27", "41", "63", "70"};
    VaultKeeper::Reply r = k.submit("5", "Player");
    EXPECT_EQ(r.kind, Kind::Sequence);
    EXPECT_EQ(r.text, VaultKeeper::stockLine(k.getLastBasicLine())) << "the first number gets a stock line";
    k.submit("19", "Player");
    // Any other entry in the middle drops the position from 2 back to 0. The 27 that follows would
    // have been the third number, but the keeper now waits for 5 again.
    k.submit("hello", "Player");
    EXPECT_EQ(k.getSequencePosition(), 0);
    EXPECT_EQ(k.submit("27", "Player").kind, Kind::Talk) << "broken: 27 is no longer next";

    for (int i = 0; i < 6; ++i) {
        r = k.submit(numbers[i], "Player");
        EXPECT_EQ(r.kind, Kind::Sequence) << i;
        // The first two replies are white, and from the third number (i = 2) on they are orange.
        // Red is 255 in both, so it is green, 255 against 100, that tells them apart.
        engine::Color3B expected = i + 1 >= 3 ? engine::Color3B{255, 100, 0} : engine::Color3B{255, 255, 255};
        EXPECT_EQ(r.color.r, expected.r) << i;
        EXPECT_EQ(r.color.g, expected.g) << i;
    }
    EXPECT_EQ(r.text, "GAH!! You have doomed us all!");
    EXPECT_EQ(r.achievement, "zarvix.ach.secret16");
    // Finishing also returns to the start, so the numbers would have to be entered from 5 again.
    EXPECT_EQ(k.getSequencePosition(), 0);
}

}  // namespace
