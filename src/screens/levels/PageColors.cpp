/*
 * Turns a scroll position into the background colour of the level pages and derives two ground
 * tints from such a colour. colorForScroll splits the position into a page, its successor and the
 * fraction between them, getColorValue blends the two palette colours channel by channel, and
 * groundColor1 and groundColor2 darken a given colour. Nothing is stored here between calls.
 */
#include "screens/levels/PageColors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "state/manager/GameManager.h"

namespace screens {

namespace {
constexpr std::array<int, 9> kPagePalette = {5, 7, 8, 9, 10, 11, 1, 3, 4};
// Dividing by two thirds, written as the product so that the last third is
// exactly the next colour.
constexpr float kBlendRate = 1.5f;
constexpr float kBlendLead = 0.2f;
constexpr float kGround1Share = 0.8f;
constexpr float kGround2Share = 0.9f;

uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(b) * t + static_cast<float>(a) * (1 - t));
}

engine::Color3B scaled(engine::Color3B c, float share) {
    auto part = [share](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * share); };
    return {part(c.r), part(c.g), part(c.b)};
}
}  // namespace

engine::Color3B colorForPage(int page) {
    // The remainder of a negative page is negative or zero in C++, so the size is added before a
    // second remainder: -1 gives slot 8, and 9 gives slot 0.
    int slot =
        page >= 0 && page < static_cast<int>(kPagePalette.size())
            ? page
            : ((page % static_cast<int>(kPagePalette.size())) + static_cast<int>(kPagePalette.size())) %
                  static_cast<int>(kPagePalette.size());
    return state::GameManager::colorForIdx(kPagePalette[static_cast<std::size_t>(slot)]);
}

engine::Color3B getColorValue(int from, int to, float fraction) {
    // Clamping keeps mix between its two channel values. A fraction of 0.5 gives 0.5 * 1.5 - 0.2 =
    // 0.55.
    float t = std::clamp(fraction * kBlendRate - kBlendLead, 0.0f, 1.0f);
    engine::Color3B a = colorForPage(from), b = colorForPage(to);
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

// pageCount must be positive, as it is both the step of the loop and the divisor.
engine::Color3B colorForScroll(float pages, int pageCount) {
    while (pages < 0) pages += static_cast<float>(pageCount);
    // With 21 pages, -0.25 has become 20.75 here, so page 20 blends towards page 0 with a fraction
    // of 0.75.
    int whole = static_cast<int>(std::floor(pages));
    int current = whole % pageCount;
    int next = current + 1 < pageCount ? current + 1 : 0;
    return getColorValue(current, next, pages - static_cast<float>(whole));
}

engine::Color3B groundColor1(engine::Color3B background) {
    return scaled(background, kGround1Share);
}

engine::Color3B groundColor2(engine::Color3B background) {
    return scaled(background, kGround2Share);
}

}  // namespace screens
