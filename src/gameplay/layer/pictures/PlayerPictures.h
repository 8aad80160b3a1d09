#pragma once
// The pictures of the two players in the play layer: one PlayerVisuals each,
// with the icons, colours and glow the player chose (player 2 wears them
// with the colours swapped). The layer forwards the motion's events, steps
// them after every physics sub-step, places them once a frame and
// tells them of deaths and restarts; player 2's pictures show only in dual
// mode (they join the player batch only then).

#include <array>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "gameplay/player/motion/PlayerHost.h"

#include "gameplay/player/visuals/PlayerVisuals.h"

namespace gameplay {

class PlayerPictures {
  public:
    static constexpr int kPlayerZ = 10;

    // The sprites go into the player batch, their glow into the additive
    // one, particles and trails into the game layer.
    void build(engine::Node* gameLayer, engine::Node* playerBatch, engine::Node* glowBatch);

    // Player 1 or 2; null for other ids and before `build`.
    PlayerVisuals* of(int player) const;
    void event(int player, const PlayerMotion& m, PlayerEvent e);
    void step(int player, const PlayerMotion& m, const VisualFrame& frame);
    // Places the player's pictures where its motion stands, turned by its angle.
    void endFrame(int player, const PlayerMotion& m);
    // Turns them to the motion's angle.
    void showAngle(int player, const PlayerMotion& m);
    void restart(int player, const PlayerMotion& m, bool withEffects = false);
    // Both players show or hide (they wait hidden until the game starts).
    void setPlayersVisible(bool visible);
    // With effects the player bursts; without, it just disappears.
    void died(int player, const PlayerMotion& m, bool withEffects);
    void showPlayer2(bool shown, const PlayerMotion& m);

    struct Snapshot {
        std::array<PlayerVisuals::Snapshot, 2> visuals;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s, const PlayerMotion& player1, const PlayerMotion& player2);

  private:
    std::array<engine::Ref<PlayerVisuals>, 2> visuals_;
    engine::Weak<engine::Node> playerBatch_;
};

}  // namespace gameplay
