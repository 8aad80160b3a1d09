#pragma once
// The vault's keeper: what he says and what an entry earns. He keeps no
// nodes; the vault screen shows his lines and carries out the rewards. Every
// visit starts afresh: a first stock line drawn at random, no story running,
// no progress on the number sequence, and the stories offered only while the
// code each one hints at is still unfound.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace screens {

class VaultKeeper {
  public:
    using EarnedCheck = std::function<bool(const std::string& achievement)>;

    static constexpr int kStockLines = 30;
    static constexpr int kSequenceLength = 6;
    static constexpr std::string_view kSequenceAchievement = "zarvix.ach.secret16";
    static constexpr std::string_view kNameAchievement = "zarvix.ach.secret17";
    static constexpr std::string_view kCoinAchievement = "zarvix.ach.secret06";
    static constexpr std::string_view kCoinItem = "secret06";

    // What an entry does, for the screen to carry out.
    struct Reply {
        enum class Kind { Code, Sequence, Talk };
        Kind kind = Kind::Talk;
        std::string text;
        std::string achievement;  // to report at 100 percent, "" for none
        bool coin = false;        // the secret coin comes with it
        bool recolor = true;      // false: the label keeps its colour
        engine::Color3B color{255, 255, 255};
    };

    explicit VaultKeeper(EarnedCheck earned);

    // The keeper's next line: now and then a story, else the next stock line.
    std::string getMessage();
    std::string getBasicMessage();
    std::string getThreadMessage();
    void selectAThread();
    // One entry of the field; `playerName` as the game manager holds it.
    Reply submit(std::string_view entry, std::string_view playerName);

    // The stories that may start on this visit, by id.
    const std::vector<int>& getThreads() const { return threads_; }
    static const std::vector<std::string>& threadLines(int id);
    // The code the story hints at ("" for the stories that hint at none).
    static std::string achievementHintedBy(int id);

    int getThreadID() const { return threadID_; }
    int getThreadPosition() const { return threadPosition_; }
    int getLastBasicLine() const { return lastBasicLine_; }
    int getSequencePosition() const { return sequencePosition_; }
    int getBasicLinesSinceThread() const { return basicLinesSinceThread_; }
    static std::string_view stockLine(int index);

  private:
    EarnedCheck earned_;
    std::vector<int> threads_;
    int lastBasicLine_ = -1;
    int threadID_ = 0;
    int threadPosition_ = 0;
    int basicLinesSinceThread_ = 0;
    int sequencePosition_ = 0;
};

}  // namespace screens
