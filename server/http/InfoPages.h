#pragma once
// The service's own small pages, which the game's links open by default: the
// front page (which stands for the maker's and the engine's sites), the FAQ
// with the operator's support address, and the pages that "Rate" and "Like"
// open.

#include <optional>
#include <string>
#include <string_view>

#include "platform/OnlineSettings.h"

namespace zvserver {

// The page at `path` (without its leading "/"), or nothing when the service
// has no page there. The FAQ names the support address only when it is a
// plain e-mail address.
// The paths of those pages alone, as the server's route pattern, so that the
// pages take no path from another route.
std::string infoPagePattern();

std::optional<std::string> infoPage(std::string_view path,
                                    std::string_view supportMail = platform::online::kSupportMail);

}  // namespace zvserver
