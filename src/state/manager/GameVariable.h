/*
 * Names the text keys of the game's options, so callers pass a name to the game manager's
 * getGameVariable instead of bare digits. The keys are compile-time string views with no state of
 * their own. In OnlineLevelStore and SongStore the value is looked up at the moment it is needed,
 * so a changed option takes effect on the next call. Two integers at the end give the numeric
 * range the keys span.
 */
#pragma once
// The game variables by meaning. They are stored under "gv_" and these four
// digits; the texts stay as saved files hold them.

#include <string_view>

namespace state::GameVariable {

// The leading zeros belong to the key: "0001" and "1" are different texts, so a key built from a
// number must be padded to four digits.
inline constexpr std::string_view PlaytestFollowsPlayer = "0001";
inline constexpr std::string_view PlaytestMusic = "0002";
inline constexpr std::string_view SwipeSelection = "0003";
inline constexpr std::string_view FreeMove = "0004";
inline constexpr std::string_view DeleteFilter = "0005";
inline constexpr std::string_view DeleteFilterObject = "0006";
inline constexpr std::string_view RotationButtons = "0007";
inline constexpr std::string_view GridSnap = "0008";
inline constexpr std::string_view PlaytestIgnoresDamage = "0009";
inline constexpr std::string_view SwapTwoPlayerSides = "0010";
inline constexpr std::string_view FixedPlayerOneSide = "0011";
inline constexpr std::string_view CommentRulesShown = "0012";
inline constexpr std::string_view LongUndoHistory = "0013";
inline constexpr std::string_view NoDeathShake = "0014";
inline constexpr std::string_view PauseButtonLeft = "0015";
inline constexpr std::string_view SongTermsAccepted = "0016";
// The numbering has gaps: 17, 20, 21 and 35 have no name here.
inline constexpr std::string_view KeepDownloadedSongs = "0018";
inline constexpr std::string_view PreloadSongs = "0019";
inline constexpr std::string_view HighSampleRate = "0022";
inline constexpr std::string_view SmoothFix = "0023";
inline constexpr std::string_view ShowCursor = "0024";
inline constexpr std::string_view Windowed = "0025";
inline constexpr std::string_view AutoRetry = "0026";
inline constexpr std::string_view AutoCheckpoints = "0027";
inline constexpr std::string_view MouseControlOff = "0028";
inline constexpr std::string_view ShareSettingsSeen = "0029";
inline constexpr std::string_view VerticalSync = "0030";
inline constexpr std::string_view FinishEachFrame = "0031";
inline constexpr std::string_view ForceTimer = "0032";
// SongStore::pathForSong reads this for each path it builds. Switching it changes where a song is
// looked for but moves no file.
inline constexpr std::string_view SongsInResourcesFolder = "0033";
inline constexpr std::string_view AutoSignIn = "0034";
inline constexpr std::string_view EditorColors = "0036";
inline constexpr std::string_view EditorGround = "0037";
inline constexpr std::string_view EditorGrid = "0038";
inline constexpr std::string_view GridOnTop = "0039";
inline constexpr std::string_view ShowPercentage = "0040";
inline constexpr std::string_view ObjectInfo = "0041";
// OnlineLevelStore::limitSavedLevels reads this to choose between its limits of 20 and 100.
inline constexpr std::string_view MoreSavedLevels = "0042";
inline constexpr std::string_view TriggerLines = "0043";
inline constexpr std::string_view TouchBoxes = "0044";
inline constexpr std::string_view EditorDebugDraw = "0045";
inline constexpr std::string_view HideUiInPlaytest = "0046";
inline constexpr std::string_view OpenedCreatorProfile = "0047";
inline constexpr std::string_view OpenedOwnProfile = "0048";
inline constexpr std::string_view PaletteButtonsPerRow = "0049";
inline constexpr std::string_view PaletteRows = "0050";
inline constexpr std::string_view SongSearchNoticeSeen = "0051";

// Both bounds are inclusive and are plain numbers, not keys: 7 has to become "0007" before it
// matches a name above. A new key past "0051" needs kLast raised with it.
inline constexpr int kFirst = 1;
inline constexpr int kLast = 51;

}  // namespace state::GameVariable
