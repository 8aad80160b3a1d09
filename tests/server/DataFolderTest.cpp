// The data folder as the service leaves it: private to its owner, and usable
// again after it was moved or the service was killed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "http/Service.h"
#include "store/Database.h"
#include "support/TempDir.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 07777;
    return st.st_mode & 07777;
}

TEST(DataFolderTest, OnlyItsOwnerEntersTheFolderOrReadsTheDatabase) {
    struct Case {
        const char* what;
        bool existing;  // a folder and database made before, open to everyone
    };
    for (const Case& c : {Case{"a new folder", false}, Case{"an open folder from before", true}}) {
        testsupport::TempDir temp;
        const fs::path folder = temp.path() / "parent" / "data";
        const std::string db = zvserver::databasePath(folder.string());
        if (c.existing) {
            fs::create_directories(folder);
            ::chmod(folder.c_str(), 0755);
            { zvserver::Database old(db); }
            ::chmod(db.c_str(), 0644);
        }
        const mode_t before = ::umask(022);
        std::string error;
        auto store = zvserver::openStore({folder.string(), ""}, error);
        ::umask(before);
        ASSERT_TRUE(store) << c.what << ": " << error;
        // A write, so that the write-ahead files exist.
        store->exec("CREATE TABLE IF NOT EXISTS touched (x INTEGER)");
        EXPECT_EQ(modeOf(folder), 0700u) << c.what;
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(db + suffix), 0600u) << c.what << suffix;
    }
}

}  // namespace
}  // namespace servertest
