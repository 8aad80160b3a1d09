/*
 * Names the integers that the append functions of SaveWriter.h can take as their key and print in
 * decimal, so appendFlag with kFlipX adds ",4,1" and appendReal with kRotation and 45 adds
 * ",6,45". The number itself lands in the string, so renumbering a constant breaks its match with
 * strings already written.
 */
#pragma once
// The numbered keys of the object save string.

namespace objects::key {

inline constexpr int kId = 1;
inline constexpr int kX = 2;
inline constexpr int kY = 3;
inline constexpr int kFlipX = 4;
inline constexpr int kFlipY = 5;
inline constexpr int kRotation = 6;
inline constexpr int kCoinId = 12;
inline constexpr int kEditorToggle = 13;
inline constexpr int kOldColorSlot = 19;
inline constexpr int kEditorLayer = 20;
inline constexpr int kMainChannel = 21;
inline constexpr int kSecondaryChannel = 22;
inline constexpr int kZLayer = 24;
inline constexpr int kZOrder = 25;
inline constexpr int kOldGroup = 26;
inline constexpr int kText = 31;
inline constexpr int kScale = 32;
inline constexpr int kOldGroup2 = 33;
inline constexpr int kGroupParent = 34;
inline constexpr int kMainHSVOn = 41;
inline constexpr int kSecondaryHSVOn = 42;
inline constexpr int kMainHSV = 43;
inline constexpr int kSecondaryHSV = 44;
inline constexpr int kEditorObjectId = 53;
inline constexpr int kGroups = 57;
inline constexpr int kEditorLayer2 = 61;
inline constexpr int kDontFade = 64;

}  // namespace objects::key
