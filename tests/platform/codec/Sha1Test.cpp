/*
 * Checks the SHA-1 code along two paths: whole messages through hexDigest, and calc followed by
 * toHexString into a buffer that the caller owns.
 */
#include "platform/codec/Sha1.h"

#include <gtest/gtest.h>

namespace {

TEST(Sha1, PublishedVectors) {
    std::string repeated;
    // 80 times 8 characters is 640 bytes, exactly ten 64-byte blocks, so the padding needs a block
    // of its own.
    for (int i = 0; i < 80; ++i) repeated += "01234567";
    // FIPS 180 examples and the RFC 3174 test cases: one block, two blocks
    // (padding spills over), many blocks, and the empty message.
    const std::pair<std::string, const char*> vectors[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {repeated, "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    };
    for (const auto& [message, digest] : vectors) EXPECT_EQ(platform::sha1::hexDigest(message), digest);
}

TEST(Sha1, HexFormIsTerminated) {
    unsigned char digest[platform::sha1::kDigestSize];
    platform::sha1::calc("abc", 3, digest);
    char hex[41];
    // With 'x' everywhere, a zero at index 40 can only come from toHexString: 20 digest bytes fill
    // 40 places and the terminator takes the 41st.
    std::fill(std::begin(hex), std::end(hex), 'x');
    platform::sha1::toHexString(digest, hex);
    EXPECT_EQ(hex[40], '\0');
    EXPECT_STREQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
