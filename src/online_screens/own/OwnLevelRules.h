#pragma once
// What the own level page decides without drawing anything: whether a level
// counts as published, the state text under its song, its id line, and the
// first reason it may not be shared yet.

#include <optional>
#include <string>

namespace state {
class ZVGameLevel;
}

namespace online_screens {

// Changed after an upload (version above 1) or submitted as it is.
bool isPublished(const state::ZVGameLevel& level);

// "Uploaded", "Verified", or "Unverified" with the coins still to collect.
std::string levelStateText(const state::ZVGameLevel& level);

// "ID: na" before the first upload; the original level's id in brackets.
std::string levelIdText(int levelID, int originalLevelID);

struct ShareRefusal {
    std::string title;
    std::string message;
};

// The first check a level fails before its share dialog may open.
std::optional<ShareRefusal> shareRefusal(const state::ZVGameLevel& level);

}  // namespace online_screens
