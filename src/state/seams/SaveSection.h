#pragma once
// A manager whose keys live inside the game manager's save file. The online
// managers register theirs, so one document holds the whole game state.

namespace platform {
class DS_Dictionary;
}

namespace state {

class SaveSection {
  public:
    virtual ~SaveSection() = default;
    // State of a fresh first start.
    virtual void firstSetup() = 0;
    virtual void encodeDataTo(platform::DS_Dictionary& document) = 0;
    // Also called with a cloud copy while the game runs: merges into what exists.
    virtual void dataLoaded(platform::DS_Dictionary& document) = 0;
};

// The sections that other folders fill, in the order the file writes them.
enum class SaveSlot { OnlineLevels, SongDownloads, Account };

}  // namespace state
