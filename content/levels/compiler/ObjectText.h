#pragma once
// One placed object of a compiled level and its object save string, written
// key by key in the order and number forms the game's own writer uses, so
// that the game reads each object back to exactly the same text.

#include <string>
#include <vector>

#include "LevelSource.h"
#include "objects/core/ObjectIds.h"

namespace zv::levels {

namespace ObjectId = objects::ObjectId;

struct TriggerFields {
    Rgb tint;
    double duration = 0.5;
    double opacity = 1;
    bool blending = false;
    int customChannel = 0;  // 899: the channel it drives
    int target = 0;         // group or channel
    double moveX = 0, moveY = 0;
    int easing = 0;
    double fadeIn = 0, hold = 0, fadeOut = 0;
    bool groupTarget = false;
    bool enable = false;
    double delay = 0;
    bool touchTriggered = false, spawnTriggered = false;
};

struct PlacedObject {
    int id = 0;
    double x = 0, y = 0;  // level units; the ground's top is y 90
    bool flipX = false, flipY = false;
    int rotation = 0;
    std::vector<int> groups;
    int zOrder = 0, zLayer = 0;
    int colour = 0, colour2 = 0;
    double scale = 1;
    double exitOffset = 0;  // teleports: the exit's height over the entry, in units
    int coinId = 0;         // secret coins: 1, 2, 3 in x order
    bool trigger = false;
    TriggerFields fields;
    int sourceLine = 0;  // where the source placed it, for messages
};

// The object save string, without the ";" that ends it in a level string.
std::string objectSaveString(const PlacedObject& object);

// printf's "%g" in the C locale: the game's form of every float it saves.
std::string formatFloat(double value);

}  // namespace zv::levels
