/*
 * Reads a reward key into a kind and a number and builds the matching picture. parseRewardKey
 * splits the key at underscores and classifies its first word; rewardPicture turns the result into
 * a node. Callers must handle the null that the second gives for an empty or malformed key.
 */
#include "screens/lists/RewardPicture.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "gameplay/icons/SimplePlayer.h"
#include "platform/text/NumberText.h"
#include "state/manager/GameManager.h"
#include "ui/widgets/Sprites.h"

namespace screens {

namespace {
struct IconWord {
    std::string_view word;
    int kind;
    const char* name;
};
// Words missing here, such as "icon", keep the defaults of RewardKey: kind 0 and the name "Icon".
constexpr std::array<IconWord, 5> kIconWords{{
    {"ship", 1, "Ship"},
    {"ball", 2, "Ball"},
    {"bird", 3, "UFO"},
    {"dart", 4, "Wave"},
    {"robot", 5, "Robot"},
}};
constexpr engine::Color3B kIconMain{175, 175, 175};
constexpr engine::Color3B kIconSecond{255, 255, 255};

// The parts are views into the key's characters, so they must not outlive them.
std::vector<std::string_view> splitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = key.find('_', start);
        parts.push_back(
            key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // One empty part at the end is dropped: "icon_13_" still gives two parts, while "icon_" is
    // left with one and becomes Malformed.
    if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    return parts;
}
}  // namespace

RewardKey parseRewardKey(std::string_view key) {
    RewardKey reward;
    if (key.empty()) return reward;
    std::vector<std::string_view> parts = splitKey(key);
    if (parts.size() != 2) {
        reward.kind = RewardKind::Malformed;
        return reward;
    }
    // For "special_02" the number is 2; the leading zero is put back when the file name is built.
    reward.number = static_cast<int>(platform::parseLong(parts[1]));
    std::string_view word = parts[0];
    if (word == "color" || word == "color2") {
        reward.kind = RewardKind::Color;
    } else if (word == "special") {
        reward.kind = RewardKind::Special;
    } else {
        // Any other word counts as an icon, so a misspelt one is not reported as Malformed.
        reward.kind = RewardKind::Icon;
        for (const IconWord& row : kIconWords)
            if (row.word == word) {
                reward.iconKind = row.kind;
                reward.kindName = row.name;
            }
    }
    return reward;
}

engine::Node* rewardPicture(const RewardKey& key) {
    switch (key.kind) {
        case RewardKind::Color: {
            engine::Sprite* square = ui::spriteNamed("playerSquare_001.png");
            // Keys count colours from 1, one above the index used here: "color2_14" shows colour
            // index 13.
            square->setColor(state::GameManager::colorForIdx(key.number - 1));
            return square;
        }
        case RewardKind::Special:
            return ui::spriteNamed(fmt::format("player_special_{:02d}_001.png", key.number));
        case RewardKind::Icon: {
            gameplay::SimplePlayer* icon = gameplay::SimplePlayer::create(1);
            icon->updatePlayerFrame(key.number, gameplay::iconKindFromInt(key.iconKind));
            icon->setColor(kIconMain);
            icon->setSecondColor(kIconSecond);
            return icon;
        }
        case RewardKind::None:
        case RewardKind::Malformed:
            break;
    }
    return nullptr;
}

}  // namespace screens
