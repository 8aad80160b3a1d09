#pragma once
// The rewards of the game's map packs: the stars it counts for each pack and
// the secret coins a completed pack gives. A pack the service offers under one
// of these ids must carry the same stars and coins, or the game's recount and
// coin check would disagree with it.

#include <array>
#include <cstdint>
#include <optional>

namespace zvserver {

struct PackReward {
    std::int64_t packID;
    std::int64_t stars;
    std::int64_t coins;
};

inline constexpr std::array kPackRewards{
    PackReward{1, 3, 1},   PackReward{2, 4, 1},   PackReward{3, 4, 1},   PackReward{5, 5, 1},
    PackReward{6, 6, 1},   PackReward{7, 6, 1},   PackReward{8, 7, 1},   PackReward{9, 8, 1},
    PackReward{10, 8, 1},  PackReward{11, 9, 1},  PackReward{19, 10, 2}, PackReward{20, 10, 2},
    PackReward{21, 10, 2}, PackReward{22, 10, 2}, PackReward{26, 10, 2}, PackReward{27, 10, 2},
    PackReward{28, 10, 2}, PackReward{29, 10, 2}, PackReward{30, 10, 2}, PackReward{31, 10, 2},
    PackReward{32, 4, 1},  PackReward{33, 5, 1},  PackReward{34, 6, 1},  PackReward{35, 8, 1},
    PackReward{36, 8, 1},  PackReward{37, 5, 1},  PackReward{38, 5, 1},  PackReward{39, 6, 1},
    PackReward{40, 7, 1},  PackReward{41, 8, 1},  PackReward{42, 8, 1},  PackReward{43, 8, 1},
    PackReward{44, 9, 1},  PackReward{45, 6, 1},  PackReward{46, 10, 2}, PackReward{47, 10, 2},
    PackReward{48, 10, 2}, PackReward{49, 10, 2}, PackReward{50, 10, 2}, PackReward{52, 4, 1},
    PackReward{53, 3, 1},  PackReward{54, 4, 1},  PackReward{55, 4, 1},  PackReward{56, 5, 1},
    PackReward{57, 6, 1},  PackReward{58, 7, 1},  PackReward{59, 8, 1},  PackReward{60, 8, 1},
    PackReward{61, 8, 1},  PackReward{62, 9, 1},  PackReward{63, 9, 1},  PackReward{64, 10, 2},
    PackReward{65, 10, 2}, PackReward{66, 10, 2},
};

inline std::optional<PackReward> packReward(std::int64_t packID) {
    for (const auto& reward : kPackRewards) {
        if (reward.packID == packID) return reward;
    }
    return std::nullopt;
}

}  // namespace zvserver
