#pragma once
// The engine sprite extended with followers: nodes that copy its position,
// rotation, flips and, when asked, its scale. Every game object and every
// part of a part-animated character is one, so glows and overlays can ride
// along with the sprite they belong to without being its children.

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace ui {

class SpritePlus : public engine::Sprite {
  public:
    // The object type of sprites built through the two init operations below.
    static constexpr int kObjectType = 13;

    // Through the engine sprite's own frame initialisation; the type stays 0.
    static SpritePlus* createWithSpriteFrameName(std::string_view name);
    // Null for a null frame.
    static SpritePlus* createWithSpriteFrame(engine::SpriteFrame* frame);

    // Both mark the sprite with kObjectType first.
    bool initWithSpriteFrameName(std::string_view name);
    // The texture with an empty rectangle.
    bool initWithTexture(engine::Texture2D* texture);

    void addFollower(engine::Node* node);
    void removeFollower(engine::Node* node);
    // This sprite follows `other` (other copies its changes onto this one).
    void followSprite(SpritePlus* other);
    // Leaves the sprite it follows; the back pointer is kept.
    void stopFollow();

    bool hasFollowers() const { return hasFollowers_; }
    const std::vector<engine::Ref<engine::Node>>& getFollowers() const { return followers_; }
    SpritePlus* getFollowed() const { return followed_.get(); }
    virtual bool getFollowScale() const { return followScale_; }
    virtual void setFollowScale(bool follow) { followScale_ = follow; }

    // The sprite changes first, then every follower the same way.
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& p) override;
    void setRotation(float degrees) override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    // Copied only while followScale is set.
    void setScale(float s) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;

  private:
    template <class Apply>
    void forFollowers(Apply apply);

    std::vector<engine::Ref<engine::Node>> followers_;
    engine::Weak<SpritePlus> followed_;
    bool hasFollowers_ = false;
    bool followScale_ = false;
};

}  // namespace ui
