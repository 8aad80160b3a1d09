#include "http/AccountPage.h"

#include <ctime>

#include "handlers/Passwords.h"
#include "http/Form.h"
#include "http/Text.h"
#include "store/Database.h"

namespace zvserver {

namespace {

constexpr std::size_t kMaxField = 80;

std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string field(const Form& form, std::string_view name) {
    const std::string* value = form.find(name);
    return value && value->size() <= kMaxField ? *value : std::string();
}

std::string apply(Database& db, Passwords& passwords, const Form* form) {
    if (!form) return "The request could not be read.";
    const std::string action = field(*form, "action");
    const std::string name = field(*form, "userName");
    const std::string password = field(*form, "password");
    Statement find(db, "SELECT account_id, password_hash FROM accounts WHERE name = ? AND disabled = 0");
    find.bind(1, name);
    if (!find.step()) return "Wrong user name or password.";
    const std::int64_t accountID = find.integer(0);
    if (!passwords.verify(accountID, find.text(1), password)) return "Wrong user name or password.";
    if (action == "password") {
        const std::string fresh = field(*form, "newPassword");
        if (!Passwords::isAcceptable(fresh))
            return "The new password must be 6 to 20 characters without spaces.";
        const auto hash = Passwords::hash(fresh);
        if (!hash) return "The password could not be changed.";
        Statement(db, "UPDATE accounts SET password_hash = ? WHERE account_id = ?")
            .bind(1, *hash)
            .bind(2, accountID)
            .run();
        passwords.forget(accountID);
        return "Password changed. Log in again in the game.";
    }
    if (action == "email") {
        const std::string email = field(*form, "newEmail");
        if (email.size() > 64 || !isValidEmail(email)) return "That is not an e-mail address.";
        Statement taken(db, "SELECT 1 FROM accounts WHERE email = ? AND account_id <> ?");
        taken.bind(1, email).bind(2, accountID);
        if (taken.step()) return "That e-mail address belongs to another account.";
        Statement(db, "UPDATE accounts SET email = ? WHERE account_id = ?")
            .bind(1, email)
            .bind(2, accountID)
            .run();
        return "E-mail address changed.";
    }
    return "Unknown action.";
}

constexpr const char* kForms = R"html(
<h2>Change password</h2>
<form method="post" action="/accounts/">
<input type="hidden" name="action" value="password">
<p><label>User name <input name="userName" maxlength="20"></label></p>
<p><label>Current password <input type="password" name="password" maxlength="20"></label></p>
<p><label>New password <input type="password" name="newPassword" maxlength="20"></label></p>
<p><button type="submit">Change password</button></p>
</form>
<h2>Change e-mail address</h2>
<form method="post" action="/accounts/">
<input type="hidden" name="action" value="email">
<p><label>User name <input name="userName" maxlength="20"></label></p>
<p><label>Password <input type="password" name="password" maxlength="20"></label></p>
<p><label>New e-mail address <input type="email" name="newEmail" maxlength="64"></label></p>
<p><button type="submit">Change e-mail address</button></p>
</form>
)html";

}  // namespace

std::string accountPage(Database& db, Passwords& passwords, bool posted, const Form* form) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Zarvix "
        "account</title></head>"
        "<body>\n<h1>Zarvix account</h1>\n";
    if (posted) html += "<p><strong>" + escapeHtml(apply(db, passwords, form)) + "</strong></p>\n";
    html += kForms;
    html += "</body></html>";
    return html;
}

}  // namespace zvserver
