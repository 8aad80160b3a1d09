#include "Solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace zv::solver {

namespace {

// Without a death in this many frames the search moves on by half of them.
constexpr int kOpenRunFrames = 240;
// Passing a coin by this much without taking it counts as a death.
constexpr float kCoinMissMargin = 45;
// Coming this much nearer to a coin that would be left behind is progress.
constexpr float kCoinNearer = 10;
// A flight that outlives the death it avoided by this many frames avoided it cleanly.
constexpr int kCleanFlightFrames = 20;
// A tap: the press is held this many frames.
constexpr int kTap = 2;
// The robot jumps higher the longer it is held (its boost lasts about 17 frames).
constexpr int kRobotHolds[] = {kTap, 6, 10, 17};
constexpr int kTapHolds[] = {kTap};
// Most deaths are prevented within this many frames before them (a jump lasts about 25 to 40).
constexpr int kNearFrames = 45;

bool heldMode(const gameplay::PlayerMotion& m) {
    return m.flyMode || m.dartMode;
}

}  // namespace

double BeatGrid::distance(double t) const {
    const double half = 30.0 / tempo;
    const double n = std::round((t - offset) / half);
    return std::abs(t - (offset + n * half));
}

struct Solver::Outcome {
    int end = 0;  // frames run when it stopped
    bool died = false;
    bool finished = false;
    bool landed = false;      // stood on the ground again past the obstacle
    bool missedCoin = false;  // the death was a coin left behind
    float x = 0;              // player 1's x when it stopped
    float coinGap = 0;        // the nearest it came to the next coin to take
    float y = 0;              // player 1's height and gravity when it stopped, for the trace
    bool flipped = false;
};

struct Solver::Candidate {
    int frame = 0;
    int hold = 0;  // 0: a change of the button's state
    bool heldMode = false;
    double beatDistance = 0;
    Outcome outcome;
    bool progress = false;  // got past the death it was tried against
    bool clean = false;

    std::vector<InputEvent> events(bool held) const {
        if (hold == 0) return {{frame, !held}};
        return {{frame, true}, {frame + hold, false}};
    }
};

Solver::Solver(LevelRun& run, BeatGrid grid, SolveOptions options)
    : run_(run), grid_(grid), options_(options) {}

template <class Work>
auto Solver::lookAhead(Work&& work) {
    const LevelRun::Snapshot start = run_.save();
    const bool held = held_;
    auto result = work();
    run_.restore(start);
    held_ = held;
    return result;
}

bool Solver::missedCoin() const {
    if (!options_.takeCoins) return false;
    const float x = run_.player().position.x;
    for (gameplay::LevelObject* coin : run_.coins())
        if (!coin->object()->activation().isDestroyed &&
            x > coin->object()->getStartPos().x + kCoinMissMargin)
            return true;
    return false;
}

float Solver::nextCoinGap() const {
    if (!options_.takeCoins) return 0;
    for (gameplay::LevelObject* coin : run_.coins()) {
        if (coin->object()->activation().isDestroyed) continue;
        const engine::Point c = coin->object()->getStartPos(), p = run_.player().position;
        return std::hypot(c.x - p.x, c.y - p.y);
    }
    return 0;
}

void Solver::apply(const std::vector<InputEvent>& events, int untilFrame) {
    std::size_t next = 0;
    while (run_.frameIndex() < untilFrame && !run_.dead() && !run_.finished()) {
        if (std::size_t fed = run_.feed(events, next); fed != next) {
            held_ = events[fed - 1].press;
            next = fed;
        }
        run_.frame();
    }
}

Solver::Outcome Solver::runOn(int untilFrame, const std::vector<InputEvent>& events, float obstacleX) {
    Outcome o;
    o.coinGap = nextCoinGap();
    std::size_t next = 0;
    const int lastEvent = events.empty() ? -1 : events.back().frame;
    while (run_.frameIndex() < untilFrame) {
        if (std::size_t fed = run_.feed(events, next); fed != next) {
            held_ = events[fed - 1].press;
            next = fed;
        }
        run_.frame();
        const gameplay::PlayerMotion& m = run_.player();
        if (run_.dead() || missedCoin()) {
            o.died = true;
            o.missedCoin = !run_.dead();
            break;
        }
        o.coinGap = std::min(o.coinGap, nextCoinGap());
        if (run_.finished()) {
            o.finished = true;
            break;
        }
        if (obstacleX > 0 && run_.frameIndex() > lastEvent && !m.isFlying() && m.onGround &&
            m.position.x > obstacleX) {
            o.landed = true;
            break;
        }
    }
    o.end = run_.frameIndex();
    o.x = run_.player().position.x;
    o.y = run_.player().position.y;
    o.flipped = run_.player().gravityFlipped;
    return o;
}

std::vector<Solver::Candidate> Solver::scan(int first, int last, const Outcome& base) {
    const int deathFrame = base.end;
    const float deathX = base.x;
    // The run steps along the frames to try, and each try starts from the
    // frame it reached; the run comes back to where it was after the last.
    const int until = deathFrame + options_.horizon;
    std::vector<Candidate> all;
    lookAhead([&] {
        for (int f = first; f <= last; ++f) {
            apply({}, f);
            if (run_.dead()) break;
            const gameplay::PlayerMotion& m = run_.player();
            const bool held = heldMode(m) || held_;
            std::vector<int> holds;
            if (held)
                holds = {0};
            else if (m.robotMode)
                holds.assign(std::begin(kRobotHolds), std::end(kRobotHolds));
            else
                holds.assign(std::begin(kTapHolds), std::end(kTapHolds));
            const double beat = grid_.distance(run_.songTime());
            for (int hold : holds) {
                Candidate c;
                c.frame = f;
                c.hold = hold;
                c.heldMode = held;
                c.beatDistance = beat;
                c.outcome = lookAhead([&] { return runOn(until, c.events(held_), held ? 0 : deathX); });
                // Before a coin left behind, coming nearer to it is a step on the way.
                c.progress = c.outcome.finished || c.outcome.end > deathFrame ||
                             (base.missedCoin && (c.outcome.missedCoin || c.outcome.end >= deathFrame) &&
                              c.outcome.coinGap < base.coinGap - kCoinNearer);
                const bool outlived = !c.outcome.died || c.outcome.end - deathFrame >= kCleanFlightFrames;
                c.clean = c.outcome.finished || c.outcome.landed || (c.heldMode ? outlived : !c.outcome.died);
                all.push_back(c);
            }
        }
        return 0;
    });
    return all;
}

std::vector<const Solver::Candidate*> Solver::ordered(const std::vector<Candidate>& all,
                                                      std::vector<Decision>& notes) const {
    struct Window {
        std::vector<const Candidate*> frames;
        bool clean = false;
        float coinGap = 0;  // the nearest any of its tries came to the next coin
    };
    std::vector<Window> windows;
    // Runs of neighbouring frames of one hold that all got past (cleanly, or at all).
    for (int pass = 0; pass < 2; ++pass) {
        const bool wantClean = pass == 0;
        std::map<int, std::vector<const Candidate*>> byHold;
        for (const Candidate& c : all)
            if (wantClean ? c.clean : (c.progress && !c.clean)) byHold[c.hold].push_back(&c);
        for (auto& [hold, list] : byHold) {
            for (std::size_t i = 0; i < list.size();) {
                Window w;
                w.clean = wantClean;
                std::size_t j = i;
                w.coinGap = list[i]->outcome.coinGap;
                while (j < list.size() && (j == i || list[j]->frame == list[j - 1]->frame + 1)) {
                    w.coinGap = std::min(w.coinGap, list[j]->outcome.coinGap);
                    w.frames.push_back(list[j++]);
                }
                windows.push_back(std::move(w));
                i = j;
            }
        }
    }
    std::stable_sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) {
        if (a.clean != b.clean) return a.clean;
        if (!a.clean && std::abs(a.coinGap - b.coinGap) > kCoinNearer) return a.coinGap < b.coinGap;
        return a.frames.size() > b.frames.size();
    });

    std::vector<const Candidate*> order;
    for (const Window& w : windows) {
        const int n = static_cast<int>(w.frames.size());
        // On a beat or half beat when one lies well inside the window, else its middle.
        const int margin = std::max(1, n / 4);
        int best = n / 2;
        double bestBeat = 1e9;
        if (!w.frames.front()->heldMode)
            for (int i = std::min(margin, n - 1); i <= std::max(n - 1 - margin, 0); ++i) {
                const double d = w.frames[static_cast<std::size_t>(i)]->beatDistance;
                const bool closer = d < bestBeat - 1e-9 || (std::abs(d - bestBeat) < 1e-9 &&
                                                            std::abs(i - n / 2) < std::abs(best - n / 2));
                if (d <= 1.0 / 60 && closer) {
                    best = i;
                    bestBeat = d;
                }
            }
        std::vector<int> picks{best};
        for (int step = 1; step < n; ++step) {
            if (best + step < n) picks.push_back(best + step);
            if (best - step >= 0) picks.push_back(best - step);
        }
        for (int i : picks) {
            const Candidate* c = w.frames[static_cast<std::size_t>(i)];
            order.push_back(c);
            Decision d;
            d.frame = c->frame;
            d.hold = c->hold;
            d.windowFirst = w.frames.front()->frame;
            d.windowLast = w.frames.back()->frame;
            d.clean = w.clean;
            d.held = c->heldMode;
            d.beatDistance = c->beatDistance;
            notes.push_back(d);
        }
    }
    return order;
}

std::optional<Solution> Solver::search() {
    while (true) {
        const int t = run_.frameIndex();
        const Outcome base = lookAhead([&] { return runOn(t + kOpenRunFrames, {}, 0); });
        if (base.finished) return Solution{};
        if (!base.died) {
            // Nothing to avoid for a while: run on by half of it and look again.
            apply({}, t + kOpenRunFrames / 2);
            if (run_.dead()) return std::nullopt;
            continue;
        }
        // The frames just before the death first; earlier ones only when those hold no clean way past.
        const int near = std::max(t, base.end - kNearFrames);
        std::vector<Candidate> all = scan(near, base.end - 1, base);
        const int first = std::max(t, base.end - options_.lookback);
        if (first < near &&
            std::none_of(all.begin(), all.end(), [](const Candidate& c) { return c.clean; })) {
            std::vector<Candidate> earlier = scan(first, near - 1, base);
            all.insert(all.begin(), earlier.begin(), earlier.end());
        }
        std::vector<Decision> notes;
        std::vector<const Candidate*> order = ordered(all, notes);
        int tries = 0;
        for (std::size_t i = 0; i < order.size() && tries < options_.maxTries; ++i, ++tries) {
            const Candidate& c = *order[i];
            const Decision note = notes[i];
            std::optional<Solution> found = lookAhead([&]() -> std::optional<Solution> {
                std::vector<InputEvent> events = c.events(held_);
                apply(events, events.back().frame + 1);
                if (run_.dead()) return std::nullopt;
                std::optional<Solution> rest = search();
                if (!rest) return std::nullopt;
                Solution s;
                s.script.events = events;
                s.decisions.push_back(note);
                s.script.events.insert(s.script.events.end(), rest->script.events.begin(),
                                       rest->script.events.end());
                s.decisions.insert(s.decisions.end(), rest->decisions.begin(), rest->decisions.end());
                return s;
            });
            if (found) return found;
        }
        if (options_.trace)
            std::fprintf(stderr,
                         "no way past: death at frame %d, x %.0f y %.0f%s (%s), %zu ways of %zu tries\n",
                         base.end, base.x, base.y, base.flipped ? " flipped" : "",
                         base.missedCoin ? "a coin left behind" : "killed", order.size(), all.size());
        return std::nullopt;
    }
}

std::optional<Solution> Solver::solve() {
    return lookAhead([&] {
        held_ = false;
        return search();
    });
}

}  // namespace zv::solver
