// The account page as a player meets it: opened from the game at its own
// address, on a phone, in a real browser.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/OnlineSettings.h"
#include "server/HeadlessBrowser.h"
#include "server/ServiceFixture.h"

namespace servertest {
namespace {

// Where the game's "Manage Account" opens the page, under the service's address.
constexpr const char* kGamesPath = "/accounts/accountManagement.php";
constexpr int kPhoneWidth = 390;
constexpr int kPhoneHeight = 844;

class AccountPageTest : public ServiceFixture {
  protected:
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + path;
    }
};

TEST_F(AccountPageTest, ServedAtBothAddressesAndNotInsideOtherSites) {
    for (const char* path : {kGamesPath, "/accounts/"}) {
        const auto reply = client_->Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 200) << path;
        EXPECT_NE(reply->body.find("<form method=\"post\">"), std::string::npos) << path;
        EXPECT_EQ(reply->get_header_value("X-Frame-Options"), "SAMEORIGIN") << path;
        EXPECT_EQ(reply->get_header_value("Content-Security-Policy"), "frame-ancestors 'self'") << path;
    }
}

TEST_F(AccountPageTest, APlayerChangesTheirPasswordOnAPhone) {
    if (HeadlessBrowser::executable().empty()) GTEST_SKIP() << "no Chromium (scripts/deps.sh installs it)";
    const Player alice = newPlayer("Alice");
    HeadlessBrowser browser;
    ASSERT_TRUE(browser.openPhone(kPhoneWidth, kPhoneHeight));
    ASSERT_TRUE(browser.navigate(url(kGamesPath)));
    EXPECT_EQ(browser.evaluate("document.title"), std::string("Zarvix account"));
    // Laid out for the phone's width and drawn at full size, not shrunk to
    // fit a desktop-wide layout.
    EXPECT_EQ(browser.evaluate("String(window.innerWidth)"), std::to_string(kPhoneWidth));
    EXPECT_EQ(browser.evaluate("String(window.visualViewport.scale)"), std::string("1"));
    EXPECT_EQ(browser.evaluate("getComputedStyle(document.querySelector('label')).fontSize"),
              std::string("18px"));
    EXPECT_EQ(browser.evaluate("String(document.documentElement.scrollWidth <= window.innerWidth)"),
              std::string("true"));

    const auto shot = browser.screenshot();
    ASSERT_TRUE(shot && shot->starts_with("\x89PNG")) << "no screenshot";
    if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        std::ofstream(std::string(folder) + "/account-page-phone.png", std::ios::binary) << *shot;
    }

    const std::string form = "form:nth-of-type(1) ";
    ASSERT_TRUE(browser.tap(form + "input[name=userName]"));
    ASSERT_TRUE(browser.type("Alice"));
    ASSERT_TRUE(browser.tap(form + "input[name=password]"));
    ASSERT_TRUE(browser.type(alice.password));
    ASSERT_TRUE(browser.tap(form + "input[name=newPassword]"));
    ASSERT_TRUE(browser.type("fresh123"));
    ASSERT_TRUE(browser.tap(form + "button", true));
    EXPECT_EQ(browser.evaluate("location.pathname"), std::string(kGamesPath));
    const auto outcome = browser.evaluate("document.querySelector('.outcome').innerText");
    EXPECT_EQ(outcome, std::string("Password changed. Log in again in the game."));
    if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
        if (const auto after = browser.screenshot())
            std::ofstream(std::string(folder) + "/account-page-phone-changed.png", std::ios::binary)
                << *after;
    }

    // The game logs in with the new password.
    const auto login = post("/accounts/loginZVAccount.php",
                            servertest::form({{"udid", "d"},
                                              {"userName", "Alice"},
                                              {"password", "fresh123"},
                                              {"secret", std::string(platform::online::kAccountSecret)}}));
    EXPECT_EQ(split(login.body, ",").size(), 2u) << login.body;
}

}  // namespace
}  // namespace servertest
