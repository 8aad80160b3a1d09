#pragma once
// The level texts the benchmarks open, in one place so that a floor is
// measured on the very text its figure is.

#include <iterator>
#include <string>

#include <fmt/format.h>

namespace bench {

inline constexpr int kLargeLevel = 30000;

// Decoration (a kind the player passes through) stacked 8 high, 8 deep,
// every 30 units, so a 480-unit view holds about 1,000 of them; with a header.
inline std::string denseLevel(int count) {
    constexpr int kDecoration = 18;
    std::string text = "kA2,0;";
    for (int i = 0; i < count; ++i)
        text += fmt::format("1,{},2,{},3,{};", kDecoration, 15 + 30 * (i / 64), 45 + 30 * (i % 64 / 8));
    return text;
}

// Mixed objects (blocks, spikes, slopes, decoration, portals, rings and
// triggers with groups, colours and rotations) 8 high; no header.
inline std::string mixedObjects(int count) {
    const char* kinds[] = {
        "1,1,2,{},3,{}",
        "1,8,2,{},3,{},57,3.4",
        "1,289,2,{},3,{},6,90",
        "1,207,2,{},3,{},21,5,22,6",
        "1,18,2,{},3,{},6,45",
        "1,36,2,{},3,{}",
        "1,10,2,{},3,{}",
        "1,901,2,{},3,{},51,3,28,30,29,0,10,1",
        "1,899,2,{},3,{},36,1,7,255,8,0,9,0,23,4",
        "1,515,2,{},3,{}",
        "1,88,2,{},3,{}",
        "1,1006,2,{},3,{},51,2,45,0.1",
    };
    std::string level;
    for (int i = 0; i < count; ++i) {
        level += fmt::format(fmt::runtime(kinds[i % std::size(kinds)]), 15 + 30 * (i / 8), 15 + 30 * (i % 8));
        level += ';';
    }
    return level;
}

// Plain blocks 8 high, with a header.
inline std::string blockLevel(int count) {
    constexpr int kBlock = 1;
    std::string text = "kA2,0;";
    for (int i = 0; i < count; ++i)
        text += fmt::format("1,{},2,{},3,{};", kBlock, 15 + 30 * (i / 8), 15 + 30 * (i % 8));
    return text;
}

}  // namespace bench
