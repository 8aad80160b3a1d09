/*
 * Holds the loading tips and hands one out by index. The caller picks the index, and loadingTip
 * turns a bad one into the reload text instead of reading outside the table.
 */
#include "screens/loading/LoadingTips.h"

#include <array>

namespace screens {

namespace {
// The size comes from kLoadingTipCount, which the loading screen also uses to pick an index, so a
// new tip needs a higher count. Too many entries fail to compile, but too few compile and leave
// empty tips at the end. An entry may contain a line break, as the one about a place to hide a
// secret does.
constexpr std::array<std::string_view, kLoadingTipCount> kTips = {
    "Unlock new icons and colors by completing achievements!",
    "Listen to the music to help time your jumps",
    "Back for more are ya?",
    "Use practice mode to learn the layout of a level",
    "If at first you don't succeed, try, try again...",
    "Customize your character's icon and color!",
    "You can download all songs from the level select page!",
    "Spikes are not your friends, don't forget to jump",
    "Build your own levels using the level editor",
    "Go online to play other players levels!",
    "Can you beat them all?",
    "Here be dragons...",
    "Pro tip: Don't crash",
    "Hold down to keep jumping",
    "The spikes whisper to me...",
    "Looking for pixels",
    "Loading awesome soundtracks...",
    "What if the spikes are the good guys?",
    "Pro tip: Jump",
    "Does anyone even read this?",
    "Collecting scrap metal",
    "Waiting for planets to align",
    "Starting the flux capacitor",
    "Wandering around aimlessly",
    "Where did I put that coin...",
    "Loading the progressbar",
    "Calculating chance of success",
    "Hiding secrets",
    "Drawing pretty pictures",
    "Programmer is sleeping, please wait",
    "Quillfen is Love, Quillfen is Life",
    "Play, Crash, Rage, Quit, Repeat",
    "Only one button required to crash",
    "Such wow, very amaze.",
    "Zarvix marks the spot",
    "Loading Rage Cannon",
    "Counting to 1337",
    "It's all in the timing",
    "Fake spikes are fake",
    "Spikes... OF DOOM!",
    "Why don't you go outside?",
    "Loading will be finished... soon",
    "This seems like a good\nplace to hide a secret...",
    "The Vault Keeper's name is 'Drazel'...",
    "Hope the big guy doesn't wake up...",
    "Shhhh! You're gonna wake the big one!",
    "I have been expecting you.",
    "A wild Pimsy appeared!",
    "So many secrets...",
    "Hiding rocket launcher",
    "It's Over 9000!",
    "Programming amazing AI",
    "Hiding secret vault",
    "Drazel doesn't get out much",
    "Pimsy was here",
    "Warp Speed",
    "So, what's up?",
    "Hold on, reading the manual",
    "I don't know how this works...",
    "Why u have to be mad?",
};
}  // namespace

std::string_view loadingTip(int index) {
    // Valid indexes run from 0 to 59, so -1 and 60 both give kReloadTip. The returned view points
    // at a string literal and stays valid for the whole run.
    if (index < 0 || index >= kLoadingTipCount) return kReloadTip;
    return kTips[static_cast<std::size_t>(index)];
}

}  // namespace screens
