#include "ObjectText.h"

#include <clocale>
#include <cmath>
#include <cstdio>

#include "objects/setup/ObjectTraits.h"

namespace zv::levels {
namespace {

// The guide and speed portals always save their editor toggle (key 13); the
// toggle of a placed level object is off, except on the speed portals: there
// it marks the portal as one the level's x-to-time conversion counts, without
// which the game's song time runs at the start speed past every speed change.
bool savesToggle(int id) {
    return objects::traitsFor(id).has(objects::kEditorToggle);
}
// The object's y is saved this far below where it stands.
constexpr double kSavedYOffset = 90;

class Writer {
  public:
    void key(int k, const std::string& value) {
        if (!text_.empty()) text_ += ',';
        text_ += std::to_string(k);
        text_ += ',';
        text_ += value;
    }
    void key(int k, int value) { key(k, std::to_string(value)); }
    void flag(int k, bool on) {
        if (on) key(k, 1);
    }
    std::string& text() { return text_; }

  private:
    std::string text_;
};

std::string position(double v) {
    if (static_cast<double>(static_cast<int>(v)) == v) return std::to_string(static_cast<int>(v));
    return formatFloat(v);
}

void writeColour(Writer& w, const Rgb& c) {
    w.key(7, c.r);
    w.key(8, c.g);
    w.key(9, c.b);
}

void writeTrigger(Writer& w, const PlacedObject& o) {
    const TriggerFields& f = o.fields;
    w.flag(11, f.touchTriggered);
    w.flag(62, f.spawnTriggered);
    w.key(36, 1);
    if (ObjectId::isColorTrigger(o.id)) {
        writeColour(w, f.tint);
        w.key(10, formatFloat(f.duration));
        w.key(35, formatFloat(f.opacity));
        w.flag(17, f.blending);
        if (f.customChannel > 1) w.key(23, f.customChannel);
        return;
    }
    switch (o.id) {
        case ObjectId::MoveTrigger:
            w.key(51, f.target);
            w.key(28, static_cast<int>(f.moveX));
            w.key(29, static_cast<int>(f.moveY));
            w.key(10, formatFloat(f.duration));
            w.key(30, f.easing);
            break;
        case ObjectId::PulseTrigger:
            w.key(51, f.target);
            if (f.fadeIn != 0) w.key(45, formatFloat(f.fadeIn));
            if (f.hold != 0) w.key(46, formatFloat(f.hold));
            if (f.fadeOut != 0) w.key(47, formatFloat(f.fadeOut));
            if (f.groupTarget) w.key(52, 1);
            writeColour(w, f.tint);
            break;
        case ObjectId::AlphaTrigger:
            w.key(51, f.target);
            w.key(10, formatFloat(f.duration));
            w.key(35, formatFloat(f.opacity));
            break;
        case ObjectId::ToggleTrigger:
            w.key(51, f.target);
            w.flag(56, f.enable);
            break;
        case ObjectId::SpawnTrigger:
            w.key(51, f.target);
            if (f.delay > 0) w.key(63, formatFloat(f.delay));
            break;
        default:
            break;
    }
}

}  // namespace

std::string formatFloat(double value) {
    // Numbers are written in the C locale whatever the process was given.
    std::setlocale(LC_NUMERIC, "C");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string objectSaveString(const PlacedObject& o) {
    Writer w;
    w.key(1, o.id);
    w.key(2, position(o.x));
    w.key(3, position(o.y - kSavedYOffset));
    w.flag(4, o.flipX);
    w.flag(5, o.flipY);
    if (!o.groups.empty()) {
        std::string groups;
        for (int g : o.groups) groups += (groups.empty() ? "" : ".") + std::to_string(g);
        w.key(57, groups);
    }
    if (o.zOrder != 0) w.key(25, o.zOrder);
    if (o.rotation != 0) w.key(6, o.rotation);
    if (o.colour != 0) w.key(21, o.colour);
    if (o.colour2 != 0) w.key(22, o.colour2);
    if (o.zLayer != 0) w.key(24, o.zLayer);
    if (o.scale != 1) w.key(32, formatFloat(o.scale));
    if (o.id == ObjectId::SecretCoin) w.key(12, o.coinId);
    if (savesToggle(o.id)) w.key(13, ObjectId::isSpeedPortal(o.id) ? 1 : 0);
    if (o.trigger) writeTrigger(w, o);
    // The game writes a teleport's exit offset after all the common keys.
    if (o.id == ObjectId::TeleportEntry && o.exitOffset != 0) w.key(54, formatFloat(o.exitOffset));
    return std::move(w.text());
}

}  // namespace zv::levels
