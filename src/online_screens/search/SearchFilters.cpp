/*
 * Gives typed access to the search filters kept in the level manager's store and turns them into a
 * search object. Getters and setters go straight to the store, so no value is cached here. The
 * song number has two meanings, an official song or a custom id, depending on the custom song
 * flag, and the song setters reset it when that meaning changes. toggleDifficulty is separate: it
 * works out a new set of toggles without storing it.
 */
#include "online_screens/search/SearchFilters.h"

#include <algorithm>
#include <charconv>

#include "online/GameLevelManager.h"
#include "online/levels/LevelSearch.h"
#include "state/online/OnlineLevelStore.h"

namespace online_screens {

namespace fk = filter_keys;

// Returns the new set and leaves saving it to the caller; an index out of range changes nothing.
// Not rated, demon and auto each exclude all the others, while the remaining difficulties can be
// combined. With 2 and 3 on, switching demon on leaves only demon; switching 3 on after that
// clears demon and leaves only 3.
DifficultyToggles toggleDifficulty(DifficultyToggles t, int i) {
    if (i < 0 || i >= kDifficultyToggles) return t;
    const bool on = !t[i];
    t[i] = on;
    auto clear = [&t](std::initializer_list<int> indexes) {
        for (int j : indexes) t[j] = false;
    };
    if (i == kNotRated && on)
        clear({1, 2, 3, 4, 5, 6, 7});
    else if (i == kDemonToggle && on)
        clear({0, 1, 2, 3, 4, 5, 7});
    else if (i == kAutoToggle && on)
        clear({0, 1, 2, 3, 4, 5, 6});
    else
        clear({kNotRated, kDemonToggle, kAutoToggle});
    t[i] = on;
    return t;
}

SearchFilters SearchFilters::shared() {
    return SearchFilters(online::GameLevelManager::sharedState()->store());
}

bool SearchFilters::flag(const char* key) const {
    return store_.getBoolForKey(key);
}
void SearchFilters::setFlag(const char* key, bool on) {
    store_.setBoolForKey(on, key);
}
int SearchFilters::song() const {
    return store_.getIntForKey(fk::kSong);
}
void SearchFilters::setSong(int song) {
    store_.setIntForKey(song, fk::kSong);
}
bool SearchFilters::difficulty(int i) const {
    return store_.getDiffVal(i);
}
void SearchFilters::setDifficulty(int i, bool on) {
    store_.setDiffVal(i, on);
}
bool SearchFilters::length(int i) const {
    return store_.getLenVal(i);
}
void SearchFilters::setLength(int i, bool on) {
    store_.setLenVal(i, on);
}

DifficultyToggles SearchFilters::difficulties() const {
    DifficultyToggles t{};
    for (int i = 0; i < kDifficultyToggles; ++i) t[i] = difficulty(i);
    return t;
}

// Leaves the song at 0, the value the popup treats as no custom id.
void SearchFilters::clear() {
    for (int i = 0; i < kDifficultyToggles; ++i) setDifficulty(i, false);
    for (int i = 0; i < kLengthToggles; ++i) setLength(i, false);
    for (const char* key : {fk::kStar, fk::kUncompleted, fk::kFeatured, fk::kOriginal, fk::kTwoPlayer,
                            fk::kSongFilter, fk::kCustomSong, fk::kNoStar, fk::kCoins})
        setFlag(key, false);
    setSong(0);
}

void SearchFilters::setSongFilter(bool on) {
    setFlag(fk::kSongFilter, on);
    if (!on) {
        setSong(0);
        // Clamping brings the 0 into the official range, so the arrows start from a valid song.
        selectSong(0);
    }
}

// The change is detected before the flag is written. A switch to custom stores 0, a switch back
// stores the first official song, and choosing the current mode again keeps the song.
void SearchFilters::setSongMode(bool custom) {
    const bool changed = flag(fk::kCustomSong) != custom;
    setFlag(fk::kCustomSong, custom);
    if (changed) setSong(custom ? 0 : kFirstOfficialSong);
}

void SearchFilters::selectSong(int n) {
    setSong(std::clamp(n, kFirstOfficialSong, kLastOfficialSong));
}

// Parses leading digits, so "0128" gives 128. Empty text leaves the id at 0, which is how a blank
// field is stored.
void SearchFilters::setCustomSongText(const std::string& text) {
    int id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    setSong(id);
}

std::string SearchFilters::getSearchDiffKey() const {
    DifficultyToggles d = difficulties();
    // The eight values are passed by position in toggle order, so a change to the index order must
    // be made here as well.
    return online::LevelSearch::getDifficultyStr(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

std::string SearchFilters::getLevelLenKey() const {
    return online::LevelSearch::getLengthStr(length(0), length(1), length(2), length(3), length(4));
}

// Many neighbouring arguments are plain bools, so two swapped flags would still compile; keep this
// order in step with ZVSearchObject::create.
state::ZVSearchObject* SearchFilters::searchObject(state::SearchType type, const std::string& text) const {
    return state::ZVSearchObject::create(
        type, text, getSearchDiffKey(), getLevelLenKey(), 0, flag(fk::kStar), flag(fk::kUncompleted),
        flag(fk::kFeatured), song(), store_.getIntForKey(fk::kOriginal) != 0, flag(fk::kTwoPlayer),
        flag(fk::kCustomSong), flag(fk::kSongFilter), flag(fk::kNoStar), flag(fk::kCoins));
}

}  // namespace online_screens
