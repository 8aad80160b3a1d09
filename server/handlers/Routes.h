#pragma once
// The table of the service's POST endpoints: path, the secret the body must
// carry, the largest body accepted, and the handler.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "handlers/Context.h"

namespace zvserver {

enum class Secret { Game, Delete, Moderator, Account };

struct Route {
    std::string_view path;
    Secret secret;
    std::size_t maxBody;
    std::string (*handler)(Context&);
};

std::span<const Route> routes();
std::string_view secretValue(Secret secret);

// The largest body of any endpoint (a whole saved game).
inline constexpr std::size_t kMaxBackupBody = std::size_t{16} << 20;

}  // namespace zvserver
