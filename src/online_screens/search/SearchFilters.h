#pragma once
// The search filters as plain rules: which difficulty toggles a tap leaves
// on, the song filter's states, and the search object built from the
// stored filters. The filters live in the online level store's values, so
// they outlast the screens and are saved with the game.

#include <array>
#include <string>

#include "state/records/ZVSearchObject.h"

namespace state {
class OnlineLevelStore;
}

namespace online_screens {

inline constexpr int kDifficultyToggles = 8;  // 0 N/A, 1-5 rated, 6 demon, 7 auto
inline constexpr int kLengthToggles = 5;
inline constexpr int kNotRated = 0, kDemonToggle = 6, kAutoToggle = 7;
inline constexpr int kFirstOfficialSong = 1, kLastOfficialSong = 20;

using DifficultyToggles = std::array<bool, kDifficultyToggles>;

// The toggles after tapping index `i`: the rated difficulties combine,
// while N/A, demon and auto each stand alone.
DifficultyToggles toggleDifficulty(DifficultyToggles toggles, int i);

namespace filter_keys {
inline constexpr const char* kStar = "star_filter";
inline constexpr const char* kUncompleted = "uncompleted_filter";
inline constexpr const char* kFeatured = "featured_filter";
inline constexpr const char* kOriginal = "original_filter";
inline constexpr const char* kTwoPlayer = "twoP_filter";
inline constexpr const char* kCoins = "coin_filter";
inline constexpr const char* kNoStar = "nostar_filter";
inline constexpr const char* kSongFilter = "enable_songFilter";
inline constexpr const char* kCustomSong = "customsong_filter";
inline constexpr const char* kSong = "song_filter";
}  // namespace filter_keys

// The stored filters, read and written by key.
class SearchFilters {
  public:
    explicit SearchFilters(state::OnlineLevelStore& store) : store_(store) {}
    static SearchFilters shared();

    bool flag(const char* key) const;
    void setFlag(const char* key, bool on);
    void toggle(const char* key) { setFlag(key, !flag(key)); }
    int song() const;
    void setSong(int song);
    bool difficulty(int i) const;
    void setDifficulty(int i, bool on);
    bool length(int i) const;
    void setLength(int i, bool on);
    DifficultyToggles difficulties() const;
    // The difficulty and length texts a search sends: the chosen indexes
    // joined by "," ("-" for none; N/A, demon and auto have codes of their own).
    std::string getSearchDiffKey() const;
    std::string getLevelLenKey() const;

    // Everything off and song 0.
    void clear();

    // The song filter: turning it off leaves song 1 (normal mode); changing
    // the mode resets the song to 1 (normal) or 0 (custom, any custom song).
    void setSongFilter(bool on);
    void setSongMode(bool custom);
    // Clamped to the official songs.
    void selectSong(int n);
    // A custom song id typed in the field (empty text gives 0).
    void setCustomSongText(const std::string& text);

    // A search of `type` for `text` with every stored filter.
    state::ZVSearchObject* searchObject(state::SearchType type, const std::string& text) const;

  private:
    state::OnlineLevelStore& store_;
};

}  // namespace online_screens
