#pragma once
// Culling: which objects of the sections around the view are shown this
// frame, with their colours, the fade at the screen's edges and the glow
// taken from the background. Only the window of sections plus one on each
// side is touched; inner sections keep objects already active without a
// rectangle test.

#include <vector>

#include "engine/base/Types.h"

namespace objects {
class GameObject;
}

namespace gameplay {

class PlayLayer;
class LevelObject;

class VisibilityPass {
  public:
    static constexpr float kFadeFactor = 1.0f / 70;

    explicit VisibilityPass(PlayLayer& layer) : layer_(layer) { visible_.reserve(100); }
    void update();
    // 1 inside the screen, falling to 0 at its edges.
    float getRelativeMod(engine::Point p, float rightFactor, float leftFactor, float offset) const;
    void markFirstPass() { firstPass_ = true; }
    // Every object of the last pass's window is put away.
    void deactivateWindow();
    bool isFirstPass() const { return firstPass_; }
    int firstSection() const { return first_; }
    int lastSection() const { return last_; }
    const std::vector<LevelObject*>& visible() const { return lastVisible_; }
    // The music levels of the last pass: the players' pulse and the objects' scale.
    float playerAudioScale() const { return playerAudioScale_; }
    float objectAudioLevel() const { return objectAudioLevel_; }

    // The pass's colours, from the background and the light channels.
    struct Glow {
        engine::Color3B fromPicture;  // animated objects' tint
        engine::Color3B fromBackground;
        engine::Color3B light;  // the special light objects' glow
        bool darkBackground = false;
    };
    static Glow glowFor(engine::Color3B picture, engine::Color3B background, engine::Color3B light);
    // An invisible-mode object: clear near the player, faint around it; the
    // opacity and glow opacity (0..255) and the glow colour.
    struct Invisible {
        float opacity, glowOpacity;
        engine::Color3B glow;
    };
    Invisible invisibleLook(engine::Point fadePoint, float near, const Glow& glow) const;
    // Sizes the object to `factor` times its start size through its own
    // scale, which keeps its flips (negative scales) and its custom size; an
    // object that pulses with the music is left to the pulse.
    static void scaleFromStart(objects::GameObject& o, float factor);

  private:
    void applyGlow(objects::GameObject& o, engine::Point fadePoint, const Glow& glow);
    // The enter trigger's way in at the screen's edges: growing, shrinking or
    // sliding in from a side or along an angle.
    void applyEnterEffect(objects::GameObject& o, engine::Point real);
    static float enterAngle(int effect, bool aboveMiddle);
    // The object's place, flips and turn while the view mirrors.
    void placeForMirror(objects::GameObject& o, engine::Point real);

    PlayLayer& layer_;
    std::vector<LevelObject*> visible_;
    std::vector<LevelObject*> lastVisible_;
    int first_ = 0, last_ = -1;
    bool firstPass_ = true;
    float playerAudioScale_ = 0.1f, objectAudioLevel_ = 0.1f;
};

}  // namespace gameplay
