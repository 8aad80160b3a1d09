#pragma once
// The paired teleport portals: an entry (747) that knows its exit (749) and
// moves, turns and groups it along with itself.

#include "objects/core/GameObject.h"

namespace objects {

class TeleportPortalObject : public GameObject {
  public:
    static TeleportPortalObject* create(std::string_view frame) {
        return engine::create<TeleportPortalObject>(frame);
    }
    bool init(std::string_view frame) { return GameObject::init(frame); }

    void setPosition(const engine::Vec2& p) override;
    void setStartPos(engine::Vec2 p) override;
    void setRotation(float degrees) override;
    void addToGroup(int id) override;
    void removeFromGroup(int id) override;
    void customObjectSetup(const ObjectKeys& keys) override;
    void writeSaveString(fmt::memory_buffer& out) override;

    // The horizontal offset from an entry to its exit; -10 without a parent.
    float getTeleportXOff(engine::Node* node);
    void setPositionOverride(engine::Vec2 p) { GameObject::setPosition(p); }
    // The base operations, without the exit rule and without passing on.
    void setRotation2(float degrees) { GameObject::setRotation(degrees); }
    void addToGroup2(int id) { GameObject::addToGroup(id); }
    void removeFromGroup2(int id) { GameObject::removeFromGroup(id); }
    void setStartPosOverride(engine::Vec2 p) { GameObject::setStartPos(p); }

    TeleportPortalObject* getTargetPortal() const { return targetPortal_.get(); }
    void setTargetPortal(TeleportPortalObject* exit) { targetPortal_ = exit; }
    bool getLockX() const { return lockX_; }
    void setLockX(bool b) { lockX_ = b; }
    float getPortalTargetY() const { return portalTargetY_; }
    void setPortalTargetY(float y) { portalTargetY_ = y; }
    // The exit's height over this entry where the exit stands now; without an
    // exit, the offset last kept.
    float exitOffset() const;
    // Keeps the offset of where the exit stands now (the editor may have moved it).
    void aimAtExit() { portalTargetY_ = exitOffset(); }
    bool getSmoothEase() const { return smoothEase_; }
    void setSmoothEase(bool b) { smoothEase_ = b; }

  private:
    bool exitInEditor() const;
    engine::Weak<TeleportPortalObject> targetPortal_;
    bool lockX_ = false;
    float portalTargetY_ = 0;
    bool smoothEase_ = false;
};

}  // namespace objects
