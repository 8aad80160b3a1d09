/*
 * Turns plain numbers into the strings the result panels show. No state is kept and no level is
 * read, so each text depends on the arguments alone.
 */
#include "gameplay/overlays/OverlayText.h"

#include <array>
#include <cstdio>

namespace gameplay {

namespace {
// The first cheer is also the fallback for a draw outside the table.
constexpr std::array<const char*, 18> kCheers{"Awesome!",
                                              "Awesome!",
                                              "Good Job!",
                                              "Well Done!",
                                              "Impressive!",
                                              "Amazing!",
                                              "Incredible!",
                                              "Skillful!",
                                              "Brilliant!",
                                              "You are... The One!",
                                              "How is this possible!?",
                                              "You beat me...",
                                              "Challenge Breaker!",
                                              "I am speechless...",
                                              "Reflex Master!",
                                              "Not bad!",
                                              "Warp Speed!",
                                              "Y u do dis?"};
}  // namespace

// 3725 seconds give 1 hour, 3725 / 60 % 60 = 2 minutes and 5 seconds, so "01:02:05"; 59 gives
// "00:59".
std::string formatPlayTime(int s) {
    char buffer[32];
    int hours = s / 3600;
    if (hours != 0)
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, s / 60 % 60, s % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", s / 60 % 60, s % 60);
    return buffer;
}

std::string endCheer(int draw) {
    if (draw < 0 || draw >= static_cast<int>(kCheers.size())) draw = 0;
    return kCheers[static_cast<std::size_t>(draw)];
}

// Names the coins whose value is 0: three coins with 1, 0, 0 give "coin 2, 3". With a single coin,
// or while none is verified, the sentence asks for all coins instead.
std::string coinVerifySentence(int coins, int v1, int v2, int v3) {
    std::string list = "<cy>all</c> coins";
    if (coins > 1 && (v1 != 0 || v2 != 0 || v3 != 0)) {
        list = "coin ";
        bool first = true;
        const int verified[] = {v1, v2, v3};
        // Bounded by the coin count as well, so a level with two coins doesn't name a third one
        // because its value is 0.
        for (int i = 0; i < 3 && i < coins; ++i) {
            if (verified[i] != 0) continue;
            if (!first) list += ", ";
            list += "<cy>" + std::to_string(i + 1) + "</c>";
            first = false;
        }
    }
    return "You need to <cg>collect</c> " + list + " to verify the level!";
}

}  // namespace gameplay
