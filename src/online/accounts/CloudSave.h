#pragma once
// A saved game as the account sync brings it back: the game manager's and
// the own-levels store's documents, the star records and the completed map
// packs. Everything is decoded before anything is applied, so an answer that
// does not decode changes nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/document/DS_Dictionary.h"

namespace online {

class CloudSave {
  public:
    // Null for fewer than six pieces or a document that does not decode.
    static std::optional<CloudSave> parse(std::string_view answer);
    // The middle of a star or map pack piece, inflated; "" for 40 characters or fewer.
    static std::string unwrapPiece(std::string_view piece);

    // Loads it into the running game and recounts what depends on it.
    void apply(const std::string& accountUserName);

  private:
    std::shared_ptr<platform::DS_Dictionary> game_;
    std::shared_ptr<platform::DS_Dictionary> ownLevels_;
    std::string stars_;
    std::string mapPacks_;
};

}  // namespace online
