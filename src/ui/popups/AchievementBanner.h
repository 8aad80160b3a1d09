#pragma once
// What the achievement queue needs of a banner: it shows itself in its target
// scene (or the running one) and calls `finished` once it has left. The
// banner's look belongs to the screens, which install a factory for it. A
// banner cleaned up with its scene before it finished (a pop that nobody
// reported) says so, so that the queue can show it again where play goes on.

#include <functional>
#include <string>

#include "engine/nodes/Node.h"

namespace ui {

class AchievementBanner : public engine::Node {
  public:
    virtual void setTargetScene(engine::Node* scene) { targetScene_ = scene; }
    engine::Node* getTargetScene() const { return targetScene_.get(); }
    virtual void show() = 0;
    void setOnFinished(std::function<void()> done) { onFinished_ = std::move(done); }
    void setOnInterrupted(std::function<void()> interrupted) { onInterrupted_ = std::move(interrupted); }

    void cleanup() override {
        Node::cleanup();
        if (auto interrupted = onInterrupted_) interrupted();
    }

  protected:
    void finished() {
        if (auto done = onFinished_) done();
    }

  private:
    engine::Weak<engine::Node> targetScene_;
    std::function<void()> onFinished_;
    std::function<void()> onInterrupted_;
};

using AchievementBannerFactory = std::function<AchievementBanner*(
    const std::string& title, const std::string& description, const std::string& icon)>;

}  // namespace ui
