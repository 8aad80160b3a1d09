#pragma once
// The compressed text form of save files, the backup save string and level
// strings: gzip deflate, then URL-safe base64, then (save files only) a
// one-byte XOR over the base64 characters. Each step that fails hands back
// its input, so plain texts pass through the readers unchanged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The scramble byte of every save file. It is neither a base64 character nor
// "=", so no scrambled character becomes a zero byte (files are read as text
// up to the first zero byte).
inline constexpr int kSaveScrambleKey = 0x0B;

// Inflating stops here, as a failure: compressed texts also come from the network.
inline constexpr std::size_t kMaxInflatedSize = std::size_t{256} << 20;

// Deflate with a gzip header and trailer at the default level.
std::optional<std::string> deflateGzip(std::string_view bytes);
// Inflate a gzip or zlib stream; null when it is damaged, truncated or
// larger than the limit.
std::optional<std::string> inflateStream(std::string_view bytes, std::size_t limit = kMaxInflatedSize);

std::string compressString(std::string_view text, bool scramble, int key);
// The input text when it is empty or any step fails.
std::string decompressString(std::string_view text, bool scramble, int key);
// The same for the bytes of a file, taken as text up to the first zero byte.
std::string decompressString2(const unsigned char* bytes, bool scramble, std::size_t size, int key);

}  // namespace platform
