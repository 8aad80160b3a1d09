/*
 * XOR with one key undoes itself, so the same call scrambles and restores a text. The base64 pair
 * wraps the repeating-key form, whose raw bytes need not be printable.
 */
#include "platform/codec/Scramble.h"

#include "platform/codec/Base64.h"

namespace platform {

std::string encryptDecrypt(std::string_view text, int key) {
    std::string out(text);
    const char byte = static_cast<char>(key & 0xFF);
    for (char& c : out) c ^= byte;
    return out;
}

std::string encryptDecryptWKey(std::string_view text, std::string_view key) {
    std::string out(text);
    // Without this return the modulo below would divide by zero.
    if (key.empty()) return out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] ^= key[i % key.size()];
    return out;
}

std::string base64EncodeEnc(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    return base64Encode(encryptDecryptWKey(text, key), Base64Alphabet::UrlSafe);
}

std::string base64DecodeEnc(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    // The reverse of the encoder's order: base64 comes off first, then the XOR.
    std::optional<std::string> bytes = base64Decode(text, Base64Alphabet::UrlSafe);
    if (!bytes) return std::string(text);
    return encryptDecryptWKey(*bytes, key);
}

}  // namespace platform
