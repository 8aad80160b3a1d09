#include "handlers/Passwords.h"

#include <sodium.h>

namespace zvserver {

namespace {
constexpr std::size_t kMinLength = 6;
constexpr std::size_t kMaxLength = 20;
}  // namespace

Passwords::Passwords() {
    if (sodium_init() < 0) return;
    randombytes_buf(key_.data(), key_.size());
}

std::optional<std::string> Passwords::hash(std::string_view password) {
    if (sodium_init() < 0) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out);
}

bool Passwords::isAcceptable(std::string_view password) {
    if (password.size() < kMinLength || password.size() > kMaxLength) return false;
    for (char c : password) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

Passwords::Digest Passwords::digest(std::int64_t accountID, std::string_view password) const {
    Digest out{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), out.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&accountID), sizeof accountID);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size());
    crypto_generichash_final(&state, out.data(), out.size());
    return out;
}

bool Passwords::verify(std::int64_t accountID, const std::string& storedHash, std::string_view password) {
    const Digest given = digest(accountID, password);
    {
        std::lock_guard lock(mutex_);
        const auto it = verified_.find(accountID);
        if (it != verified_.end() && sodium_memcmp(it->second.data(), given.data(), given.size()) == 0)
            return true;
    }
    if (crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) != 0) return false;
    std::lock_guard lock(mutex_);
    verified_[accountID] = given;
    return true;
}

void Passwords::forget(std::int64_t accountID) {
    std::lock_guard lock(mutex_);
    verified_.erase(accountID);
}

}  // namespace zvserver
