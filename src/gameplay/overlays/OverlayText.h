#pragma once
// The texts the level-end and retry panels compute: the play time, the
// random cheer and the sentence naming the coins an own level still needs.

#include <string>

namespace engine {
class Scene;
}
namespace state {
class ZVGameLevel;
}

namespace gameplay {

// "MM:SS", or "HH:MM:SS" once there are hours.
std::string formatPlayTime(int seconds);
// The cheer for a draw of 0..17 (0 and 1 both cheer "Awesome!").
std::string endCheer(int draw);
// The verify sentence of an own level with n coins and the three coins'
// verified values.
std::string coinVerifySentence(int coins, int verified1, int verified2, int verified3);

}  // namespace gameplay
