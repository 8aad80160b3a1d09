// The operator's commands, run on the data folder of a serving service.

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

}  // namespace
}  // namespace servertest
