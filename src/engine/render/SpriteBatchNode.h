#pragma once
// A node whose sprites (children, and their children in turn) come from one
// texture and draw with one blend function. Drawing merges consecutive quads
// anywhere, so the batch's work is the shared blend and its capacity: a
// count that the level format saves, 29 at first and growing to
// (c + 1) x 4 / 3 whenever a sprite arrives with the batch full.

#include <string_view>

#include "engine/nodes/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
  public:
    static constexpr unsigned kDefaultCapacity = 29;

    static SpriteBatchNode* create(std::string_view file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);
    bool init() override { return initWithTexture(nullptr, kDefaultCapacity); }
    bool init(Texture2D* texture, unsigned capacity) { return initWithTexture(texture, capacity); }
    bool initWithTexture(Texture2D* texture, unsigned capacity);
    bool initWithFile(std::string_view file, unsigned capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    virtual void setTexture(Texture2D* texture);
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    unsigned getCapacity() const { return capacity_; }
    // Sprites in the batch at any depth.
    unsigned getDescendantCount() const { return descendants_; }
    // The growth step: (c + 1) x 4 / 3.
    static unsigned grownCapacity(unsigned capacity) { return (capacity + 1) * 4 / 3; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    // Kept up by sprites when sprites join or leave below them.
    void spritesJoined(int count);
    void spritesLeft(int count);

  protected:
    Ref<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    unsigned capacity_ = kDefaultCapacity;
    unsigned descendants_ = 0;
};

}  // namespace engine
