/*
 * Changes the position, rotation, flips and scale of placed objects and keeps the editor layer
 * informed through host_, which must be set before an object is changed. Group operations first
 * fix a shared centre or bounding box from the untouched objects, then treat the objects one by
 * one and finish with moveObject, which limits the position and re-files the object.
 * transformObject handles one object in place and can lift its placement offset for the duration
 * of a turn.
 */
#include "editor/ui/transform/ObjectTransformer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/ui/snapping/GridSnap.h"
#include "editor/ui/snapping/PlacementOffsets.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/TeleportPortalObject.h"

namespace editor {
namespace {
constexpr float kSmallStep = 2, kTinyStep = 0.5f, kBigSteps = 5;
constexpr float kDegToRad = 0.017453292f;
constexpr float kMinScale = 0.5f, kMaxScale = 2;

// The fraction is cut off before the test, so 90.4 still counts as a quarter turn.
bool wholeQuarterTurn(float rotation) {
    return static_cast<int>(std::fabs(rotation)) % 90 == 0;
}
}  // namespace

float wrapRotation(float r) {
    // 450 becomes 90 and -450 becomes -90; a turn already inside the range skips this and keeps
    // its fraction.
    if (r >= 360 || r <= -360) r = static_cast<float>(static_cast<int>(r) % 360);
    return r;
}

engine::Vec2 ObjectTransformer::moveForCommand(EditCommand cmd, float g) {
    // The move commands are four blocks of four, each in the order left, right, up, down, and the
    // arithmetic below relies on that numbering. BigUp is 11: 10 % 4 picks up and 10 / 4 picks the
    // third step size, so a grid of 30 gives (0, 150).
    int c = static_cast<int>(cmd);
    if (c < 1 || c > 16) return {};
    static constexpr engine::Vec2 kDirections[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    float steps[4] = {kSmallStep, g, g * kBigSteps, kTinyStep};
    return kDirections[(c - 1) % 4] * steps[(c - 1) / 4];
}

float ObjectTransformer::rotationForCommand(EditCommand cmd) {
    switch (cmd) {
        case EditCommand::RotateCW:
            return 90;
        case EditCommand::RotateCCW:
            return -90;
        case EditCommand::RotateCW45:
            return 45;
        case EditCommand::RotateCCW45:
            return -45;
        default:
            return 0;
    }
}

// A zero delta is useful too: it still limits the position, refreshes the start values and
// re-files the object.
void ObjectTransformer::moveObject(objects::GameObject* obj, engine::Vec2 delta) {
    obj->setPosition(GridSnap::limitedPosition(obj->getPosition() + delta));
    obj->updateStartValues();
    host_->reorderObjectSection(obj);
    int id = obj->getObjectKey();
    if (objects::ObjectId::isSpeedPortal(id)) {
        // Only raised here, not lowered, so one flag can cover a whole group of moves; the reader
        // has to clear it.
        speedChanged = true;
    } else if (id == objects::ObjectId::TeleportEntry) {
        // The linked exit is re-filed along with its entry. A missing exit is skipped.
        if (auto* entry = dynamic_cast<objects::TeleportPortalObject*>(obj))
            if (objects::GameObject* exit = entry->getTargetPortal()) host_->reorderObjectSection(exit);
    } else {
        host_->objectMoved(obj);
    }
}

void ObjectTransformer::applyOffset(objects::GameObject* obj) {
    obj->setPosition(obj->getPosition() + PlacementOffsets::getRelativeOffset(obj));
    host_->reorderObjectSection(obj);
}

void ObjectTransformer::removeOffset(objects::GameObject* obj) {
    obj->setPosition(obj->getPosition() - PlacementOffsets::getRelativeOffset(obj));
    host_->reorderObjectSection(obj);
}

void ObjectTransformer::transformObject(objects::GameObject* obj, EditCommand cmd, bool keepOffset) {
    const bool flip = cmd == EditCommand::FlipX || cmd == EditCommand::FlipY;
    const bool special = PlacementOffsets::isSpecialSnapObject(obj->getObjectKey());
    // The offset stays put when the caller asks for it, when a special-snap object is flipped,
    // when the object leans off the quarter turns, and for RotateSnap, whose result may be a
    // leaning angle.
    const bool moveOffset = !(keepOffset || (special && flip) || !wholeQuarterTurn(obj->getRotation()) ||
                              cmd == EditCommand::RotateSnap);
    // The offset depends on rotation and flips, so it is taken off in the old pose and put back in
    // the new one. That makes an object at the edge of its cell turn about the cell centre and not
    // about itself.
    if (moveOffset) removeOffset(obj);
    float r = obj->getRotation();
    // A flip works in the object's own frame.
    if (flip && (std::fabs(r) == 90 || std::fabs(r) == 270))
        cmd = cmd == EditCommand::FlipX ? EditCommand::FlipY : EditCommand::FlipX;
    if (cmd == EditCommand::FlipX || cmd == EditCommand::FlipY) {
        if (cmd == EditCommand::FlipX)
            obj->setFlipX(!obj->isFlipX());
        else
            obj->setFlipY(!obj->isFlipY());
        // Mirroring a leaning object also reverses its lean, 30 becoming -30. Quarter turns keep
        // their rotation, as the swapped axis above already accounts for them.
        if (!wholeQuarterTurn(r)) obj->setRotation(-r);
    } else if (float a = rotationForCommand(cmd); a != 0) {
        float turned = r + a;
        if (turned == 360 || turned == -360) turned = 0;
        obj->setRotation(turned);
    } else if (cmd == EditCommand::RotateSnap) {
        float slope = host_->rotationForSlopeNearObject(obj);
        // An answer of -1 means no slope was found, and the rotation is left as it is.
        if (slope != -1) obj->setRotation(slope);
    }
    obj->setRotation(wrapRotation(obj->getRotation()));
    if (moveOffset) applyOffset(obj);
    if (refileAfterTransform) moveObject(obj, {});
}

void ObjectTransformer::flipObjectsX(const ObjectPtrs& objs) {
    flipObjects(objs, true);
}
void ObjectTransformer::flipObjectsY(const ObjectPtrs& objs) {
    flipObjects(objs, false);
}

// Mirrors a group within its own bounding box. The first loop measures each object before flipping
// it; the second can move objects only once the box is complete. With a box from 30 to 120, an
// object at 45 moves by 150 - 90 = 60 to 105.
void ObjectTransformer::flipObjects(const ObjectPtrs& objs, bool horizontal) {
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (objects::GameObject* obj : objs) {
        obj->updateStartPos();
        engine::Rect r = obj->getObjectRect(1, 1);
        lo = std::min(lo, horizontal ? r.getMinX() : r.getMinY());
        hi = std::max(hi, horizontal ? r.getMaxX() : r.getMaxY());
        transformObject(obj, horizontal ? EditCommand::FlipX : EditCommand::FlipY, true);
    }
    for (objects::GameObject* obj : objs) {
        engine::Vec2 p = obj->getPosition();
        if (horizontal)
            moveObject(obj, {lo + hi - p.x - p.x, 0});
        else
            moveObject(obj, {0, lo + hi - p.y - p.y});
    }
}

// The pivot for group operations: nothing gives (0, 0), and one object gives its own position.
engine::Vec2 ObjectTransformer::getGroupCenter(const ObjectPtrs& objs, bool ignoreParent) {
    if (objs.empty()) return {};
    if (objs.size() == 1) {
        objs.front()->updateStartPos();
        return objs.front()->getPosition();
    }
    objects::GameObject* parent = nullptr;
    int parents = 0;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (objects::GameObject* obj : objs) {
        if (obj->groups().isGroupParent) {
            ++parents;
            parent = obj;
        }
        engine::Rect r = obj->getObjectRect(1, 1);
        minX = std::min(minX, r.getMinX());
        maxX = std::max(maxX, r.getMaxX());
        minY = std::min(minY, r.getMinY());
        maxY = std::max(maxY, r.getMaxY());
    }
    // Only a lone group parent serves as the pivot; with two or more the choice would be ambiguous
    // and the box centre is used.
    if (parents == 1 && !ignoreParent) return parent->getRealPosition();
    // The middle of the box, not the mean of the positions: objects 30 wide at x 15, 45 and 165
    // span 0 to 180 and give 90, not 75.
    return {(minX + maxX) / 2, (minY + maxY) / 2};
}

void ObjectTransformer::rotateObjects(const ObjectPtrs& objs, float angle, engine::Vec2 centre) {
    // A centre of (0, 0) means none was given. It is fixed before the loop because moving the
    // objects would shift it.
    if (centre.x == 0 && centre.y == 0) centre = getGroupCenter(objs, false);
    for (objects::GameObject* obj : objs) {
        engine::Vec2 v = obj->getPosition() - centre;
        double r = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
        // Positive angles turn clockwise while atan2 counts the other way, hence the minus: an
        // object 30 to the right of the centre, turned by 90, ends 30 below it.
        float a = std::atan2(v.y, v.x) - angle * kDegToRad;
        engine::Vec2 target =
            centre + engine::Vec2(static_cast<float>(std::cos(a) * r), static_cast<float>(std::sin(a) * r));
        obj->setRotation(wrapRotation(obj->getRotation() + angle));
        moveObject(obj, target - obj->getPosition());
    }
}

bool ObjectTransformer::scaleObjects(const ObjectPtrs& objs, float scale, engine::Vec2 centre) {
    // All objects are tested before the first is touched, so a refusal leaves the group whole.
    for (objects::GameObject* obj : objs) {
        float s = obj->editor().editorCustomScale * scale;
        if (s < kMinScale || s > kMaxScale) return false;
    }
    if (centre.x == 0 && centre.y == 0) centre = getGroupCenter(objs, false);
    for (objects::GameObject* obj : objs) {
        // Scaling starts from editorCustomScale, which is not changed here, so repeated calls do
        // not compound. With a base of 1, a current scale of 1.5 and a distance of 45, v is 30 and
        // a scale of 2 puts the object at 60. The current scale must be read before
        // updateCustomScale replaces it.
        engine::Vec2 v =
            (obj->getPosition() - centre) * (obj->editor().editorCustomScale / obj->getCustomScale());
        engine::Vec2 target = centre + v * scale;
        obj->updateCustomScale(obj->editor().editorCustomScale * scale);
        moveObject(obj, target - obj->getPosition());
    }
    return true;
}

void ObjectTransformer::repositionObjectsToCenter(const ObjectPtrs& objs, engine::Vec2 target,
                                                  bool ignoreParent) {
    // One shared delta, taken before any move, keeps the arrangement, except where moveObject
    // stops an object at the level limits.
    engine::Vec2 delta = target - getGroupCenter(objs, ignoreParent);
    for (objects::GameObject* obj : objs) moveObject(obj, delta);
}

}  // namespace editor
