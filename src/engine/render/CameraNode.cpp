/*
 * Builds the camera's matrix from the eye and mirror sign and combines it with the node's own
 * transform.
 */
#include "engine/render/CameraNode.h"

#include "engine/core/Director.h"

namespace engine {

CameraNode* CameraNode::create() {
    return engine::create<CameraNode>();
}

bool CameraNode::init() {
    setContentSize(Director::get()->getWinSize());
    return true;
}

AffineTransform CameraNode::cameraTransform() const {
    AffineTransform t;
    t.a = mirror_;
    // x' = cx + mirror * (x - eye.x - cx), y' = y - eye.y
    float cx = size_.width / 2;
    // With width 480, eye.x 100 and mirror -1, tx = 240 + 340 = 580, so x = 100 lands at 480.
    t.tx = cx - mirror_ * (eye_.x + cx);
    t.ty = -eye_.y;
    return t;
}

AffineTransform CameraNode::nodeToParentTransform() const {
    return Node::nodeToParentTransform().concat(cameraTransform());
}

}  // namespace engine
