// What the service acknowledged survives a kill: a child process serves, is
// killed without warning after answering, and a new one on the same data
// folder still has the write.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/OnlineSettings.h"
#include "server/ServiceFixture.h"
#include "support/TempDir.h"

namespace servertest {
namespace {

// A server process started by this test; killed with SIGKILL when destroyed.
class ChildServer {
  public:
    explicit ChildServer(const std::string& dataDir) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(ZV_SERVER_EXECUTABLE, ZV_SERVER_EXECUTABLE, "--listen", "127.0.0.1:0", "--data-dir",
                  dataDir.c_str(), "--resources", "", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // The one line the server prints when it is ready: its address.
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        if (stream && std::fgets(line, sizeof line, stream)) url_ = line;
        if (stream) std::fclose(stream);
        while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) url_.pop_back();
    }
    ~ChildServer() { kill(); }
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    const std::string& url() const { return url_; }
    // SIGKILL: no chance to flush or close anything.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::string url_;
};

TEST(DurabilityTest, AnAcknowledgedRegistrationSurvivesAKill) {
    testsupport::TempDir dataDir;
    const std::string secret(platform::online::kAccountSecret);
    {
        ChildServer first(dataDir.path().string());
        ASSERT_TRUE(first.url().starts_with("http://127.0.0.1:")) << first.url();
        httplib::Client client(first.url());
        auto reply = client.Post("/accounts/registerZVAccount.php",
                                 form({{"userName", "Keeper"},
                                       {"password", "keep1234"},
                                       {"email", "keeper@example.test"},
                                       {"secret", secret}}),
                                 "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->body, "1");
        first.kill();
    }
    ChildServer second(dataDir.path().string());
    ASSERT_FALSE(second.url().empty());
    httplib::Client client(second.url());
    auto reply = client.Post(
        "/accounts/loginZVAccount.php",
        form({{"udid", "d"}, {"userName", "Keeper"}, {"password", "keep1234"}, {"secret", secret}}),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(split(reply->body, ",").size(), 2u) << reply->body;
    // The seed was not laid down twice.
    auto levels = client.Post(
        "/getZVLevels21.php",
        head() + "&type=4&str=&diff=-&len=-&page=0&secret=" + std::string(platform::online::kGameSecret),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(levels);
    EXPECT_EQ(split(levels->body, "#")[3], "3:0:10");
    // The killed one's socket folder is gone; the serving one's is there.
    int listeners = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
        listeners += entry.path().filename().string().starts_with(".listener-") ? 1 : 0;
    EXPECT_EQ(listeners, 1);
}

}  // namespace
}  // namespace servertest
