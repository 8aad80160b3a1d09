/*
 * Fills a drop-down panel with one song row per official track: customSetup() builds the song
 * objects, wraps them in a list view and hangs that on the panel's list layer.
 */
#include "online_screens/songs/SongsLayer.h"

#include "online_screens/songs/SongObject.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/ZVListLayer.h"

namespace online_screens {

namespace {
constexpr const char* kTitle = "Soundtracks";
constexpr int kListZ = 6;
}  // namespace

SongsLayer* SongsLayer::create() {
    return engine::create<SongsLayer>(std::string_view(kTitle));
}

void SongsLayer::customSetup() {
    // The level songs in order, then the practice song.
    engine::Array* songs = engine::Array::create();
    // The upper bound is inclusive: tracks 0 to 19 give 20 rows, and the practice song, track -1,
    // becomes row 21.
    for (int track = kFirstTrack; track <= kLastTrack; ++track) songs->addObject(SongObject::create(track));
    songs->addObject(SongObject::create(kPracticeTrack));
    ui::CustomListView* view = ui::CustomListView::create(songs, ui::kDropDownListHeight,
                                                          ui::kDropDownListWidth, 0, ui::VorlListType::Songs);
    // Without a view the panel still opens, just with no rows.
    if (view) getListLayer()->addChild(view, kListZ);
}

}  // namespace online_screens
