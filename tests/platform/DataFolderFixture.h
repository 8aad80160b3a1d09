#pragma once
// A test whose writable folder is a fresh temporary folder, with the file
// write calls and the release pool put back afterwards.

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "platform/files/FileOperation.h"
#include "support/TempDir.h"

namespace platformtest {

class DataFolderFixture : public ::testing::Test {
  protected:
    void SetUp() override { platform::FileOperation::setFilePath(folder_.path().string()); }
    void TearDown() override {
        platform::FileOperation::resetWriteCalls();
        platform::FileOperation::setFilePath("");
        engine::ReleasePool::get().drain();
    }
    std::string file(const std::string& name) const { return folder_.file(name); }

    testsupport::TempDir folder_;
};

}  // namespace platformtest
