#pragma once
// The SHA-1 digest (FIPS 180-4), which the online service's checksums use.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::sha1 {

inline constexpr std::size_t kDigestSize = 20;

void calc(const void* bytes, std::size_t length, unsigned char* digest);
// 40 lower-case hexadecimal characters and a terminating zero into `hex`.
void toHexString(const unsigned char* digest, char* hex);
// The two together, for texts.
std::string hexDigest(std::string_view bytes);

}  // namespace platform::sha1
