/*
 * Reads the look of objects from their nodes. `drawnObjectsInView` narrows the culling pass's list
 * to active objects that touch the camera's rectangle, and `drawnObject` describes each in level
 * units.
 */
#include "gameplay/layer/visibility/DrawnObjects.h"

#include <cmath>

#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/sections/LevelObject.h"
#include "objects/core/GameObject.h"

namespace gameplay {

namespace {
constexpr float kGroundOffset = 90;  // level y 0 is the top of the ground
}  // namespace

DrawnObject drawnObject(objects::GameObject& object, const engine::Node* levelLayer) {
    DrawnObject d;
    d.id = object.getObjectKey();
    d.x = object.getPositionX();
    // A node at y 120 is reported at 30.
    d.y = object.getPositionY() - kGroundOffset;
    float scaleX = 1, scaleY = 1;
    // Stops below the level layer, so a mirrored or zoomed view does not count as the object's own
    // flip or size. A scale of -1 under a parent of 2 gives a flip and scale 2.
    for (const engine::Node* n = &object; n && n != levelLayer; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    // The sign bit, so that an object grown from nothing shows its flip from the first frame.
    d.flipX = std::signbit(scaleX);
    d.flipY = std::signbit(scaleY);
    d.scale = std::fabs(scaleX);
    d.rotation = object.getRotation();
    d.opacity = object.getOpacity();
    d.color = object.getColor();
    // Unlike the scale walk, this one goes up to the root.
    for (const engine::Node* n = &object; n; n = n->getParent())
        if (!n->isVisible()) d.visible = false;
    return d;
}

std::vector<DrawnObject> drawnObjectsInView(PlayLayer& layer) {
    const engine::Point cam = layer.getCameraPos();
    const engine::Size win = layer.camera().window();
    const engine::Rect view(cam.x, cam.y, win.width, win.height);
    std::vector<DrawnObject> drawn;
    for (LevelObject* entry : layer.visibleObjects()) {
        objects::GameObject* o = entry->object();
        if (o->activation().isActive && view.intersectsRect(o->getObjectTextureRect()))
            drawn.push_back(drawnObject(*o, layer.getGameLayer()));
    }
    return drawn;
}

}  // namespace gameplay
