/*
 * Picks the keeper's next line and decides what a typed entry earns. submit tries the entry as a
 * code, then as the player's name, then as the next number of the sequence, and otherwise falls
 * through to getMessage, which carries on a story or gives a stock line. Story, stock line
 * position and sequence progress live in members, so the same entry can get different replies.
 * Nothing is recorded as earned here: the caller has to report a Reply's achievement before
 * earned_ can answer true for it.
 */
#include "screens/vault/VaultKeeper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/toolbox/Random.h"

namespace screens {

namespace {

// The order matters, since getBasicMessage walks the table from its starting line and wraps at the
// end. The size comes from kStockLines: an extra line fails to compile, while a missing one would
// leave an empty line at the end.
constexpr std::array<std::string_view, VaultKeeper::kStockLines> kStock{
    "How did you get in here?!",
    "What are you poking around for?",
    "Don't you have better things to do?",
    "There is no spoon",
    "Go away!",
    "I should have hid this room better...",
    "You're not supposed to be in here...",
    "Pimsy won't like this...",
    "zzzZZZZ...",
    "Don't touch that!",
    "Why U touch my stuff?",
    "Pimsy better not find you in here...",
    "Can't you just leave?",
    "This is not the room you are looking for...",
    "Sneaky sneaky...",
    "It's my precious...",
    "You shall not pass!",
    "Don't push the button!",
    "You're gonna get me in trouble...",
    "This is getting ridiculus...",
    "Go collect some stars",
    "Maybe there are new levels?",
    "Just, stop bothering me",
    "I'm gonna stop talking",
    "...",
    "......",
    "GAH!",
    "Your hopeless...",
    "Really, still here?",
    "Fine, press the button",
};

// The first stock line of a visit is drawn from 0 .. this.
constexpr double kFirstLineSpread = 10;
// Each stock line since the last story makes a story this much likelier.
constexpr double kThreadChancePerLine = 0.03;

// One accepted entry, the achievement it earns and the keeper's answer. The entry must be written
// in lower case, because submit lowers what the player typed before comparing.
struct Code {
    std::string_view entry;
    std::string_view achievement;
    std::string_view reply;
};

// Two spellings may share an achievement, as "obrun" and "o brun" do; once either has earned it,
// neither pays out again.
constexpr std::array<Code, 10> kCodes{{
    {"tubor", "zarvix.ach.secret05", "Noooooo!!!!"},
    {"minkel", "zarvix.ach.secret06", "My coin.. NOOOOOO!!!"},
    {"drazel", "zarvix.ach.secret07", "WHAT!? How did you know my name!?!"},
    {"fernwhisk", "zarvix.ach.secret08", "How do you know my secrets!?"},
    {"quivant", "zarvix.ach.secret09", "So he told you?..."},
    {"obrun", "zarvix.ach.secret10", "You learn quickly!"},
    {"o brun", "zarvix.ach.secret10", "You learn quickly!"},
    {"tarv", "zarvix.ach.secret13", "Ah, right you are."},
    {"loomstatica", "zarvix.ach.secret14", "You're pretty good at this"},
    {"quinnelbraxos", "zarvix.ach.secret15", "That was weird..."},
}};
constexpr std::string_view kNameReply = "He could be watching right now...";

// The numbers must be entered in this order, one per submit. sequencePosition_ is the index of the
// number expected next.
constexpr std::array<int, VaultKeeper::kSequenceLength> kSequence{5, 19, 27, 41, 63, 70};
// The replies to the second to sixth number (the first gets a stock line).
constexpr std::array<std::string_view, VaultKeeper::kSequenceLength> kSequenceReplies{
    "",
    "...",
    "What do you think you're doing?",
    "Those numbers, aren't they...",
    "NO NO NO NO!!!",
    "GAH!! You have doomed us all!"};
// Compared with the position after the step is counted, so 5 and 19 answer in the plain colour and
// 27, the third number, is the first in orange.
constexpr int kWarnFromStep = 3;  // from this step on the label turns orange
constexpr engine::Color3B kWarnColor{255, 100, 0};
constexpr engine::Color3B kThreadColor{0, 255, 0};
constexpr engine::Color3B kPlainColor{255, 255, 255};

// Each story, and the achievement whose code it hints at: the story is told
// only while that code is unfound. Stories gated on nothing are always told.
struct Thread {
    // Must not be 0, which threadID_ uses for "no story running". Gaps between ids are fine, since
    // lookups search for the id and never use it as an index.
    int id;
    std::string_view gate;
    std::vector<std::string> lines;
};

// Built once, on the first call, and never changed afterwards, so the pointers and references that
// findThread and threadLines hand out stay valid while the program runs.
const std::vector<Thread>& threadTable() {
    static const std::vector<Thread> table{
        {1,
         "",
         {"So... whats up?", "The back button is in the corner.", "Ready to leave yet?",
          "Whenever you're ready...", "Fine, I can wait."}},
        {2,
         "",
         {"I have an idea for a gamemode", "You play as a cube", "that can jump", "...and there are spikes",
          "nevermind..."}},
        {3,
         "",
         {"Look behind you!", "I thought I saw something", "Maybe it's just my imagination", "Or was it?",
          "DUN DUN DUN!"}},
        {4,
         "",
         {"Don't you get tired of clicking?", "I mean, isn't it boring?", "Click click click",
          "Is that all you do?"}},
        {5,
         "",
         {"I heard a joke the other day", "Two cubes walk into a bar", "wait... did they walk or slide?",
          "I don't think cubes can walk", "Nevermind..."}},
        // Hints at the keeper's own name, which is the next code.
        {6,
         "zarvix.ach.secret07",
         {"Don't tell Pimsy, but I stole an icon", "He will never notice...",
          "I hid it with my name as the password", "Muahahaha!"}},
        // Hints at the coin's name.
        {7,
         "zarvix.ach.secret06",
         {"You're here for my gold, aren't you?", "I had a secret coin once", "It was so beautiful",
          "I called it 'Minkel'"}},
        {8,
         "zarvix.ach.secret08",
         {"You want a hint... don't you?", "I've hidden a password in the game",
          "I won't tell you where it is...", "It's definitely not on the support page."}},
        {9,
         "zarvix.ach.secret09",
         {"There is a word Pimsy says when things vanish", "A word of his very own",
          "Pimsy made it up himself, you know", "It starts like 'quiver'",
          "but without the 'er', and it ends with an 'ant'", "Go ask Pimsy if you don't believe me"}},
        {10,
         "zarvix.ach.secret10",
         {"Want a hint? Solve my riddle first", "My first is a letter shaped like a ring",
          "My second is 'brown', the way the French say it", "Say them together and you have my answer",
          "Riddles are the best, aren't they?"}},
        {13,
         "zarvix.ach.secret13",
         {"Do you know what I miss?", "My old pet rock", "I named him after a star", "Take the word 'star'",
          "throw away its first letter", "and put a 'v' for victory at the end", "Nevermind..."}},
        {14,
         "zarvix.ach.secret14",
         {"You like puzzles?", "This one has three pieces", "First: what a weaver works at",
          "Second: the crackle of an old radio", "Third: the first letter of them all",
          "Put them together, no spaces", "Weaver, crackle, letter", "Loom... you know the rest",
          "Still stuck?", "That was nine hints. Nine!"}},
        {15,
         "zarvix.ach.secret15",
         {"Pimsy hid a trail in here somewhere", "It's locked behind a password", "A really long one",
          "The first part is 'quin' and then 'nel'", "The second part is 'brax'", "followed by 'os'",
          "All one word", "Don't tell him I told you", "He'll turn me into a trail..."}},
        {16,
         "zarvix.ach.secret16",
         {"Pimsy keeps a list of numbers", "He says they open something", "One number at a time, he says",
          "It starts with 5", "then 19, then 27", "then 41 and 63", "and it ends with 70",
          "Please don't type them in", "Please."}},
        {17,
         "zarvix.ach.secret17",
         {"I don't feel good about this...", "Pimsy will be back soon", "...unless he's already here",
          "Watching, waiting, lurking...", "He knows every move I make", "Every move YOU make",
          "But maybe you can stop him?", "Maybe you are the key?"}},
        {20,
         "",
         {"Are you always like this?", "I mean, what's the point?",
          "Let me guess, you're gonna push the button?", "What a surprise..."}},
        {21, "", {"Roses are red", "Violets are blue", "Click the back button", "So I get rid of you"}},
    };
    return table;
}

// Returns null for an id that is not in the table, including 0; callers have to check.
const Thread* findThread(int id) {
    for (const Thread& t : threadTable())
        if (t.id == id) return &t;
    return nullptr;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
    // negative values, which a plain char can hold for bytes outside ASCII.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// Settles the stories of this visit once: a code found later does not take its story out of
// threads_ until a new keeper is made. The check must be callable, as it is already used here, and
// the body has to use earned_ because the parameter has been moved from.
VaultKeeper::VaultKeeper(EarnedCheck earned) : earned_(std::move(earned)) {
    for (const Thread& t : threadTable())
        if (t.gate.empty() || !earned_(std::string(t.gate))) threads_.push_back(t.id);
}

// An index outside the table throws std::out_of_range; a negative one does too, since the cast
// turns it into a huge value.
std::string_view VaultKeeper::stockLine(int index) {
    return kStock.at(static_cast<size_t>(index));
}

const std::vector<std::string>& VaultKeeper::threadLines(int id) {
    // Static so that the reference returned for an unknown id does not dangle.
    static const std::vector<std::string> none;
    const Thread* t = findThread(id);
    return t ? t->lines : none;
}

std::string VaultKeeper::achievementHintedBy(int id) {
    const Thread* t = findThread(id);
    return t ? std::string(t->gate) : std::string();
}

// Gives the stock lines in table order from a random start: a first draw of 7 is followed by 8, 9
// and so on up to 29, then 0. Stories do not touch lastBasicLine_, so the walk resumes where a
// story interrupted it.
std::string VaultKeeper::getBasicMessage() {
    // Counted for every stock line, whichever method asked for it, because getMessage turns the
    // count into the chance of a story.
    ++basicLinesSinceThread_;
    // A lastBasicLine_ of -1 means that no line has been given yet. Rounding instead of truncating
    // lets the draw reach 10 itself, with 0 and 10 each covering half the span of the numbers
    // between.
    int index = lastBasicLine_ < 0 ? static_cast<int>(std::lround(platform::randomUnit() * kFirstLineSpread))
                                   : lastBasicLine_ + 1;
    if (index >= kStockLines) index = 0;
    lastBasicLine_ = index;
    return std::string(kStock[static_cast<size_t>(index)]);
}

// Starts a story from its first line. Stories are not removed once told, so the same one can be
// drawn again during a visit. With no stories on offer threadID_ stays as it is, and getMessage
// goes on with stock lines.
void VaultKeeper::selectAThread() {
    if (threads_.empty()) return;
    threadID_ = threads_[static_cast<size_t>(platform::randInt(0, static_cast<int>(threads_.size()) - 1))];
    threadPosition_ = 0;
}

std::string VaultKeeper::getMessage() {
    // A new story starts only when none is running and no sequence is under way. submit clears the
    // position before calling here, so the second test matters to direct callers.
    if (threadID_ == 0 && sequencePosition_ <= 0) {
        double r = platform::randomUnit();
        // With 10 stock lines since the last story the draw must exceed 0.7, about a 30 percent
        // chance. From 34 lines on the threshold is below zero, so a story is certain.
        if (r > 1 - kThreadChancePerLine * basicLinesSinceThread_) selectAThread();
    }
    return threadID_ != 0 ? getThreadMessage() : getBasicMessage();
}

std::string VaultKeeper::getThreadMessage() {
    // Reset on every story line, so the chance of the next story grows from zero again once this
    // one ends.
    basicLinesSinceThread_ = 0;
    const std::vector<std::string>& lines = threadLines(threadID_);
    // Covers an id with no lines, such as one missing from the table: the story is dropped and a
    // stock line is given instead.
    if (threadPosition_ >= static_cast<int>(lines.size())) {
        threadID_ = 0;
        return getBasicMessage();
    }
    std::string line = lines[static_cast<size_t>(threadPosition_)];
    // The story ends while its last line is being handed out, so the next getMessage is already
    // free to choose again. threadID_ is therefore 0 when the caller sees that line.
    if (threadPosition_ + 1 == static_cast<int>(lines.size())) threadID_ = 0;
    ++threadPosition_;
    return line;
}

// Handles one entry, ignoring case. A code or name already earned gets ordinary talk, and an entry
// that matched either is not tried as a sequence number.
VaultKeeper::Reply VaultKeeper::submit(std::string_view rawEntry, std::string_view playerName) {
    std::string entry = lowerCase(rawEntry);
    std::string name = lowerCase(playerName);
    int step = sequencePosition_;
    // Cleared up front so that anything but the expected number breaks the run. After 5 and 19,
    // another 5 is not 27 and leaves the position at 0; it does not count as a new start.
    sequencePosition_ = 0;

    // Builds the reply for a code or the player's name. It also ends a running story, so the
    // keeper does not pick it up again after this answer.
    auto codeReply = [this](std::string_view achievement, std::string_view text) {
        Reply reply;
        reply.kind = Reply::Kind::Code;
        reply.achievement = std::string(achievement);
        reply.text = std::string(text);
        reply.coin = achievement == kCoinAchievement;
        reply.recolor = false;
        threadID_ = 0;
        return reply;
    };

    bool decided = false;
    for (const Code& code : kCodes) {
        if (entry != code.entry) continue;
        decided = true;
        if (!earned_(std::string(code.achievement))) return codeReply(code.achievement, code.reply);
        // The code is already earned; decided is set, so the entry goes on to ordinary talk.
        break;
    }
    // An empty player name must not match an empty entry. The codes were tried first, so a player
    // named "Tarv" gets that code's reward and not the one for the name.
    if (!decided && !name.empty() && entry == name) {
        decided = true;
        if (!earned_(std::string(kNameAchievement))) return codeReply(kNameAchievement, kNameReply);
    }

    // The comparison is on text, so "05" or "5 " does not count as 5. step stays within 0 to 5
    // because finishing the sequence sets the position back to 0.
    if (!decided && !earned_(std::string(kSequenceAchievement)) &&
        entry == std::to_string(kSequence[static_cast<size_t>(step)])) {
        Reply reply;
        reply.kind = Reply::Kind::Sequence;
        reply.text = step == 0 ? getBasicMessage() : std::string(kSequenceReplies[static_cast<size_t>(step)]);
        sequencePosition_ = step + 1;
        reply.color = sequencePosition_ >= kWarnFromStep ? kWarnColor : kPlainColor;
        // A right number cuts off a running story, even the first number, whose reply is a stock
        // line.
        threadID_ = 0;
        // Only the sixth number carries the achievement. Going back to 0 also keeps the next
        // submit from reading past the end of kSequence.
        if (sequencePosition_ == kSequenceLength) {
            sequencePosition_ = 0;
            reply.achievement = std::string(kSequenceAchievement);
        }
        return reply;
    }

    Reply reply;
    // Both ids are needed for the colour: on a story's first line only the new id is set, and on
    // its last line only the old one, since getThreadMessage has cleared threadID_ by then.
    int before = threadID_;
    reply.text = getMessage();
    reply.color = before > 0 || threadID_ > 0 ? kThreadColor : kPlainColor;
    return reply;
}

}  // namespace screens
