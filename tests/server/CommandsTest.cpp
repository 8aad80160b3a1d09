// The operator's commands, run on the data folder of a serving service.

#include <fstream>

#include "admin/Commands.h"
#include "platform/OnlineSettings.h"
#include "server/ServiceFixture.h"
#include "store/Database.h"

namespace servertest {
namespace {

class CommandsTest : public ServiceFixture {
  protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        db_ = std::make_unique<zvserver::Database>(zvserver::databasePath(dataDir_.path().string()));
    }
    std::unique_ptr<zvserver::Database> db_;
};

TEST_F(CommandsTest, RatingAndFeaturingShowInTheLevel) {
    EXPECT_EQ(zvserver::rateLevel(*db_, {1003, 10, 5, true}, 0), "");
    EXPECT_NE(zvserver::rateLevel(*db_, {4242, 3, -1, false}, 0), "");
    const auto level = record(
        split(post("/downloadZVLevel21.php", head() + "&levelID=1003&inc=0&extras=0&secret=" + secret()).body,
              "#")[0]);
    EXPECT_EQ(level.at("18"), "10");
    EXPECT_EQ(level.at("17"), "1");  // ten stars make a demon
    EXPECT_EQ(level.at("19"), "5");
    EXPECT_EQ(level.at("38"), "1");
    EXPECT_EQ(zvserver::featureLevel(*db_, 1003, 0), "");
}

TEST_F(CommandsTest, MapPacksKeepTheGamesRewards) {
    zvserver::MapPackSpec pack;
    pack.packID = 2;
    pack.name = "Second";
    pack.levels = "1001,1002";
    pack.stars = 9;
    EXPECT_NE(zvserver::makeMapPack(*db_, pack), "");  // the game gives pack 2 four stars
    pack.stars = -1;
    EXPECT_EQ(zvserver::makeMapPack(*db_, pack), "");
    pack.packID = 90;
    EXPECT_NE(zvserver::makeMapPack(*db_, pack), "");  // no reward known: stars and coins must be given
    pack.levels = "1001,4242";
    pack.packID = 3;
    EXPECT_NE(zvserver::makeMapPack(*db_, pack), "");
    const auto packs =
        split(split(post("/getZVMapPacks21.php", head() + "&page=0&secret=" + secret()).body, "#")[0], "|");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(record(packs[1]).at("4"), "4");
    EXPECT_EQ(record(packs[1]).at("5"), "1");
}

TEST_F(CommandsTest, OnlyAppointedModeratorsRateThroughTheGame) {
    const Player mod = newPlayer("Mod");
    const std::string body = head() + "&" + mod.identity() + "&levelID=1003&stars=4&feature=1&secret=" +
                             std::string(platform::online::kModeratorSecret);
    EXPECT_EQ(post("/suggestZVStars20.php", body).body, "-2");
    EXPECT_EQ(post("/requestUserAccess.php", head() + "&" + mod.identity() + "&secret=" + secret()).body,
              "-1");
    EXPECT_EQ(zvserver::appointModerator(*db_, "Mod", true), "");
    EXPECT_NE(zvserver::appointModerator(*db_, "Nobody", true), "");
    EXPECT_EQ(post("/requestUserAccess.php", head() + "&" + mod.identity() + "&secret=" + secret()).body,
              "1");
    EXPECT_EQ(post("/suggestZVStars20.php", body).body, "1");
}

TEST_F(CommandsTest, AnAddedSongIsOfferedAndServedByteForByte) {
    const std::string path = dataDir_.file("tune.mp3");
    const std::string bytes = "ID3\x03tune bytes";
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_NE(zvserver::addSong(*db_, {777, "Tune", "Me", 3, dataDir_.file("missing.mp3")}), "");
    EXPECT_EQ(zvserver::addSong(*db_, {777, "Tu:ne", "Me", 3, path}), "");
    const auto info = record(post("/getZVSongInfo.php", "songID=777&secret=" + secret()).body, "~|~");
    EXPECT_EQ(info.at("2"), "Tune");  // no separator is stored
    EXPECT_EQ(info.at("3"), "3");
    EXPECT_EQ(get("/audio/download/777").body, bytes);
}

}  // namespace
}  // namespace servertest
