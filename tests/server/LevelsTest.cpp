// Levels: upload and its checksum, ownership, download and update check with
// their checksums, search filters and pages, votes once per address, and text
// that looks like SQL staying text.

#include "platform/OnlineSettings.h"
#include "server/ServiceFixture.h"

namespace servertest {
namespace {

// Two objects, each closed by its own semicolon, so a test can append a third by plain
// concatenation.
const std::string kObjects = "1,1,2,315,3,15;1,8,2,615,3,15;";

class LevelsTest : public ServiceFixture {
  protected:
    // `fields` goes into the body as it stands, so a caller encodes free text first, as byType
    // does with form().
    std::string search(const std::string& fields) {
        return post("/getZVLevels21.php", head() + "&" + fields + "&secret=" + secret()).body;
    }
    // Only `text` is percent-encoded. `more` is appended raw, so it starts with "&" and names
    // fields that are not in the list already.
    std::string byType(int type, const std::string& text = "", int page = 0, const std::string& more = "") {
        return search("type=" + std::to_string(type) + "&" + form({{"str", text}}) +
                      "&diff=-&len=-&page=" + std::to_string(page) +
                      "&total=0&uncompleted=0&featured=0&original=0&twoPlayer=0&coins=0" + more);
    }
    // The level ids of a search answer, after checking its checksum as the game does.
    std::vector<std::string> ids(const std::string& answer) {
        // The sections are levels, creators, songs, page numbers and checksum, in that order.
        const auto sections = split(answer, "#");
        EXPECT_EQ(sections.size(), 5u) << answer;
        // ASSERT_EQ cannot be used in a function that returns a value, so this return keeps the
        // code below from indexing sections that are not there.
        if (sections.size() != 5) return {};
        std::vector<std::string> out;
        std::string text;
        // split() turns an empty text into one empty piece. Without this check that piece would
        // become a level with no id, and substr on the empty id would throw.
        if (!sections[0].empty()) {
            for (const auto& level : split(sections[0], "|")) {
                auto fields = record(level);
                out.push_back(fields["1"]);
                // Each level adds the first and last digit of its id, then fields 18 and 38: id
                // 1015 gives "15" followed by those two values. Order matters, since all levels go
                // into one hash.
                text += fields["1"].substr(0, 1) + fields["1"].substr(fields["1"].size() - 1) + fields["18"] +
                        fields["38"];
            }
        }
        EXPECT_EQ(sections[4], sha1Hex(text + std::string(platform::online::kLevelDataSalt)));
        return out;
    }
    // With inc=1 every call counts as a download, so a test that reads field 10 must know how
    // often it has called this.
    std::string download(const std::string& id) {
        return post("/downloadZVLevel21.php",
                    head() + "&levelID=" + id + "&inc=1&extras=0&secret=" + secret())
            .body;
    }
};

TEST_F(LevelsTest, UploadNeedsTheRightChecksumAndGivesANewId) {
    const Player alice = newPlayer("Alice");
    const std::string data = levelData(kObjects);
    // The seed is worked out from other objects than the ones sent, so only the checksum is wrong.
    EXPECT_EQ(upload(&alice, "Mine", data, 0, uploadSeed(levelData("1,1,2,15,3,15;"))), "-1");
    // Here the seed does match the text, so the refusal comes from the level string itself.
    EXPECT_EQ(upload(&alice, "Mine", "not-a-level", 0, uploadSeed("not-a-level")), "-1");
    // The next free id also shows that the two refused uploads above used none up.
    const std::string id = upload(&alice, "Mine", data);
    EXPECT_EQ(id, "1004");  // after the three seeded levels

    const auto sections = split(download(id), "#");
    ASSERT_EQ(sections.size(), 2u);
    auto level = record(sections[0]);
    EXPECT_EQ(level["2"], "Mine");
    EXPECT_EQ(level["4"], data);
    EXPECT_EQ(level["6"], std::to_string(alice.userID));
    EXPECT_EQ(level["10"], "1");  // counted once downloaded with inc=1
    // The checksum covers the compressed string as it was uploaded, not the objects inside it.
    EXPECT_EQ(sections[1], downloadChecksum(data));
    // Ages read as the game shows them after its own label.
    EXPECT_EQ(level["28"].find("ago"), std::string::npos);
    // Both forms are accepted because the age depends on how long the test has been running.
    EXPECT_TRUE(level["28"].ends_with("second") || level["28"].ends_with("seconds")) << level["28"];
}

TEST_F(LevelsTest, OnlyTheAuthorUpdatesOrDeletesALevel) {
    const Player alice = newPlayer("Alice");
    const Player bob = newPlayer("Bob");
    const std::string id = upload(&alice, "Mine", levelData(kObjects));
    const std::string newer = levelData(kObjects + "1,1,2,915,3,15;");
    // A levelID other than 0 asks to replace that level; Bob's seed is right, so only the
    // ownership can refuse him.
    EXPECT_EQ(upload(&bob, "Stolen", newer, std::stoll(id)), "-1");
    // An update answers with the same id instead of a new one.
    EXPECT_EQ(upload(&alice, "Mine v2", newer, std::stoll(id)), id);
    // The update check always carries the level data.
    auto level = record(
        post("/downloadZVLevel20.php", head() + "&levelID=" + id + "&gameVersion=20&secret=" + secret())
            .body);
    EXPECT_EQ(level["2"], "Mine v2");
    EXPECT_EQ(level["4"], newer);

    // Deleting takes a secret of its own. With the game secret Bob would be refused for that
    // reason, and the check would say nothing about ownership.
    const std::string deleteSecret(platform::online::kDeleteSecret);
    EXPECT_EQ(post("/deleteZVLevelUser20.php",
                   head() + "&" + bob.identity() + "&levelID=" + id + "&secret=" + deleteSecret)
                  .body,
              "-1");
    EXPECT_EQ(post("/updateZVDesc20.php",
                   head() + "&" + bob.identity() + "&levelID=" + id + "&levelDesc=aGk=&secret=" + secret())
                  .body,
              "-1");
    // The same request as Bob's apart from the identity fields.
    EXPECT_EQ(post("/deleteZVLevelUser20.php",
                   head() + "&" + alice.identity() + "&levelID=" + id + "&secret=" + deleteSecret)
                  .body,
              "1");
    EXPECT_EQ(download(id), "-1");
}

TEST_F(LevelsTest, SearchPagesAndFilters) {
    const Player alice = newPlayer("Alice");
    // "Pile 0" to "Pile 11" get the ids 1004 to 1015.
    for (int i = 0; i < 12; ++i) upload(&alice, "Pile " + std::to_string(i), levelData(kObjects));
    // 15 levels: the 3 seeded and 12 new, newest first, in pages of 10.
    const std::string first = byType(4);
    // Total, offset of the first level, page size. Page 1 therefore reads 15:10:10 further down.
    EXPECT_EQ(split(first, "#")[3], "15:0:10");
    EXPECT_EQ(ids(first).size(), 10u);
    EXPECT_EQ(ids(first).front(), "1015");
    const auto second = ids(byType(4, "", 1));
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second.back(), "1001");
    EXPECT_EQ(split(byType(4, "", 1), "#")[3], "15:10:10");

    // Creators and songs come with the page.
    const auto sections = split(byType(10, "1001,1003"), "#");
    // Two levels were asked for, but the creator is listed once.
    EXPECT_EQ(sections[1], "1:ZarvixCrew:0");
    EXPECT_TRUE(sections[2].starts_with("1~|~501~|~2~|~Night Tram~|~")) << sections[2];

    // The text matches the start of longer names too: "Pile 1" is 1005, "Pile 10" is 1014 and
    // "Pile 11" is 1015.
    EXPECT_EQ(ids(byType(0, "Pile 1")), (std::vector<std::string>{"1015", "1014", "1005"}));
    // A number as search text finds the level with that id.
    EXPECT_EQ(ids(byType(0, "1002")), std::vector<std::string>{"1002"});
    EXPECT_EQ(ids(byType(4, "", 0, "&star=1")), (std::vector<std::string>{"1002", "1001"}));
    EXPECT_EQ(ids(byType(6)), std::vector<std::string>{"1002"});
    // Alice has 12 levels, of which one page holds 10.
    EXPECT_EQ(ids(byType(5, std::to_string(alice.userID))).size(), 10u);
    // The official track filter counts from 1: track 2 is song=3.
    EXPECT_EQ(ids(byType(4, "", 0, "&song=3")), std::vector<std::string>{"1002"});
    // With customSong=1 the number is the song's own id and is not shifted by one.
    EXPECT_EQ(ids(byType(4, "", 0, "&song=501&customSong=1")), std::vector<std::string>{"1003"});
    // Difficulty faces: 2 stars is easy (1), 3 stars normal (2).
    EXPECT_EQ(ids(search("type=4&str=&diff=2&len=-&page=0")), std::vector<std::string>{"1002"});
    // Several faces in one list widen the search: a level with either of them is found.
    EXPECT_EQ(ids(search("type=4&str=&diff=1,2&len=-&page=0")), (std::vector<std::string>{"1002", "1001"}));
    // The completed ids come in parentheses and are taken out of the three asked for, which leaves
    // 1002.
    EXPECT_EQ(
        ids(search(
            "type=10&str=1001,1002,1003&diff=-&len=-&page=0&uncompleted=1&completedLevels=(1001,1003)")),
        std::vector<std::string>{"1002"});
    // Nothing found is still five sections.
    const std::string none = byType(0, "no such level");
    // Levels, creators and songs are empty, and with no level to add, the checksum is that of the
    // salt alone.
    EXPECT_EQ(none, "###0:0:10#" + sha1Hex(std::string(platform::online::kLevelDataSalt)));
    // An unknown type is refused, unlike a search that finds nothing.
    EXPECT_EQ(byType(42), "-1");
}

TEST_F(LevelsTest, MapPackAgreesWithItsChecksum) {
    const std::string answer = post("/getZVMapPacks21.php", head() + "&page=0&secret=" + secret()).body;
    const auto sections = split(answer, "#");
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0], "1:1:2:Starter Pack:3:1001,1002,1003:4:3:5:1:6:2:7:255,210,60:8:60,200,255");
    EXPECT_EQ(sections[1], "1:0:10");
    // The hashed text follows the pattern of the levels: pack id 1 gives first and last digit
    // "11", then field 4 (3) and field 5 (1).
    EXPECT_EQ(sections[2], sha1Hex("1131" + std::string(platform::online::kLevelDataSalt)));
}

TEST_F(LevelsTest, VotesAndLikesCountOncePerAddress) {
    const auto rate = [&](int stars) {
        return post("/rateZVStars20.php",
                    head() + "&levelID=1003&stars=" + std::to_string(stars) + "&secret=" + secret())
            .body;
    };
    EXPECT_EQ(rate(4), "1");
    // The repeated vote is answered like the first, so only the stored fields below show that it
    // did not count.
    EXPECT_EQ(rate(9), "1");
    EXPECT_EQ(rate(11), "-1");
    auto level = record(split(download("1003"), "#")[0]);
    EXPECT_EQ(level["8"], "1");
    EXPECT_EQ(level["9"], "3");  // 4 stars vote for the hard face

    const auto like = [&](const std::string& item, int value) {
        return post("/likeZVItem20.php",
                    "itemID=" + item + "&like=" + std::to_string(value) + "&type=1&secret=" + secret())
            .body;
    };
    EXPECT_EQ(like("1003", 1), "1");
    // Also answered "1", yet fields 14 and 16 keep the first vote: one like, no dislike.
    EXPECT_EQ(like("1003", 0), "1");
    EXPECT_EQ(like("99999", 1), "-1");
    level = record(split(download("1003"), "#")[0]);
    EXPECT_EQ(level["14"], "1");
    EXPECT_EQ(level["16"], "0");
}

TEST_F(LevelsTest, SqlInTextStaysText) {
    const Player alice = newPlayer("Alice");
    const std::string name = "x' OR 1=1;--";
    const std::string id = upload(&alice, name, levelData(kObjects));
    ASSERT_EQ(id, "1004");
    // The search text holds the quote as well, so both storing and searching are covered.
    EXPECT_EQ(ids(byType(0, "x' OR 1=1")), std::vector<std::string>{"1004"});
    EXPECT_EQ(ids(byType(0, "%")).size(), 0u);  // a wildcard is a literal character here
    // Type 10 takes a list of ids, and anything else in the list refuses the whole search.
    EXPECT_EQ(byType(10, "1001) OR (1=1"), "-1");
    // "%25" is written out by hand because this body does not go through form().
    EXPECT_EQ(post("/getZVUsers20.php", head() + "&str=%25&total=0&page=0&secret=" + secret()).body,
              "#0:0:10");
    // Separators never reach the stored name.
    EXPECT_EQ(upload(&alice, "a:b|c#d~e", levelData(kObjects)), "1005");
    EXPECT_EQ(record(split(download("1005"), "#")[0])["2"], "abcde");
}

}  // namespace
}  // namespace servertest
