#pragma once
// What one player's collision pass met, in the order it met it: the portals,
// pads and rings used, the touch triggers fired, the coins and keys touched,
// the teleports, the slopes, and the death that ended the pass. The host that
// ran the pass applies its own policy from it afterwards (a played level's
// pick-ups, screen sweeps, mirror and shines; the editor's damage), item by
// item in this order.

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace objects {
class GameObject;
}

namespace gameplay {

class LevelObject;

enum class ContactKind : std::uint8_t {
    GravityPortal,  // `flipped`: which way the player falls after it
    GravityPad,     // used only when it turns the player: `flipped` as for the portal
    ModePortal,     // a vehicle or the normal mode
    SizePortal,
    DualPortal,
    MirrorPortal,  // only where the host takes mirror portals; `flipped`: the level mirrored
    Pad,           // a jump pad
    Ring,
    TouchTrigger,  // fired during the pass (a toggled group is off for the rest of it)
    Item,          // a coin or a key
    Teleport,      // `exit`: the portal it led to, or null
    Slope,
    Death,  // `cause` and, for an object that killed, `object`; one that kills ends the pass
};

enum class DeathCause : std::uint8_t {
    None,
    Floor,     // under the floor while upside down
    Ceiling,   // above the level's top
    Corridor,  // out of the flying modes' corridor
    Hazard,
    Solid,
    Slope,
    Squeeze,  // while the motion settles after its contacts: crushed, or a solid or slope it followed
};

struct Contact {
    Contact(ContactKind kind, LevelObject* object) : kind(kind), object(object) {}

    ContactKind kind;
    LevelObject* object;
    // A gravity portal or pad: the player falls upward after it; a mirror portal: the level is mirrored.
    bool flipped = false;
    // A gravity portal or pad turned the player round (the screen's sweep shows it).
    bool turned = false;
    DeathCause cause = DeathCause::None;
    // A teleport's: where it put the player, the portal it led to and that
    // portal's record in the level (null without an exit).
    engine::Point at;
    objects::GameObject* exit = nullptr;
    LevelObject* exitEntry = nullptr;
};

class CollisionReport {
  public:
    const std::vector<Contact>& contacts() const { return contacts_; }
    // The death that ended the pass, or null. A host that lets nothing kill
    // (a test run ignoring damage) may see several; this is the first.
    const Contact* death() const {
        for (const Contact& c : contacts_)
            if (c.kind == ContactKind::Death) return &c;
        return nullptr;
    }

    void clear() { contacts_.clear(); }
    void add(const Contact& c) { contacts_.push_back(c); }

  private:
    std::vector<Contact> contacts_;
};

}  // namespace gameplay
