// The form rules of the login and registration popups, without pictures.

#include <gtest/gtest.h>

#include "community/account/AccountForms.h"

namespace community {
namespace {

// The rows pin down a loose rule: the text must not start with a digit or the @, and a dot with
// something after it must follow an @. "a@.c" passes with nothing between @ and dot, while "a.b@c"
// fails because its only dot comes before the @.
TEST(AccountForms, EmailAddressRule) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"a@b.c", true},   {"a@.c", true},  {"ab.cd@ef.gh", true}, {"1a@b.c", false},
        {"a.b@c", false},  {"a@b.", false}, {"ab@cd", false},      {"", false},
        {"abc.de", false}, {"@b.c", false}, {"a@b@c.d", true},     {"a.b@c@d", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidEmailAddress(c.text), c.valid) << c.text;
    EXPECT_FALSE(isValidEmailAddress(nullptr));
}

// Apart from the first, each row breaks a single rule, so the expected code can come from that
// rule only. The fields are name, password, confirmation, email and repeated email, which is also
// the order of the checks.
TEST(AccountForms, RegisterChecksStopAtTheFirstFailure) {
    const RegisterForm good{"alice", "secret1", "secret1", "a@b.cd", "a@b.cd"};
    EXPECT_EQ(checkRegisterForm(good), kFormOk);
    struct Case {
        RegisterForm form;
        online::AccountError expected;
        FormCaption caption;
    };
    const Case cases[] = {
        // A two-letter name fails first, whatever the rest holds.
        {{"al", "x", "y", "bad", "worse"}, kTooShortUser, FormCaption::User},
        {{"alice", "short", "short", "a@b.cd", "a@b.cd"}, kTooShortPassword, FormCaption::Password},
        {{"alice", "secret1", "secret2", "a@b.cd", "a@b.cd"}, kPasswordsDiffer, FormCaption::Confirm},
        {{"alice", "secret1", "secret1", "1a@b.cd", "1a@b.cd"}, kEmailInvalid, FormCaption::Email},
        {{"alice", "secret1", "secret1", "a@b.cd", "b@b.cd"}, kEmailsDiffer, FormCaption::VerifyEmail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkRegisterForm(c.form), c.expected) << c.form.user << " " << c.form.password;
        EXPECT_EQ(registerMessage(c.expected).caption, c.caption);
    }
    EXPECT_STREQ(registerMessage(kEmailsDiffer).text, "Emails do not match");
    // The comparison minds upper and lower case: the registration's text for -1 reads "Login
    // Failed", the login's reads "Login failed".
    EXPECT_STREQ(registerMessage(-1).text, "Login Failed");
    EXPECT_STREQ(registerMessage(-3).text, "Email is already in use");
}

TEST(AccountForms, FieldChecksWhenEditingEnds) {
    // The registration leaves empty fields alone; the login does not.
    EXPECT_EQ(checkRegisterField(FormCaption::User, {}), kFormOk);
    EXPECT_EQ(checkLoginField(FormCaption::User, {}), kTooShortUser);
    EXPECT_EQ(checkLoginField(FormCaption::Password, {"alice", ""}), kTooShortPassword);
    // Two faults at once, a two-letter name and differing passwords: each field reports its own,
    // and the mismatch shows from either password field.
    RegisterForm f{"al", "secret1", "secret2", "", ""};
    EXPECT_EQ(checkRegisterField(FormCaption::User, f), kTooShortUser);
    EXPECT_EQ(checkRegisterField(FormCaption::Password, f), kPasswordsDiffer);
    EXPECT_EQ(checkRegisterField(FormCaption::Confirm, f), kPasswordsDiffer);
    // An empty confirmation counts as not yet filled in, so the mismatch is no longer reported.
    f.confirm = "";
    EXPECT_EQ(checkRegisterField(FormCaption::Confirm, f), kFormOk);
    // The address starts with a digit and also differs from the empty email field; the format is
    // reported, not the difference.
    f.verifyEmail = "9@x.y";
    EXPECT_EQ(checkRegisterField(FormCaption::VerifyEmail, f), kEmailInvalid);
    // The message goes to the Email caption even when the repeated address raised it.
    EXPECT_EQ(registerMessage(kEmailInvalid).caption, FormCaption::Email);
}

// A message may fill two captions. The second text is null when there is only one, so test it
// before using the second caption.
TEST(AccountForms, LoginMessages) {
    const FormMessage disabled = loginMessage(-12);
    EXPECT_STREQ(disabled.text, "Account has been disabled");
    ASSERT_NE(disabled.secondText, nullptr);
    EXPECT_EQ(disabled.secondCaption, FormCaption::Password);
    EXPECT_STREQ(loginMessage(-10).text, "Already linked to different account");
    EXPECT_STREQ(loginMessage(-1).text, "Login failed");
    EXPECT_EQ(loginMessage(-1).secondText, nullptr);
}

}  // namespace
}  // namespace community
