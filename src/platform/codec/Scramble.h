#pragma once
// XOR scrambles: one byte for save files, a repeating key text for the
// fields that online requests and records encode.

#include <string>
#include <string_view>

namespace platform {

// Every byte XOR-ed with the low byte of the key.
std::string encryptDecrypt(std::string_view text, int key);
// Byte i XOR-ed with byte (i modulo key length) of the key; an empty key
// leaves the text as it is.
std::string encryptDecryptWKey(std::string_view text, std::string_view key);

// Repeating-key XOR then URL-safe base64, and back; "" stays "", and a text
// that does not decode is given back unchanged.
std::string base64EncodeEnc(std::string_view text, std::string_view key);
std::string base64DecodeEnc(std::string_view text, std::string_view key);

}  // namespace platform
