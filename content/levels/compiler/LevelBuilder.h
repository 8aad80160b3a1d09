#pragma once
// Turns a level source into the level: every phrase and trigger of the
// timeline placed at the x its beat is reached at (the game's own speed
// model, across the level's speed portals), the coins numbered, the end
// placed, and the level string written: the level header, then every
// object save string, each ended by ";".

#include <optional>
#include <string>
#include <vector>

#include "LevelSource.h"
#include "ObjectText.h"

namespace zv::levels {

struct SongTiming {
    double tempo = 120;     // beats a minute
    double beatOffset = 0;  // song time of the first downbeat
    std::string markers;    // the song's pulse markers: time~weight~time~weight...
};

struct CompiledLevel {
    int id = 0;
    std::vector<PlacedObject> objects;
    std::string levelString;
    double endX = 0;     // where the end portal stands
    double seconds = 0;  // song time at the end
    int coins = 0;
    int triggers = 0;
    std::vector<std::string> warnings;
};

class LevelBuilder {
  public:
    // The frame after the end portal: the game puts its end portal this far
    // past the rightmost object.
    static constexpr double kEndPortalLead = 340;

    static std::optional<SourceError> build(const LevelSource& source, const SongTiming& song,
                                            CompiledLevel& out);
};

}  // namespace zv::levels
