#pragma once
// The one palette of the game's interface. Every picture takes its colours
// from here, so that the screens read as one game.

#include "Geometry.h"

namespace art::palette {

// Outlines: a deep navy rather than black, so that edges stay soft on blue screens.
constexpr Rgba kInk = hex(0x0b1030);
constexpr Rgba kInkSoft = hex(0x0b1030, 0.55);
constexpr Rgba kWhite = hex(0xffffff);
constexpr Rgba kHighlight = hex(0xffffff, 0.55);
constexpr Rgba kShadow = hex(0x000000, 0.35);

// Faces of the round and square buttons.
constexpr Rgba kGreen = hex(0x3ddc4a);
constexpr Rgba kGreenDeep = hex(0x139a2c);
constexpr Rgba kCyan = hex(0x35d3ff);
constexpr Rgba kCyanDeep = hex(0x0f7fd6);
constexpr Rgba kPink = hex(0xff5fc8);
constexpr Rgba kPinkDeep = hex(0xc2198f);
constexpr Rgba kGrey = hex(0xb4bccb);
constexpr Rgba kGreyDeep = hex(0x6b7386);
constexpr Rgba kRed = hex(0xff5a4a);
constexpr Rgba kRedDeep = hex(0xc01f2a);
constexpr Rgba kViolet = hex(0x8a6bff);
constexpr Rgba kVioletDeep = hex(0x4a2cc0);
constexpr Rgba kOrange = hex(0xffa928);
constexpr Rgba kOrangeDeep = hex(0xd65a0a);
constexpr Rgba kYellow = hex(0xffe347);
constexpr Rgba kYellowDeep = hex(0xe89a10);
constexpr Rgba kBlue = hex(0x3f7cff);
constexpr Rgba kBlueDeep = hex(0x1d3fb8);

// Panels.
constexpr Rgba kPanelTop = hex(0x2f6fe0);
constexpr Rgba kPanelBottom = hex(0x1a3f9e);
constexpr Rgba kPanelRim = hex(0x9fd2ff);
constexpr Rgba kPanelWarmTop = hex(0xc06a2c);
constexpr Rgba kPanelWarmBottom = hex(0x86401a);
constexpr Rgba kPanelWarmRim = hex(0xffc27a);

// Pickups and rewards.
constexpr Rgba kGold = hex(0xffd23a);
constexpr Rgba kGoldDeep = hex(0xd98a0c);
constexpr Rgba kGoldLight = hex(0xfff4a8);
constexpr Rgba kSilver = hex(0xe4ecf5);
constexpr Rgba kSilverDeep = hex(0x8d9bb0);
constexpr Rgba kBronze = hex(0xe08a4a);
constexpr Rgba kBronzeDeep = hex(0x8c4a1c);

}  // namespace art::palette
