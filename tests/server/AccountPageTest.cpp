// The account page as a player meets it: opened from the game at its own
// address, on a phone, in a real browser.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/OnlineSettings.h"
#include "server/HeadlessBrowser.h"
#include "server/ServiceFixture.h"

namespace servertest {
namespace {

// Where the game's "Manage Account" opens the page, under the service's address.
constexpr const char* kGamesPath = "/accounts/accountManagement.php";
// The window opened for the tests, and also the width the page itself must report. A page laid out
// for a desktop would report a larger one.
constexpr int kPhoneWidth = 390;
constexpr int kPhoneHeight = 844;

// Drives the page in a browser against the fixture's own service, then asks that service's game
// login about the same account. What the page says and what was really stored are therefore
// checked separately.
class AccountPageTest : public ServiceFixture {
  protected:
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + path;
    }
    // Fills the page's first form as a player does and sends it: the outcome
    // the page then shows, or null when the browser could not.
    std::optional<std::string> changePassword(HeadlessBrowser& browser, const std::string& name,
                                              const std::string& current, const std::string& fresh,
                                              const std::string& confirm) {
        // Prefixed to every selector, so that a field of the same name in another form on the page
        // is never filled by mistake.
        const std::string form = "form:nth-of-type(1) ";
        // The pairs point at the caller's strings instead of copying them, which is fine because
        // they are used only within this call.
        const std::pair<const char*, const std::string*> fields[] = {{"userName", &name},
                                                                     {"password", &current},
                                                                     {"newPassword", &fresh},
                                                                     {"confirmPassword", &confirm}};
        for (const auto& [field, text] : fields) {
            // The tap gives the field the focus that the typing needs. The first step that fails
            // ends the whole attempt with null, which equals none of the expected texts, so the
            // calling test fails.
            if (!browser.tap(form + "input[name=" + field + "]") || !browser.type(*text)) return std::nullopt;
        }
        if (!browser.tap(form + "button", true)) return std::nullopt;
        return browser.evaluate("document.querySelector('.outcome').innerText");
    }
    // Whether the game logs in with the password.
    bool gameLogsIn(const std::string& name, const std::string& password) {
        const auto login =
            post("/accounts/loginZVAccount.php",
                 servertest::form({{"udid", "d"},
                                   {"userName", name},
                                   {"password", password},
                                   {"secret", std::string(platform::online::kAccountSecret)}}));
        // A login that worked answers with two values separated by a comma. A reply with any other
        // number of parts counts as refused.
        return split(login.body, ",").size() == 2u;
    }
};

TEST_F(AccountPageTest, ServedAtBothAddressesAndNotInsideOtherSites) {
    for (const char* path : {kGamesPath, "/accounts/"}) {
        const auto reply = client_->Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 200) << path;
        // The form names no action, so the browser posts it back to the address the page was
        // opened at. The phone test checks this through the path after sending.
        EXPECT_NE(reply->body.find("<form method=\"post\">"), std::string::npos) << path;
        // Both headers forbid framing by other sites: browsers that know frame-ancestors go by the
        // policy, and older ones by X-Frame-Options.
        EXPECT_EQ(reply->get_header_value("X-Frame-Options"), "SAMEORIGIN") << path;
        EXPECT_EQ(reply->get_header_value("Content-Security-Policy"), "frame-ancestors 'self'") << path;
    }
}

TEST_F(AccountPageTest, APlayerChangesTheirPasswordOnAPhone) {
    // Without a browser the test is skipped and not failed, so the rest of the suite can still run
    // on such a machine.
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
    // Content wider than the window would make the player scroll sideways. The comparison is
    // turned into text because evaluate's result is compared as a string.
    EXPECT_EQ(browser.evaluate("String(document.documentElement.scrollWidth <= window.innerWidth)"),
              std::string("true"));

    const auto shot = browser.screenshot();
    // The optional is tested before it is read. A PNG file begins with the byte 0x89 and the
    // letters PNG; the hex escape ends at P, which is not a hex digit.
    ASSERT_TRUE(shot && shot->starts_with("\x89PNG")) << "no screenshot";
    // Pictures are saved only when the variable names a folder; unset or empty, the test runs the
    // same and writes nothing.
    if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        std::ofstream(std::string(folder) + "/account-page-phone.png", std::ios::binary) << *shot;
    }

    const auto outcome = changePassword(browser, "Alice", alice.password, "fresh123", "fresh123");
    EXPECT_EQ(browser.evaluate("location.pathname"), std::string(kGamesPath));
    EXPECT_EQ(outcome, std::string("Password changed. Log in again in the game."));
    if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
        if (const auto after = browser.screenshot())
            std::ofstream(std::string(folder) + "/account-page-phone-changed.png", std::ios::binary)
                << *after;
    }

    // The game logs in with the new password.
    EXPECT_TRUE(gameLogsIn("Alice", "fresh123"));
}

TEST_F(AccountPageTest, ANewPasswordTheGameCannotTypeOrAMistypedOneChangesNothing) {
    if (HeadlessBrowser::executable().empty()) GTEST_SKIP() << "no Chromium (scripts/deps.sh installs it)";
    // One player serves all the cases. That works because each refusal must leave the password as
    // it was, so bob.password stays the right current password from round to round.
    const Player bob = newPlayer("Bob");
    struct Case {
        const char* what;
        const char* fresh;
        const char* confirm;
        const char* outcome;
    };
    const char* const kUntypable =
        "The new password must be 6 to 20 letters, digits, - or _ (the characters the game's login takes). "
        "Nothing was changed.";
    const char* const kDiffer = "The new password and its confirmation differ. Nothing was changed.";
    // Each row breaks one rule only. "ab-12" has allowed characters but is 5 long, one short of 6,
    // while "fresh-123" is valid by itself, so its rows can fail only on the confirmation.
    const Case cases[] = {
        {"a character the game's field does not take", "secret!1", "secret!1", kUntypable},
        {"a letter the game's field does not take", "sécret12", "sécret12", kUntypable},
        {"a blank", "secret 12", "secret 12", kUntypable},
        {"too short for the game's login", "ab-12", "ab-12", kUntypable},
        {"a typo in the confirmation", "fresh-123", "fresh_123", kDiffer},
        {"no confirmation", "fresh-123", "", kDiffer},
    };
    HeadlessBrowser browser;
    ASSERT_TRUE(browser.openPhone(kPhoneWidth, kPhoneHeight));
    for (const Case& c : cases) {
        // Loaded anew for each case, so the fields start empty and the outcome read afterwards
        // cannot be left over from the case before.
        ASSERT_TRUE(browser.navigate(url(kGamesPath))) << c.what;
        EXPECT_EQ(changePassword(browser, "Bob", bob.password, c.fresh, c.confirm), std::string(c.outcome))
            << c.what;
        // The game still logs in with the password it knows.
        EXPECT_TRUE(gameLogsIn("Bob", bob.password)) << c.what;
    }
    // Allowed characters at the longest the game's field takes are set.
    ASSERT_TRUE(browser.navigate(url(kGamesPath)));
    // Exactly 20 characters, the upper limit: 4 for "Ab-_", 10 digits and 6 letters. Both kinds of
    // case, the digits and both signs are covered in one password.
    const std::string longest = "Ab-_0123456789xyzXYZ";
    EXPECT_EQ(changePassword(browser, "Bob", bob.password, longest, longest),
              std::string("Password changed. Log in again in the game."));
    // The page's word is not enough here: a password cut short when stored would still be reported
    // as changed, but this login would fail.
    EXPECT_TRUE(gameLogsIn("Bob", longest));
}

}  // namespace
}  // namespace servertest
