#pragma once
// The account management page the game opens in the browser: a plain HTML
// form to change an account's password or e-mail address. Every change asks
// for the current password; there are no sessions or cookies.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace zvserver {

// The page's title, which no other web server at the service's address gives.
inline constexpr std::string_view kAccountPageTitle = "Zarvix account";

class Database;
class Form;
class Passwords;

// Where a posted form came from and when (wrong passwords count as they do in
// the game's requests), and the database lock the caller holds, which the
// password check lets go meanwhile. A form another site's page sent is
// refused before anything in it is read.
struct PageOrigin {
    std::string_view address;
    std::int64_t now = 0;
    std::unique_lock<std::mutex>* held = nullptr;
    bool fromAnotherSite = false;
};

// The page; after a POST (`form` null when the body was no form) it starts
// with what became of the request.
std::string accountPage(Database& db, Passwords& passwords, bool posted, const Form* form,
                        const PageOrigin& origin);

}  // namespace zvserver
