#pragma once
// A scene is the root of what the director shows; a transition scene shows
// two scenes while it hands over from one to the other.

#include "engine/nodes/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    virtual bool isTransition() const { return false; }
    // The largest z among the direct children; 0 when none is above 0.
    int getHighestChildZ() const;
};

// Shows the outgoing scene, then the incoming one, over `duration` seconds;
// then makes the incoming scene the running one. Input is held back meanwhile.
class TransitionScene : public Scene {
  public:
    static TransitionScene* create(float duration, Scene* incoming);
    using Scene::init;
    bool init(float duration, Scene* incoming);
    bool isTransition() const override { return true; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(RenderContext& ctx, const AffineTransform& parentToWorld) override;

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    // Whether the incoming scene is the one drawn (after the swap).
    bool isShowingIncoming() const { return showingIncoming_; }

  protected:
    // The visuals: by default the swap happens half-way.
    virtual void startVisuals();
    void swapScenes();
    void finish();

    Ref<Scene> inScene_;
    Ref<Scene> outScene_;
    float duration_ = 0;
    bool showingIncoming_ = false;
};

}  // namespace engine
