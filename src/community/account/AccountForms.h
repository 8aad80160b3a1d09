#pragma once
// The rules of the login and registration forms, apart from their pictures:
// which check fails first, and which caption shows which message. The codes
// are the account manager's errors plus the ones the forms decide alone.

#include <string>
#include <string_view>

#include "online/accounts/AccountDelegates.h"

namespace community {

// The codes the forms decide themselves.
inline constexpr online::AccountError kTooShortUser = -9;
inline constexpr online::AccountError kTooShortPassword = -8;
inline constexpr online::AccountError kPasswordsDiffer = -7;
inline constexpr online::AccountError kEmailInvalid = -6;
inline constexpr online::AccountError kEmailsDiffer = -99;
inline constexpr online::AccountError kFormOk = 0;

inline constexpr std::size_t kMinUserLength = 3;
inline constexpr std::size_t kMinPasswordLength = 6;

// The caption a message goes to, by the field's tag; the two e-mail fields
// share a tag, so the verification caption has a place of its own.
enum class FormCaption : int { User = 1, Password = 2, Confirm = 3, Email = 4, VerifyEmail = 5 };

struct FormMessage {
    FormCaption caption;
    const char* text;
    // A second caption that shows a text at the same time (none: null text).
    FormCaption secondCaption = FormCaption::User;
    const char* secondText = nullptr;
};

// Starts with an ASCII letter, holds "@" and ".", the last "." after the
// last "@" and not the final character. Nothing else is asked.
bool isValidEmailAddress(const char* text);
bool validUser(std::string_view text);
bool validPassword(std::string_view text);
bool validEmail(const std::string& text);

struct RegisterForm {
    std::string user, password, confirm, email, verifyEmail;
};
struct LoginForm {
    std::string user, password;
};

// The first failing check of a submit, or kFormOk.
online::AccountError checkRegisterForm(const RegisterForm& form);
online::AccountError checkLoginForm(const LoginForm& form);
// What a field shows when its editing ends (kFormOk: nothing). The
// registration leaves empty fields alone; the login does not.
online::AccountError checkRegisterField(FormCaption field, const RegisterForm& form);
online::AccountError checkLoginField(FormCaption field, const LoginForm& form);

FormMessage registerMessage(online::AccountError code);
FormMessage loginMessage(online::AccountError code);

}  // namespace community
