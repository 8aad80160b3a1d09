/*
 * Runs a real service in a thread of the test process and talks to it over HTTP, so a test sees
 * the same answers as the game. SetUp opens the data, binds the port, starts the thread and waits
 * for a first answer; TearDown stops the service and joins the thread before the members are
 * destroyed. The free functions build request bodies and take answers apart, and work out the
 * checksums on their own so that the service's can be compared with them. runServer is separate
 * from all this: it starts the server program as a process and collects its output.
 */
#include "server/ServiceFixture.h"

#include <sys/wait.h>

#include <cstdio>

#include "platform/OnlineSettings.h"
#include "platform/codec/Compression.h"
#include "platform/codec/Scramble.h"
#include "platform/codec/Sha1.h"

namespace servertest {

namespace {
// Comma-separated keys and values, with no closing semicolon: levelData adds it before the
// objects.
constexpr const char* kHeader =
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

// Base64 text needs this, since a bare "+" in a form body is read as a space. The loop takes
// unsigned char so that bytes above 127 stay valid for isalnum and as an index into kHex. A ":"
// (0x3A) becomes "%3A".
std::string encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Takes `count` characters at even steps from the start. With 100 characters and a count of 40 the
// step is 2.5 cut to 2, so indexes 0, 2 and so on up to 78 are read. Rounding down keeps the last
// index inside the text.
std::string sampled(const std::string& text, std::size_t count) {
    if (text.size() < count) return text;
    const auto step = static_cast<std::size_t>(static_cast<double>(text.size()) / static_cast<double>(count));
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += text[i * step];
    return out;
}
}  // namespace

// Worked out from `password` on each call, so a test can change that field on a copy and get
// matching identity fields. There is no "&" at either end; callers add it.
std::string Player::identity() const {
    return "accountID=" + std::to_string(accountID) +
           "&zvp=" + encode(platform::base64EncodeEnc(password, platform::online::kPasswordKey));
}

// Names are written as they are, only values are encoded. A value that is encoded already would be
// encoded twice here.
std::string form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += "&";
        out += name + "=" + encode(value);
    }
    return out;
}

std::string head() {
    return "gameVersion=20&binaryVersion=29";
}

// Keeps empty pieces: "a##b" split at "#" gives "a", "" and "b", and an empty text gives one empty
// piece. The separator must not be empty, or the search would never move on.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Reads the pieces as key, value, key, value: "1:1004:2:Mine" gives 1 -> 1004 and 2 -> Mine. A
// last key without a value is dropped, and a repeated key keeps its last value.
std::map<std::string, std::string> record(const std::string& text, const std::string& separator) {
    const auto pieces = split(text, separator);
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) out[pieces[i]] = pieces[i + 1];
    return out;
}

std::string sha1Hex(const std::string& text) {
    return platform::sha1::hexDigest(text);
}

std::string levelData(const std::string& objects) {
    return platform::compressString(std::string(kHeader) + ";" + objects, false, 0);
}

// Samples 40 characters where the upload seed samples 50, so the two differ for the same level.
std::string downloadChecksum(const std::string& levelString) {
    return sha1Hex(sampled(levelString, 40) + std::string(platform::online::kLevelDataSalt));
}

// The digest is also encoded with the upload key, which the download checksum is not.
std::string uploadSeed(const std::string& levelString) {
    return platform::base64EncodeEnc(
        sha1Hex(sampled(levelString, 50) + std::string(platform::online::kLevelDataSalt)),
        platform::online::kLevelUploadKey);
}

// Both texts go into the command unquoted, so the shell splits them into several settings and
// arguments. Error output is merged into the same pipe.
Outcome runServer(const std::string& environment, const std::string& arguments) {
    // Bounded, should it serve instead of exiting.
    const std::string command =
        "env " + environment + " timeout 30 " + quoted(ZV_SERVER_EXECUTABLE) + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    // A line longer than the buffer arrives in several parts, which are joined again here.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = pclose(pipe);
    // -1 stands for a shell that did not exit normally, and also for a pipe that could not be
    // opened.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// For text without a single quote of its own, which would end the quoting early.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

void ServiceFixture::SetUp() {
    // No built songs: the seed writes its tone files into the data folder.
    service_ =
        std::make_unique<zvserver::Service>(zvserver::ServiceOptions{dataDir_.path().string(), ""}, limits_);
    std::string error;
    ASSERT_TRUE(service_->open(error)) << error;
    // Binding comes before the thread starts, so the port is known when the client is made.
    port_ = service_->bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { service_->run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    // `stop` only takes once the accept loop runs: wait for the first answer.
    for (int i = 0; i < 500 && !client_->Get("/accounts/"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void ServiceFixture::TearDown() {
    if (service_) service_->stop();
    // TearDown also runs when an ASSERT ended SetUp early, and then there may be no thread to
    // join. A thread still joinable when destroyed would end the whole test program.
    if (thread_.joinable()) thread_.join();
}

Reply ServiceFixture::post(const std::string& path, const std::string& body) {
    auto res = client_->Post(path, body, "application/x-www-form-urlencoded");
    // A failed transfer gives status 0 and an empty body, so the test fails on its own
    // expectations instead of reading a missing response.
    if (!res) return {};
    return {res->status, res->body};
}

Reply ServiceFixture::get(const std::string& path) {
    auto res = client_->Get(path);
    if (!res) return {};
    return {res->status, res->body};
}

std::string ServiceFixture::secret() const {
    return std::string(platform::online::kGameSecret);
}

// The password and e-mail address are made from the name, so different names never clash. The name
// itself must pass the registration rules.
Player ServiceFixture::newPlayer(const std::string& name) {
    Player p{name, "pass" + name, 0, 0};
    const std::string accounts(platform::online::kAccountSecret);
    EXPECT_EQ(post("/accounts/registerZVAccount.php", form({{"userName", name},
                                                            {"password", p.password},
                                                            {"email", name + "@example.test"},
                                                            {"secret", accounts}}))
                  .body,
              "1");
    const auto login = post("/accounts/loginZVAccount.php", form({{"udid", "device-" + name},
                                                                  {"userName", name},
                                                                  {"password", p.password},
                                                                  {"secret", accounts}}));
    const auto ids = split(login.body, ",");
    EXPECT_EQ(ids.size(), 2u) << login.body;
    // If the login fails the ids stay 0 and the test goes on, with the failure already recorded.
    if (ids.size() == 2) {
        p.accountID = std::stoll(ids[0]);
        p.userID = std::stoll(ids[1]);
    }
    return p;
}

std::string ServiceFixture::upload(const Player* player, const std::string& name,
                                   const std::string& levelString, std::int64_t levelID,
                                   const std::string& seed2) {
    // The identity is joined outside form() because it is encoded already.
    const std::string identity = player ? player->identity() : "udid=device-anonymous";
    const std::string body = head() + "&" + identity + "&" +
                             form({{"userName", player ? player->name : "Anon"},
                                   {"levelID", std::to_string(levelID)},
                                   {"levelName", name},
                                   {"levelDesc", ""},
                                   {"levelVersion", "1"},
                                   {"levelLength", "0"},
                                   {"audioTrack", "0"},
                                   {"auto", "0"},
                                   {"password", "0"},
                                   {"original", "0"},
                                   {"twoPlayer", "0"},
                                   {"songID", "0"},
                                   {"objects", "2"},
                                   {"coins", "0"},
                                   {"requestedStars", "0"},
                                   {"seed", "abcdefghij"},
                                   {"seed2", seed2.empty() ? uploadSeed(levelString) : seed2},
                                   {"levelString", levelString},
                                   {"levelInfo", ""},
                                   {"secret", secret()}});
    return post("/uploadZVLevel21.php", body).body;
}

}  // namespace servertest
