// A level goes from one player's editor to another player's finish, through
// the local service, by touches only. The creator starts a new level at the
// creator hub, places a block out of the way, saves and plays it to the end
// (which verifies it), and shares it from its own level page. A second
// player, with a data folder of their own, finds it among the recent levels,
// downloads and plays it to the end, and the level's page then shows it done.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "LineChild.h"
#include "LocalService.h"
#include "support/TempDir.h"

namespace {

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "offscreen"},
                                                      {"SDL_AUDIODRIVER", "dummy"}};
// A level of one block plays to its end in about seven seconds.
constexpr const char* kPlayToTheEnd = "frames 700";

class Player {
  public:
    Player(testsupport::TempDir& temp, const std::string& name, const std::string& service)
        : game_(ZV_DRIVE_PROGRAM,
                {"--data-dir", temp.file(name), "--size", "1136x640", "--service-url", service}, kHeadless,
                temp.file(name + ".err")) {}

    // The reply to a command that must succeed.
    std::string says(const std::string& command) {
        std::string reply = game_.send(command).value_or("(no answer)");
        EXPECT_EQ(reply.rfind("ok", 0), 0u) << command << ": " << reply << "\n" << game_.errors();
        return reply;
    }
    std::string texts() { return says("texts"); }
    int finish() { return game_.finish(); }

  private:
    apptest::LineChild game_;
};

bool has(const std::string& reply, const std::string& text) {
    return reply.find("\"" + text + "\"") != std::string::npos;
}

// The first listed button of that name, as "X Y" points for a tap.
std::string firstButton(const std::string& buttons, const std::string& name) {
    const std::regex entry("\\{\"name\":\"" + name +
                           R"(\",\"x\":([-0-9.]+),\"y\":([-0-9.]+),\"enabled\":true)");
    std::smatch found;
    return std::regex_search(buttons, found, entry) ? found[1].str() + " " + found[2].str() : "0 0";
}

TEST(SharedLevelJourneyTest, ALevelSharedFromTheEditorIsFinishedByASecondPlayer) {
    testsupport::TempDir temp;
    apptest::LocalService service(temp);
    ASSERT_FALSE(service.url().empty()) << "the service did not start";

    Player creator(temp, "creator", service.url());
    creator.says("frames 300");
    creator.says("press ZV_creatorBtn_001.png");
    creator.says("frames 40");
    creator.says("press ZV_createBtn_001.png");
    creator.says("frames 40");
    creator.says("press ZV_newBtn_001.png");
    creator.says("frames 60");
    creator.says("press ZV_editBtn_001.png");
    creator.says("frames 60");
    // The first block of the palette, placed high above the player's way.
    creator.says("tap 176.9 65.5");
    creator.says("tap 400 280");
    EXPECT_NE(creator.says("level").find(";1,1,"), std::string::npos) << "no block was placed";
    creator.says("press ZV_pauseBtn_001.png");
    creator.says("frames 5");
    creator.says("press Save and Play");
    creator.says(kPlayToTheEnd);
    EXPECT_TRUE(has(creator.texts(), "Level Verified!"));
    creator.says("press ZV_menuBtn_001.png");
    creator.says("frames 60");
    const std::string ownPage = creator.texts();
    EXPECT_TRUE(has(ownPage, "Verified")) << ownPage;
    EXPECT_TRUE(has(ownPage, "ID: na")) << ownPage;  // not shared yet
    creator.says("press ZV_shareBtn_001.png");
    creator.says("frames 40");
    creator.says("press Share Level");
    creator.says("frames 120");
    EXPECT_TRUE(has(creator.texts(), "Upload Complete"));
    creator.says("press Back");
    creator.says("frames 40");
    const std::string shared = creator.texts();
    EXPECT_FALSE(has(shared, "ID: na")) << "the level page shows no id from the service: " << shared;
    EXPECT_EQ(creator.finish(), 0);

    Player second(temp, "second", service.url());
    second.says("frames 300");
    second.says("press ZV_creatorBtn_001.png");
    second.says("frames 40");
    second.says("press ZV_searchBtn_001.png");
    second.says("frames 40");
    second.says("press Recent");
    second.says("frames 120");
    // The newest level heads the list: the creator's, by the name the editor gave it.
    const std::string list = second.texts();
    ASSERT_NE(list.find(R"(["Unnamed 0",)"), std::string::npos) << list;
    second.says("tap " + firstButton(second.says("buttons"), "Get It"));
    second.says("frames 120");
    const std::string before = second.texts();
    EXPECT_TRUE(has(before, "Unnamed 0")) << before;
    EXPECT_TRUE(has(before, "0%")) << before;
    EXPECT_FALSE(has(before, "100%")) << before;
    second.says("press ZV_playBtn2_001.png");
    second.says(kPlayToTheEnd);
    EXPECT_NE(second.says("buttons").find("ZV_replayBtn_001.png"), std::string::npos) << "no end panel";
    second.says("press ZV_menuBtn_001.png");
    second.says("frames 60");
    EXPECT_TRUE(has(second.texts(), "100%")) << "the level's page does not show it finished";
    EXPECT_EQ(second.finish(), 0);
}

}  // namespace
