#pragma once
// The list kinds the screens pass to a list view, and everything a list view
// derives from a kind: the row height, the top padding, whether a row is
// tinted before or after it is filled, and which remembered row it scrolls to.
// The rows themselves are built by the factories that later folders register
// (see ListRowFactory.h).

#include <array>
#include <cstddef>
#include <optional>

namespace ui {

enum class VorlListType : int {
    Friends = 2,  // also the sent friend requests
    Statistics = 3,
    Achievements = 4,
    Levels = 5,     // level browser, saved levels
    OwnLevels = 6,  // own levels, the browser's own-level search
    LevelComments = 7,
    Promotions = 9,
    Songs = 10,
    Leaderboard = 11,
    MapPacks = 12,
    CustomSongs = 13,
    ProfileComments = 14,
    BlockedUsers = 15,
    ReceivedRequests = 16,
    Messages = 17,
};

// When a new row gets `updateBGColor(index)` relative to being filled.
enum class RowTint { None, BeforeLoad, AfterLoad };

// Where a list starts besides its top: at the first entry its row factory
// calls the scroll target, the jump capped at the content's lowest place or
// left to the container's eased return.
enum class ListScroll { None, ToTargetCapped, ToTarget };

struct ListKind {
    VorlListType type;
    float rowHeight;
    float topPadding;          // fixed part
    float topPaddingPerEntry;  // plus this much per entry
    RowTint tint;
    ListScroll scroll;

    float paddingFor(std::size_t entries) const {
        return topPadding + topPaddingPerEntry * static_cast<float>(entries);
    }
};

inline constexpr std::array<ListKind, 15> kListKinds{{
    {VorlListType::Friends, 45, 0, 0.5f, RowTint::BeforeLoad, ListScroll::None},
    {VorlListType::Statistics, 40, 0, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::Achievements, 80, 2, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::Levels, 90, 2, 0, RowTint::AfterLoad, ListScroll::ToTargetCapped},
    {VorlListType::OwnLevels, 70, 2, 0, RowTint::AfterLoad, ListScroll::ToTargetCapped},
    {VorlListType::LevelComments, 80, 1, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::Promotions, 117, 0, 0, RowTint::None, ListScroll::None},
    {VorlListType::Songs, 60, 0, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::Leaderboard, 60, 0, 0.5f, RowTint::BeforeLoad, ListScroll::ToTarget},
    {VorlListType::MapPacks, 100, 2, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::CustomSongs, 100, 2, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::ProfileComments, 90, 1, 0, RowTint::AfterLoad, ListScroll::None},
    {VorlListType::BlockedUsers, 45, 0, 0.5f, RowTint::BeforeLoad, ListScroll::None},
    {VorlListType::ReceivedRequests, 45, 0, 0.5f, RowTint::BeforeLoad, ListScroll::None},
    {VorlListType::Messages, 50, 0, 0.5f, RowTint::AfterLoad, ListScroll::None},
}};

// The kind's traits, or nothing for a kind no screen uses.
constexpr std::optional<ListKind> findListKind(VorlListType type) {
    for (const ListKind& kind : kListKinds)
        if (kind.type == type) return kind;
    return std::nullopt;
}

}  // namespace ui
