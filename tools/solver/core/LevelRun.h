#pragma once
// One attempt at an official level in the real play layer, without a window
// or sound: the level is loaded the way the game loads it (the shipped level
// data, its length check), its start delay runs, and then every `frame`
// call is one frame of 1/60 s with the press or release given before it.

#include <string>
#include <vector>

#include "InputScript.h"
#include "engine/base/Object.h"
#include "gameplay/layer/PlayLayer.h"

namespace zv::solver {

enum class Input { None, Press, Release };

class LevelRun {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Points the game at the built resources (the level data) and silences
    // the song; once per process, before the first run.
    static void prepare(const std::string& resourcesDir);

    explicit LevelRun(int levelId);
    // Any level record, such as a small level of a test's own.
    explicit LevelRun(state::ZVGameLevel* level);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // False when the level could not be loaded or failed its length check.
    bool loaded() const { return loaded_; }
    void frame(Input input = Input::None);
    // A press or release at once, before the next frame.
    void press() { layer_->pushButton(1, true); }
    void release() { layer_->releaseButton(1, true); }
    // Gives the events from `next` on that are due before the next frame;
    // returns the index of the first one left.
    std::size_t feed(const std::vector<InputEvent>& events, std::size_t next);
    // Frames run since the attempt started.
    int frameIndex() const { return frame_; }

    bool dead() const;
    // Player 1 reached the end portal alive (the end sequence then runs).
    bool finished() const { return layer_->getEndTriggered(); }
    // The end sequence is over and the completion counted.
    bool completed() const { return layer_->getLevelCompleted(); }
    int coinsTaken() const;
    // The secret coins, left to right.
    const std::vector<gameplay::LevelObject*>& coins() const { return coins_; }

    gameplay::PlayLayer& layer() { return *layer_; }
    const gameplay::PlayerMotion& player() const { return layer_->getPlayer()->motion(); }
    // The song time at player 1's position, as the level places its beats.
    float songTime() const;

  private:
    engine::Ref<state::ZVGameLevel> level_;
    engine::Ref<gameplay::PlayLayer> layer_;
    std::vector<gameplay::LevelObject*> coins_;
    int frame_ = 0;
    bool loaded_ = false;
};

}  // namespace zv::solver
