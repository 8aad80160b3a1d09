// The desktop's links in the running game, against the local service: the
// garage's "Rate Now!" and "Like Now!" open the service's rating and like
// pages and earn cube 13 and secondary colour 13 when the player comes back
// to the game, and the support panel's four buttons open the FAQ, a support
// mail and the two sites. Every page they open is served by the service.
// Offline, the shortcuts and the mail only say so.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "LineChild.h"
#include "LocalService.h"
#include "engine/render/Image.h"
#include "platform/OnlineSettings.h"
#include "support/TempDir.h"

namespace {

// The design size: the driver's taps and the `buttons` reply are in points.
constexpr const char* kSize = "480x320";
constexpr const char* kLoading = "frames 150";
constexpr const char* kSettle = "frames 60";
constexpr const char* kPanelSlide = "frames 150";
// Cube 13 is the first of the cube page's second row; secondary colour 13
// stands at position 8 of the colour bar's lower row.
constexpr const char* kCube13 = "tap 75 124";
constexpr const char* kSecondColour13 = "tap 312 24";
constexpr int kSecondColour13X = 312, kSecondColour13Y = 24, kWindowHeight = 320;
// From a colour square's middle to a point near its corner, inside the square.
constexpr int kToCorner = 8;
constexpr int kLockContrast = 40;

class LinksJourneyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(service_.url().empty());
        game_ = std::make_unique<apptest::LineChild>(
            ZV_DRIVE_PROGRAM,
            std::vector<std::string>{"--data-dir", temp_.file("data"), "--size", kSize, "--service-url",
                                     service_.url() + "/"},
            std::map<std::string, std::string>{{"SDL_VIDEODRIVER", "offscreen"},
                                               {"SDL_AUDIODRIVER", "dummy"}},
            temp_.file("game.err"));
        says(kLoading);
    }
    void TearDown() override {
        if (game_) {
            game_->send("quit");
            game_->finish();
        }
    }

    std::string says(const std::string& command) {
        std::string reply = game_->send(command).value_or("(no answer)");
        EXPECT_EQ(reply.rfind("ok", 0), 0u) << command << ": " << reply << "\n" << game_->errors();
        return reply;
    }
    bool shows(const std::string& text) { return says("texts").find(text) != std::string::npos; }

    // What the game handed to the platform to open since the last look.
    std::vector<std::string> opened() {
        const std::string reply = says("opened");
        static const std::regex text(R"re("((?:[^"\\]|\\.)*)")re");
        std::vector<std::string> addresses;
        for (auto it = std::sregex_iterator(reply.begin(), reply.end(), text); it != std::sregex_iterator();
             ++it)
            addresses.push_back((*it)[1].str());
        return addresses;
    }
    // The page the service serves at an address the game opened.
    std::string page(const std::string& address) {
        const std::string& base = service_.url();
        EXPECT_EQ(address.rfind(base + "/", 0), 0u) << address;
        if (address.rfind(base + "/", 0) != 0) return {};
        httplib::Client client(base);
        auto res = client.Get(address.substr(base.size()));
        if (!res) return "(no answer)";
        EXPECT_EQ(res->status, 200) << address;
        return res->body;
    }
    // Whether the lock is drawn on the square at this point: its middle then
    // differs from the square's own colour near its corner.
    bool lockDrawnAt(int x, int y) {
        const std::string file = temp_.file("shot.png");
        says("shot " + file);
        engine::Image shot;
        EXPECT_TRUE(shot.loadPng(file));
        const engine::Color4B middle = shot.pixel(x, kWindowHeight - y);
        const engine::Color4B corner = shot.pixel(x - kToCorner, kWindowHeight - y + kToCorner);
        const int contrast = std::max(
            {std::abs(middle.r - corner.r), std::abs(middle.g - corner.g), std::abs(middle.b - corner.b)});
        return contrast > kLockContrast;
    }
    void awayAndBack() {
        says("background");
        says("foreground");
        says(kSettle);
    }

    testsupport::TempDir temp_;
    apptest::LocalService service_{temp_};
    std::unique_ptr<apptest::LineChild> game_;
};

TEST_F(LinksJourneyTest, RateNowAndLikeNowEarnTheirItemsWhenThePlayerComesBack) {
    says("press ZV_garageBtn_001.png");
    says(kSettle);
    ASSERT_TRUE(lockDrawnAt(kSecondColour13X, kSecondColour13Y));

    struct Case {
        const char* tap;
        const char* shortcut;
        const char* heading;
    };
    const Case cases[] = {{kCube13, "Rate Now!", "<h1>Rate Zarvix</h1>"},
                          {kSecondColour13, "Like Now!", "<h1>Like Zarvix</h1>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortcut);
        says(c.tap);
        says(kSettle);
        ASSERT_TRUE(shows("Locked"));
        ASSERT_TRUE(shows(c.shortcut));
        says(std::string("press ") + c.shortcut);
        says(kSettle);
        const std::vector<std::string> pages = opened();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NE(page(pages[0]).find(c.heading), std::string::npos) << pages[0];

        // The item is earned on the way back to the game, not before.
        says(c.tap);
        says(kSettle);
        ASSERT_TRUE(shows("Locked"));
        says("press Close");
        says(kSettle);
        awayAndBack();
        says(c.tap);
        says(kSettle);
        EXPECT_FALSE(shows("Locked"));
    }
    // The colour's square no longer shows the lock either.
    EXPECT_FALSE(lockDrawnAt(kSecondColour13X, kSecondColour13Y));
    // Cube 13 now shows its own picture where the lock was.
    EXPECT_NE(says("buttons").find("\"player_13_001.png\""), std::string::npos);
}

TEST_F(LinksJourneyTest, TheSupportPanelsFourButtonsOpenTheirAddresses) {
    says("press ZV_optionsBtn_001.png");
    says(kSettle);
    says("press Help");
    says(kPanelSlide);
    says("press FAQ");
    says("press Email Support");
    says(kSettle);
    says("press Email");
    says("press quillfenlogo_small.png");
    says("press engineLogo_001.png");

    const std::vector<std::string> pages = opened();
    ASSERT_EQ(pages.size(), 4u);
    const std::string mailbox(platform::online::kSupportMail);
    EXPECT_NE(page(pages[0]).find("mailto:" + mailbox), std::string::npos) << pages[0];
    EXPECT_EQ(pages[1].rfind("mailto:" + mailbox + "?subject=Zarvix%20Support&body=", 0), 0u) << pages[1];
    for (std::size_t site : {2u, 3u}) {
        EXPECT_EQ(pages[site], service_.url() + "/");
        EXPECT_NE(page(pages[site]).find("<h1>Zarvix</h1>"), std::string::npos);
    }
}

TEST_F(LinksJourneyTest, OfflineTheShortcutsAndTheSupportMailOnlySaySo) {
    says("offline on");
    says("press ZV_garageBtn_001.png");
    says(kSettle);
    struct Case {
        const char* tap;
        const char* shortcut;
    };
    for (const Case& c : {Case{kCube13, "Rate Now!"}, Case{kSecondColour13, "Like Now!"}}) {
        SCOPED_TRACE(c.shortcut);
        says(c.tap);
        says(kSettle);
        says(std::string("press ") + c.shortcut);
        says(kSettle);
        EXPECT_TRUE(shows("No Internet Connection."));
        says("press OK");
        says(kSettle);
        awayAndBack();
        says(c.tap);
        says(kSettle);
        EXPECT_TRUE(shows("Locked"));
        says("press Close");
        says(kSettle);
    }
    EXPECT_TRUE(opened().empty());
    says("press ZV_arrow_03_001.png");
    says(kSettle);
    says("press ZV_optionsBtn_001.png");
    says(kSettle);
    says("press Help");
    says(kPanelSlide);
    says("press Email Support");
    says(kSettle);
    EXPECT_TRUE(shows("No Internet Connection."));
    EXPECT_FALSE(shows("Send Email"));
    EXPECT_TRUE(opened().empty());
}

}  // namespace
