#pragma once
// The scene graph's node: a transform, an ordered list of children, and the
// node's share of the scheduler and the action manager.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Scene;
class Touch;
class RenderContext;

inline constexpr int kDefaultTag = -1;
inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

class Node : public Object {
  public:
    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    // --- transform ---------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return size_; }

    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    // The x scale; a node scaled differently on each axis has no single scale.
    virtual float getScale() const { return scaleX_; }
    virtual float getScaleX() const { return scaleX_; }
    virtual float getScaleY() const { return scaleY_; }

    // Clockwise, in degrees.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotation_; }

    // A node placed by its lower-left corner that still rotates and scales
    // about its anchor (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // --- appearance (not passed on to children) ------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    virtual const Color3B& getColor() const { return color_; }

    // --- tree ----------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // Children sorted by z, then by insertion.
    const std::vector<Ref<Node>>& getChildren() const;
    std::size_t getChildrenCount() const {
        sortAllChildren();
        return children_.size();
    }
    Node* getParent() const { return parent_; }
    bool isAncestorOf(const Node* node) const;

    int getZOrder() const { return zOrder_; }
    // Changes the z within the parent (re-sorted before the next draw).
    virtual void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Object* getUserObject() const { return userObject_.get(); }
    void setUserObject(Object* o) { userObject_ = o; }

    // --- life cycle ----------------------------------------------------------
    bool isRunning() const { return running_; }
    // Entering and leaving the running scene; leaving pauses the node's
    // actions and schedules, entering resumes them.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its subtree.
    virtual void cleanup();

    // --- drawing -------------------------------------------------------------
    // Draws children of negative z, then this node, then the rest.
    virtual void visit(RenderContext& ctx, const AffineTransform& parentToWorld);
    virtual void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) {}

    // --- spaces --------------------------------------------------------------
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The node's rectangle in its parent's space.
    virtual Rect boundingBox() const;

    // --- actions -------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- scheduling ----------------------------------------------------------
    // update(dt) every frame, lower priorities first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // A keyed callback every `interval` seconds (0 = every frame), `repeat`
    // extra times after the first, starting after `delay`. Rescheduling a key
    // changes its interval.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

  protected:
    void markTransformDirty() { transformDirty_ = true; }
    // Also closes the gaps that removed children left.
    void sortAllChildren() const {
        if (!childrenSorted_ || childrenGaps_) sortChildrenNow();
    }

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Color3B color_{255, 255, 255};
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;

  private:
    void sortChildrenNow() const;
    void closeGaps() const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    // Declared beside the flags above, into the bytes their alignment leaves:
    // every sprite of a level is a node.
    mutable bool childrenSorted_ = true;
    mutable bool transformDirty_ = true;
    // A removed child leaves an empty place in `children_`, so that taking an
    // object out of a batch of thousands moves none of the others; the places
    // close in one pass when the children are next read or drawn, or once
    // they are half the list.
    mutable uint16_t childrenGaps_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    int zOrder_ = 0;
    int tag_ = kDefaultTag;
    uint64_t orderOfArrival_ = 0;
    Ref<Object> userObject_;
    mutable AffineTransform transform_;
    // The cosine and sine of `cosSinRotation_` degrees, clockwise.
    mutable float cosSinRotation_ = 0, rotationCos_ = 1, rotationSin_ = 0;
    // The node's place in its parent's `children_`, kept by the parent.
    mutable uint32_t slot_ = 0;
};

}  // namespace engine
