#pragma once
// A character drawn from separately transformed parts. A description file
// (see AnimateFrameCache) names its parts and where each sits in every frame;
// showing a frame name places the parts that frame mentions and hides the
// rest. The sprite itself draws nothing: its texture rectangle is empty.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/sprites/SpriteDescription.h"
#include "ui/sprites/SpritePart.h"

namespace ui {

class PartAnimSprite : public engine::Sprite {
  public:
    static PartAnimSprite* createWithAnimDesc(std::string_view file, engine::Texture2D* texture);
    bool initWithAnimDesc(std::string_view file, engine::Texture2D* texture);

    // The parts in description order; a part's index here is its number.
    virtual const std::vector<engine::Ref<SpritePart>>& getSpriteContainer() const {
        return spriteContainer_;
    }
    // The part with that custom id, or null.
    SpritePart* getSpriteForKey(std::string_view key) const;
    // Shows the named frame on the part with that id, or empties its
    // rectangle for a null name; an unknown id does nothing.
    void changeTextureOfID(std::string_view key, const char* frameName);

    // `frame` is a frame name held in an engine String; the same object
    // shown twice in a row does nothing the second time.
    void setDisplayFrame(engine::Object* frame) override;
    engine::Object* displayFrame() const override { return displayFrame_.get(); }
    bool isFrameDisplayed(engine::Object* frame) const override;
    // Moves, scales and rotates the parts towards the frame over the
    // duration; the displayed frame stays what it was.
    void tweenToFrame(engine::Object* frame, float duration);
    void transformSprite(const frameValues& values);
    void tweenSpriteTo(const frameValues& values, float duration);

    // On the sprite and then every part.
    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setBlendFunc(engine::BlendFunc blend) override;
    // Mirror the whole character about its origin (see the .cpp).
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    engine::AffineTransform nodeToParentTransform() const override;

    std::size_t countParts() const { return getChildrenCount(); }
    void dirtify();

  private:
    SpritePart* partAt(int index) const;
    void placeFlagsAndShow(SpritePart* part, const frameValues& values);
    void hideInactiveParts();

    std::vector<engine::Ref<SpritePart>> spriteContainer_;
    std::unordered_map<std::string, engine::Ref<SpritePart>> partsByKey_;
    engine::Ref<engine::Object> displayFrame_;
};

}  // namespace ui
