#pragma once
// What a placed object looks like as it is drawn, read off its node rather
// than its stored fields: a flip is a negative scale, so an object whose flag
// says flipped but whose node is upright is drawn upright. The play layer's
// and the editor's objects in view are read the same way.

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace objects {
class GameObject;
}

namespace gameplay {

class PlayLayer;

struct DrawnObject {
    int id = 0;
    // Level units, as the save string keeps them (y above the ground line).
    float x = 0, y = 0;
    bool flipX = false, flipY = false;
    float rotation = 0;  // degrees, clockwise
    float scale = 1;     // the drawn size factor, unsigned
    int opacity = 255;
    engine::Color3B color;
    bool visible = true;  // the node and every one of its parents are shown
};

// `levelLayer` is the node whose space is the level's (the game layer, which
// the view zooms or mirrors as a whole): the scales between it and the object
// are the object's own.
DrawnObject drawnObject(objects::GameObject& object, const engine::Node* levelLayer);
// The objects the play layer shows in its view this frame, in culling order.
std::vector<DrawnObject> drawnObjectsInView(PlayLayer& layer);

}  // namespace gameplay
