/*
 * Turns a short secret into printable text and back with libsodium's secret-key encryption.
 * Sealing may create the key file, while opening only reads it, since a new key could not open an
 * older text. The sealed text is a prefix followed by the Base64 form of nonce, authentication tag
 * and cipher text. Failures come back as null.
 */
#include "state/online/SecretBox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sodium.h>

#include "platform/codec/Base64.h"
#include "platform/files/FileOperation.h"

namespace state {

namespace {
// Marks the text form, so a value of another kind is never taken for one.
constexpr std::string_view kSealedPrefix = "zs1:";
constexpr mode_t kKeyFileMode = 0600;

bool writeKeyFile(const std::string& path, const std::string& key) {
    // O_EXCL makes the call fail if the file already exists, so a key in use is not overwritten.
    // The mode applies from creation, leaving no moment with wider access.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kKeyFileMode);
    if (fd < 0) return false;
    bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written key must not stay: key() refuses a file of the wrong size and would not
    // replace it later.
    if (!written) ::unlink(path.c_str());
    return written;
}
}  // namespace

std::optional<std::string> SecretBox::key(bool create) {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) return std::nullopt;
    std::optional<std::string> stored = platform::FileOperation::readFile(keyPath_);
    if (stored && stored->size() == crypto_secretbox_KEYBYTES) return stored;
    // An existing file of the wrong size is left untouched, even when creation is allowed.
    if (!create || stored) return std::nullopt;
    std::string fresh(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(fresh.data()));
    if (!writeKeyFile(keyPath_, fresh)) return std::nullopt;
    return fresh;
}

std::optional<std::string> SecretBox::seal(std::string_view secret) {
    // An empty secret needs no key, so no key file is made for it.
    if (secret.empty()) return std::string();
    std::optional<std::string> k = key(true);
    if (!k) return std::nullopt;
    // The nonce takes 24 bytes and the tag 16, so a 10-byte secret needs 50.
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(box.data());
    // Each seal needs a new nonce, because repeating one under the same key would break the
    // secrecy.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), out,
                          reinterpret_cast<const unsigned char*>(k->data()));
    return std::string(kSealedPrefix) + platform::base64Encode(box, platform::Base64Alphabet::UrlSafe);
}

std::optional<std::string> SecretBox::open(std::string_view sealed) {
    if (sealed.substr(0, kSealedPrefix.size()) != kSealedPrefix) return std::nullopt;
    std::optional<std::string> box =
        platform::base64Decode(sealed.substr(kSealedPrefix.size()), platform::Base64Alphabet::UrlSafe);
    // Without this check the size subtraction below would wrap around on short input.
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::optional<std::string> k = key(false);
    if (!k) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(box->data());
    std::string secret(box->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                   in + crypto_secretbox_NONCEBYTES,
                                   box->size() - crypto_secretbox_NONCEBYTES, in,
                                   reinterpret_cast<const unsigned char*>(k->data())) != 0)
        return std::nullopt;
    return secret;
}

}  // namespace state
