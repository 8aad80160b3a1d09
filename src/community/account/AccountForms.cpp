/*
 * Decides which error a login or registration form shows and under which caption. Form checks turn
 * the typed text into an error code, and the message functions turn a code, whether from these
 * checks or from the account manager, into a caption and text. Submit checks stop at the first
 * failure, while field checks judge a single field as its editing ends. All of it is free of
 * shared state.
 */
#include "community/account/AccountForms.h"

#include <array>
#include <cstring>

namespace community {

namespace {
using C = FormCaption;

// One row of a message table; codes without a row get the table's fallback message.
struct CodeMessage {
    online::AccountError code;
    FormMessage message;
};

// Rows -2 to -5 are not produced by the checks below, whereas the named codes are. The array size
// is spelled out, so adding a row means raising it.
constexpr std::array<CodeMessage, 9> kRegisterMessages{{
    {-2, {C::User, "Username is already in use"}},
    {-3, {C::Email, "Email is already in use"}},
    {-4, {C::User, "Username is invalid"}},
    {-5, {C::Password, "Password is invalid"}},
    {kEmailInvalid, {C::Email, "Email is invalid"}},
    {kPasswordsDiffer, {C::Confirm, "Passwords do not match"}},
    {kTooShortPassword, {C::Password, "Too short. Minimum 6 characters"}},
    {kTooShortUser, {C::User, "Too short. Minimum 3 characters"}},
    {kEmailsDiffer, {C::VerifyEmail, "Emails do not match"}},
}};
constexpr FormMessage kRegisterOther{C::User, "Login Failed"};

constexpr std::array<CodeMessage, 5> kLoginMessages{{
    {kTooShortPassword, {C::Password, "Too short. Minimum 6 characters"}},
    {kTooShortUser, {C::User, "Too short. Minimum 3 characters"}},
    {-10, {C::User, "Already linked to different account"}},
    {-12, {C::User, "Account has been disabled", C::Password, "Contact Quillfen Support for more info"}},
    {-13, {C::User, "Already linked to different Steam account"}},
}};
constexpr FormMessage kLoginOther{C::User, "Login failed"};

// The size is a template parameter so that the nine-row and five-row tables share one search. The
// first matching row wins, so a repeated code would hide the later row. For example, login code
// -11 has no row and yields "Login failed".
template <std::size_t N>
FormMessage lookUp(const std::array<CodeMessage, N>& table, online::AccountError code, FormMessage other) {
    for (const CodeMessage& entry : table)
        if (entry.code == code) return entry.message;
    return other;
}

bool isCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

bool isValidEmailAddress(const char* text) {
    if (!text) return false;
    std::string_view s(text);
    if (s.empty() || !isCharacter(s.front())) return false;
    const std::size_t at = s.rfind('@');
    const std::size_t dot = s.rfind('.');
    if (at == std::string_view::npos || dot == std::string_view::npos) return false;
    return dot > at && dot + 1 < s.size();
}

bool validUser(std::string_view text) {
    // Counts bytes, not letters, so a character that takes several bytes in UTF-8 counts more than
    // once.
    return text.size() >= kMinUserLength;
}

bool validPassword(std::string_view text) {
    return text.size() >= kMinPasswordLength;
}

bool validEmail(const std::string& text) {
    return isValidEmailAddress(text.c_str());
}

// The order sets which message appears when several fields are wrong. Each match test runs after
// its first field has passed, so "do not match" is reported only for a password or e-mail that is
// itself acceptable.
online::AccountError checkRegisterForm(const RegisterForm& f) {
    if (!validUser(f.user)) return kTooShortUser;
    if (!validPassword(f.password)) return kTooShortPassword;
    if (f.password != f.confirm) return kPasswordsDiffer;
    if (!validEmail(f.email)) return kEmailInvalid;
    if (f.email != f.verifyEmail) return kEmailsDiffer;
    return kFormOk;
}

online::AccountError checkLoginForm(const LoginForm& f) {
    if (!validUser(f.user)) return kTooShortUser;
    if (!validPassword(f.password)) return kTooShortPassword;
    return kFormOk;
}

online::AccountError checkRegisterField(FormCaption field, const RegisterForm& f) {
    // Passwords are compared only once both are filled in, so no mismatch is shown while the
    // second is still untouched.
    const bool bothPasswords = !f.password.empty() && !f.confirm.empty();
    switch (field) {
        case C::User:
            return !f.user.empty() && !validUser(f.user) ? kTooShortUser : kFormOk;
        case C::Password:
            if (!f.password.empty() && !validPassword(f.password)) return kTooShortPassword;
            return bothPasswords && f.password != f.confirm ? kPasswordsDiffer : kFormOk;
        case C::Confirm:
            return bothPasswords && f.password != f.confirm ? kPasswordsDiffer : kFormOk;
        case C::Email:
            return !f.email.empty() && !validEmail(f.email) ? kEmailInvalid : kFormOk;
        case C::VerifyEmail:
            return !f.verifyEmail.empty() && !validEmail(f.verifyEmail) ? kEmailInvalid : kFormOk;
    }
    return kFormOk;
}

online::AccountError checkLoginField(FormCaption field, const LoginForm& f) {
    // An empty name has length 0, below the minimum of 3, so leaving the field blank already
    // reports "too short".
    if (field == C::User) return validUser(f.user) ? kFormOk : kTooShortUser;
    if (field == C::Password) return validPassword(f.password) ? kFormOk : kTooShortPassword;
    return kFormOk;
}

FormMessage registerMessage(online::AccountError code) {
    return lookUp(kRegisterMessages, code, kRegisterOther);
}

FormMessage loginMessage(online::AccountError code) {
    return lookUp(kLoginMessages, code, kLoginOther);
}

}  // namespace community
