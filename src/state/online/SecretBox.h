#pragma once
// Protects a short secret at rest: authenticated encryption under a random
// key that lives in its own file (mode 0600), apart from the save file and
// every backup of it, so a copied save does not carry a readable password.

#include <optional>
#include <string>
#include <string_view>

namespace state {

class SecretBox {
  public:
    // The key file; the application puts it outside the save folder's backups.
    explicit SecretBox(std::string keyPath) : keyPath_(std::move(keyPath)) {}

    // "" for an empty secret; otherwise a text form of nonce and cipher text.
    // Null when no key could be made or kept.
    std::optional<std::string> seal(std::string_view secret);
    // Null when the text was not sealed under this key (or is damaged).
    std::optional<std::string> open(std::string_view sealed);

  private:
    // The key from the file, made and written on first use.
    std::optional<std::string> key(bool create);

    std::string keyPath_;
};

}  // namespace state
