#pragma once
// The animated monsters 918, 919, 1327 and 1328. Each is an empty sprite that
// carries an animated body of its type; the body's parts carry their glows as
// followers, and one part serves as the object's detail colour sprite. The
// hit boxes are fixed per id rather than taken from a frame. The animations
// run only between activation and deactivation, never in the editor.
//
// When a monster's animation type is not defined (its art not yet drawn),
// the object shows its catalogue frame instead, and the type is recorded as
// a missing resource: a level with it still loads and plays.

#include <string>
#include <string_view>

#include "objects/core/GameObject.h"
#include "ui/sprites/AnimatedSprite.h"
#include "ui/sprites/AnimatedSpriteDelegate.h"

namespace objects {

class AnimatedGameObject : public GameObject, public ui::AnimatedSpriteDelegate {
  public:
    static AnimatedGameObject* create(int id) { return engine::create<AnimatedGameObject>(id); }
    bool init(int id);
    void customSetup() override;

    // The animation type of a monster id; empty for any other id.
    static std::string_view animationType(int id);

    void setObjectColor(const engine::Color3B& color) override;
    // Colours the glows that follow the body's parts.
    void updateChildSpriteColor(const engine::Color3B& color);
    void setOpacity(uint8_t opacity) override;
    void activateObject() override;
    void deactivateObject(bool hideNow) override;
    // Picks the next idle animation of the small monsters.
    void animationFinished(const std::string& name) override;

    ui::AnimatedSprite* getAnimatedSprite() const { return animatedSprite_; }
    engine::Sprite* getGlowContainer() const { return glowContainer_; }

  private:
    void setupAnimatedSize();
    void setupChildSprites();
    void addPartGlow(ui::SpritePart* part, std::string_view frame);

    ui::AnimatedSprite* animatedSprite_ = nullptr;  // a child
    engine::Sprite* glowContainer_ = nullptr;       // a child of the body
};

}  // namespace objects
