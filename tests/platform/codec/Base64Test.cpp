/*
 * Pins down the base64 coder for both of its alphabets: the standard test vectors in each
 * direction, then what the decoder does with foreign characters, early padding and incomplete
 * groups.
 */
#include "platform/codec/Base64.h"

#include <gtest/gtest.h>

namespace {

using platform::Base64Alphabet;

TEST(Base64, PublishedVectors) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    // Both alphabets must agree here, since none of these encodings contains a character in which
    // they differ.
    for (auto [plain, encoded] : vectors) {
        for (Base64Alphabet alphabet : {Base64Alphabet::Standard, Base64Alphabet::UrlSafe}) {
            EXPECT_EQ(platform::base64Encode(plain, alphabet), encoded);
            EXPECT_EQ(platform::base64Decode(encoded, alphabet), std::optional<std::string>(plain));
        }
    }
}

TEST(Base64, AlphabetsDifferOnlyInTwoCharacters) {
    // The 24 bits split into the values 62, 63, 62, 63, so the encoding uses just the two
    // characters that differ.
    const std::string bytes("\xfb\xff\xbf", 3);
    EXPECT_EQ(platform::base64Encode(bytes, Base64Alphabet::Standard), "+/+/");
    EXPECT_EQ(platform::base64Encode(bytes, Base64Alphabet::UrlSafe), "-_-_");
    EXPECT_EQ(platform::base64URLDecode("-_-_"), bytes);
    // The other alphabet's characters are skipped like any foreign character.
    EXPECT_EQ(platform::base64URLDecode("+/+/"), "");
}

TEST(Base64, DecodingRules) {
    EXPECT_EQ(platform::base64URLDecode("Zm9v\nYmFy"), "foobar") << "foreign characters are skipped";
    EXPECT_EQ(platform::base64URLDecode("Zg==Zm9v"), "f") << "decoding stops at the first padding";
    EXPECT_EQ(platform::base64URLDecode("Zm9vYg"), "foo") << "an unpadded last group is dropped";
    // A lone character before the padding carries 6 bits, too few for a byte. This makes the whole
    // decode fail, unlike the unpadded group above, which is merely dropped.
    EXPECT_EQ(platform::base64Decode("Zm9vY=", Base64Alphabet::UrlSafe), std::nullopt)
        << "one character is not a byte";
    EXPECT_EQ(platform::base64URLEncode(""), "");
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    const std::string binary("\0\x01\xfe\xff", 4);
    EXPECT_EQ(platform::base64URLDecode(platform::base64URLEncode(binary)), binary);
}

}  // namespace
