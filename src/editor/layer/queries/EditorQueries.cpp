/*
 * The spatial queries narrow the level to the columns around an x range with scan, then test what
 * is left with matches, most of them after the layer filter. getObjectRect does the measuring for
 * that test and leaves the turned box and a flag in members, which hold only until the next
 * measurement. The id and channel queries walk every object instead and build a table of used
 * numbers. Copying and pasting go through one scratch object, created on the first copy.
 */
#include "editor/layer/queries/EditorQueries.h"

#include <cmath>

#include "editor/layer/LevelEditorLayer.h"
#include "gameplay/layer/sections/SectionIndex.h"

namespace editor {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// The angle is cut to whole degrees first, so 90.7 counts as a right angle, and so does 0.5.
// Negative turns work too, since -90 % 90 is 0.
bool isRightAngle(float rotation) {
    return static_cast<int>(rotation) % 90 == 0;
}

// The second remainder brings negative turns into 0..359: -90 becomes 270.
bool turnedSideways(float rotation) {
    int r = ((static_cast<int>(rotation) % 360) + 360) % 360;
    return r == 90 || r == 270;
}

// A channel nobody changed: white, opaque, copying nothing, not blending, no player colour.
bool isDefaultAction(const gameplay::ColorAction& a) {
    return a.toColor == engine::colors::kWhite && a.toOpacity == 1.0f && !a.copiesChannel() && !a.blending &&
           a.playerLink <= 0;
}

}  // namespace

// Objects are filed by position, not extent, so one column more is read on each side to catch
// those reaching over a border. forRange clamps the ends. f must not refile objects, as that
// changes the vectors being walked.
template <class F>
void EditorQueries::scan(float minX, float maxX, F&& f) {
    int first = gameplay::sectionForPos(minX) - 1;
    int last = gameplay::sectionForPos(maxX) + 1;
    layer_.sections().forRange(first, last, f);
}

// The result refers to a member, so the next call overwrites it.
const objects::OBB2D& EditorQueries::updateOBB2(const engine::Rect& r) {
    queryBox_ = objects::OBB2D({r.getMidX(), r.getMidY()}, r.size.width, r.size.height, 0);
    return queryBox_;
}

// The first case that applies gives the base size. A custom content size returns the object's own
// rectangle at once, without the minimum size.
engine::Rect EditorQueries::getObjectRect(objects::GameObject* o, bool ignoreRotation) {
    // Cleared before any return, or matches would test an unturned object against the box of an
    // earlier one.
    lastRotated_ = false;
    const objects::ObjectBox& box = o->box();
    engine::Size base{box.width, box.height};
    if (box.useCustomEditorHitbox)
        base = box.customHitBox;
    else if (box.useCustomContentSize)
        return o->getObjectRect();
    else if (o->getObjectKey() == ObjectId::TextObject)
        base = o->getContentSize();  // as wide as its text is laid out
    else if (o->hasSecondaryColor() || o->look().hasCustomChildren || o->getIsAnimated() || box.width <= 0 ||
             box.height <= 0)
        base = o->frameSize();
    // The minimum applies after scaling: 30 wide at scale 0.25 gives 7.5, raised to 15. fabs keeps
    // a negative scale from giving a negative size.
    float w = std::max(kMinEditorSize, base.width * std::fabs(o->getRScaleX()));
    float h = std::max(kMinEditorSize, base.height * std::fabs(o->getRScaleY()));
    float rotation = o->getRotation();
    // A hit box set off from the picture's centre turns and mirrors with the object; pictures
    // with a colour sprite or children of their own are measured on their whole picture.
    const bool wholePicture = o->hasSecondaryColor() || o->look().hasCustomChildren;
    engine::Vec2 centre = o->getPosition() + (wholePicture ? engine::Vec2{} : o->getBoxOffset());
    if (!ignoreRotation && !isRightAngle(rotation)) {
        // The box takes radians of the opposite sign: 45 degrees becomes about -0.785.
        objectBox_.calculateWithCenter(centre, w, h, -rotation * kDegToRad);
        lastRotated_ = true;
        return objectBox_.getBoundingRect();
    }
    // A 60 by 30 object turned by 90 becomes 30 by 60 about the same centre. This happens even
    // with ignoreRotation, which only keeps other angles from using the turned box.
    if (turnedSideways(rotation)) std::swap(w, h);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// getObjectRect has to run first because it sets lastRotated_ and objectBox_. A turned object is
// tested by its box, since its bounding rectangle also covers empty corners. Both query shapes
// must describe the same area.
bool EditorQueries::matches(objects::GameObject* o, const engine::Rect& rect, const objects::OBB2D& box) {
    engine::Rect r = getObjectRect(o, false);
    if (!lastRotated_) return r.intersectsRect(rect);
    return objectBox_.overlaps(box);
}

ObjectList EditorQueries::objectsInRect(const engine::Rect& rect, bool ignoreFilter) {
    ObjectList found;
    const objects::OBB2D& box = updateOBB2(rect);
    scan(rect.getMinX(), rect.getMaxX(), [&](objects::GameObject* o) {
        if ((ignoreFilter || validGroup(o)) && matches(o, rect, box)) found.emplace_back(o);
    });
    return found;
}

// The point is an empty rectangle for unturned objects and a 0.01 square for turned ones.
ObjectList EditorQueries::objectsAtPosition(engine::Vec2 p) {
    ObjectList found;
    engine::Rect point{p.x, p.y, 0, 0};
    objects::OBB2D box(p, 0.01f, 0.01f, 0);
    scan(p.x, p.x, [&](objects::GameObject* o) {
        if (validGroup(o) && matches(o, point, box)) found.emplace_back(o);
    });
    return found;
}

// The first hit in column order wins, so with overlapping objects it need not be the one drawn on
// top. The list's references end here, and the pointer relies on the layer keeping the object.
objects::GameObject* EditorQueries::objectAtPosition(engine::Vec2 p) {
    ObjectList found = objectsAtPosition(p);
    return found.empty() ? nullptr : found.front().get();
}

bool EditorQueries::typeExistsAtPosition(int key, engine::Vec2 p, bool flipX, bool flipY, float rotation) {
    bool exists = false;
    scan(p.x, p.x, [&](objects::GameObject* o) {
        // The scan cannot be stopped early, so once a match is found the remaining objects are
        // passed over here. Rotation must be equal exactly: 360 does not match 0.
        if (exists || !validGroup(o) || o->getObjectKey() != key || o->getRotation() != rotation ||
            o->isFlipX() != flipX || o->isFlipY() != flipY)
            return;
        engine::Vec2 at = o->getPosition();
        if (at / 30.0f == p / 30.0f) exists = true;
    });
    return exists;
}

// Gives -1 when no slope touches the object's rectangle. The layer filter is ignored, so slopes on
// hidden layers count, and the first in column order is taken.
float EditorQueries::rotationForSlopeNearObject(objects::GameObject* o) {
    o->updateStartPos();
    objects::GameObject* slope = nullptr;
    for (const auto& found : objectsInRect(getObjectRect(o, true), true))
        if (found->getType() == objects::GameObjectType::Slope && found.get() != o) {
            slope = found.get();
            break;
        }
    if (!slope) return -1;
    slope->determineSlopeDirection();
    int angle = static_cast<int>(slope->box().slope.slopeAngle * kRadToDeg);
    if (slope->box().slope.upSlope) angle = -angle;
    // When the slope's side and the object's flip disagree, the angle gets a half turn away from
    // zero: 26 becomes 206, -45 becomes -225.
    if (slope->slopeFloorTop() != o->isFlipY()) angle = (angle >= 1 ? angle + 180 : angle - 180) % 360;
    return static_cast<float>(angle);
}

// Filter -1 accepts everything. Filter 0 needs both layers to be 0, while another filter needs
// just one match: an object on layers 0 and 3 fails 0 but passes 3.
bool EditorQueries::validGroup(const objects::GameObject* o) const {
    int filter = layer_.getGroupIDFilter();
    const objects::EditorState& e = o->editor();
    if (filter == -1) return true;
    if (filter == 0) return e.editorLayerID == 0 && e.editorLayerID2 == 0;
    return e.editorLayerID == filter || e.editorLayerID2 == filter;
}

// An id counts as used when an object carries it or one of the triggers below targets it, so a
// group that is still empty but targeted is not handed out. With 1 to 999 all used the result is
// 1000.
int EditorQueries::getNextFreeGroupID() {
    std::vector<bool> used(kGroupSlots, false);
    auto mark = [&](int id) {
        if (ObjectRegistry::isGroupId(id)) used[static_cast<std::size_t>(id)] = true;
    };
    for (const auto& o : layer_.getAllObjects()) {
        for (int i = 0; i < o->getGroupCount(); ++i) mark(o->getGroupID(i));
        auto* e = dynamic_cast<objects::EffectGameObject*>(o.get());
        if (!e) continue;
        int key = o->getObjectKey();
        // A pulse trigger's target is taken as a group only for target type 1.
        bool targetsGroup = key == ObjectId::AlphaTrigger || key == ObjectId::ToggleTrigger ||
                            key == ObjectId::SpawnTrigger ||
                            (key == ObjectId::PulseTrigger && e->settings().pulseTargetType == 1);
        if (targetsGroup) mark(e->getTargetID());
    }
    for (int id = 1; id <= kMaxCustomId; ++id)
        if (!used[static_cast<std::size_t>(id)]) return id;
    return kMaxCustomId + 1;
}

std::vector<bool> EditorQueries::usedChannels() {
    std::vector<bool> used(kMaxCustomId + 1, false);
    auto mark = [&](int c) {
        if (c >= 0 && c <= kMaxCustomId) used[static_cast<std::size_t>(c)] = true;
    };
    for (const auto& o : layer_.getAllObjects()) {
        mark(o->getMainColorMode());
        mark(o->getSecondaryColorMode());
        if (o->isColorTrigger())
            if (auto* e = dynamic_cast<objects::EffectGameObject*>(o.get())) mark(e->getTargetColorIndex());
    }
    return used;
}

// A channel is free when no object uses it and its colour is missing or still the default, so a
// recoloured channel is skipped even if unused. When none is free the result is 999.
int EditorQueries::getNextColorChannel() {
    std::vector<bool> used = usedChannels();
    gameplay::ZVEffectManager& fx = layer_.effects();
    int i = 1;
    for (; i < kMaxCustomId + 1; ++i) {
        if (used[static_cast<std::size_t>(i)]) continue;
        if (!fx.colorExists(i)) break;
        gameplay::ColorAction* a = fx.getColorAction(i);
        if (!a || isDefaultAction(*a)) break;
    }
    return std::min(i, kMaxCustomId);
}

// Starts at 1, so channel 0 is never removed.
void EditorQueries::resetUnusedColorChannels() {
    std::vector<bool> used = usedChannels();
    for (int c = 1; c <= kMaxCustomId; ++c)
        if (!used[static_cast<std::size_t>(c)] && layer_.effects().colorExists(c))
            layer_.effects().channels().removeColorAction(c);
}

// A null object leaves the earlier copy in place. If the scratch object cannot be created,
// canPasteState stays false.
void EditorQueries::copyObjectState(objects::GameObject* o) {
    if (!o) return;
    if (!pasteState_) {
        pasteState_ = objects::GameObject::createWithKey(ObjectId::PasteState);
        if (!pasteState_) return;
        pasteState_->customSetup();
    }
    pasteState_->duplicateColorMode(o);
    pasteState_->duplicateAttributes(o);
}

// A given object takes precedence, and the list is then ignored.
void EditorQueries::pasteColorState(objects::GameObject* o, const ObjectList& list) {
    if (!pasteState_) return;
    if (o) {
        o->duplicateColorMode(pasteState_.get());
        return;
    }
    for (const auto& each : list) each->duplicateColorMode(pasteState_.get());
}

void EditorQueries::pasteAtributeState(objects::GameObject* o, const ObjectList& list) {
    if (!pasteState_) return;
    auto paste = [&](objects::GameObject* target) {
        // The registry finds the group lists through the ids on the object, so it must leave them
        // before the attributes are overwritten and be filed again afterwards.
        layer_.registry().removeFromGroups(target);
        target->duplicateAttributes(pasteState_.get());
        layer_.registry().addToGroups(target);
    };
    if (o) {
        paste(o);
        return;
    }
    for (const auto& each : list) paste(each.get());
}

}  // namespace editor
