// The account panels through real touches and typing against the local
// service: registration with every form message, login, cloud save with its
// cool-down, unlinking after two confirmations and loading on the fresh
// profile that leaves; the password never shows on screen or in a file.

#include "CommunityFixture.h"
#include "community/account/AccountHelpLayer.h"
#include "community/account/AccountLayer.h"
#include "community/account/AccountLoginLayer.h"
#include "community/account/AccountRegisterLayer.h"
#include "engine/core/Director.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/transport/OnlineTransport.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/text/TextArea.h"

namespace communitytest {
namespace {

using community::FormCaption;

// Seven characters, and the registration test builds exactly this text in pieces: "short" plus
// "12" in the password field, "short1" plus "2" in the confirmation. Change it only together with
// those pieces, or the later login and the searches for the password would use a different text.
constexpr const char* kPassword = "short12";

class AccountScreensTest : public CommunityTest {
  protected:
    // The scene holds the panel as a child, so the returned pointer is good only while the panel
    // stays there. The frames give it time to settle before a test taps its buttons.
    community::AccountLayer* openPanel() {
        auto* panel = community::AccountLayer::create();
        running()->addChild(panel, community::AccountPanel::kPanelZ);
        panel->showLayer(false);
        frames(40);
        return panel;
    }
    // The caption's text once the field's editing ended.
    std::string captionAfter(community::CredentialPopup* popup, FormCaption field, const std::string& text) {
        // Typing inserts at the keyboard, so it adds to what the field already holds; the tests
        // rely on this to mend a wrong entry instead of retyping it.
        type(popup->getField(field), text);
        closeKeyboard(popup->getField(field));
        return popup->getCaption(field)->getString();
    }
    // Taps submit with whatever the fields hold now and reads one caption. The caption asked for
    // must belong to the first rule that fails, since the submit stops there.
    std::string submitAndRead(community::CredentialPopup* popup, FormCaption caption) {
        tapNode(popup->getSubmitButton());
        return popup->getCaption(caption)->getString();
    }
    // Looks for the whole password as part of any label's text and in the bytes of every regular
    // file under the data folder. Calling it only makes sense after the password was typed.
    void expectNoPasswordShown() {
        EXPECT_FALSE(onScreen(kPassword));
        EXPECT_FALSE(anyFileHolds(kPassword));
    }
};

// One long run in which each stage needs the one before: the account registered first is the one
// logged in to, saved from, unlinked and logged in to again. The ASSERT lines guard pointers that
// the next steps dereference.
TEST_F(AccountScreensTest, RegisterLogInSaveUnlinkAndLoadOnTheFreshProfile) {
    community::AccountLayer* panel = openPanel();
    EXPECT_EQ(panel->getStatusLabel()->getString(), "Not logged in");
    EXPECT_TRUE(panel->getRegisterButton()->isVisible());
    EXPECT_FALSE(panel->getSaveButton()->isVisible());

    tapNode(panel->getRegisterButton());
    frames(30);
    auto* reg = find<community::AccountRegisterLayer>();
    ASSERT_NE(reg, nullptr);
    // Each message, in the order the submit checks them, then mended.
    EXPECT_EQ(captionAfter(reg, FormCaption::User, "al"), "Too short. Minimum 3 characters");
    // The other four fields are still empty here, yet the name's message is the one shown, because
    // the name is checked first.
    EXPECT_EQ(submitAndRead(reg, FormCaption::User), "Too short. Minimum 3 characters");
    // Completes "al" to "alice"; the space typed next must be dropped, so the field still reads
    // "alice".
    type(reg->getField(FormCaption::User), "ice");
    type(reg->getField(FormCaption::User), " ");  // no space in a registration name
    EXPECT_EQ(reg->getField(FormCaption::User)->getString(), "alice");
    EXPECT_EQ(captionAfter(reg, FormCaption::Password, "short"), "Too short. Minimum 6 characters");
    EXPECT_EQ(submitAndRead(reg, FormCaption::Password), "Too short. Minimum 6 characters");
    // "short" has five characters, one below the minimum; adding "12" makes the seven of
    // kPassword.
    type(reg->getField(FormCaption::Password), "12");
    // "short1" is long enough at six characters, so only the comparison with "short12" can fail.
    EXPECT_EQ(captionAfter(reg, FormCaption::Confirm, "short1"), "Passwords do not match");
    EXPECT_EQ(submitAndRead(reg, FormCaption::Confirm), "Passwords do not match");
    type(reg->getField(FormCaption::Confirm), "2");
    EXPECT_EQ(captionAfter(reg, FormCaption::Email, "al@example"), "Email is invalid");
    EXPECT_EQ(submitAndRead(reg, FormCaption::Email), "Email is invalid");
    type(reg->getField(FormCaption::Email), ".test");
    // One letter short of the address above. The keyboard is not closed first, so this message is
    // read after the submit alone.
    type(reg->getField(FormCaption::VerifyEmail), "al@example.tes");
    EXPECT_EQ(submitAndRead(reg, FormCaption::VerifyEmail), "Emails do not match");
    EXPECT_EQ(reg->getCaption(FormCaption::VerifyEmail)->getColor(), community::CredentialPopup::kErrorColor);
    type(reg->getField(FormCaption::VerifyEmail), "t");
    // Checked while both password fields are filled, the moment at which a label could show the
    // text.
    expectNoPasswordShown();
    tapNode(reg->getSubmitButton());
    EXPECT_TRUE(reg->isLoading());
    ASSERT_TRUE(runUntil([&] { return alertTitled("Created") != nullptr; }));
    EXPECT_FALSE(reg->isLoading());
    press(alertTitled("Created"), false);
    // The popup stays under the alert until its button is pressed, and pressing it closes both.
    EXPECT_EQ(find<community::AccountRegisterLayer>(), nullptr);

    // Registering does not link: the player logs in next.
    EXPECT_EQ(online::ZVAccountManager::sharedState()->getAccountID(), 0);
    tapNode(panel->getLoginButton());
    frames(30);
    auto* login = find<community::AccountLoginLayer>();
    ASSERT_NE(login, nullptr);
    type(login->getField(FormCaption::User), "alice");
    // Nine characters pass the form's own length check, so the refusal comes from the service and
    // not from the form.
    type(login->getField(FormCaption::Password), "wrongpass");
    tapNode(login->getSubmitButton());
    ASSERT_TRUE(runUntil([&] { return !login->isLoading(); }));
    EXPECT_EQ(login->getCaption(FormCaption::User)->getString(), "Login failed");
    // Typing would append to "wrongpass", so the field is emptied first.
    login->getField(FormCaption::Password)->setString("");
    type(login->getField(FormCaption::Password), kPassword);
    tapNode(login->getSubmitButton());
    ASSERT_TRUE(runUntil([&] { return alertTitled("Login Success") != nullptr; }));
    press(alertTitled("Login Success"), false);
    EXPECT_EQ(find<community::AccountLoginLayer>(), nullptr);
    EXPECT_GT(online::ZVAccountManager::sharedState()->getAccountID(), 0);
    EXPECT_EQ(panel->getStatusLabel()->getString(), "Linked to account: alice");
    EXPECT_TRUE(panel->getSaveButton()->isVisible());
    EXPECT_FALSE(panel->getLoginButton()->isVisible());

    // A marker to follow through the rest of the test: saved to the cloud here, gone after
    // unlinking, and back after loading.
    state::GameStatsManager::sharedState()->setStat(state::StatKey::Jumps, 321);
    tapNode(panel->getSaveButton());
    // Answered with no frame run, so the service's answer cannot have come yet.
    ui::FLAlertLayer* backup = alertTitled("Backup");
    ASSERT_NE(backup, nullptr);
    // Calls the button's handler directly, because press() runs two frames afterwards and the
    // loading state could already be over when it is checked.
    backup->onBtn2(nullptr);
    EXPECT_TRUE(panel->isLoading());
    ASSERT_TRUE(runUntil([&] { return !panel->isLoading(); }));
    EXPECT_TRUE(onScreen("Backup successful"));
    press(alertTitled("Backup"), false);
    // A second save within the window is refused with the seconds left.
    tapNode(panel->getSaveButton());
    // The first save has just succeeded, so this refusal comes from the cool-down alone.
    ASSERT_NE(alertTitled("Too fast"), nullptr);
    EXPECT_TRUE(onScreen("before attempting to backup"));
    press(alertTitled("Too fast"), false);
    expectNoPasswordShown();

    // Unlink: two confirmations; cancelling the second changes nothing.
    tapNode(panel->getMoreButton());
    frames(80);
    auto* help = find<community::AccountHelpLayer>();
    ASSERT_NE(help, nullptr);
    // The help layer takes the account layer's place, so `panel` must not be used from here until
    // it is looked up again.
    EXPECT_EQ(find<community::AccountLayer>(), nullptr);
    tapNode(help->getUnlinkButton());
    press(alertTitled("Unlink Account"), true);
    // The first button of the second alert cancels, so the account must still be linked and the
    // help layer still open for the next try.
    press(alertTitled("Warning"), false);
    EXPECT_GT(online::ZVAccountManager::sharedState()->getAccountID(), 0);
    tapNode(help->getUnlinkButton());
    press(alertTitled("Unlink Account"), true);
    press(alertTitled("Warning"), true);
    frames(80);
    EXPECT_EQ(online::ZVAccountManager::sharedState()->getAccountID(), 0);
    // Unlinking also resets the player's progress. Without this check, the 321 read after loading
    // could simply be the old local value.
    EXPECT_NE(state::GameStatsManager::sharedState()->getStat(state::StatKey::Jumps), 321);
    // A new account layer has come up after the unlinking, so the pointer is fetched afresh.
    panel = find<community::AccountLayer>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getStatusLabel()->getString(), "Not logged in");

    // The fresh profile logs in and loads the cloud save.
    tapNode(panel->getLoginButton());
    frames(30);
    login = find<community::AccountLoginLayer>();
    ASSERT_NE(login, nullptr);
    type(login->getField(FormCaption::User), "alice");
    type(login->getField(FormCaption::Password), kPassword);
    tapNode(login->getSubmitButton());
    ASSERT_TRUE(runUntil([&] { return alertTitled("Login Success") != nullptr; }));
    press(alertTitled("Login Success"), false);
    tapNode(panel->getLoadButton());
    press(alertTitled("Sync"), true);
    ASSERT_TRUE(runUntil([&] { return !panel->isLoading(); }));
    EXPECT_TRUE(onScreen("Sync successful"));
    // The local value was gone before, so 321 can only have come from the cloud save.
    EXPECT_EQ(state::GameStatsManager::sharedState()->getStat(state::StatKey::Jumps), 321);
    expectNoPasswordShown();
}

// Covers the rules in which the login differs from the registration, then the locked state while a
// request runs and its release afterwards.
TEST_F(AccountScreensTest, LoginFieldsAndTheLoadingStateTakeNoInput) {
    community::AccountLayer* panel = openPanel();
    tapNode(panel->getLoginButton());
    frames(30);
    auto* login = find<community::AccountLoginLayer>();
    ASSERT_NE(login, nullptr);
    // The login checks empty fields too, and its name admits a space.
    type(login->getField(FormCaption::User), "");
    closeKeyboard(login->getField(FormCaption::User));
    EXPECT_EQ(login->getCaption(FormCaption::User)->getString(), "Too short. Minimum 3 characters");
    // Three characters with the space counted, just enough for the minimum.
    type(login->getField(FormCaption::User), "a b");
    EXPECT_EQ(login->getField(FormCaption::User)->getString(), "a b");
    type(login->getField(FormCaption::Password), "nobodyspass");
    tapNode(login->getSubmitButton());
    ASSERT_TRUE(login->isLoading());
    // While it runs the spinner takes no touches, so the popup's own
    // controls are off: Cancel and the back key do nothing.
    tapNode(login->getCancelButton());
    // The back key is not a touch, so the spinner cannot swallow it; the popup itself has to
    // ignore it while loading.
    login->keyBackClicked();
    EXPECT_EQ(find<community::AccountLoginLayer>(), login);
    ASSERT_TRUE(runUntil([&] { return !login->isLoading(); }));
    // The same tap that did nothing above now closes the popup, which shows that the lock ends
    // with the request.
    tapNode(login->getCancelButton());
    EXPECT_EQ(find<community::AccountLoginLayer>(), nullptr);
}

// The account manager outlives the scene, so a popup that goes away during its request must not
// stay behind as the manager's delegate.
TEST_F(AccountScreensTest, LeavingWhileARequestRunsReachesNobody) {
    community::AccountLayer* panel = openPanel();
    tapNode(panel->getRegisterButton());
    frames(30);
    auto* reg = find<community::AccountRegisterLayer>();
    ASSERT_NE(reg, nullptr);
    type(reg->getField(FormCaption::User), "bobby");
    type(reg->getField(FormCaption::Password), kPassword);
    type(reg->getField(FormCaption::Confirm), kPassword);
    type(reg->getField(FormCaption::Email), "b@example.test");
    type(reg->getField(FormCaption::VerifyEmail), "b@example.test");
    tapNode(reg->getSubmitButton());
    ASSERT_TRUE(reg->isLoading());
    // The whole scene goes while the answer is on its way.
    engine::Director::get()->replaceScene(engine::Scene::create());
    frames(2);
    settle();
    frames(5);
    EXPECT_EQ(online::ZVAccountManager::sharedState()->registerDelegate.get(), nullptr);
}

TEST(AccountManagementUrlTest, ManageAccountOpensTheSettingOrTheServicesOwnPage) {
    // The service address is shared by the whole program, so it is put back at the end. The checks
    // between use EXPECT, which lets the test run on to that line after a failure.
    const std::string before = online::OnlineTransport::serviceUrl();
    online::OnlineTransport::setServiceUrl("http://127.0.0.9:4242/");
    const std::string own = "http://127.0.0.9:4242/accounts/accountManagement.php";
    // An empty setting falls back to the service's page. The address set above ends in a slash,
    // and the result has just one before "accounts".
    EXPECT_EQ(community::accountManagementUrl(""), own);
    EXPECT_EQ(community::accountManagementUrl("https://accounts.example.test/manage"),
              "https://accounts.example.test/manage");
    // The development build sets none: the page of the service in use.
    EXPECT_EQ(community::accountManagementUrl(), own);
    online::OnlineTransport::setServiceUrl(before);
}

}  // namespace
}  // namespace communitytest
