#pragma once
// The game's online side against the real local service, in process, on a
// loopback port the system picks. Each player is a game installation with
// its own data folder: switching players drops every manager and loads the
// other folder's save, as a second copy of the game would.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "http/Service.h"
#include "support/TempDir.h"

namespace onlinetest {

// A small compressed level the service accepts.
std::string levelData(const std::string& objects = "1,1,2,315,3,15;1,8,2,615,3,15;");

class OnlineFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or switches to) the installation named `name`.
    void becomePlayer(const std::string& name);
    // Drops every manager and the pending releases.
    static void dropManagers();
    // Runs the frame loop's HTTP step until `done` or a generous limit;
    // false when the limit was reached.
    static bool pump(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(15));
    // Registers, logs in and links the current installation to a new account.
    void registerAndLogin(const std::string& name, const std::string& password);

    std::string serviceUrl() const { return service_->url(); }

    testsupport::TempDir serviceDir_;
    std::map<std::string, std::unique_ptr<testsupport::TempDir>> players_;
    std::string current_;
    std::unique_ptr<zvserver::Service> service_;
    std::thread thread_;
    std::vector<std::string> searchPaths_;
};

// A loopback server under the test's control, for answers the real service
// never gives: garbage, truncated pages, slowness.
class FakeService {
  public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;
    explicit FakeService(Answer answer);
    ~FakeService();
    std::string url() const { return url_; }
    // The bodies received, in order, and the paths they were sent to.
    std::vector<std::string> bodies() const;
    std::vector<std::string> paths() const;

  private:
    httplib::Server server_;
    std::thread thread_;
    std::string url_;
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> paths_;
};

}  // namespace onlinetest
