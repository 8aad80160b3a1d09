#pragma once
// Culling: which objects of the sections around the view are shown this
// frame, with their colours, the fade at the screen's edges and the glow
// taken from the background. Only the window of sections plus one on each
// side is touched; inner sections keep objects already active without a
// rectangle test. The pass reads the frame through a `VisibilityView` and
// tells what it did in a `VisibilityResult`; the layer that owns the lists
// and flags it read applies that to them.

#include <span>
#include <vector>

#include "engine/base/Types.h"
#include "gameplay/layer/snapshot/LevelSnapshot.h"

namespace objects {
class GameObject;
}

namespace gameplay {

class LevelObject;
class SectionIndex;

// What one pass reads of the frame, copied out by its owner just before.
struct VisibilityView {
    engine::Point camera;  // the view's bottom-left corner, level units
    engine::Size window{480, 320};
    // The screen's right edge: invisible objects fade in over the span up to it.
    float screenRight = 480;
    // The mirror's turn: while it runs objects slide toward their mirrored
    // places by `mirrorShift` (0..1) and show turned flips past its middle.
    bool mirrorTurning = false;
    float mirrorShift = 0;
    bool mirrorPastMiddle = false;
    // Set when the mirror's side changed: the shown objects take back their
    // own flips, turns and places.
    bool restoreFlips = false;
    bool practice = false;
    float musicLevel = 0.1f;
    double clock = 0;         // the animations' clock, seconds
    int enterEffect = 1;      // the enter trigger in force
    bool playerDead = false;  // player 1's; invisible objects then keep their edge fade
    // The background channel, the background picture's tint and the light channel.
    engine::Color3B background, backgroundPicture, light;
    // Objects a move carried out of the last pass's window since it ran.
    std::span<LevelObject* const> movedOut;
    // Channels whose blending changed since the last pass: their shown objects change batch.
    std::span<const int> changedChannels;
};

// What one pass did.
struct VisibilityResult {
    // The objects shown, in culling order.
    std::vector<LevelObject*> shown;
    // The objects that were active and that the pass put away: out of view in
    // its window, or carried out of it.
    std::vector<LevelObject*> hidden;
    // The view's request to restore flips has been met.
    bool flipsRestored = false;
    // The view's moved-out objects and changed channels have been taken.
    bool movedOutTaken = false;
    bool channelsTaken = false;
    // The music levels: the players' pulse and the objects' scale.
    float playerAudioScale = 0.1f, objectAudioLevel = 0.1f;
};

class VisibilityPass {
  public:
    static constexpr float kFadeFactor = 1.0f / 70;

    VisibilityPass() { visible_.reserve(100); }
    // The result stays the pass's own until the next update.
    const VisibilityResult& update(const SectionIndex& sections, const VisibilityView& view);
    // 1 inside the screen, falling to 0 at its edges.
    static float getRelativeMod(const VisibilityView& view, engine::Point p, float rightFactor,
                                float leftFactor, float offset);
    void markFirstPass() { firstPass_ = true; }
    // Every object of the last pass's window is put away.
    void deactivateWindow(const SectionIndex& sections) const;
    bool isFirstPass() const { return firstPass_; }
    int firstSection() const { return first_; }
    int lastSection() const { return last_; }
    const std::vector<LevelObject*>& visible() const { return result_.shown; }
    float playerAudioScale() const { return result_.playerAudioScale; }
    float objectAudioLevel() const { return result_.objectAudioLevel; }
    LevelSnapshot::Visibility snapshot() const;
    void restore(const LevelSnapshot::Visibility& s);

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
    static Invisible invisibleLook(const VisibilityView& view, engine::Point fadePoint, float near,
                                   const Glow& glow);
    // Sizes the object to `factor` times its start size through its own
    // scale, which keeps its flips (negative scales) and its custom size; an
    // object that pulses with the music is left to the pulse.
    static void scaleFromStart(objects::GameObject& o, float factor);

  private:
    static void applyGlow(const VisibilityView& view, objects::GameObject& o, engine::Point fadePoint,
                          const Glow& glow);
    // The enter trigger's way in at the screen's edges: growing, shrinking or
    // sliding in from a side or along an angle.
    static void applyEnterEffect(const VisibilityView& view, objects::GameObject& o, engine::Point real);
    static float enterAngle(int effect, bool aboveMiddle);
    // The object's place, flips and turn while the view mirrors.
    static void placeForMirror(const VisibilityView& view, objects::GameObject& o, engine::Point real);
    // Puts the object away, and lists it when it was shown until now.
    void hide(LevelObject* entry, bool now);

    std::vector<LevelObject*> visible_;
    VisibilityResult result_;
    int first_ = 0, last_ = -1;
    bool firstPass_ = true;
};

}  // namespace gameplay
