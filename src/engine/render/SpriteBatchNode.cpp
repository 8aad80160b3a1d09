/*
 * Gives the sprites below one node a shared blend function and counts them against a growing
 * capacity. Adding or removing a child hands the batch, or null, down through setBatchNode(), and
 * the number it returns goes to spritesJoined() or spritesLeft(). Sprites call the same two
 * functions when their own children change.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(std::string_view file, unsigned capacity) {
    return engine::create<SpriteBatchNode>(TextureCache::get()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    return engine::create<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    texture_ = texture;
    // A capacity of 0 is replaced by the default of 29.
    capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
    return true;
}

bool SpriteBatchNode::initWithFile(std::string_view file, unsigned capacity) {
    return initWithTexture(TextureCache::get()->addImage(file), capacity);
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    // Only the batch's own reference changes; each sprite keeps drawing with its own texture.
    texture_ = texture;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!child || child->getParent() || child == this) return;
    Node::addChild(child, zOrder, tag);
    if (auto* sprite = dynamic_cast<Sprite*>(child)) spritesJoined(sprite->setBatchNode(this));
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    if (!child || child->getParent() != this) return;
    // Keeps the child alive after its parent lets go, until it has left the batch.
    Ref<Node> keep(child);
    Node::removeChild(child, cleanup);
    if (auto* sprite = dynamic_cast<Sprite*>(child)) spritesLeft(sprite->setBatchNode(nullptr));
}

void SpriteBatchNode::removeAllChildren(bool cleanup) {
    std::vector<Ref<Node>> old = getChildren();
    Node::removeAllChildren(cleanup);
    for (auto& child : old)
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) spritesLeft(sprite->setBatchNode(nullptr));
}

void SpriteBatchNode::spritesJoined(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested per sprite, so a large subtree takes as many growth steps as it needs: 29 becomes
        // 40, then 41 x 4 / 3 = 54.
        if (descendants_ == capacity_) capacity_ = grownCapacity(capacity_);
        ++descendants_;
    }
}

void SpriteBatchNode::spritesLeft(int count) {
    // Stops at zero, since an unsigned subtraction would wrap to a huge count. Capacity does not
    // shrink.
    descendants_ = count > static_cast<int>(descendants_) ? 0 : descendants_ - static_cast<unsigned>(count);
}

}  // namespace engine
