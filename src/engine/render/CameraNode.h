#pragma once
// A camera on a layer: its children are seen from `eye` (the point of their
// space shown at the view's lower-left corner), and, while mirrored, flipped
// horizontally about the centre of the node's content box (the view).
// The node draws nothing itself.

#include "engine/nodes/Node.h"

namespace engine {

class CameraNode : public Node {
  public:
    // A camera over a view of the window's size.
    static CameraNode* create();
    bool init() override;

    void setEye(Vec2 eye) { eye_ = eye; }
    Vec2 getEye() const { return eye_; }
    // 1 normal, -1 mirrored.
    void setMirrorSign(float sign) { mirror_ = sign < 0 ? -1.0f : 1.0f; }
    float getMirrorSign() const { return mirror_; }

    // What the camera adds between this node and its children.
    AffineTransform cameraTransform() const;
    // The camera is part of the node's space, so drawing and touch conversion
    // of everything below it both see through it.
    AffineTransform nodeToParentTransform() const override;

  private:
    Vec2 eye_;
    float mirror_ = 1;
};

}  // namespace engine
