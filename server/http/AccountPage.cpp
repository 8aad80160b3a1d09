/*
 * Builds the account page as one HTML string and, after a POST, first carries out the change the
 * form asks for. Control runs from accountPage into apply, which refuses a form from another site,
 * reads the fields, finds the account, checks the current password and then runs the password or
 * e-mail branch. Each step that fails returns a sentence for the visitor before any UPDATE runs.
 * That sentence is plain text; accountPage escapes it and puts it above the two empty forms.
 */
#include "http/AccountPage.h"

#include <ctime>

#include "handlers/Context.h"
#include "handlers/Passwords.h"
#include "http/Form.h"
#include "http/Text.h"
#include "store/Database.h"

namespace zvserver {

namespace {

// Longest field value, in bytes, that apply will look at. It lies above the 64 of an e-mail
// address and the 20 of a password, so slightly overlong input still reaches the check with the
// fitting message.
constexpr std::size_t kMaxField = 80;
// What the game's password field lets a player type (kPasswordChars and
// kPasswordLimit in src/community/account/, less the blank, which no stored
// password holds): a password set here must be one the game can log in with.
constexpr std::size_t kMinGamePassword = 6;
constexpr std::size_t kMaxGamePassword = 20;

// Length is counted in bytes, both ends included: 6 and 20 pass, 5 and 21 do not.
bool gameCanType(std::string_view password) {
    return password.size() >= kMinGamePassword && password.size() <= kMaxGamePassword &&
           isPlainWord(password);
}

// Works byte by byte in one pass, so the "&" of an entity just written is not escaped again: "<b>"
// becomes "&lt;b&gt;". Both quote characters are covered too, which lets the result stand inside
// an attribute value.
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

// A missing field and one over kMaxField both come back as "", never cut short, so callers need no
// null check but can't tell the two from an empty input.
std::string field(const Form& form, std::string_view name) {
    const std::string* value = form.find(name);
    return value && value->size() <= kMaxField ? *value : std::string();
}

// A disabled account gives no row, so to the caller it looks the same as a name that does not
// exist.
std::optional<std::int64_t> accountNamed(Database& db, const std::string& name) {
    Statement find(db, "SELECT account_id FROM accounts WHERE name = ? AND disabled = 0");
    find.bind(1, name);
    if (!find.step()) return std::nullopt;
    return find.integer(0);
}

// Returns the outcome as unescaped text. The order matters: the origin is judged before the form
// is touched, and the password before the action, so even an unknown action needs a right password
// to be told so.
std::string apply(Database& db, Passwords& passwords, const Form* form, const PageOrigin& origin) {
    if (origin.fromAnotherSite)
        return "This form was sent from another site. Nothing was changed: change your account "
               "here, on this page.";
    if (!form) return "The request could not be read.";
    const std::string action = field(*form, "action");
    const std::string name = field(*form, "userName");
    const std::string password = field(*form, "password");
    const auto found = accountNamed(db, name);
    // Same words as for a wrong password below, so the answer does not tell whether the name
    // exists.
    if (!found) return "Wrong user name or password.";
    const std::int64_t accountID = *found;
    switch (checkPassword(db, passwords, origin.held, {accountID, password, origin.address, origin.now})) {
        case Verdict::Right:
            break;
        case Verdict::Wrong:
            return "Wrong user name or password.";
        case Verdict::Refused:
            return "Too many wrong passwords. Try again in a few minutes.";
    }
    if (action == "password") {
        const std::string fresh = field(*form, "newPassword");
        if (!gameCanType(fresh) || !Passwords::isAcceptable(fresh))
            return "The new password must be 6 to 20 letters, digits, - or _ (the characters the game's "
                   "login takes). Nothing was changed.";
        // A confirmation that is missing or too long arrives as "", which can't equal a new
        // password of at least 6 characters, so it ends here as well.
        if (field(*form, "confirmPassword") != fresh)
            return "The new password and its confirmation differ. Nothing was changed.";
        // Declared outside the lambda, which fills it by reference. When it stays empty, the
        // return below comes before the UPDATE and the old password remains in force.
        std::optional<std::string> hash;
        runUnlocked(origin.held, [&] { hash = Passwords::hash(fresh); });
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
        // The account's own row is left out, so entering the address it already has is not
        // reported as taken.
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

// Sized for a phone as well as a desktop: the game opens the page in the
// system's browser.
constexpr const char* kHeadStart = R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
)html";

// Kept apart from kHeadStart so that accountPage can put the title element between the two, still
// inside the head.
constexpr const char* kHeadEnd = R"html(<style>
body { font-family: sans-serif; font-size: 18px; line-height: 1.4; margin: 0 auto; padding: 0 16px 24px;
       max-width: 32em; }
h1 { font-size: 1.6em; }
h2 { font-size: 1.25em; margin-top: 1.5em; }
label { display: block; }
input { display: block; box-sizing: border-box; width: 100%; font-size: 18px; padding: 8px; margin-top: 4px; }
button { font-size: 18px; padding: 10px 20px; }
.outcome { padding: 8px 12px; background: #eef3ff; border-left: 4px solid #4060c0; }
.hint { font-size: 16px; color: #444; margin: -8px 0 0; }
</style></head>
<body>
)html";

// Neither form names a target, so the browser posts back to the page's own address. The hidden
// "action" value picks the branch in apply, and the input names must match those apply reads. The
// maxlength limits bind only the browser; apply checks lengths itself.
constexpr const char* kForms = R"html(
<h2>Change password</h2>
<form method="post">
<input type="hidden" name="action" value="password">
<p><label>User name <input name="userName" maxlength="20"></label></p>
<p><label>Current password <input type="password" name="password" maxlength="20"></label></p>
<p><label>New password <input type="password" name="newPassword" maxlength="20"></label></p>
<p class="hint">6 to 20 letters, digits, - or _: the characters the game's login takes.</p>
<p><label>Confirm new password <input type="password" name="confirmPassword" maxlength="20"></label></p>
<p><button type="submit">Change password</button></p>
</form>
<h2>Change e-mail address</h2>
<form method="post">
<input type="hidden" name="action" value="email">
<p><label>User name <input name="userName" maxlength="20"></label></p>
<p><label>Password <input type="password" name="password" maxlength="20"></label></p>
<p><label>New e-mail address <input type="email" name="newEmail" maxlength="64"></label></p>
<p><button type="submit">Change e-mail address</button></p>
</form>
)html";

}  // namespace

// `posted` alone decides whether apply runs; a null `form` with it set still yields a message, not
// a bare page.
std::string accountPage(Database& db, Passwords& passwords, bool posted, const Form* form,
                        const PageOrigin& origin) {
    const std::string title(kAccountPageTitle);
    // The parentheses make the title part a std::string first; without them two character pointers
    // would be added, which does not compile.
    std::string html =
        kHeadStart + ("<title>" + title + "</title>\n") + kHeadEnd + "<h1>" + title + "</h1>\n";
    if (posted)
        html += "<p class=\"outcome\"><strong>" + escapeHtml(apply(db, passwords, form, origin)) +
                "</strong></p>\n";
    html += kForms;
    html += "</body></html>";
    return html;
}

}  // namespace zvserver
