#pragma once
// The object catalogue: the sprite frame of every object id and the id of
// every frame, the editor's grid step per id and the base frame of the
// perspective blocks. Built once on first use from a constant table.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "objects/catalogue/CatalogueTable.h"

namespace objects {

class ObjectToolbox {
  public:
    static ObjectToolbox* sharedState();

    // The frame of an id; empty for an id without an entry.
    std::string_view intKeyToFrame(int id) const;
    // intKeyToFrame of the text read as a decimal integer.
    std::string_view keyToFrame(std::string_view idText) const;
    // The id text of a frame; for a frame not in the catalogue the text itself.
    std::string frameToKey(std::string_view frame) const;
    // The id of a frame, 0 when the frame is not in the catalogue.
    int frameToId(std::string_view frame) const;
    // Every id with a frame, ascending.
    const std::vector<int>& allKeys() const { return keys_; }

    // The editor's grid step: 7.5, 15 for the half-size objects, else one cell.
    static float gridNodeSizeForKey(int id);
    // The base frame name of a perspective block's family; empty for other ids.
    static std::string_view perspectiveBlockFrame(int id);

  private:
    ObjectToolbox();

    std::array<std::string_view, kMaxObjectId + 1> keyToFrameMap_{};
    std::unordered_map<std::string_view, int> frameToKeyMap_;
    std::vector<int> keys_;
};

}  // namespace objects
