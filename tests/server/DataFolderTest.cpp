// The data folder as the service leaves it: private to its owner, and usable
// again after it was moved or the service was killed.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "admin/Commands.h"
#include "content/Seed.h"
#include "content/ToneFile.h"
#include "http/Service.h"
#include "platform/OnlineSettings.h"
#include "store/Database.h"
#include "support/TempDir.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;

// A path that can't be read gives 07777, a value neither 0700 nor 0600 can equal, so a missing
// file fails the checks below instead of slipping through.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 07777;
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600.
    return st.st_mode & 07777;
}

TEST(DataFolderTest, OnlyItsOwnerEntersTheFolderOrReadsTheDatabase) {
    struct Case {
        const char* what;
        bool existing;  // a folder and database made before, open to everyone
    };
    for (const Case& c : {Case{"a new folder", false}, Case{"an open folder from before", true}}) {
        testsupport::TempDir temp;
        // For the new folder neither level exists yet, so openStore has to make "parent" as well
        // as "data".
        const fs::path folder = temp.path() / "parent" / "data";
        const std::string db = zvserver::databasePath(folder.string());
        if (c.existing) {
            fs::create_directories(folder);
            ::chmod(folder.c_str(), 0755);
            { zvserver::Database old(db); }
            ::chmod(db.c_str(), 0644);
        }
        // A fixed umask of 022 would leave a plainly made folder at 0755 and a file at 0644, so a
        // strict umask in the test's surroundings can't produce the expected modes by itself. It
        // belongs to the whole process, so it is put back before the first assertion that can
        // return.
        const mode_t before = ::umask(022);
        std::string error;
        auto store = zvserver::openStore({folder.string(), ""}, error);
        ::umask(before);
        ASSERT_TRUE(store) << c.what << ": " << error;
        // A write, so that the write-ahead files exist.
        store->exec("CREATE TABLE IF NOT EXISTS touched (x INTEGER)");
        EXPECT_EQ(modeOf(folder), 0700u) << c.what;
        // The empty suffix checks the database itself. `store` must still be open here, because
        // SQLite normally removes the other two files when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(db + suffix), 0600u) << c.what << suffix;
    }
}

// A service on a data folder, serving on loopback until destroyed.
class Running {
  public:
    // A failed open or bind leaves `client_` null, so `get` and `post` then return "" and the
    // thread is never started.
    explicit Running(const fs::path& dataDir) : service_(zvserver::ServiceOptions{dataDir.string(), ""}) {
        std::string error;
        if (!service_.open(error)) {
            ADD_FAILURE() << error;
            return;
        }
        // Port 0 lets the system pick a free one; the client needs the number that comes back, so
        // binding comes before the thread and the client.
        port_ = service_.bind("127.0.0.1", 0);
        if (port_ <= 0) return;
        thread_ = std::thread([this] { service_.run(); });
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_read_timeout(10, 0);
        // `stop` only takes once the accept loop runs: wait for the first answer.
        for (int i = 0; i < 500 && !client_->Get("/accounts/"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~Running() {
        // Stopping comes before joining, since the join waits for `run` to return. After a failed
        // start there is no thread to join.
        service_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // The thread holds `this`, so the object must stay where it was built.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // The body of a GET, or "" when it failed.
    std::string get(const std::string& path) {
        if (!client_) return {};
        const auto reply = client_->Get(path);
        return reply && reply->status == 200 ? reply->body : std::string();
    }
    // Unlike `get`, this returns the body whatever the status; without a client or a reply it is
    // "".
    std::string post(const std::string& path, const std::string& body) {
        if (!client_) return {};
        const auto reply = client_->Post(path, body, "application/x-www-form-urlencoded");
        return reply ? reply->body : std::string();
    }

  private:
    // Declared first and so destroyed last, after the client and the thread that use it.
    zvserver::Service service_;
    int port_ = 0;
    std::thread thread_;
    std::unique_ptr<httplib::Client> client_;
};

// A file that can't be opened gives "", which is why the song test also checks that the download
// isn't empty.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DataFolderTest, SongsStillDownloadFromACopyOfTheFolderElsewhere) {
    testsupport::TempDir temp;
    const fs::path first = temp.path() / "first";
    const fs::path moved = temp.path() / "moved";
    const std::string added = (temp.path() / "tune.mp3").string();
    ASSERT_TRUE(zvserver::writeToneFile(added, 550.0));
    {
        // The inner scope closes the database and stops the service before the folder is copied,
        // so nothing is writing to it during the copy.
        Running service(first);
        zvserver::Database db(zvserver::databasePath(first.string()));
        ASSERT_EQ(zvserver::addSong(db, {777, "Tune", "Me", 3, added}, first.string()), "");
    }
    // Both the first folder and the added file's source go away, so a stored path to either of
    // them would no longer lead to a song.
    fs::copy(first, moved, fs::copy_options::recursive);
    fs::remove_all(first);
    fs::remove(added);
    Running service(moved);
    const std::string secret(platform::online::kGameSecret);
    // One song comes from the seed and one was added by hand, so both ways into the folder are
    // covered.
    for (const std::string& id : {std::to_string(zvserver::kFirstSeedSong), std::string("777")}) {
        const std::string song = service.get("/audio/download/" + id);
        EXPECT_FALSE(song.empty()) << id;
        EXPECT_TRUE(song == fileBytes(moved / "songs" / (id + ".mp3"))) << id;
        // Its size is told from the moved copy as well.
        const std::string info = service.post("/getZVSongInfo.php", "songID=" + id + "&secret=" + secret);
        EXPECT_EQ(info.find("~|~5~|~0.00~|~"), std::string::npos) << info;
    }
}

// A Unix socket at `path`, listening or (closed at once) left behind as by a
// process that was killed; the descriptor, or -1.
int unixSocket(const fs::path& path, bool listening) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding creates the socket file, and closing the descriptor doesn't remove it. That leaves a
    // file that refuses connections, just as a killed process would.
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 4) != 0)) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    if (!listening) {
        ::close(fd);
        // Here 0 only means that the file was made; the descriptor is already closed and the
        // caller has nothing to close.
        return 0;
    }
    return fd;
}

TEST(DataFolderTest, AtStartTheSocketFoldersOfEndedServicesGoAndLiveOnesStay) {
    testsupport::TempDir temp;
    const fs::path data = temp.path();
    // A serving service's own folder stays, and it goes on answering.
    Running first(data);
    const auto folder = [&](const char* name) {
        fs::create_directory(data / name);
        return data / name;
    };
    // Four cases follow: a socket nobody listens on, a folder without a socket, a socket with a
    // listener, and a name lacking the leading dot.
    const fs::path refused = folder(".listener-killed");
    ASSERT_EQ(unixSocket(refused / "http", false), 0);
    const fs::path empty = folder(".listener-nosock");
    const fs::path live = folder(".listener-livesk");
    const int listener = unixSocket(live / "http", true);
    ASSERT_GE(listener, 0);
    const fs::path other = folder("listener-kept");
    std::vector<fs::path> before;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with(".listener-")) before.push_back(entry.path());
    }
    // Three folders made above plus the one of `first`. Without this count, the loop below could
    // pass without having looked at the running service's folder.
    ASSERT_EQ(before.size(), 4u);

    // `second` is never bound or run, so the removal has to be done by the time `open` returns.
    zvserver::Service second(zvserver::ServiceOptions{data.string(), ""});
    std::string error;
    ASSERT_TRUE(second.open(error)) << error;
    EXPECT_FALSE(fs::exists(refused));
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_TRUE(fs::exists(live / "http"));
    EXPECT_TRUE(fs::exists(other));
    // The name of `first`'s folder isn't known here, so it is checked as one of those left after
    // the two that should go.
    for (const auto& path : before) {
        if (path == refused || path == empty) continue;
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    EXPECT_FALSE(first.get("/accounts/").empty());
    ::close(listener);
}

}  // namespace
}  // namespace servertest
