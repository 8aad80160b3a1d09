#pragma once
// Per-frame and interval callbacks of nodes. Callbacks may schedule and
// unschedule anything, themselves included, while the scheduler runs.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    // Runs every due callback: per-frame updates in priority order, then timers.
    void update(float dt);

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    void schedule(Node* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Removes the target's timers and update (its per-frame update too).
    void unscheduleAll(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // The speed of time for everything the scheduler runs (1 = real time).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Engine services (the action manager, the HTTP client's completions)
    // run before any node's update each frame, in the order they were added.
    void addSystemUpdate(std::function<void(float)> tick) { systemTicks_.push_back(std::move(tick)); }

  private:
    struct Timer {
        std::string key;
        Callback callback;
        float interval = 0;
        float elapsed = -1;  // -1: not yet ticked
        float delay = 0;
        bool useDelay = false;
        unsigned repeat = 0;
        unsigned timesExecuted = 0;
        bool removed = false;
    };
    struct UpdateEntry {
        Node* target;
        int priority;
        uint64_t order;
        bool removed = false;
    };
    struct TargetState {
        bool paused = false;
        bool dead = false;  // unscheduled entirely while the scheduler ran
        std::vector<Timer> timers;
    };

    std::vector<std::function<void(float)>> systemTicks_;
    std::vector<UpdateEntry> updates_;
    std::unordered_map<const Node*, TargetState> targets_;
    std::vector<Node*> targetOrder_;  // timer targets in the order they were first scheduled
    bool updating_ = false;
    bool dirty_ = false;
    uint64_t nextOrder_ = 0;
    float timeScale_ = 1;
};

}  // namespace engine
