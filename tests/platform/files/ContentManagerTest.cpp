/*
 * Tests the shared cache of property lists behind addDict: which folder a list is read from and
 * how long the parsed result is kept. The manager is a single process-wide object and the resource
 * path is static, so both are reset after each test.
 */
#include "platform/files/ContentManager.h"

#include <gtest/gtest.h>
#include <fstream>

#include "platform/DataFolderFixture.h"
#include "platform/files/FileOperation.h"
#include "support/TempDir.h"

namespace {

using platform::ContentManager;
using platform::FileOperation;

// Puts the value under the key "v". The stream is a temporary, so the file is flushed and closed
// when the statement ends, before a test reads it.
void writeList(const std::string& path, const std::string& value) {
    std::ofstream(path) << "<plist version=\"1.0\"><dict><key>v</key><string>" << value
                        << "</string></dict></plist>";
}

class ContentManagerTest : public platformtest::DataFolderFixture {
  protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        FileOperation::setResourcePath(resources_.path().string());
    }
    void TearDown() override {
        ContentManager::sharedManager()->clearCache();
        FileOperation::setResourcePath("");
        DataFolderFixture::TearDown();
    }
    testsupport::TempDir resources_;
};

TEST_F(ContentManagerTest, EachListIsReadOnceUntilTheCacheIsCleared) {
    writeList(resources_.file("Levels.plist"), "first");
    ContentManager* cache = ContentManager::sharedManager();
    engine::Dictionary* dict = cache->addDict("Levels.plist");
    EXPECT_EQ(dict->valueForKey("v"), "first");
    writeList(resources_.file("Levels.plist"), "second");
    engine::ReleasePool::get().drain();  // the cache keeps what it read
    // The same pointer, not just equal contents: the file on disk now says "second" and must not
    // be read again.
    EXPECT_EQ(cache->addDict("Levels.plist"), dict);
    EXPECT_EQ(dict->valueForKey("v"), "first");
    cache->clearCache();
    EXPECT_EQ(cache->addDict("Levels.plist")->valueForKey("v"), "second");
}

TEST_F(ContentManagerTest, ResourcesComeFirstThenTheWritableFolder) {
    writeList(file("Only.plist"), "writable");
    writeList(resources_.file("Both.plist"), "packaged");
    writeList(file("Both.plist"), "writable");
    // A packaged list that does not parse does not end the search; the writable folder is tried
    // next.
    std::ofstream(resources_.file("Broken.plist")) << "<plist><dict>";
    writeList(file("Broken.plist"), "repaired");
    ContentManager* cache = ContentManager::sharedManager();
    EXPECT_EQ(cache->addDict("Only.plist")->valueForKey("v"), "writable");
    EXPECT_EQ(cache->addDict("Both.plist")->valueForKey("v"), "packaged");
    EXPECT_EQ(cache->addDict("Broken.plist")->valueForKey("v"), "repaired");
    // A list found in neither folder gives an empty dictionary, not null.
    EXPECT_EQ(cache->addDict("Missing.plist")->count(), 0u);
}

}  // namespace
