#pragma once
// A fresh service on 127.0.0.1 at a port the system picks, with its own data
// folder, for one test; and the game's side of the conversation: form bodies,
// the identity fields, and the checksums worked out the way the game does.

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "http/Service.h"
#include "support/TempDir.h"

namespace servertest {

struct Reply {
    int status = 0;
    std::string body;
};

struct Player {
    std::string name;
    std::string password;
    std::int64_t accountID = 0;
    std::int64_t userID = 0;
    // "accountID=..&zvp=..", the identity fields of a logged-in player.
    std::string identity() const;
};

// Fields in the order given, each value percent-encoded.
std::string form(const std::vector<std::pair<std::string, std::string>>& fields);
// The version fields every game request starts with.
std::string head();

std::vector<std::string> split(const std::string& text, const std::string& separator);
// A ":"-keyed record as a map.
std::map<std::string, std::string> record(const std::string& text, const std::string& separator = ":");

std::string sha1Hex(const std::string& text);
// The compressed form of a level string with these objects after a plain header.
std::string levelData(const std::string& objects);
// The checksum texts of the game: download, upload seed, page.
std::string downloadChecksum(const std::string& levelString);
std::string uploadSeed(const std::string& levelString);

// The service program run as the operator runs it, with these environment
// settings ("NAME=value ...") and arguments (as a shell reads them): its exit
// status and everything it printed.
struct Outcome {
    int status = -1;
    std::string output;
};
Outcome runServer(const std::string& environment, const std::string& arguments);
// The text in single quotes, for a shell.
std::string quoted(const std::string& text);

class ServiceFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Reply post(const std::string& path, const std::string& body);
    Reply get(const std::string& path);
    int port() const { return port_; }
    // Registers and logs in a new account.
    Player newPlayer(const std::string& name);
    // Uploads a level as the player (or a device when no player); the answer.
    // `seed2` replaces the right upload checksum when given.
    std::string upload(const Player* player, const std::string& name, const std::string& levelString,
                       std::int64_t levelID = 0, const std::string& seed2 = "");
    std::string secret() const;

    testsupport::TempDir dataDir_;
    // Set before SetUp to serve with other limits on wrong passwords.
    zvserver::LoginLimits limits_;
    std::unique_ptr<zvserver::Service> service_;
    std::unique_ptr<httplib::Client> client_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace servertest
