#pragma once
// What a request handler works with: the database, the fields of the body,
// the password checker, the clock and who is asking.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "http/Form.h"

namespace zvserver {

class Database;
class Passwords;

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
    // Who votes, likes and reports: requests of those kinds carry no identity,
    // so each counts once per network address.
    std::string voter;
    // The address the client reached this service at, for the song addresses.
    std::string baseUrl;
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
// The account whose name and plain password these are, or none.
std::optional<std::int64_t> accountForLogin(Context& ctx, std::string_view name, std::string_view password);

}  // namespace zvserver
