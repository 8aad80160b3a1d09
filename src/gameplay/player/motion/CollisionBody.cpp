/*
 * Scales rects about their centre for collision tests: a 30 by 30 rect at (0, 0) scaled by 0.3
 * becomes 9 by 9 at (10.5, 10.5).
 */
#include "gameplay/player/motion/CollisionBody.h"

namespace gameplay {

engine::Rect scaledRect(const engine::Rect& rect, float scaleX, float scaleY) {
    float width = rect.size.width * scaleX;
    float height = rect.size.height * scaleY;
    return {rect.getMidX() - width / 2, rect.getMidY() - height / 2, width, height};
}

engine::Rect CollisionBody::getObjectRect(float scaleX, float scaleY) const {
    return scaledRect(getObjectRect(), scaleX, scaleY);
}

}  // namespace gameplay
