/*
 * Implements the scene tree: transforms, child order, life cycle, drawing, and the forwarding of
 * actions and timers to the director's managers. Setters only mark the transform dirty, and it is
 * rebuilt when next asked for. The child list is lazy as well: removal leaves an empty place,
 * insertion may leave the list unsorted, and `sortChildrenNow` repairs both. Enter and exit hooks
 * pass down the tree from parent to child, and `running_` decides whether a child added or removed
 * gets them at once.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each insert or reorder, so no two children carry the same
// number and ties in z have a definite order.
uint64_t gArrivalCounter = 0;

Scheduler& scheduler() {
    return Director::get()->getScheduler();
}
ActionManager& actionManager() {
    return Director::get()->getActionManager();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children may live on through other references, so their parent pointers must not be left
    // pointing here. Empty places are skipped.
    for (auto& child : children_)
        if (child) child->parent_ = nullptr;
    Director* director = Director::get();
    director->getScheduler().unscheduleAll(this);
}

Node* Node::create() {
    return engine::create<Node>();
}

void Node::setPosition(const Vec2& p) {
    position_ = p;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    size_ = size;
    transformDirty_ = true;
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    transformDirty_ = true;
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    transformDirty_ = true;
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Vec2 anchorPts = getAnchorPointInPoints();
    // Adding the anchor here cancels its subtraction below when scale is 1 and rotation 0. With
    // position 10 and anchor 50 the offset is 60 - 50 = 10 instead of 10 - 50 = -40.
    Vec2 origin = ignoreAnchor_ ? position_ + anchorPts : position_;
    // A moving node keeps its rotation: its cosine and sine are kept with it.
    if (!(rotation_ == cosSinRotation_)) {
        cosSinRotation_ = rotation_;
        rotationCos_ = 1;
        rotationSin_ = 0;
        if (rotation_ != 0) {
            // The matrix turns counter-clockwise for a positive angle, hence the minus. At 90
            // degrees the sine is -1, and (1, 0) is carried to (0, -1).
            float radians = -rotation_ * kDegToRad;  // clockwise
            rotationCos_ = std::cos(radians);
            rotationSin_ = std::sin(radians);
        }
    }
    float c = rotationCos_, s = rotationSin_;
    AffineTransform t;
    // (a, b) is where the x axis goes and (c, d) where the y axis goes. Scale applies before
    // rotation, so it follows the node's own axes.
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // Rotate and scale about the anchor, then move to the position.
    t.tx = origin.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    // Keeps the anchor fixed on `origin`. With origin (100, 100), anchor (20, 10), scale 2 and no
    // rotation, the offset is (60, 80), and the anchor lands on (60 + 40, 80 + 20) = (100, 100).
    t.ty = origin.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent goes on the left, so the node's own transform applies first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    // Measured from the anchor instead of the lower-left corner: local (25, 15) with the anchor at
    // (20, 10) gives (5, 5).
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::boundingBox() const {
    // The box is in the parent's space, since ancestors' transforms are not applied.
    return nodeToParentTransform().applyToBox(size_);
}

// --- tree ---------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kDefaultTag);
}
void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kDefaultTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // Ignored without a report: null, the node itself, and a child that still has a parent, which
    // must be removed there first.
    if (!child || child->parent_ || child == this) return;
    child->tag_ = tag;
    insertChild(child, zOrder);
    child->parent_ = this;
    // The child is already linked at this point, so its hooks can use the parent. In a running
    // tree both enter hooks follow at once.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->zOrder_ = z;
    child->orderOfArrival_ = ++gArrivalCounter;
    // Bounds the space lost to removals: of 10 places 5 may be empty, and with a sixth the next
    // insert compacts the list.
    if (childrenGaps_ > children_.size() / 2) closeGaps();
    // A child that sorts after the last one, as the newest of the highest z,
    // leaves the list in order.
    if (!children_.empty() && !(children_.back() && children_.back()->zOrder_ <= z)) childrenSorted_ = false;
    // The child's index in `children_`, which lets `detachChild` find it without a search.
    // Whatever moves entries must renumber the slots.
    child->slot_ = static_cast<uint32_t>(children_.size());
    children_.emplace_back(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    // A node is among the children exactly while this is its parent.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The hooks run while the child still has its parent; only then is the link cut and the place
    // emptied.
    Ref<Node> keep(child);  // the callbacks below may drop the last other reference
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The exit hooks may have changed the children; their slots stay true.
    std::size_t index = child->slot_;
    if (index >= children_.size() || children_[index].get() != child) {
        auto it =
            std::find_if(children_.begin(), children_.end(), [&](const Ref<Node>& c) { return c == child; });
        // A hook may already have taken the child out of the list; then there is no place left to
        // empty.
        if (it == children_.end()) return;
        index = static_cast<std::size_t>(it - children_.begin());
    }
    // Emptied, not erased: the other slots stay valid, and a `visit` walking this list by index
    // neither skips nor repeats a sibling.
    children_[index] = nullptr;
    // The counter has 16 bits; compacting at its maximum keeps it from wrapping to 0 and hiding
    // the gaps.
    if (++childrenGaps_ == std::numeric_limits<uint16_t>::max()) closeGaps();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ref<Node>> old;
    // The hooks below see an empty list, and a child they add goes into the new one and stays.
    // `old` holds the removed children until the end.
    old.swap(children_);
    childrenGaps_ = 0;
    for (auto& child : old) {
        if (!child) continue;
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh number puts the child last among those of equal z, even if its z did not change. The
    // sort itself waits until the order is needed.
    child->orderOfArrival_ = ++gArrivalCounter;
    childrenSorted_ = false;
}

void Node::setZOrder(int z) {
    // With a parent the change must go through it, so that its list is marked unsorted. Without
    // one the value is kept for a later `addChild`.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

Node* Node::getChildByTag(int tag) const {
    // Only direct children are searched, and with a shared tag the first in the current list order
    // wins.
    for (const auto& child : children_)
        if (child && child->tag_ == tag) return child.get();
    return nullptr;
}

void Node::closeGaps() const {
    // Erasing keeps the relative order, so a sorted list stays sorted and only the slots need new
    // numbers.
    std::erase_if(children_, [](const Ref<Node>& c) { return !c; });
    childrenGaps_ = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = static_cast<uint32_t>(i);
}

void Node::sortChildrenNow() const {
    // Must come first, as the comparison below reads each entry without a null check.
    if (childrenGaps_) closeGaps();
    if (childrenSorted_) return;
    // Lower z first, then earlier arrival: (z 0, arrival 5), (z -1, arrival 9), (z 0, arrival 3)
    // become arrivals 9, 3, 5.
    std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = static_cast<uint32_t>(i);
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    sortAllChildren();
    // This is the live list, not a copy. Copy it before calling anything that may add or remove
    // children, as the life cycle hooks do.
    return children_;
}

bool Node::isAncestorOf(const Node* node) const {
    // Starts at the parent, so a node is not its own ancestor; null gives false.
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// --- life cycle -----------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter: a child added by a sibling's hook then enters through
    // `addChild` and, being absent from the copy, enters only once.
    running_ = true;
    resumeSchedulerAndActions();
    // Children may be added or removed by their own hooks: walk a copy.
    std::vector<Ref<Node>> children = getChildren();
    for (auto& child : children)
        if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Ref<Node>> children = getChildren();
    for (auto& child : children)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Ref<Node>> children = getChildren();
    for (auto& child : children)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their hooks is not entered into
    // a tree that is leaving.
    running_ = false;
    std::vector<Ref<Node>> children = getChildren();
    for (auto& child : children)
        if (child->parent_ == this) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    // Copies the raw list, which may have empty places, hence the null check. The copy keeps the
    // children alive throughout.
    std::vector<Ref<Node>> children = children_;
    for (auto& child : children)
        if (child) child->cleanup();
}

// --- drawing ----------------------------------------------------------------------

void Node::visit(RenderContext& ctx, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree, whatever its children's own flags say.
    if (!visible_) return;
    AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    if (children_.empty()) {
        draw(ctx, world);
        return;
    }
    sortAllChildren();
    // A child removed while its siblings draw leaves an empty place.
    std::size_t i = 0;
    // Children with negative z are drawn behind the node, the rest in front: z -1, 0, 2 gives
    // child -1, the node, child 0, child 2. The index and the size read on each pass still hold if
    // drawing adds a child and the list reallocates.
    for (; i < children_.size(); ++i) {
        Node* child = children_[i].get();
        if (child && child->zOrder_ >= 0) break;
        if (child) child->visit(ctx, world);
    }
    draw(ctx, world);
    for (; i < children_.size(); ++i)
        if (Node* child = children_[i].get()) child->visit(ctx, world);
}

// --- actions ------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The action starts in the pause state the scheduler reports for this node, so actions and
    // timers go by the same state.
    actionManager().addAction(action, this, scheduler().isTargetPaused(this));
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}
std::size_t Node::numberOfRunningActions() const {
    return actionManager().numberOfRunningActionsInTarget(this);
}

// --- scheduling ------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(this, priority, scheduler().isTargetPaused(this));
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay,
                         scheduler().isTargetPaused(this));
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
    // Passes 0 for interval and repeat, leaving `delay` to set the time.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}
void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    // Timers and actions live in separate managers, so both must be told, here and on resuming.
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

}  // namespace engine
