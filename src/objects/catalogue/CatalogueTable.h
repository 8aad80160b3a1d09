#pragma once
// The catalogue's table: each object id with the sprite frame it is built
// from. 1,129 ids between 1 and 1329; 785 frame names, 87 of them shared.

#include <array>
#include <string_view>

namespace objects {

struct CatalogueEntry {
    int id;
    std::string_view frame;
};

inline constexpr int kMaxObjectId = 1329;
inline constexpr std::size_t kCatalogueEntryCount = 1129;

extern const std::array<CatalogueEntry, kCatalogueEntryCount> kCatalogue;

}  // namespace objects
