/*
 * Drives one attempt through the play layer a frame at a time, with a song that makes no sound.
 * The process-wide setup in prepare comes first, since the constructor creates the layer and
 * updates it until the attempt starts. After that, feed or frame hands over input and frame moves
 * time on. Death, coins taken and song time are read from the live layer at each call, not cached.
 */
#include "LevelRun.h"

#include <algorithm>

#include "content/OfficialLevels.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "gameplay/layer/PlaySeams.h"
#include "platform/files/FileOperation.h"
#include "state/levels/LevelTools.h"
#include "state/manager/GameManager.h"

namespace zv::solver {

namespace {

// Loading waits this long at most for the attempt to start.
constexpr int kStartFrameLimit = 600;

// The song, silent: the play layer only asks where it is.
class SilentMusic : public gameplay::MusicControl {
  public:
    bool isPlaying() const override { return playing_; }
    void play(const std::string&, bool, bool) override { playing_ = true; }
    // The clock has no motion of its own: it holds the last value set until the next setTime or
    // rewind.
    void setTime(float s) override { time_ = s; }
    float getTime() const override { return time_; }
    void pause() override {}
    void resume() override {}
    void stop() override { playing_ = false; }
    void rewind() override { time_ = 0; }
    void fadeIn(float) override {}

  private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace

void LevelRun::prepare(const std::string& resourcesDir) {
    engine::FileUtils::get()->addSearchPath(resourcesDir);
    platform::FileOperation::setResourcePath(resourcesDir);
    state::LevelTools::setOfficialLevelLengths(zv::content::kOfficialLevelLengths.data(),
                                               zv::content::kOfficialLevelLengths.size());
    gameplay::MusicControl::install(std::make_unique<SilentMusic>());
    gameplay::PlayOverlays::install(nullptr);
}

LevelRun::LevelRun(int levelId) : LevelRun(state::LevelTools::getLevel(levelId, false)) {}

LevelRun::LevelRun(state::ZVGameLevel* level) {
    engine::MissingResources::clear();
    level_ = level;
    layer_ = gameplay::PlayLayer::create(level_.get());
    // frame_ stays 0 through these updates, so script frames count from the attempt's start, not
    // from loading. A level that does not start within 600 updates, 10 s of game time, leaves
    // loaded_ false.
    for (int i = 0; i < kStartFrameLimit && !layer_->getStarted(); ++i) layer_->update(kFrameSeconds);
    loaded_ = layer_->getStarted() && !level_->getLevelString().empty();
    for (const auto& entry : layer_->allObjects())
        if (entry->type() == objects::GameObjectType::SecretCoin) coins_.push_back(entry.get());
    // The pointers are borrowed from the layer's entries and go with it. Coins at the same x keep
    // the layer's order.
    std::stable_sort(coins_.begin(), coins_.end(), [](auto* a, auto* b) {
        return a->object()->getStartPos().x < b->object()->getStartPos().x;
    });
}

LevelRun::~LevelRun() {
    // The layer is let go while level_ still holds the level it was created from.
    layer_.reset();
    state::GameManager::sharedState()->setPlayLayer(nullptr);
    engine::ReleasePool::get().drain();
}

void LevelRun::frame(Input input) {
    if (input == Input::Press) press();
    if (input == Input::Release) release();
    // As the director runs a frame: the actions first (the camera's eased
    // moves and the ground strips' slides, which dual mode's limits follow),
    // then the layer.
    engine::Director::get()->getActionManager().update(kFrameSeconds);
    layer_->update(kFrameSeconds);
    ++frame_;
}

// An event is due once its frame is at or below frame_: with frame_ at 312, "312 press" goes in
// now and "314 release" waits. Late events are given too, so none is skipped. Pass the returned
// index back in, or events repeat.
std::size_t LevelRun::feed(const std::vector<InputEvent>& events, std::size_t next) {
    for (; next < events.size() && events[next].frame <= frame_; ++next) {
        if (events[next].press)
            press();
        else
            release();
    }
    return next;
}

bool LevelRun::dead() const {
    return layer_->getResetTriggered() || player().isDead;
}

int LevelRun::coinsTaken() const {
    return static_cast<int>(std::count_if(coins_.begin(), coins_.end(), [](gameplay::LevelObject* c) {
        return c->object()->activation().isDestroyed;
    }));
}

float LevelRun::songTime() const {
    return layer_->timeForXPos(player().position.x);
}

}  // namespace zv::solver
