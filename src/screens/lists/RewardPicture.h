#pragma once
// What an achievement's reward key ("icon_13", "color2_14", "special_02")
// shows: the rewarded item's picture, and for the banner the kind's name. The
// achievement rows and the banner read it alike.

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace screens {

enum class RewardKind { None, Malformed, Color, Special, Icon };

struct RewardKey {
    RewardKind kind = RewardKind::None;
    int number = 0;
    int iconKind = 0;               // for icons: 0 cube, 1 ship, 2 ball, 3 UFO, 4 wave, 5 robot
    const char* kindName = "Icon";  // for icons, as the banner names them
};

// An empty key is None; a key that does not split at "_" into a word and a
// number (a trailing empty part dropped) is Malformed.
RewardKey parseRewardKey(std::string_view key);

// The earned picture of a colour, trail or icon reward; null for None and Malformed.
engine::Node* rewardPicture(const RewardKey& key);

}  // namespace screens
