#pragma once
// Account passwords: stored only as memory-hard hashes. Checking one costs a
// noticeable fraction of a second, and the game sends the password with most
// of its requests, so a password that verified once is remembered for this
// process as a keyed digest (the key never leaves memory).
//
// Wrong passwords are counted for the account and for the address they came
// from; past a few, further tries are refused for a while without being
// checked. The same wrong password sent again (a game whose stored password
// went stale) is known to be wrong and counts only once. A password that is
// being checked counts already, so that guesses sent all at once get no more
// checks than the same guesses one after another.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zvserver {

struct LoginLimits {
    // Distinct wrong passwords for one account, or from one address, within
    // `window` seconds of the first of them; once reached, every further try
    // is refused until the window has passed.
    std::size_t accountFailures = 5;
    std::size_t addressFailures = 20;
    std::int64_t window = 300;
};

// One try of a password: for which account, from where, and when.
struct Attempt {
    std::int64_t accountID = 0;
    std::string_view password;
    std::string_view address;
    std::int64_t now = 0;
};

enum class Verdict { Right, Wrong, Refused };

class Passwords {
  public:
    explicit Passwords(LoginLimits limits = {});
    // Null when hashing failed (out of memory).
    static std::optional<std::string> hash(std::string_view password);
    // 6 to 20 characters, none of them blank or a control character.
    static bool isAcceptable(std::string_view password);
    // `held`, when given, is the caller's database lock: it is let go while
    // the password is hashed and taken again before this returns.
    Verdict verify(const Attempt& attempt, const std::string& storedHash,
                   std::unique_lock<std::mutex>* held = nullptr);
    void forget(std::int64_t accountID);

  private:
    using Digest = std::array<unsigned char, 32>;
    // The wrong passwords of one account or address since `since`.
    struct Failures {
        std::int64_t since = 0;
        std::vector<Digest> wrong;
    };
    Digest digest(std::int64_t accountID, std::string_view password) const;
    // Under mutex_: whether the failures of `key`, with the other passwords
    // being checked for it, have reached `limit`. Drops a window that has
    // passed.
    bool blocked(const std::string& key, std::size_t limit, const Digest& given, std::int64_t now);
    bool knownWrong(const std::string& key, const Digest& given) const;
    void recordFailure(const std::string& key, const Digest& given, std::int64_t now);
    void dropExpired(std::int64_t now);
    // Under mutex_: `given` is being checked for `key`, or no longer is.
    void beginCheck(const std::string& key, const Digest& given);
    void endCheck(const std::string& key, const Digest& given);

    LoginLimits limits_;
    std::array<unsigned char, 32> key_{};
    std::mutex mutex_;
    std::unordered_map<std::int64_t, Digest> verified_;
    std::unordered_map<std::string, Failures> failures_;
    // The passwords being checked for each account and address, once per
    // request checking them.
    std::unordered_map<std::string, std::vector<Digest>> checking_;
};

// Lets at most a few memory-hard hashes run at once: each takes 64 MiB, and
// a burst of logins would otherwise take that many times over. The others
// wait their turn.
class HashGate {
  public:
    explicit HashGate(std::size_t slots);
    // Runs `work` once fewer than `slots` others run through this gate.
    void run(const std::function<void()>& work);
    std::size_t slots() const { return slots_; }

  private:
    const std::size_t slots_;
    std::mutex mutex_;
    std::condition_variable free_;
    std::size_t inside_ = 0;
};

// The gate every hash and check of this process passes: one slot a core,
// at least 2 and at most 8.
HashGate& hashGate();

// Runs `work` without the caller's database lock when one is given.
void runUnlocked(std::unique_lock<std::mutex>* held, const std::function<void()>& work);

}  // namespace zvserver
