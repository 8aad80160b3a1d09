// The service's requests: any body posted to any endpoint of the local
// service, each against the same freshly seeded database. The first byte
// picks the endpoint, the second whether the endpoint's secret is added to
// the body; the rest is the body. Every answer is a text that is never empty
// and has no trailing line break.

#include <sqlite3.h>

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "content/Seed.h"
#include "handlers/Passwords.h"
#include "handlers/Routes.h"
#include "http/Service.h"
#include "store/Database.h"
#include "store/Schema.h"

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

zvserver::Database& seeded() {
    static std::unique_ptr<zvserver::Database> db = [] {
        auto made = std::make_unique<zvserver::Database>(":memory:");
        zvserver::createSchema(*made);
        zvserver::seedContent(*made, {fuzz::dataFolder(), "", kNow});
        return made;
    }();
    return *db;
}

void copyInto(zvserver::Database& from, zvserver::Database& to) {
    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup) fuzz::fail("cannot copy the seeded database");
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) fuzz::fail("cannot copy the seeded database");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static zvserver::Passwords passwords;
    const auto routes = zvserver::routes();
    const zvserver::Route& route = routes[data[0] % routes.size()];
    std::string body(fuzz::text(data + 2, size - 2));
    if (data[1] & 1) {
        if (!body.empty()) body += '&';
        body += "secret=" + std::string(zvserver::secretValue(route.secret));
    }
    zvserver::Database db(":memory:");
    copyInto(seeded(), db);
    const std::string answer = zvserver::answerGamePost(db, passwords, route.path, body,
                                                        {"127.0.0.1", "http://127.0.0.1:8137", kNow});
    if (answer.empty()) fuzz::fail("an empty answer");
    if (answer.back() == '\n' || answer.back() == '\r') fuzz::fail("an answer ending in a line break");
    return 0;
}
