// Accounts: registration, login, cloud backup and sync, privacy settings; and
// the song information the game asks for.

#include "handlers/Handlers.h"
#include "handlers/Passwords.h"
#include "handlers/Records.h"
#include "handlers/Social.h"
#include "store/Database.h"

namespace zvserver {

namespace {

constexpr std::int64_t kMaxId = 2147483647;
constexpr std::size_t kMinUserName = 3;
constexpr std::size_t kMaxUserName = 20;
constexpr std::size_t kMaxPassword = 20;
constexpr std::size_t kMaxEmail = 64;
constexpr std::size_t kMaxUdid = 64;
constexpr std::size_t kMaxChannel = 30;
constexpr std::int64_t kMaxVersion = 1000;

// Answers of registration and login.
constexpr std::string_view kNameTaken = "-2";
constexpr std::string_view kEmailTaken = "-3";
constexpr std::string_view kNameInvalid = "-4";
constexpr std::string_view kPasswordInvalid = "-5";
constexpr std::string_view kEmailInvalid = "-6";
constexpr std::string_view kAccountDisabled = "-12";
// Backup and sync: the stored login is no longer accepted.
constexpr std::string_view kLoginRefused = "-2";
// Song information of a song the service refuses.
constexpr std::string_view kSongRefused = "-2";

// The characters the game's channel field allows.
bool isChannelName(std::string_view text) {
    for (char c : text) {
        if (!isPlainWord(std::string_view(&c, 1)) && c != ' ' && c != '.' && c != '\'') return false;
    }
    return true;
}

// The stored save: the game's and the own levels' backup strings joined by ";".
bool isSaveData(std::string_view data) {
    const auto split = data.find(';');
    if (split == std::string_view::npos || data.find(';', split + 1) != std::string_view::npos) return false;
    return split > 0 && split + 1 < data.size() && isBase64Url(data.substr(0, split)) &&
           isBase64Url(data.substr(split + 1));
}

// The map packs whose every level the user completed, as map pack records.
std::string completedPacks(Database& db, std::int64_t userID) {
    Statement st(db, "SELECT pack_id, name, levels, stars, coins, difficulty, color1, color2 FROM map_packs");
    std::vector<std::string> records;
    while (st.step()) {
        const std::string levels = st.text(2);
        bool complete = !levels.empty();
        std::size_t start = 0;
        while (complete && start <= levels.size()) {
            std::size_t end = levels.find(',', start);
            if (end == std::string::npos) end = levels.size();
            const auto id = parseInteger(std::string_view(levels).substr(start, end - start), 1, kMaxId);
            complete = id && db.queryInt("SELECT 1 FROM completions WHERE user_id = ? AND level_id = ?",
                                         {userID, *id});
            start = end + 1;
        }
        if (!complete) continue;
        Record r;
        r.add(1, st.integer(0)).add(2, st.text(1)).add(3, levels).add(4, st.integer(3)).add(5, st.integer(4));
        r.add(6, st.integer(5)).add(7, st.text(6)).add(8, st.text(7));
        records.push_back(r.str());
    }
    return join(records, "|");
}

// The account a backup or sync is for, else the answer: a refused try fails
// as any failed request does, so the game keeps its stored password; a wrong
// one tells it that the stored login is no longer accepted.
std::pair<std::int64_t, std::string_view> savingAccount(Context& ctx, std::string_view name,
                                                        std::string_view password) {
    const auto login = accountForLogin(ctx, name, password);
    if (login.verdict == Verdict::Refused) return {0, kFail};
    if (login.verdict != Verdict::Right || !accountExists(ctx.db, login.accountID)) return {0, kLoginRefused};
    return {login.accountID, {}};
}

// The answer when the name or e-mail address is taken, else empty.
std::string_view takenAnswer(Database& db, const std::string& name, const std::string& email) {
    Statement byName(db, "SELECT 1 FROM accounts WHERE name = ?");
    byName.bind(1, name);
    if (byName.step()) return kNameTaken;
    Statement byEmail(db, "SELECT 1 FROM accounts WHERE email = ?");
    byEmail.bind(1, email);
    if (byEmail.step()) return kEmailTaken;
    return {};
}

}  // namespace

std::string registerAccount(Context& ctx) {
    const std::string name = ctx.in.text("userName", kMaxUserName * 4);
    const std::string password = ctx.in.text("password", kMaxPassword * 4);
    const std::string email = ctx.in.text("email", kMaxEmail * 4);
    if (!ctx.in.ok()) return std::string(kFail);
    if (name.size() < kMinUserName || name.size() > kMaxUserName || !isPlainWord(name))
        return std::string(kNameInvalid);
    if (!Passwords::isAcceptable(password)) return std::string(kPasswordInvalid);
    if (email.size() > kMaxEmail || !isValidEmail(email)) return std::string(kEmailInvalid);
    if (const auto taken = takenAnswer(ctx.db, name, email); !taken.empty()) return std::string(taken);
    std::optional<std::string> hash;
    runUnlocked(ctx.dbLock, [&] { hash = Passwords::hash(password); });
    if (!hash) return std::string(kFail);
    // Another registration may have taken the name meanwhile.
    if (const auto taken = takenAnswer(ctx.db, name, email); !taken.empty()) return std::string(taken);
    Transaction tx(ctx.db);
    Statement(ctx.db, "INSERT INTO accounts (name, email, password_hash, created) VALUES (?, ?, ?, ?)")
        .bind(1, name)
        .bind(2, email)
        .bind(3, *hash)
        .bind(4, ctx.now)
        .run();
    const std::int64_t accountID = ctx.db.lastInsertId();
    Statement(ctx.db, "INSERT INTO users (name, account_id, updated) VALUES (?, ?, ?)")
        .bind(1, name)
        .bind(2, accountID)
        .bind(3, ctx.now)
        .run();
    tx.commit();
    return std::string(kOk);
}

std::string loginAccount(Context& ctx) {
    ctx.in.text("udid", kMaxUdid);
    const std::string name = ctx.in.text("userName", kMaxUserName * 4);
    const std::string password = ctx.in.text("password", kMaxPassword * 4);
    if (!ctx.in.ok()) return std::string(kFail);
    const auto login = accountForLogin(ctx, name, password);
    if (login.verdict != Verdict::Right) return std::string(kFail);
    if (!accountExists(ctx.db, login.accountID)) return std::string(kAccountDisabled);
    const auto userID = ctx.db.queryInt("SELECT user_id FROM users WHERE account_id = ?", {login.accountID});
    if (!userID) return std::string(kFail);
    return std::to_string(login.accountID) + "," + std::to_string(*userID);
}

std::string backupAccount(Context& ctx) {
    const std::string name = ctx.in.text("userName", kMaxUserName * 4);
    const std::string password = ctx.in.text("password", kMaxPassword * 4);
    const std::int64_t gameVersion = ctx.in.integer("gameVersion", 0, kMaxVersion);
    const std::int64_t binaryVersion = ctx.in.integer("binaryVersion", 0, kMaxVersion);
    const std::string data = ctx.in.text("saveData", std::string::npos);
    if (!ctx.in.ok() || !isSaveData(data)) return std::string(kFail);
    const auto [accountID, refusal] = savingAccount(ctx, name, password);
    if (accountID == 0) return std::string(refusal);
    Statement(ctx.db, "UPDATE accounts SET save_data = ?, save_time = ? WHERE account_id = ?")
        .bind(1, data + ";" + std::to_string(gameVersion) + ";" + std::to_string(binaryVersion))
        .bind(2, ctx.now)
        .bind(3, accountID)
        .run();
    return std::string(kOk);
}

std::string syncAccount(Context& ctx) {
    const std::string name = ctx.in.text("userName", kMaxUserName * 4);
    const std::string password = ctx.in.text("password", kMaxPassword * 4);
    ctx.in.integer("gameVersion", 0, kMaxVersion);
    ctx.in.integer("binaryVersion", 0, kMaxVersion);
    if (!ctx.in.ok()) return std::string(kFail);
    const auto [accountID, refusal] = savingAccount(ctx, name, password);
    if (accountID == 0) return std::string(refusal);
    Statement st(ctx.db,
                 "SELECT a.save_data, u.user_id FROM accounts a JOIN users u ON u.account_id = a.account_id "
                 "WHERE a.account_id = ? AND a.save_data IS NOT NULL");
    st.bind(1, accountID);
    if (!st.step()) return std::string(kFail);
    const std::string save = st.text(0);
    const std::int64_t userID = st.integer(1);
    // The stars of every rated level: the game takes those of the saved levels
    // it has completed when it recounts its stars (the service does not learn
    // which levels a player completes). Both lists are padded and compressed,
    // so the last piece is never empty.
    return save + ";" + ratedLevelStars(ctx.db) + ";" + paddedCompressed(completedPacks(ctx.db, userID));
}

std::string accountSettings(Context& ctx) {
    const auto who = readAccount(ctx);
    const std::int64_t messages = ctx.in.integer("mS", 0, 2);
    const std::int64_t requests = ctx.in.integer("frS", 0, 1);
    const std::string channel = ctx.in.optionalText("yt", kMaxChannel);
    if (!ctx.in.ok() || !who || !isChannelName(channel)) return std::string(kFail);
    Statement(ctx.db,
              "UPDATE accounts SET message_setting = ?, friend_request_setting = ?, channel = ? WHERE "
              "account_id = ?")
        .bind(1, messages)
        .bind(2, requests)
        .bind(3, channel)
        .bind(4, who->accountID)
        .run();
    return std::string(kOk);
}

std::string songInfo(Context& ctx) {
    const std::int64_t songID = ctx.in.integer("songID", 1, kMaxId);
    if (!ctx.in.ok()) return std::string(kFail);
    bool blocked = false;
    std::string record = songRecord(ctx.db, songID, ctx.baseUrl, &blocked);
    if (record.empty()) return std::string(kFail);
    // A song the service refuses: the game says it is not allowed.
    if (blocked) return std::string(kSongRefused);
    return record;
}

}  // namespace zvserver
