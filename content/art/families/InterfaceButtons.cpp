// Round and square buttons of the menus, pages, popups and overlays: a face
// of one of the button colours carrying one glyph.

#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

// One row becomes one frame. The table fills these fields by position, so a field added or moved
// here means touching every row. The accent is missing on purpose from the row: interfaceButtons
// derives it from hue and body.
struct ButtonRow {
    const char* name;
    // Every row is square at present, but paintButton accepts other shapes: at 60 by 40 a disc
    // would be 40 across in the middle, while a rounded face would cover the full 60 by 40. The
    // glyph follows the shorter side in both cases.
    double w, h;  // points
    // Bare paints no face at all, only the glyph, and gives it a slightly heavier outline, 0.16
    // against 0.14.
    Body body;
    // Sets the two face colours, and through them the look of Disc and Rounded buttons. On a Bare
    // row there is no face to colour, so the hue matters only where it leads to an accent: Red on
    // the lit heart changes nothing, while Grey on the unlit one does.
    Hue hue;
    Glyph glyph;
    // Share of the shorter side, from 0 to 1. The play button's 0.55 of 104 points gives a glyph
    // of 57.2, with 23.4 left on each side. Bare rows carry 1, though paintButton does not read
    // the value for them.
    double glyphSize;
};

// Equal to the default in ButtonLook but not tied to it: each row passes its own share, so that
// default never applies here. Some rows also spell out 0.62 as a number and will not follow a
// change of this constant.
constexpr double kG = 0.62;  // the usual glyph share

// Frames are appended in the order of these rows. States that belong together are separate rows:
// each garage tab repeats its size, body, glyph and share and swaps only Cyan for Dark, so the
// picture does not jump when the tab is switched. Keep both rows of a pair in step when editing
// one. Sizes also decide the rim: from 50 points up it stays at 3, at 34 it is 2.04, and the 24
// point info icon sits at the lower limit of 1.5.
constexpr ButtonRow kButtons[] = {
    // Main menu and its bottom row.
    {"ZV_playBtn_001.png", 104, 104, Body::Disc, Hue::Green, Glyph::Play, 0.55},
    {"ZV_garageBtn_001.png", 78, 78, Body::Disc, Hue::Cyan, Glyph::Cube, 0.56},
    {"ZV_creatorBtn_001.png", 78, 78, Body::Disc, Hue::Orange, Glyph::Hammer, 0.6},
    {"ZV_achBtn_001.png", 48, 48, Body::Disc, Hue::Yellow, Glyph::Trophy, kG},
    {"ZV_optionsBtn_001.png", 48, 48, Body::Disc, Hue::Grey, Glyph::Gear, kG},
    {"ZV_statsBtn_001.png", 48, 48, Body::Disc, Hue::Cyan, Glyph::Chart, 0.58},
    {"ZV_everyplayBtn_001.png", 48, 48, Body::Disc, Hue::Pink, Glyph::Video, kG},
    {"ZV_ngBtn_001.png", 48, 48, Body::Disc, Hue::Orange, Glyph::Note, 0.58},
    {"ZV_gpBtn_001.png", 48, 48, Body::Disc, Hue::Grey, Glyph::Gamepad, 0.66},
    {"ZV_gpgBtn_001.png", 48, 48, Body::Disc, Hue::Green, Glyph::Gamepad, 0.66},
    {"ZV_moreGamesBtn_001.png", 50, 50, Body::Disc, Hue::Violet, Glyph::Grid, 0.56},
    {"ZV_profileButton_001.png", 50, 50, Body::Disc, Hue::Cyan, Glyph::Person, 0.6},
    // Corner buttons of the list screens: square, at most 46.
    {"ZV_newBtn_001.png", 42, 42, Body::Rounded, Hue::Green, Glyph::Plus, 0.6},
    {"ZV_myServerBtn_001.png", 42, 42, Body::Rounded, Hue::Cyan, Glyph::Cloud, 0.66},
    {"ZV_deleteBtn_001.png", 42, 42, Body::Rounded, Hue::Red, Glyph::Trash, 0.6},
    {"ZV_updateBtn_001.png", 42, 42, Body::Rounded, Hue::Green, Glyph::Refresh, 0.64},
    {"ZV_plusBtn_001.png", 34, 34, Body::Rounded, Hue::Green, Glyph::Plus, 0.6},
    // Popup furniture.
    {"ZV_closeBtn_001.png", 30, 30, Body::Disc, Hue::Red, Glyph::Close, 0.56},
    {"ZV_backBtn_001.png", 32, 32, Body::Disc, Hue::Green, Glyph::ArrowLeft, 0.6},
    {"ZV_infoIcon_001.png", 24, 24, Body::Disc, Hue::Cyan, Glyph::Info, 0.62},
    {"ZV_helpBtn_001.png", 40, 40, Body::Disc, Hue::Cyan, Glyph::Question, 0.6},
    {"ZV_helpBtn2_001.png", 40, 40, Body::Disc, Hue::Cyan, Glyph::Info, 0.6},
    {"ZV_audioOnBtn_001.png", 40, 40, Body::Disc, Hue::Green, Glyph::Speaker, 0.64},
    {"ZV_audioOffBtn_001.png", 40, 40, Body::Disc, Hue::Grey, Glyph::SpeakerMute, 0.64},
    {"ZV_resetBtn_001.png", 26, 26, Body::Disc, Hue::Orange, Glyph::Refresh, 0.66},
    // Pause and end overlays, own level page.
    {"ZV_playBtn2_001.png", 62, 62, Body::Disc, Hue::Green, Glyph::Play, 0.56},
    {"ZV_menuBtn_001.png", 62, 62, Body::Disc, Hue::Cyan, Glyph::Menu, 0.52},
    {"ZV_replayBtn_001.png", 62, 62, Body::Disc, Hue::Green, Glyph::Refresh, 0.6},
    {"ZV_practiceBtn_001.png", 62, 62, Body::Disc, Hue::Cyan, Glyph::Diamond, 0.6},
    {"ZV_normalBtn_001.png", 62, 62, Body::Disc, Hue::Orange, Glyph::DiamondMinus, 0.6},
    {"ZV_editBtn_001.png", 62, 62, Body::Disc, Hue::Orange, Glyph::Pencil, 0.6},
    {"ZV_shareBtn_001.png", 62, 62, Body::Disc, Hue::Cyan, Glyph::Upload, 0.56},
    {"ZV_checkpointBtn_001.png", 50, 50, Body::Disc, Hue::Blue, Glyph::Diamond, 0.6},
    {"ZV_removeCheckBtn_001.png", 50, 50, Body::Disc, Hue::Red, Glyph::DiamondMinus, 0.6},
    // Level page side columns.
    {"ZV_deleteServerBtn_001.png", 40, 40, Body::Disc, Hue::Red, Glyph::Trash, kG},
    {"ZV_duplicateBtn_001.png", 40, 40, Body::Disc, Hue::Green, Glyph::Copy, kG},
    {"ZV_duplicateLockedBtn_001.png", 40, 40, Body::Disc, Hue::Grey, Glyph::Lock, kG},
    {"ZV_infoBtn_001.png", 40, 40, Body::Disc, Hue::Cyan, Glyph::Info, kG},
    {"ZV_like2Btn_001.png", 40, 40, Body::Disc, Hue::Green, Glyph::ThumbUp, kG},
    {"ZV_like2Btn2_001.png", 40, 40, Body::Disc, Hue::Grey, Glyph::ThumbUp, kG},
    {"ZV_starBtn_001.png", 40, 40, Body::Disc, Hue::Yellow, Glyph::Star, kG},
    {"ZV_starBtn2_001.png", 40, 40, Body::Disc, Hue::Grey, Glyph::Star, kG},
    {"ZV_rateDiffBtn2_001.png", 40, 40, Body::Disc, Hue::Grey, Glyph::Horns, kG},
    {"ZV_orderUpBtn_001.png", 40, 40, Body::Disc, Hue::Green, Glyph::ArrowUp, kG},
    {"ZV_reportBtn_001.png", 34, 34, Body::Disc, Hue::Red, Glyph::Flag, kG},
    {"ZV_chatBtn_001.png", 34, 34, Body::Disc, Hue::Cyan, Glyph::Chat, kG},
    {"ZV_rewardBtn_001.png", 50, 50, Body::Disc, Hue::Yellow, Glyph::Chest, 0.6},
    {"ZV_likeBtn_001.png", 40, 40, Body::Disc, Hue::Green, Glyph::ThumbUp, kG},
    {"ZV_dislikeBtn_001.png", 40, 40, Body::Disc, Hue::Red, Glyph::ThumbDown, kG},
    // Song widget.
    {"ZV_playMusicBtn_001.png", 34, 34, Body::Disc, Hue::Green, Glyph::Play, 0.56},
    {"ZV_stopMusicBtn_001.png", 34, 34, Body::Disc, Hue::Red, Glyph::Stop, 0.5},
    {"ZV_downloadBtn_001.png", 34, 34, Body::Disc, Hue::Cyan, Glyph::Download, kG},
    {"ZV_cancelDownloadBtn_001.png", 34, 34, Body::Disc, Hue::Red, Glyph::Close, 0.52},
    {"ZV_selectSongBtn_001.png", 34, 34, Body::Disc, Hue::Green, Glyph::Check, 0.6},
    {"ZV_selectSongOnBtn_001.png", 34, 34, Body::Disc, Hue::Grey, Glyph::Check, 0.6},
    {"ZV_getSongInfoBtn_001.png", 34, 34, Body::Disc, Hue::Cyan, Glyph::Info, 0.6},
    {"ZV_deleteSongBtn_001.png", 34, 34, Body::Disc, Hue::Red, Glyph::Trash, kG},
    {"ZV_changeSongBtn_001.png", 34, 34, Body::Disc, Hue::Orange, Glyph::Note, 0.6},
    {"ZV_savedSongsBtn_001.png", 40, 40, Body::Disc, Hue::Orange, Glyph::Folder, kG},
    {"ZV_createLinesBtn_001.png", 40, 40, Body::Disc, Hue::Violet, Glyph::Lines, kG},
    // Account buttons of the profile page.
    {"accountBtn_blocked_001.png", 38, 38, Body::Disc, Hue::Grey, Glyph::PersonBlock, 0.66},
    {"accountBtn_friends_001.png", 38, 38, Body::Disc, Hue::Cyan, Glyph::People, 0.66},
    {"accountBtn_messages_001.png", 38, 38, Body::Disc, Hue::Orange, Glyph::Envelope, 0.64},
    {"accountBtn_messagessent_001.png", 38, 38, Body::Disc, Hue::Orange, Glyph::EnvelopeOut, 0.66},
    {"accountBtn_myLevels_001.png", 38, 38, Body::Disc, Hue::Green, Glyph::Layers, 0.64},
    {"accountBtn_pendingRequest_001.png", 38, 38, Body::Disc, Hue::Orange, Glyph::PersonClock, 0.66},
    {"accountBtn_pending_001.png", 38, 38, Body::Disc, Hue::Grey, Glyph::PersonClock, 0.66},
    {"accountBtn_removeFriend_001.png", 38, 38, Body::Disc, Hue::Red, Glyph::PersonMinus, 0.66},
    {"accountBtn_requests_001.png", 38, 38, Body::Disc, Hue::Green, Glyph::PersonPlus, 0.66},
    {"accountBtn_settings_001.png", 38, 38, Body::Disc, Hue::Grey, Glyph::Gear, 0.62},
    // Social links: generic pictograms on discs of their own colours.
    {"zv_fbIcon_001.png", 28, 28, Body::Disc, Hue::Blue, Glyph::People, 0.66},
    {"zv_twIcon_001.png", 28, 28, Body::Disc, Hue::Cyan, Glyph::Chat, 0.64},
    {"zv_ytIcon_001.png", 28, 28, Body::Disc, Hue::Red, Glyph::Play, 0.52},
    // Garage tabs, one per vehicle, each with an on and an off face.
    {"zv_iconBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Cube, 0.64},
    {"zv_iconBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Cube, 0.64},
    {"zv_shipBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Ship, 0.7},
    {"zv_shipBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Ship, 0.7},
    {"zv_ballBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Ball, 0.66},
    {"zv_ballBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Ball, 0.66},
    {"zv_birdBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Ufo, 0.7},
    {"zv_birdBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Ufo, 0.7},
    {"zv_dartBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Dart, 0.64},
    {"zv_dartBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Dart, 0.64},
    {"zv_robotBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Robot, 0.66},
    {"zv_robotBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Robot, 0.66},
    {"zv_streakBtn_on_001.png", 34, 34, Body::Rounded, Hue::Cyan, Glyph::Trail, 0.7},
    {"zv_streakBtn_off_001.png", 34, 34, Body::Rounded, Hue::Dark, Glyph::Trail, 0.7},
    // Hearts of the profile page.
    {"zv_heartOn_001.png", 30, 30, Body::Bare, Hue::Red, Glyph::Heart, 1},
    {"zv_heartOff_001.png", 30, 30, Body::Bare, Hue::Grey, Glyph::Heart, 1},
    // Delete filters of the editor's delete tool.
    {"deleteFilter_none_001.png", 36, 36, Body::Rounded, Hue::Grey, Glyph::Close, 0.5},
    {"deleteFilter_static_001.png", 36, 36, Body::Rounded, Hue::Grey, Glyph::Cube, 0.6},
    {"deleteFilter_details_001.png", 36, 36, Body::Rounded, Hue::Grey, Glyph::Layers, 0.62},
    {"deleteFilter_custom_001.png", 36, 36, Body::Rounded, Hue::Grey, Glyph::Star, 0.6},
    // Vault lock.
    {"ZV_secretLock_001.png", 80, 80, Body::Disc, Hue::Violet, Glyph::Lock, 0.56},
};

}  // namespace

// Adds one recipe per row behind the frames already in out, which other families of the same sheet
// share.
void interfaceButtons(std::vector<FrameRecipe>& out) {
    for (const ButtonRow& b : kButtons) {
        // Filled in the member order of ButtonLook, so reordering that struct would break this
        // line. The accent is left out and starts empty, which means a coloured button passes no
        // accent on to its glyph.
        ButtonLook look{b.body, b.hue, b.glyph, b.glyphSize};
        // Grey and dark faces show their glyph dimmed: they are off or spent.
        if (b.hue == Hue::Grey || b.hue == Hue::Dark) look.accent = palette::kGrey;
        // Has to come after the general rule, because it replaces the accent that rule has just
        // set. The unlit heart runs through both: Grey first gives it kGrey, then Bare with Grey
        // turns that into kGreyDeep. The lit heart is Red, meets neither condition and keeps an
        // empty accent.
        if (b.body == Body::Bare && b.hue == Hue::Grey) look.accent = palette::kGreyDeep;
        // The look is passed by value and copied into the recipe's painter, so this local may
        // vanish at the end of each turn of the loop.
        out.push_back(buttonFrame(b.name, b.w, b.h, look));
    }
}

}  // namespace art::families
