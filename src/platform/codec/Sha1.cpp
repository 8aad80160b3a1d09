/*
 * Computes a SHA-1 digest in one call: the input's whole 64-byte blocks are mixed into a five-word
 * state straight from the caller's memory, then one or two padded blocks built on the stack finish
 * it. Nothing is kept between calls.
 */
#include "platform/codec/Sha1.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform::sha1 {

namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::array<uint32_t, 5> kInitialState = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u,
                                                   0xC3D2E1F0u};

// Needs bits from 1 to 31, since a shift by 32 is undefined; the callers here pass 1, 5 and 30.
uint32_t rotl(uint32_t value, int bits) {
    return value << bits | value >> (32 - bits);
}

void processBlock(std::array<uint32_t, 5>& state, const unsigned char* block) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
               uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        // The sum is meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
        uint32_t next = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

}  // namespace

void calc(const void* bytes, std::size_t length, unsigned char* digest) {
    std::array<uint32_t, 5> state = kInitialState;
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::size_t whole = length - length % kBlockSize;
    for (std::size_t i = 0; i < whole; i += kBlockSize) processBlock(state, data + i);

    // The tail, a one bit, zeros, and the length in bits as a big-endian 64-bit number.
    unsigned char tail[2 * kBlockSize] = {};
    std::size_t rest = length - whole;
    // An empty text may come with a null pointer, which memcpy must not get even for zero bytes.
    if (rest) std::memcpy(tail, data + whole, rest);
    tail[rest] = 0x80;
    // The tail needs room for the 0x80 byte and the 8 length bytes. With 55 bytes left, 55 + 9 =
    // 64 fits one block; with 56 the sum is 65, so a second block is used.
    std::size_t tailSize = rest + 1 + 8 <= kBlockSize ? kBlockSize : 2 * kBlockSize;
    uint64_t bits = static_cast<uint64_t>(length) * 8;
    // Lowest byte last: a 3-byte text has 24 bits, so tail[63] becomes 0x18 and the seven bytes
    // before it stay 0.
    for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t i = 0; i < tailSize; i += kBlockSize) processBlock(state, tail + i);

    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<unsigned char>(state[i] >> (24 - 8 * j));
}

void toHexString(const unsigned char* digest, char* hex) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < kDigestSize; ++i) {
        // High half first, so 0xA9 becomes "a9".
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 15];
    }
    hex[2 * kDigestSize] = '\0';
}

std::string hexDigest(std::string_view bytes) {
    unsigned char digest[kDigestSize];
    calc(bytes.data(), bytes.size(), digest);
    char hex[2 * kDigestSize + 1];
    toHexString(digest, hex);
    return hex;
}

}  // namespace platform::sha1
