#pragma once
// What a request handler works with: the database, the fields of the body,
// the password checker, the clock and who is asking.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "handlers/Passwords.h"
#include "http/Form.h"

namespace zvserver {

class Database;

// The answer of every failed or malformed request.
inline constexpr std::string_view kFail = "-1";
inline constexpr std::string_view kOk = "1";
// The answer of a list with nothing in it (friends, blocked, requests, messages, boards).
inline constexpr std::string_view kEmptyList = "-2";

struct Context {
    Database& db;
    Fields& in;
    Passwords& passwords;
    std::int64_t now;
    // The network address the request came from. Votes, likes and reports
    // carry no identity, so each counts once per address; wrong passwords
    // are counted per address too.
    std::string address;
    // The address the client reached this service at, for the song addresses.
    std::string baseUrl;
    // The lock the request holds on the database, if any: password hashing
    // lets it go meanwhile.
    std::unique_lock<std::mutex>* dbLock = nullptr;
};

// The player behind a request that carries the identity fields: a logged-in
// account (accountID and the encoded password "zvp") or a device ("udid").
struct Identity {
    std::int64_t accountID = 0;
    std::int64_t userID = 0;  // 0 while the player has no user record yet
    std::string udid;
    std::string accountName;
    bool moderator = false;
};

// A device id the service keeps and hands back inside records: not empty,
// without answer separators or control characters.
bool isDeviceID(std::string_view udid);
// Null for a wrong password, an unknown or disabled account, or no identity.
std::optional<Identity> readIdentity(Context& ctx);
// The same, but only a logged-in account will do.
std::optional<Identity> readAccount(Context& ctx);
// The user record of the identity, created when missing; `name` names a new
// device user (accounts keep their account name).
std::int64_t ensureUser(Context& ctx, Identity& who, std::string_view name);
// Whether `attempt.password` is the account's (Wrong for an unknown account).
// The hashing runs without `held`, the caller's database lock, unless a
// transaction is open.
Verdict checkPassword(Database& db, Passwords& passwords, std::unique_lock<std::mutex>* held,
                      const Attempt& attempt);
// The account whose name and plain password these are: its id once the
// verdict is Right.
struct LoginCheck {
    Verdict verdict = Verdict::Wrong;
    std::int64_t accountID = 0;
};
LoginCheck accountForLogin(Context& ctx, std::string_view name, std::string_view password);

}  // namespace zvserver
