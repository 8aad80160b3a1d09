#pragma once
// The input record of one attempt and its replay. In the player's own levels
// every press and release is written with the attempt's time: "%0.2f;%i;"
// (seconds, 1 press or 0 release), or "%0.2f;%i;%i;" in two-player levels
// with 1 for player 1. Events are written in the order they happened, at
// most one per player and physics sub-step, player 1's first.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

class InputRecord {
  public:
    // A replayed entry fires once the attempt is this much past its time.
    static constexpr double kReplayLead = 1.0 / 240;

    // A new attempt: empty record, time 0, nothing pending.
    void reset();
    void setRecording(bool on) { recording_ = on; }
    bool isRecording() const { return recording_; }
    void setTwoPlayer(bool on) { twoPlayer_ = on; }

    void advance(double seconds) { time_ += seconds; }
    double time() const { return time_; }
    void setTime(double t) { time_ = t; }

    // A player's button went down or up (player id 1, or any other for player 2).
    void recordAction(bool press, int playerId);
    // Writes the oldest pending event of player 1, then of player 2.
    void writePending();
    const std::string& getRecordString() const { return record_; }

    // --- replay
    void setupReplay(std::string_view text);
    bool hasReplay() const { return next_ < entries_.size(); }
    // Hands every entry due at time t to `fire` (press flag, player id 1 or 2;
    // 0 when a one-player entry goes to both players).
    void updateReplay(double t, const std::function<void(bool press, int player)>& fire);

  private:
    // Appends one entry in the record's format.
    void saveRecordAction(bool press, int playerId);

    std::string record_;
    double time_ = 0;
    bool recording_ = false;
    bool twoPlayer_ = false;
    std::deque<bool> pending1_, pending2_;
    std::vector<std::string> entries_;
    std::size_t next_ = 0;
};

}  // namespace gameplay
