/*
 * Works out which player is behind a request and creates their user record when one is needed. An
 * accountID above 0 leads through the account row and the password check; otherwise the device id
 * alone names the player. The accounts table holds the login, while the users table holds the
 * player that levels and comments refer to, so an Identity carries both ids. The password check
 * may release the caller's database lock, so anything read before it can be out of date
 * afterwards.
 */
#include "handlers/Context.h"
#include "handlers/Passwords.h"
#include "http/Text.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "store/Database.h"

namespace zvserver {

namespace {
constexpr std::size_t kMaxUdid = 64;
constexpr std::size_t kMaxEncodedPassword = 128;
constexpr std::int64_t kMaxId = 2147483647;

struct AccountRow {
    std::string name;
    std::string hash;
    bool moderator = false;
    bool disabled = false;
};

// Returns disabled accounts too, with the flag set; readIdentity is what turns them away.
std::optional<AccountRow> loadAccount(Database& db, std::int64_t accountID) {
    Statement st(db, "SELECT name, password_hash, is_moderator, disabled FROM accounts WHERE account_id = ?");
    st.bind(1, accountID);
    if (!st.step()) return std::nullopt;
    return AccountRow{st.text(0), st.text(1), st.integer(2) != 0, st.integer(3) != 0};
}

std::int64_t userForAccount(Database& db, std::int64_t accountID) {
    return db.queryInt("SELECT user_id FROM users WHERE account_id = ?", {accountID}).value_or(0);
}

// The NULL test keeps a device id from ever matching a user record that belongs to an account.
std::int64_t userForDevice(Database& db, const std::string& udid) {
    Statement st(db, "SELECT user_id FROM users WHERE udid = ? AND account_id IS NULL");
    st.bind(1, udid);
    return st.step() ? st.integer(0) : 0;
}

}  // namespace

bool isDeviceID(std::string_view udid) {
    return !udid.empty() && stripSeparators(udid) == udid;
}

std::optional<Identity> readIdentity(Context& ctx) {
    const std::int64_t accountID = ctx.in.optionalInteger("accountID", 0, kMaxId);
    if (!ctx.in.ok()) return std::nullopt;
    Identity who;
    // There is no falling back: a request with an accountID and a wrong password fails even if it
    // also carries a valid udid.
    if (accountID > 0) {
        const std::string zvp = ctx.in.text("zvp", kMaxEncodedPassword);
        if (!ctx.in.ok()) return std::nullopt;
        const auto account = loadAccount(ctx.db, accountID);
        if (!account || account->disabled) return std::nullopt;
        const std::string password = platform::base64DecodeEnc(zvp, platform::online::kPasswordKey);
        if (checkPassword(ctx.db, ctx.passwords, ctx.dbLock, {accountID, password, ctx.address, ctx.now}) !=
            Verdict::Right)
            return std::nullopt;
        who.accountID = accountID;
        who.accountName = account->name;
        who.moderator = account->moderator;
        who.userID = userForAccount(ctx.db, accountID);
        return who;
    }
    who.udid = ctx.in.text("udid", kMaxUdid);
    if (!ctx.in.ok() || !isDeviceID(who.udid)) return std::nullopt;
    who.userID = userForDevice(ctx.db, who.udid);
    return who;
}

std::optional<Identity> readAccount(Context& ctx) {
    auto who = readIdentity(ctx);
    if (!who || who->accountID < 1) return std::nullopt;
    // The returned id can be ignored because ensureUser also writes it into who. Callers may
    // therefore count on a userID.
    if (who->userID == 0) ensureUser(ctx, *who, who->accountName);
    return who;
}

// A record gets either an account id or a device id, and the other is NULL. A device without a
// name becomes "Player". Once who.userID is set, further calls return it without touching the
// database.
std::int64_t ensureUser(Context& ctx, Identity& who, std::string_view name) {
    if (who.userID != 0) return who.userID;
    Statement st(ctx.db, "INSERT INTO users (name, udid, account_id, updated) VALUES (?, ?, ?, ?)");
    if (who.accountID > 0) {
        st.bind(1, who.accountName).bindNull(2).bind(3, who.accountID);
    } else {
        st.bind(1, name.empty() ? std::string_view("Player") : name).bind(2, who.udid).bindNull(3);
    }
    st.bind(4, ctx.now).run();
    who.userID = ctx.db.lastInsertId();
    return who.userID;
}

Verdict checkPassword(Database& db, Passwords& passwords, std::unique_lock<std::mutex>* held,
                      const Attempt& attempt) {
    const auto account = loadAccount(db, attempt.accountID);
    if (!account) return Verdict::Wrong;
    // Inside a transaction, another request let in meanwhile would join it.
    const bool mayLetGo = sqlite3_get_autocommit(db.handle()) != 0;
    const Verdict verdict = passwords.verify(attempt, account->hash, mayLetGo ? held : nullptr);
    if (verdict != Verdict::Right) return verdict;
    // The password may have been changed while the lock was let go.
    const auto now = loadAccount(db, attempt.accountID);
    // The verdict was reached against the old hash. If the account vanished or its hash changed in
    // between, Right no longer holds and becomes Wrong.
    if (!now || now->hash != account->hash) {
        passwords.forget(attempt.accountID);
        return Verdict::Wrong;
    }
    return verdict;
}

LoginCheck accountForLogin(Context& ctx, std::string_view name, std::string_view password) {
    // The lambda ends the statement before checkPassword runs, so no query is left open while the
    // lock is released.
    const auto accountID = [&]() -> std::optional<std::int64_t> {
        Statement st(ctx.db, "SELECT account_id FROM accounts WHERE name = ?");
        st.bind(1, name);
        if (!st.step()) return std::nullopt;
        return st.integer(0);
    }();
    // An unknown name gives the default LoginCheck, Wrong with id 0, the same result as a wrong
    // password.
    if (!accountID) return {};
    const Verdict verdict =
        checkPassword(ctx.db, ctx.passwords, ctx.dbLock, {*accountID, password, ctx.address, ctx.now});
    return {verdict, verdict == Verdict::Right ? *accountID : 0};
}

}  // namespace zvserver
