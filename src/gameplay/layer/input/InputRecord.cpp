/*
 * Turns button events into a text record and plays such a text back. `recordAction` only queues an
 * event; `writePending` moves at most one per player into the text, stamped with the time of
 * writing. For replay, `setupReplay` splits the text once and `updateReplay` walks the pieces with
 * `next_`. The two-player flag sets the entry width on both sides, so it must match the text being
 * replayed.
 */
#include "gameplay/layer/input/InputRecord.h"

#include <charconv>

#include <fmt/format.h>

namespace gameplay {

namespace {

// Fails on empty text but accepts a number with other characters after it.
bool readNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr != text.data();
}

// Unreadable text leaves the 0, so it counts as a release.
bool readFlag(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value != 0;
}

}  // namespace

void InputRecord::reset() {
    record_.clear();
    time_ = 0;
    pending1_.clear();
    pending2_.clear();
}

void InputRecord::recordAction(bool press, int playerId) {
    if (!recording_) return;
    (playerId == 1 ? pending1_ : pending2_).push_back(press);
}

void InputRecord::writePending() {
    if (!pending1_.empty()) {
        saveRecordAction(pending1_.front(), 1);
        pending1_.pop_front();
    }
    if (!pending2_.empty()) {
        saveRecordAction(pending2_.front(), 2);
        pending2_.pop_front();
    }
}

void InputRecord::saveRecordAction(bool press, int playerId) {
    if (twoPlayer_)
        fmt::format_to(std::back_inserter(record_), "{:.2f};{};{};", time_, press ? 1 : 0,
                       playerId == 1 ? 1 : 0);
    else
        fmt::format_to(std::back_inserter(record_), "{:.2f};{};", time_, press ? 1 : 0);
}

void InputRecord::setupReplay(std::string_view text) {
    entries_.clear();
    next_ = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        entries_.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void InputRecord::updateReplay(double t, const std::function<void(bool, int)>& fire) {
    const std::size_t width = twoPlayer_ ? 3 : 2;
    while (next_ < entries_.size()) {
        // An incomplete last entry ends the replay.
        if (entries_.size() - next_ < width) {
            next_ = entries_.size();
            return;
        }
        double when = 0;
        if (!readNumber(entries_[next_], when)) {
            next_ = entries_.size();
            return;
        }
        // With a lead of about 0.0042, an entry at 0.50 waits until t is past 0.5042. Entries
        // behind it wait too, whatever their times.
        if (!(when + kReplayLead < t)) return;
        bool press = readFlag(entries_[next_ + 1]);
        int player = twoPlayer_ ? (readFlag(entries_[next_ + 2]) ? 1 : 2) : 0;
        // Advanced before the call, so a callback that sets up a new replay keeps its fresh start.
        next_ += width;
        fire(press, player);
    }
}

}  // namespace gameplay
