/*
 * Creates search descriptions and converts them to and from the text keys that name their result
 * pages. Every create overload ends in the long one, and every key is written by getSearchKey, so
 * the order of the pieces is fixed in one place and createFromKey must read the same order. Paging
 * builds a new object and leaves the current one untouched.
 */
#include "state/records/ZVSearchObject.h"

#include <fmt/format.h>

#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"

namespace state {

namespace {
// Must equal the number of pieces the long format in getSearchKey writes; adding a filter there
// means raising this and reading the new piece in createFromKey.
constexpr std::size_t kFullKeyPieces = 15;
}

ZVSearchObject* ZVSearchObject::create(SearchType type, const std::string& string,
                                       const std::string& difficulty, const std::string& length, int page,
                                       bool star, bool uncompleted, bool featured, int song, bool original,
                                       bool twoP, bool customSong, bool songFilter, bool noStar, bool coins) {
    auto* search = engine::create<ZVSearchObject>();
    search->type_ = type;
    search->string_ = string;
    search->difficultyStr_ = difficulty;
    search->lengthStr_ = length;
    search->page_ = page;
    search->star_ = star;
    search->uncompleted_ = uncompleted;
    search->featured_ = featured;
    search->song_ = song;
    search->original_ = original;
    search->twoP_ = twoP;
    search->customSong_ = customSong;
    search->songFilter_ = songFilter;
    search->noStar_ = noStar;
    search->coins_ = coins;
    return search;
}

ZVSearchObject* ZVSearchObject::create(SearchType type, const std::string& string) {
    // Both "-" texts are the values the fields have by default, the page is the first one, and
    // each filter is off.
    return create(type, string, "-", "-", 0, false, false, false, 0, false, false, false, false, false,
                  false);
}

ZVSearchObject* ZVSearchObject::create(SearchType type) {
    return create(type, "");
}

std::string ZVSearchObject::getSearchKey(SearchType type, const std::string& string,
                                         const std::string& difficulty, const std::string& length, int page,
                                         bool star, bool uncompleted, bool featured, int song, bool original,
                                         bool twoP, bool customSong, bool songFilter, bool noStar,
                                         bool coins) {
    const int kind = static_cast<int>(type);
    // User searches take no filters, so their key has three pieces: text "abc" on page 0 gives
    // "14_abc_0".
    if (type == SearchType::Users) return fmt::format("{}_{}_{}", kind, string, page);
    auto flag = [](bool b) { return b ? 1 : 0; };
    // A plain search for "abc" gives "0_abc_-_-_0_0_0_0_0_0_0_0_0_0_0". The song number stands at
    // index 8 among the flags, which are written as 1 or 0.
    return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}", kind, string, difficulty, length, page,
                       flag(star), flag(uncompleted), flag(featured), song, flag(original), flag(twoP),
                       flag(customSong), flag(songFilter), flag(noStar), flag(coins));
}

ZVSearchObject* ZVSearchObject::createFromKey(const std::string& key) {
    std::vector<std::string> p = platform::splitAtCharacters(key, "_");
    // A short key (a user search, or a text holding "_") names no full search.
    if (p.size() < kFullKeyPieces) return nullptr;
    auto num = [&](std::size_t i) { return static_cast<int>(platform::parseLong(p[i])); };
    auto flag = [&](std::size_t i) { return platform::parseFlag(p[i]); };
    // The indexes follow the order written by getSearchKey: 0 to 4 are kind, text, difficulty,
    // length and page, 8 is the song, and the rest from 5 to 14 are flags.
    return create(static_cast<SearchType>(num(0)), p[1], p[2], p[3], num(4), flag(5), flag(6), flag(7),
                  num(8), flag(9), flag(10), flag(11), flag(12), flag(13), flag(14));
}

std::string ZVSearchObject::getKey() const {
    return getSearchKey(type_, string_, difficultyStr_, lengthStr_, page_, star_, uncompleted_, featured_,
                        song_, original_, twoP_, customSong_, songFilter_, noStar_, coins_);
}

std::string ZVSearchObject::getNextPageKey() const {
    // Differs from getKey in the page alone, so the next page can be looked up without building an
    // object for it.
    return getSearchKey(type_, string_, difficultyStr_, lengthStr_, page_ + 1, star_, uncompleted_, featured_,
                        song_, original_, twoP_, customSong_, songFilter_, noStar_, coins_);
}

ZVSearchObject* ZVSearchObject::copyAtPage(int page) const {
    ZVSearchObject* copy =
        create(type_, string_, difficultyStr_, lengthStr_, page, star_, uncompleted_, featured_, song_,
               original_, twoP_, customSong_, songFilter_, noStar_, coins_);
    // The total is no argument of create and no part of the key, so it has to be carried over by
    // hand or the copy would start at 0.
    copy->total_ = total_;
    return copy;
}

ZVSearchObject* ZVSearchObject::getNextPageObject() const {
    return copyAtPage(page_ + 1);
}
ZVSearchObject* ZVSearchObject::getPrevPageObject() const {
    // Page 0 is the lowest: from page 0 this gives a copy of page 0, not page -1.
    return copyAtPage(std::max(0, page_ - 1));
}

}  // namespace state
