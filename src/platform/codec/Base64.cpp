/*
 * Converts bytes to Base64 text and back, three bytes to four characters of six bits each.
 * Encoding indexes an alphabet string; decoding uses a reverse table built from that same string
 * at compile time, so the two directions agree. The URL-safe decode turns a failure into "", which
 * a caller cannot tell from an empty result.
 */
#include "platform/codec/Base64.h"

#include <array>
#include <cstdio>

namespace platform {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kNotInAlphabet = -1;

std::string_view characters(Base64Alphabet alphabet) {
    return alphabet == Base64Alphabet::UrlSafe ? kUrlSafe : kStandard;
}

using DecodeTable = std::array<int, 256>;

constexpr DecodeTable makeTable(std::string_view chars) {
    DecodeTable table{};
    // Unused entries need a mark of their own, since 0 is the value of "A".
    for (int& entry : table) entry = kNotInAlphabet;
    for (std::size_t i = 0; i < chars.size(); ++i)
        table[static_cast<unsigned char>(chars[i])] = static_cast<int>(i);
    return table;
}

constexpr DecodeTable kStandardTable = makeTable(kStandard);
constexpr DecodeTable kUrlSafeTable = makeTable(kUrlSafe);

}  // namespace

std::string base64Encode(std::string_view bytes, Base64Alphabet alphabet) {
    std::string_view chars = characters(alphabet);
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Without the unsigned casts, a byte of 0x80 or more could be sign-extended and overwrite
        // its neighbours' bits in the group.
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16 |
                         static_cast<unsigned char>(bytes[i + 1]) << 8 |
                         static_cast<unsigned char>(bytes[i + 2]);
        out += chars[group >> 18 & 63];
        out += chars[group >> 12 & 63];
        out += chars[group >> 6 & 63];
        out += chars[group & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One leftover byte gives two characters and "==", two give three and "=": "M" becomes "TQ=="
    // and "Ma" becomes "TWE=".
    if (rest > 0) {
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += chars[group >> 18 & 63];
        out += chars[group >> 12 & 63];
        out += rest == 2 ? chars[group >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text, Base64Alphabet alphabet) {
    const DecodeTable& table = alphabet == Base64Alphabet::UrlSafe ? kUrlSafeTable : kStandardTable;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (c == '=') {
            padded = true;
            break;
        }
        int value = table[static_cast<unsigned char>(c)];
        // Skipped characters do not count toward the group, so line breaks inside the text do no
        // harm.
        if (value == kNotInAlphabet) continue;
        group = group << 6 | static_cast<unsigned>(value);
        if (++count == 4) {
            out += static_cast<char>(group >> 16 & 0xFF);
            out += static_cast<char>(group >> 8 & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    if (padded && count == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing\n", stderr);
        std::fputs("Base64Utils: error decoding\n", stdout);
        return std::nullopt;
    }
    if (padded && count >= 2) {
        // Moves the partial group to where a full one would sit. "TQ==" collects 0x4D0 from two
        // characters; shifted by 12 it is 0x4D0000, whose top byte is "M".
        group <<= 6 * (4 - count);
        out += static_cast<char>(group >> 16 & 0xFF);
        if (count == 3) out += static_cast<char>(group >> 8 & 0xFF);
    }
    return out;
}

std::string base64URLEncode(std::string_view bytes) {
    return base64Encode(bytes, Base64Alphabet::UrlSafe);
}

std::string base64URLDecode(std::string_view text) {
    return base64Decode(text, Base64Alphabet::UrlSafe).value_or(std::string());
}

}  // namespace platform
