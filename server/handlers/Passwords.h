#pragma once
// Account passwords: stored only as memory-hard hashes. Checking one costs a
// noticeable fraction of a second, and the game sends the password with most
// of its requests, so a password that verified once is remembered for this
// process as a keyed digest (the key never leaves memory).

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zvserver {

class Passwords {
  public:
    Passwords();
    // Null when hashing failed (out of memory).
    static std::optional<std::string> hash(std::string_view password);
    // 6 to 20 characters, none of them blank or a control character.
    static bool isAcceptable(std::string_view password);
    bool verify(std::int64_t accountID, const std::string& storedHash, std::string_view password);
    void forget(std::int64_t accountID);

  private:
    using Digest = std::array<unsigned char, 32>;
    Digest digest(std::int64_t accountID, std::string_view password) const;

    std::array<unsigned char, 32> key_{};
    std::mutex mutex_;
    std::unordered_map<std::int64_t, Digest> verified_;
};

}  // namespace zvserver
