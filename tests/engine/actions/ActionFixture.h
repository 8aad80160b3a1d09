#pragma once
// A running scene with one node in it, and frames counted from an action's
// start: tick 0 is the frame that starts it (progress 0), tick k has k
// frames of 1/60 s behind it.

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/EngineFixture.h"
#include "engine/nodes/Node.h"

namespace enginetest {

class ActionTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = runScene();
        node_ = engine::Node::create();
        scene_->addChild(node_);
    }
    // Runs `action` on `on` (the node by default) and plays tick 0.
    template <class A>
    A* start(A* action, engine::Node* on = nullptr) {
        (on ? on : node_)->runAction(action);
        startFrame_ = frame();
        frames(1);
        return action;
    }
    // Plays frames up to and including tick `k`.
    void toTick(int k) { frames(k - (frame() - startFrame_ - 1)); }
    // The tick being played (inside a callback) or last played.
    int tick() const { return frame() - startFrame_; }
    // A call that records the tick it happens at.
    engine::CallFunc* mark(std::vector<int>& ticks) {
        return engine::create<engine::CallFunc>([this, &ticks] { ticks.push_back(tick()); });
    }

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;

  private:
    static int frame() { return static_cast<int>(director()->getTotalFrames()); }
    int startFrame_ = 0;
};

}  // namespace enginetest
