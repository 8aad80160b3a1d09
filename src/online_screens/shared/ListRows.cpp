/*
 * Tells the list views how to build and fill their rows. Each registration pairs a list type with
 * a factory: make creates a cell for an id and a size, and load puts one entry into it. The load
 * functions cast the cell statically, so they may only be given cells from the same factory's
 * make; they cast the entry dynamically, so an entry of another class reaches the cell as null.
 */
#include "online_screens/shared/ListRows.h"

#include "online/records/ZVComment.h"
#include "online_screens/cells/LevelCell.h"
#include "online_screens/cells/MapPackCell.h"
#include "online_screens/comments/CommentCell.h"
#include "online_screens/songs/CustomSongCell.h"
#include "online_screens/songs/SongCell.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/online/SongInfoObject.h"
#include "state/records/ZVMapPack.h"
#include "ui/lists/ListRowFactory.h"

namespace online_screens {

namespace {
// The level list starts at the level the player last opened. An online
// level's page remembers its online id, an own level's page its local id
// (an own level never uploaded has online id 0), so either may match.
bool isLastLevel(engine::Object* entry) {
    auto* level = dynamic_cast<state::ZVGameLevel*>(entry);
    // Without the test for 0 below, a remembered id of 0 would match each own level that was never
    // uploaded.
    const int last = state::GameManager::sharedState()->getLastLevelID();
    return level && last != 0 && (level->getLevelID() == last || level->getM_ID() == last);
}

// Returns a new factory by value, so the two level lists behave alike without sharing one object.
ui::ListRowFactory levelRows() {
    ui::ListRowFactory f;
    f.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return LevelCell::create(id, w, h);
    };
    f.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<LevelCell*>(cell)->loadFromLevel(dynamic_cast<state::ZVGameLevel*>(entry));
    };
    // Only the level rows name a scroll target; the other factories here leave it unset.
    f.isScrollTarget = isLastLevel;
    return f;
}
}  // namespace

void registerListRows() {
    ui::ListRowFactories::add(ui::VorlListType::Levels, levelRows());
    ui::ListRowFactories::add(ui::VorlListType::OwnLevels, levelRows());
    ui::ListRowFactory packs;
    packs.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return MapPackCell::create(id, w, h);
    };
    packs.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<MapPackCell*>(cell)->loadFromMapPack(dynamic_cast<state::ZVMapPack*>(entry));
    };
    // Map pack rows alone set reload. It gets no entry, so the cell has to work from what it
    // already holds.
    packs.reload = [](ui::TableViewCell* cell) { static_cast<MapPackCell*>(cell)->reloadCell(); };
    ui::ListRowFactories::add(ui::VorlListType::MapPacks, packs);
    ui::ListRowFactory comments;
    comments.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return CommentCell::create(id, w, h);
    };
    comments.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<CommentCell*>(cell)->loadFromComment(dynamic_cast<online::ZVComment*>(entry));
    };
    // One factory serves both lists, so a change to it reaches level and profile comments alike.
    ui::ListRowFactories::add(ui::VorlListType::LevelComments, comments);
    ui::ListRowFactories::add(ui::VorlListType::ProfileComments, comments);
}

// Separate from registerListRows, so both have to be called to cover all the list types handled
// here.
void registerSongRows() {
    ui::ListRowFactory official;
    official.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return SongCell::create(id, w, h);
    };
    official.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<SongCell*>(cell)->loadFromObject(dynamic_cast<SongObject*>(entry));
    };
    ui::ListRowFactories::add(ui::VorlListType::Songs, official);
    // The two song lists hold different records, SongObject above and SongInfoObject here, hence
    // the separate cell class and cast.
    ui::ListRowFactory downloaded;
    downloaded.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return CustomSongCell::create(id, w, h);
    };
    downloaded.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<CustomSongCell*>(cell)->loadFromObject(dynamic_cast<state::SongInfoObject*>(entry));
    };
    ui::ListRowFactories::add(ui::VorlListType::CustomSongs, downloaded);
}

}  // namespace online_screens
