#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "editor/ui/snapping/PlacementOffsets.h"
#include "engine/base/Object.h"
#include "objects/setup/ObjectTraits.h"
#include "state/levels/ColorChannelData.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/LevelTools.h"

namespace zv::levels {
namespace {

constexpr double kCell = 30;
// The centre of a one-cell object on the ground row.
constexpr double kGroundRowY = 105;
constexpr double kBeatsPerBar = 4;
// Anchors are rounded to this, so that the saved x positions stay short and exact.
constexpr double kAnchorStep = 0.5;
// Where the trigger markers stand: above the play area, out of the way.
constexpr double kTriggerRow = 8;
// A ghost-trail-off trigger: does nothing in a level that never turns the
// trail on, and sets where the game places its end portal.
constexpr int kEndMarkerId = 33;

struct Alias {
    const char* name;
    int id;
};

// The object kinds a phrase may name, besides its level's block family.
constexpr Alias kAliases[] = {
    {"spike", 8},
    {"spike-small", 39},
    {"spike-mid", 103},
    {"pit", 9},
    {"slab", 40},
    {"pad", 35},
    {"pad-pink", 140},
    {"pad-gravity", 67},
    {"ring", 36},
    {"ring-pink", 141},
    {"ring-gravity", 84},
    {"ring-green", 1022},
    {"coin", ObjectId::SecretCoin},
    {"gravity-down", 10},
    {"gravity-up", 11},
    {"cube", 12},
    {"ship", 13},
    {"mirror", 45},
    {"unmirror", 46},
    {"ball", 47},
    {"big", 99},
    {"mini", 101},
    {"ufo", 111},
    {"dual", 286},
    {"single", 287},
    {"wave", 660},
    {"robot", 745},
    {"teleport", 747},
    {"speed-slow", ObjectId::speedPortalId(state::SpeedIndex::Slow)},
    {"speed-normal", ObjectId::speedPortalId(state::SpeedIndex::Normal)},
    {"speed-fast", ObjectId::speedPortalId(state::SpeedIndex::Fast)},
    {"speed-fastest", ObjectId::speedPortalId(state::SpeedIndex::Fastest)},
    {"saw", 88},
    {"saw-small", 89},
    {"saw-tiny", 98},
};

struct Failure {
    int line;
    std::string message;
};

// Objects smaller than a cell sit against one of its edges by the editor's
// offset; only these ids do. Others the levels use (16, 227 and more) stand
// at the cell's centre, where the stored levels have them.
constexpr int kOffsetIds[] = {39,  103, 9,   61,  40,  35,  140, 67,  18,  19,  20,  21,  48,  49,  15,  17,
                              170, 171, 172, 174, 176, 192, 194, 197, 406, 407, 408, 414, 419, 420, 128, 126,
                              127, 124, 106, 41,  450, 451, 452, 468, 475, 392, 458, 62,  65,  66,  68};

engine::Vec2 placementOffset(int id) {
    for (int listed : kOffsetIds)
        if (listed == id) return editor::PlacementOffsets::offsetForKey(id);
    return {};
}

int resolveKind(const LevelSource& src, const Family* family, const PhraseItem& item) {
    if (family) {
        auto part = family->parts.find(item.kind);
        if (part != family->parts.end()) return part->second;
    }
    for (const Alias& a : kAliases)
        if (item.kind == a.name) return a.id;
    char* end = nullptr;
    long id = std::strtol(item.kind.c_str(), &end, 10);
    if (end && *end == '\0' && id > 0) return static_cast<int>(id);
    throw Failure{item.line,
                  "unknown object kind '" + item.kind + "'" + (family ? "" : " (no block family chosen)")};
}

double roundAnchor(double x) {
    return std::round(x / kAnchorStep) * kAnchorStep;
}

// The song's beats become x positions through the game's speed model, with
// the speed portals met so far.
class Timeline {
  public:
    Timeline(const SongTiming& song, int startSpeed) : song_(song), startSpeed_(startSpeed) {}

    double secondsAt(double beatIndex) const { return song_.beatOffset + beatIndex * 60.0 / song_.tempo; }
    double xAtSeconds(double seconds) const {
        return state::LevelTools::xPosForTime(static_cast<float>(seconds), &changes_, startSpeed_);
    }
    double xAt(double beatIndex) const { return roundAnchor(xAtSeconds(secondsAt(beatIndex))); }
    double secondsAtX(double x) const {
        return state::LevelTools::timeForXPos(static_cast<float>(x), &changes_, startSpeed_);
    }
    void addSpeedChange(double x, int speed) {
        changes_.push_back(state::SpeedChange{static_cast<float>(x), speed});
    }

  private:
    SongTiming song_;
    int startSpeed_;
    state::SpeedChanges changes_;
};

std::vector<std::pair<double, double>> parseMarkers(const std::string& text) {
    std::vector<std::pair<double, double>> out;
    std::stringstream in(text);
    std::string time, weight;
    while (std::getline(in, time, '~') && std::getline(in, weight, '~'))
        out.emplace_back(std::strtod(time.c_str(), nullptr), std::strtod(weight.c_str(), nullptr));
    return out;
}

PlacedObject triggerAt(int id, double x, int line) {
    PlacedObject o;
    o.id = id;
    o.x = x;
    o.y = kGroundRowY + kTriggerRow * kCell;
    o.trigger = true;
    o.sourceLine = line;
    return o;
}

PlacedObject colourTrigger(int channel, double x, int line) {
    for (const ObjectId::FixedColorTrigger& t : ObjectId::kFixedColorTriggers)
        if (t.channel == channel) return triggerAt(t.id, x, line);
    PlacedObject o = triggerAt(ObjectId::ColorTrigger, x, line);
    o.fields.customChannel = channel;
    return o;
}

PlacedObject pulseTrigger(int target, bool group, const Rgb& tint, double in, double hold, double out,
                          double x, int line) {
    PlacedObject o = triggerAt(ObjectId::PulseTrigger, x, line);
    o.fields.target = target;
    o.fields.groupTarget = group;
    o.fields.tint = tint;
    o.fields.fadeIn = in;
    o.fields.hold = hold;
    o.fields.fadeOut = out;
    return o;
}

// Move, toggle, spawn and alpha triggers act on a group; each writes only
// the settings of its kind.
PlacedObject groupTrigger(const Event& e, double x) {
    constexpr std::pair<EventKind, int> kIds[] = {{EventKind::Move, ObjectId::MoveTrigger},
                                                  {EventKind::Toggle, ObjectId::ToggleTrigger},
                                                  {EventKind::Spawn, ObjectId::SpawnTrigger},
                                                  {EventKind::Alpha, ObjectId::AlphaTrigger}};
    int id = 0;
    for (auto [kind, trigger] : kIds)
        if (kind == e.kind) id = trigger;
    PlacedObject o = triggerAt(id, x, e.line);
    o.fields.target = e.group;
    o.fields.moveX = e.moveX * kCell;
    o.fields.moveY = e.moveY * kCell;
    o.fields.duration = e.duration;
    o.fields.easing = e.easing;
    o.fields.enable = e.enable;
    o.fields.delay = e.delay;
    o.fields.opacity = e.opacity;
    return o;
}

// The parts of a block family that the phrases use as floors and roofs.
constexpr const char* kFloorParts[] = {"block", "top", "slab"};

class Builder {
  public:
    Builder(const LevelSource& src, const SongTiming& song, CompiledLevel& out)
        : src_(src), song_(song), out_(out), timeline_(song, src.startSpeed) {}

    void run() {
        if (src_.id < 1 || src_.id > 20) throw Failure{0, "the level id must be 1 to 20"};
        if (!src_.family.empty()) {
            auto f = src_.families.find(src_.family);
            if (f == src_.families.end()) throw Failure{0, "unknown block family '" + src_.family + "'"};
            family_ = &f->second;
            // The parts a player stands on must be solid: a decoration id
            // there draws a floor the player falls through.
            for (const char* floor : kFloorParts) {
                auto part = family_->parts.find(floor);
                if (part != family_->parts.end() &&
                    objects::traitsFor(part->second).type != objects::GameObjectType::Solid)
                    throw Failure{0, "block family '" + src_.family + "': its " + floor + " " +
                                         std::to_string(part->second) + " is not solid"};
            }
            // A skin only draws: a solid one would stand in the player's way twice.
            for (const auto& [part, skin] : family_->skins)
                if (objects::traitsFor(skin).type != objects::GameObjectType::Decoration)
                    throw Failure{0, "block family '" + src_.family + "': the skin " + std::to_string(skin) +
                                         " of its " + part + " is not a decoration"};
        }
        std::vector<const Event*> events;
        for (const Event& e : src_.events) events.push_back(&e);
        std::stable_sort(events.begin(), events.end(),
                         [](const Event* a, const Event* b) { return a->at.index() < b->at.index(); });
        // Every speed portal first, in beat order: a phrase repeated every few beats
        // stands where each of its beats falls, past the portals that come after its
        // first one too.
        for (const Event* e : events)
            if (e->kind == EventKind::Speed) timeline_.addSpeedChange(timeline_.xAt(e->at.index()), e->speed);
        const Event* end = nullptr;
        for (const Event* e : events) {
            if (e->kind == EventKind::End) {
                if (end) throw Failure{e->line, "the level ends twice"};
                end = e;
                continue;
            }
            place(*e);
        }
        if (!end) throw Failure{0, "the level has no end"};
        for (const MarkerPulses& p : src_.markerPulses) placeMarkerPulses(p);
        finish(*end);
    }

  private:
    void place(const Event& e) {
        double x = timeline_.xAt(e.at.index());
        switch (e.kind) {
            case EventKind::Phrase:
                for (int i = 0; i < e.times; ++i) {
                    double ax = timeline_.xAt(e.at.index() + i * e.every) + e.shift * kCell;
                    placePhrase(e, ax);
                }
                break;
            case EventKind::Colour: {
                PlacedObject o = colourTrigger(e.channel, x, e.line);
                o.fields.tint = e.colour;
                o.fields.duration = e.duration;
                o.fields.blending = e.blending;
                o.fields.opacity = e.opacity;
                add(o);
                break;
            }
            case EventKind::Pulse:
                add(pulseTrigger(e.channel, e.groupPulse, e.colour, e.fadeIn, e.hold, e.fadeOut, x, e.line));
                break;
            case EventKind::Move:
            case EventKind::Toggle:
            case EventKind::Spawn:
            case EventKind::Alpha:
                add(groupTrigger(e, x));
                break;
            case EventKind::Speed: {
                // A speed portal standing on the ground, three cells high.
                PlacedObject o;
                o.id = ObjectId::speedPortalId(static_cast<state::SpeedIndex>(e.speed));
                o.x = x;
                o.y = kGroundRowY + kCell;
                o.sourceLine = e.line;
                add(o);
                break;
            }
            case EventKind::End:
                break;
        }
    }

    // The skin of a family part goes on top of the solid block, in its layer
    // and one place in front of it, and moves with its groups. A part placed
    // with a layer or z of its own gives its skin the same.
    void addSkin(const PhraseItem& item, const PlacedObject& solid) {
        auto skin = family_->skins.find(item.kind);
        if (skin == family_->skins.end()) return;
        PlacedObject s = solid;
        s.id = skin->second;
        const engine::Vec2 offset = placementOffset(s.id), solidOffset = placementOffset(solid.id);
        s.x += offset.x - solidOffset.x;
        s.y += offset.y - solidOffset.y;
        if (s.zOrder == 0) s.zOrder = objects::traitsFor(solid.id).objectZ + 1;
        if (s.zLayer == 0 && objects::traitsFor(s.id).zLayer != objects::traitsFor(solid.id).zLayer)
            s.zLayer = objects::traitsFor(solid.id).zLayer;
        add(s);
    }

    void placePhrase(const Event& e, double anchorX) {
        auto found = src_.phrases.find(e.phrase);
        if (found == src_.phrases.end()) throw Failure{e.line, "unknown phrase '" + e.phrase + "'"};
        for (const PhraseItem& item : found->second.items) {
            PlacedObject o;
            o.sourceLine = e.line;
            try {
                o.id = resolveKind(src_, family_, item);
            } catch (const Failure& f) {
                throw Failure{e.line, f.message + " in phrase '" + e.phrase + "'"};
            }
            const engine::Vec2 offset = placementOffset(o.id);
            o.x = anchorX + item.dx * kCell + offset.x;
            o.y = kGroundRowY + (item.dy + e.up) * kCell + offset.y;
            o.flipX = item.flipX;
            o.flipY = item.flipY;
            o.rotation = item.rotation;
            o.groups = item.groups;
            o.zOrder = item.zOrder;
            o.zLayer = item.zLayer;
            o.colour = item.colour;
            o.colour2 = item.colour2;
            o.scale = item.scale;
            o.exitOffset = item.exitRows * kCell;
            add(o);
            if (family_) addSkin(item, o);
        }
    }

    void placeMarkerPulses(const MarkerPulses& p) {
        double from = timeline_.secondsAt(p.from.index()), to = timeline_.secondsAt(p.to.index());
        // Markers carry two decimals: take those that round into the range.
        constexpr double kMarkerSlack = 0.006;
        for (auto [time, weight] : parseMarkers(song_.markers)) {
            if (time < from - kMarkerSlack || time >= to - kMarkerSlack || weight + 1e-9 < p.minWeight)
                continue;
            double x = roundAnchor(timeline_.xAtSeconds(time));
            add(pulseTrigger(p.channel, false, p.colour, p.fadeIn, p.hold, p.fadeOut, x, p.line));
        }
    }

    void finish(const Event& end) {
        double endX = timeline_.xAt(end.at.index());
        double markerX = endX - LevelBuilder::kEndPortalLead;
        for (const PlacedObject& o : out_.objects)
            if (o.x > markerX)
                throw Failure{o.sourceLine, "an object stands past the end (x " + formatFloat(o.x) +
                                                ", the last object may stand at " + formatFloat(markerX) +
                                                ")"};
        add(triggerAt(kEndMarkerId, markerX, end.line));
        out_.endX = endX;
        out_.seconds = timeline_.secondsAtX(endX);

        // Coins are told apart by their order along the level.
        std::vector<PlacedObject*> coins;
        for (PlacedObject& o : out_.objects)
            if (o.id == ObjectId::SecretCoin) coins.push_back(&o);
        std::stable_sort(coins.begin(), coins.end(), [](auto* a, auto* b) { return a->x < b->x; });
        for (std::size_t i = 0; i < coins.size(); ++i) coins[i]->coinId = static_cast<int>(i + 1);
        out_.coins = static_cast<int>(coins.size());
        for (const PlacedObject& o : out_.objects) out_.triggers += o.trigger ? 1 : 0;

        out_.levelString = header() + ";";
        for (const PlacedObject& o : out_.objects) {
            out_.levelString += objectSaveString(o);
            out_.levelString += ';';
        }
    }

    std::string header() const {
        engine::Ref<state::LevelSettingsObject> settings = state::LevelSettingsObject::create();
        settings->setStartMode(src_.startMode);
        settings->setStartSpeed(src_.startSpeed);
        settings->setStartMiniMode(src_.startMini);
        settings->setGravityFlipped(src_.startFlipped);
        settings->setBGIdx(src_.background);
        settings->setGIdx(src_.ground);
        settings->setGLineIdx(src_.groundLine);
        settings->setFontIdx(src_.font);
        for (const ChannelColour& c : src_.palette) {
            state::ColorChannelData data = settings->getColorManager()->colorChannel(c.channel);
            data.channel = c.channel;
            data.fromColor =
                engine::Color3B{static_cast<std::uint8_t>(c.colour.r), static_cast<std::uint8_t>(c.colour.g),
                                static_cast<std::uint8_t>(c.colour.b)};
            data.blending = c.blending;
            data.fromOpacity = static_cast<float>(c.opacity);
            settings->getColorManager()->setColorChannel(data);
        }
        return settings->getSaveString();
    }

    void add(PlacedObject o) { out_.objects.push_back(std::move(o)); }

    const LevelSource& src_;
    const SongTiming& song_;
    CompiledLevel& out_;
    Timeline timeline_;
    const Family* family_ = nullptr;
};

}  // namespace

std::optional<SourceError> LevelBuilder::build(const LevelSource& source, const SongTiming& song,
                                               CompiledLevel& out) {
    out = CompiledLevel{};
    out.id = source.id;
    try {
        Builder(source, song, out).run();
    } catch (const Failure& f) {
        return SourceError{source.file, f.line, f.message};
    }
    return std::nullopt;
}

}  // namespace zv::levels
