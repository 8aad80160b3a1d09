/*
 * Describes one level search as a value: kind, text, page and filters, which together determine
 * its key. Two searches with equal settings give the same key, so the key can stand for the search
 * wherever text is needed, and createFromKey turns a full key back into an object. Moving between
 * pages yields new objects.
 */
#pragma once
// A level search: its kind, text and filters, and the key that names its
// cached answer pages.

#include <string>

#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace state {

// The numbers are written as the first piece of each search key and cast back from it, so changing
// one changes the meaning of keys made earlier.
enum class SearchType : int {
    Search = 0,
    MostDownloaded = 1,
    MostLiked = 2,
    Trending = 3,
    Recent = 4,
    UsersLevels = 5,
    Featured = 6,
    Magic = 7,
    Awarded = 8,
    MapPacks = 9,
    LevelList = 10,
    LatestStars = 11,
    Followed = 12,
    Friends = 13,
    // The one kind whose key leaves out the filters; such a key cannot be read back by
    // createFromKey.
    Users = 14,
    MyLevels = 98,
    SavedLevels = 99,
};

class ZVSearchObject : public engine::Node {
  public:
    static ZVSearchObject* create(SearchType type, const std::string& string, const std::string& difficulty,
                                  const std::string& length, int page, bool star, bool uncompleted,
                                  bool featured, int song, bool original, bool twoP, bool customSong,
                                  bool songFilter, bool noStar, bool coins);
    static ZVSearchObject* create(SearchType type, const std::string& string);
    static ZVSearchObject* create(SearchType type);
    // Null for a key that is not a full search key (fewer than fifteen pieces).
    static ZVSearchObject* createFromKey(const std::string& key);
    // Static, so a key can be made from loose values without creating a search object. The
    // arguments come in the same order as in the long create.
    static std::string getSearchKey(SearchType type, const std::string& string, const std::string& difficulty,
                                    const std::string& length, int page, bool star, bool uncompleted,
                                    bool featured, int song, bool original, bool twoP, bool customSong,
                                    bool songFilter, bool noStar, bool coins);

    std::string getKey() const;
    std::string getNextPageKey() const;
    ZVSearchObject* getNextPageObject() const;
    // Stops at page 0, where it returns a new object for the same page.
    ZVSearchObject* getPrevPageObject() const;

  private:
    // Shared by both paging methods; copies every setting and the total, and replaces the page.
    ZVSearchObject* copyAtPage(int page) const;

    ZV_PROPERTY(SearchType, Type, type_) = SearchType::Search;
    ZV_PROPERTY(std::string, String, string_);
    ZV_PROPERTY(std::string, DifficultyStr, difficultyStr_) = "-";
    ZV_PROPERTY(std::string, LengthStr, lengthStr_) = "-";
    // Counted from 0.
    ZV_PROPERTY(int, Page, page_) = 0;
    ZV_PROPERTY(bool, Star, star_) = false;
    ZV_PROPERTY(bool, NoStar, noStar_) = false;
    // Not part of the key: searches that differ only here share one key. Page copies keep it.
    ZV_PROPERTY(int, Total, total_) = 0;
    ZV_PROPERTY(bool, Uncompleted, uncompleted_) = false;
    ZV_PROPERTY(bool, Featured, featured_) = false;
    ZV_PROPERTY(bool, Original, original_) = false;
    ZV_PROPERTY(bool, TwoP, twoP_) = false;
    ZV_PROPERTY(bool, Coins, coins_) = false;
    // Used as a number in the key, unlike the flags around it; 0 by default.
    ZV_PROPERTY(int, Song, song_) = 0;
    ZV_PROPERTY(bool, CustomSong, customSong_) = false;
    ZV_PROPERTY(bool, SongFilter, songFilter_) = false;
};

}  // namespace state
