/*
 * Covers the path a saved text takes, compressed to URL-safe base64 text and optionally scrambled,
 * and the way back. Text that cannot be unpacked comes back unchanged instead of raising an error,
 * while the lower-level inflateStream reports failure with an empty optional. The same file also
 * checks the keyed scramble and the decoding of percent escapes.
 */
#include "platform/codec/Compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Scramble.h"
#include "platform/codec/UrlDecode.h"

namespace {

using platform::compressString;
using platform::decompressString;

TEST(Compression, RoundTripsWithAndWithoutScramble) {
    // The zero byte near the end would cut the text short if any step treated it as a C string.
    const std::string text = std::string("<plist>") + std::string(5000, 'x') + std::string("\0tail", 5);
    for (bool scramble : {false, true}) {
        std::string packed = compressString(text, scramble, platform::kSaveScrambleKey);
        EXPECT_NE(packed, text);
        EXPECT_EQ(decompressString(packed, scramble, platform::kSaveScrambleKey), text)
            << "all bytes, zeros too";
    }
    // Without the scramble the result is plain URL-safe base64, padded to whole groups of four.
    std::string plain = compressString("level", false, 0);
    EXPECT_EQ(plain.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_="),
              std::string::npos);
    EXPECT_EQ(plain.size() % 4, 0u);
}

// Packing an empty text still yields a non-empty stream, which unpacks to an empty text again.
TEST(Compression, EmptyTextCompressesToAGzipStream) {
    std::string packed = compressString("", false, 0);
    EXPECT_FALSE(packed.empty());
    EXPECT_EQ(decompressString(packed, false, 0), "");
}

TEST(Compression, TextsThatAreNotCompressedComeBackAsTheyAre) {
    for (const char* text : {"", "1:2:3:4", "<?xml version=\"1.0\"?><plist/>", "H4sIAAAAAAAAA"})
        EXPECT_EQ(decompressString(text, false, 0), text);
    // A scrambled save is not a backup string: without the scramble undone it stays as it is.
    std::string scrambled = compressString("data", true, platform::kSaveScrambleKey);
    EXPECT_EQ(decompressString(scrambled, false, 0), scrambled);
}

// The size is an upper bound: reading ends there or at the first zero byte, whichever comes first,
// so the eight bytes appended here are ignored.
TEST(Compression, FileBytesAreReadUpToTheFirstZero) {
    std::string packed = compressString("doc", true, platform::kSaveScrambleKey);
    std::string file = packed + std::string("\0garbage", 8);
    auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    EXPECT_EQ(platform::decompressString2(bytes, true, file.size(), platform::kSaveScrambleKey), "doc");
    // Three bytes are too few to unpack, so exactly those bytes come back, still scrambled.
    EXPECT_EQ(platform::decompressString2(bytes, true, 3, platform::kSaveScrambleKey), packed.substr(0, 3));
    EXPECT_EQ(platform::decompressString2(nullptr, true, 10, platform::kSaveScrambleKey), "");
}

// decompressString2 stops at the first zero, so a zero inside scrambled text would cut a save
// short. The string lists the characters base64 text can contain, padding included; a new key has
// to pass this for all of them.
TEST(Compression, TheScrambleByteNeverMakesAZero) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=";
    for (char c : platform::encryptDecrypt(alphabet, platform::kSaveScrambleKey)) EXPECT_NE(c, '\0');
}

TEST(Compression, InflatingStopsAtTheLimit) {
    const std::string zeros(1 << 20, '\0');
    std::optional<std::string> packed = platform::deflateGzip(zeros);
    ASSERT_TRUE(packed);
    EXPECT_EQ(platform::inflateStream(*packed, zeros.size()), zeros) << "exactly the limit is allowed";
    // One byte over the limit gives no result at all, not a shortened one.
    EXPECT_EQ(platform::inflateStream(*packed, zeros.size() - 1), std::nullopt);
    // A gzip stream ends in an 8-byte trailer, so cutting 10 bytes removes it and the end of the
    // compressed data.
    EXPECT_EQ(platform::inflateStream(packed->substr(0, packed->size() - 10)), std::nullopt) << "truncated";
    EXPECT_EQ(platform::inflateStream(""), std::nullopt);
    EXPECT_EQ(platform::kMaxInflatedSize, std::size_t{256} * 1024 * 1024);
}

TEST(Compression, InflateReadsZlibStreamsToo) {
    const std::string text = "zlib framed";
    // compress() takes the buffer's capacity in size and leaves the real length there, so the
    // string is resized afterwards to drop the unused tail.
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                       reinterpret_cast<const Bytef*>(text.data()), text.size()),
              Z_OK);
    packed.resize(size);
    EXPECT_EQ(platform::inflateStream(packed), text);
}

// Byte i is XORed with key byte i modulo the key length, so with "key" both index 0 and index 3
// meet 'k'. Applying the same key twice restores the text.
TEST(Scramble, RepeatingKey) {
    EXPECT_EQ(platform::encryptDecryptWKey("secret", ""), "secret") << "an empty key changes nothing";
    std::string once = platform::encryptDecryptWKey("hello world", "key");
    EXPECT_EQ(once[0], 'h' ^ 'k');
    EXPECT_EQ(once[3], 'l' ^ 'k');
    EXPECT_EQ(platform::encryptDecryptWKey(once, "key"), "hello world");

    std::string encoded = platform::base64EncodeEnc("pass:word", "37526");
    // The order matters: the text is scrambled first and then encoded, so the result is ordinary
    // base64 text.
    EXPECT_EQ(encoded, platform::base64URLEncode(platform::encryptDecryptWKey("pass:word", "37526")));
    EXPECT_EQ(platform::base64DecodeEnc(encoded, "37526"), "pass:word");
    EXPECT_EQ(platform::base64EncodeEnc("", "k"), "");
    EXPECT_EQ(platform::base64DecodeEnc("Zm9vY=", "k"), "Zm9vY=") << "undecodable text comes back";
}

// Hex digits count in either case, and a plus sign stays a plus instead of becoming a space. An
// escape that is cut short or has no hex digits is kept as written.
TEST(UrlDecode, PercentEscapesOnly) {
    EXPECT_EQ(platform::urlDecode("a%20b+c"), "a b+c");
    EXPECT_EQ(platform::urlDecode("%41%7a%7A"), "Azz");
    EXPECT_EQ(platform::urlDecode("100%"), "100%");
    EXPECT_EQ(platform::urlDecode("%2"), "%2");
    EXPECT_EQ(platform::urlDecode("%zz%"), "%zz%");
}

}  // namespace
