/*
 * Starts levels for the driver and plays recorded input into them. `play` and `official` wait for
 * loading, obtain a level and make its play scene the running one. `replay` must come after one of
 * these but before the level starts: it parses the script in full and then hangs a feeder node on
 * the play layer. From then on the feeder's update, called once per frame, presses and releases
 * the button as the script's frames come up.
 */
#include "app/PlayCommands.h"

#include <charconv>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "gameplay/layer/PlayLayer.h"
#include "platform/codec/Compression.h"
#include "platform/files/FileOperation.h"
#include "screens/loading/LoadingLayer.h"
#include "state/levels/LevelTools.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace app {

namespace {

host::DriveReply runLevel(state::ZVGameLevel* level) {
    return showScene(gameplay::PlayLayer::scene(level));
}

// Null when the game manager holds no play layer, which the callers take as no level being open.
gameplay::PlayLayer* currentPlayLayer() {
    return dynamic_cast<gameplay::PlayLayer*>(state::GameManager::sharedState()->getPlayLayer());
}

struct ScriptEvent {
    int frame = 0;
    bool press = true;
};

// An input script: "FRAME press" and "FRAME release" lines, "#" comments,
// frames ascending, presses and releases alternating from a press.
std::optional<std::vector<ScriptEvent>> readInputScript(std::string_view text, std::string& error) {
    std::vector<ScriptEvent> events;
    int lineNumber = 0;
    while (!text.empty()) {
        // On a last line without a line break, end is npos: substr then takes the rest, and text
        // becomes empty, which ends the loop.
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Drops the carriage return of files with Windows line ends, which could otherwise stay
        // attached to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Counted before blank and comment lines are skipped, so the number in the error matches
        // the line in the file.
        ++lineNumber;
        std::vector<std::string_view> words = host::splitWords(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptEvent e;
        auto [ptr, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), e.frame);
        // The whole word has to be a number: "12x" stops at the x, an overflowing value sets ec,
        // and "-1" fails the range test.
        const bool number = ec == std::errc() && ptr == words[0].data() + words[0].size() && e.frame >= 0;
        // False for "release" and for a wrong word alike; the next line tells the two apart.
        e.press = words.size() == 2 && words[1] == "press";
        const bool known = words.size() == 2 && (e.press || words[1] == "release");
        // Two events may share a frame if they alternate: "10 press" then "10 release" passes,
        // while "10 press" then "12 press" is refused. The first event has to be a press, since
        // there is nothing held to release.
        const bool ordered =
            events.empty() ? e.press : e.frame >= events.back().frame && e.press != events.back().press;
        if (!number || !known || !ordered) {
            error = fmt::format("line {} is no event in order", lineNumber);
            return std::nullopt;
        }
        events.push_back(e);
    }
    return events;
}

// Feeds a script to the play layer it belongs to: before each frame of the
// first attempt, that frame's presses and releases; it stops with the
// attempt. It updates ahead of the layer, so frame 0 is the attempt's first.
class ScriptFeeder : public engine::Node {
  public:
    // Takes over the events and schedules the node's updates; the caller still has to add it to
    // the layer. Gives null if the node cannot be made.
    static ScriptFeeder* create(gameplay::PlayLayer* layer, std::vector<ScriptEvent> events) {
        auto* feeder = engine::create<ScriptFeeder>();
        if (!feeder) return nullptr;
        feeder->layer_ = layer;
        feeder->events_ = std::move(events);
        feeder->scheduleUpdateWithPriority(kBeforeTheLayer);
        return feeder;
    }
    void update(float) override {
        // Updates before the start or during a pause return without counting a frame, so a pause
        // does not shift the script against the level.
        if (!layer_->getStarted() || layer_->isPaused() || next_ >= events_.size()) return;
        // Zero stands for no attempt noted yet; the first counted update binds the script to the
        // attempt then running.
        if (attempt_ == 0) attempt_ = layer_->getAttempts();
        if (layer_->getAttempts() != attempt_ || layer_->getResetTriggered()) {
            // Moving the index to the end finishes the script for good, because the first check
            // then returns on later updates.
            next_ = events_.size();
            return;
        }
        // Sends what is due and stops at the first later event. With events at frames 0, 0 and 5,
        // the first update sends two and the sixth sends the third.
        for (; next_ < events_.size() && events_[next_].frame <= frame_; ++next_) {
            if (events_[next_].press)
                layer_->pushButton(1, true);
            else
                layer_->releaseButton(1, true);
        }
        ++frame_;
    }

  private:
    static constexpr int kBeforeTheLayer = -1;
    gameplay::PlayLayer* layer_ = nullptr;  // the feeder's parent
    std::vector<ScriptEvent> events_;
    // Index of the first event not yet sent; equal to the size of the list once the script is
    // done.
    std::size_t next_ = 0;
    int frame_ = 0;
    int attempt_ = 0;
};

}  // namespace

void waitForLoading(host::DriveSession& session) {
    engine::Director* director = engine::Director::get();
    // Looks at the direct children of the running scene for the loading layer. No running scene
    // counts as not loading, so the wait ends at once.
    auto loading = [director] {
        engine::Scene* running = director->getRunningScene();
        if (!running) return false;
        for (const engine::Ref<engine::Node>& child : running->getChildren())
            if (dynamic_cast<screens::LoadingLayer*>(child.get())) return true;
        return false;
    };
    // The limit keeps a loading screen that stays up from blocking the driver. The wait then
    // simply returns, and the caller goes on either way.
    for (int frame = 0; frame < host::DriveSession::kWaitFrameLimit && loading(); ++frame)
        session.runFrames(1);
}

host::DriveReply showScene(engine::Scene* scene) {
    engine::Director* director = engine::Director::get();
    // Replacing needs a scene that already runs; the very first one has to be started with
    // runWithScene.
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    return host::DriveReply::success();
}

void addPlayCommands(host::DriveSession& session) {
    session.addCommand("play", "play FILE: plays the plain level string in FILE as an own level",
                       [](host::DriveSession& session, std::string_view rest) {
                           waitForLoading(session);
                           std::optional<std::string> text =
                               platform::FileOperation::readFile(std::string(rest));
                           if (!text) return host::DriveReply::failure("cannot read the file");
                           state::ZVGameLevel* level = state::ZVGameLevel::create();
                           level->setLevelType(state::ZVLevelType::Own);
                           level->setLevelString(platform::compressString(*text, false, 0));
                           // The reply is held back because the coins are counted from the play
                           // layer, which is looked up after the scene has been made.
                           host::DriveReply reply = runLevel(level);
                           // As the editor's save does, the record counts the level's coins,
                           // so the end panel tells whether every one was taken.
                           if (gameplay::PlayLayer* layer = currentPlayLayer())
                               level->setCoins(layer->getUserCoinCount());
                           return reply;
                       });
    session.addCommand("official", "official N: plays official level N",
                       [](host::DriveSession& session, std::string_view rest) {
                           waitForLoading(session);
                           int id = 0;
                           auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
                           // An empty argument sets ec, and "3x" leaves ptr short of the end, so
                           // both are refused before a level is looked up.
                           if (ec != std::errc() || ptr != rest.data() + rest.size())
                               return host::DriveReply::failure("official wants a level number");
                           state::ZVGameLevel* level = state::LevelTools::getLevel(id, false);
                           if (!level) return host::DriveReply::failure("no such level");
                           return runLevel(level);
                       });
    session.addCommand(
        "replay", "replay FILE: feeds the input script in FILE to the level just started, frame by frame",
        [](host::DriveSession&, std::string_view rest) {
            gameplay::PlayLayer* layer = currentPlayLayer();
            if (!layer) return host::DriveReply::failure("no level is playing");
            // The feeder takes the first started frame it sees as frame 0, so joining a level
            // under way would shift the whole script.
            if (layer->getStarted()) return host::DriveReply::failure("the level has already started");
            std::optional<std::string> text = platform::FileOperation::readFile(std::string(rest));
            if (!text) return host::DriveReply::failure("cannot read the file");
            std::string error;
            std::optional<std::vector<ScriptEvent>> events = readInputScript(*text, error);
            if (!events) return host::DriveReply::failure(error);
            // As a child of the layer, the feeder belongs to the same node tree as the layer it
            // points to.
            if (ScriptFeeder* feeder = ScriptFeeder::create(layer, std::move(*events)))
                layer->addChild(feeder);
            return host::DriveReply::success();
        });
}

}  // namespace app
