/*
 * Checks that the shared list of missing resources holds one entry per pair of kind and name; the
 * list is static, so the test clears it before recording and again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/base/MissingResources.h"

namespace {

using engine::MissingResource;
using engine::MissingResources;
using engine::ResourceKind;

TEST(MissingResources, KeepsEachNameOnceInFirstRecordedOrder) {
    MissingResources::clear();
    MissingResources::record(ResourceKind::Sound, "b.ogg");
    MissingResources::record(ResourceKind::Texture, "a.png");
    // A repeat neither adds an entry nor moves the first one.
    MissingResources::record(ResourceKind::Sound, "b.ogg");
    MissingResources::record(ResourceKind::Frame, "b.ogg");  // same name, other kind: its own entry
    std::vector<MissingResource> expected = {
        {ResourceKind::Sound, "b.ogg"}, {ResourceKind::Texture, "a.png"}, {ResourceKind::Frame, "b.ogg"}};
    EXPECT_EQ(MissingResources::list(), expected);
    EXPECT_EQ(MissingResources::kindName(ResourceKind::Sound), "sound");
    MissingResources::clear();
    EXPECT_TRUE(MissingResources::list().empty());
}

}  // namespace
