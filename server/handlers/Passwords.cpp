#include "handlers/Passwords.h"

#include <sodium.h>

#include <algorithm>
#include <thread>

namespace zvserver {

namespace {
constexpr std::size_t kMinLength = 6;
constexpr std::size_t kMaxLength = 20;
// Past this many accounts and addresses with failures, those whose window
// has passed are dropped.
constexpr std::size_t kMaxTracked = 4096;
// Hashes at once, whatever the number of cores.
constexpr std::size_t kMinHashSlots = 2;
constexpr std::size_t kMaxHashSlots = 8;

std::string accountKeyFor(std::int64_t accountID) {
    return "account " + std::to_string(accountID);
}
}  // namespace

Passwords::Passwords(LoginLimits limits) : limits_(limits) {
    if (sodium_init() < 0) return;
    randombytes_buf(key_.data(), key_.size());
}

std::optional<std::string> Passwords::hash(std::string_view password) {
    if (sodium_init() < 0) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    bool made = false;
    hashGate().run([&] {
        made = crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                 crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
    });
    if (!made) return std::nullopt;
    return std::string(out);
}

bool Passwords::isAcceptable(std::string_view password) {
    if (password.size() < kMinLength || password.size() > kMaxLength) return false;
    for (char c : password) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

Passwords::Digest Passwords::digest(std::int64_t accountID, std::string_view password) const {
    Digest out{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), out.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&accountID), sizeof accountID);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size());
    crypto_generichash_final(&state, out.data(), out.size());
    return out;
}

Verdict Passwords::verify(const Attempt& attempt, const std::string& storedHash,
                          std::unique_lock<std::mutex>* held) {
    const Digest given = digest(attempt.accountID, attempt.password);
    const std::string accountKey = accountKeyFor(attempt.accountID);
    const std::string addressKey = "from " + std::string(attempt.address);
    {
        std::lock_guard lock(mutex_);
        // A refused try is not checked at all, not even against a password
        // remembered as right: else guesses would go on at full speed.
        if (blocked(accountKey, limits_.accountFailures, given, attempt.now) ||
            blocked(addressKey, limits_.addressFailures, given, attempt.now))
            return Verdict::Refused;
        const auto it = verified_.find(attempt.accountID);
        if (it != verified_.end() && sodium_memcmp(it->second.data(), given.data(), given.size()) == 0)
            return Verdict::Right;
        if (knownWrong(accountKey, given)) return Verdict::Wrong;
        beginCheck(accountKey, given);
        beginCheck(addressKey, given);
    }
    bool right = false;
    try {
        // The turn is waited for without the database lock.
        runUnlocked(held, [&] {
            hashGate().run([&] {
                right = crypto_pwhash_str_verify(storedHash.c_str(), attempt.password.data(),
                                                 attempt.password.size()) == 0;
            });
        });
    } catch (...) {
        std::lock_guard lock(mutex_);
        endCheck(accountKey, given);
        endCheck(addressKey, given);
        throw;
    }
    std::lock_guard lock(mutex_);
    endCheck(accountKey, given);
    endCheck(addressKey, given);
    if (!right) {
        dropExpired(attempt.now);
        recordFailure(accountKey, given, attempt.now);
        recordFailure(addressKey, given, attempt.now);
        return Verdict::Wrong;
    }
    verified_[attempt.accountID] = given;
    failures_.erase(accountKey);
    return Verdict::Right;
}

void Passwords::forget(std::int64_t accountID) {
    std::lock_guard lock(mutex_);
    verified_.erase(accountID);
    // A password that was wrong may be the new one.
    failures_.erase(accountKeyFor(accountID));
}

bool Passwords::blocked(const std::string& key, std::size_t limit, const Digest& given, std::int64_t now) {
    std::size_t count = 0;
    if (const auto it = failures_.find(key); it != failures_.end()) {
        if (now - it->second.since >= limits_.window) {
            failures_.erase(it);
        } else {
            count = it->second.wrong.size();
        }
    }
    // Each other password under check counts once, as it will once it is
    // known to be wrong; `given` itself adds nothing new.
    if (const auto it = checking_.find(key); it != checking_.end()) {
        const auto& checks = it->second;
        for (auto one = checks.begin(); one != checks.end(); ++one) {
            const auto same = [&](const Digest& other) {
                return sodium_memcmp(other.data(), one->data(), one->size()) == 0;
            };
            if (same(given) || knownWrong(key, *one) || std::any_of(checks.begin(), one, same)) continue;
            ++count;
        }
    }
    return count >= limit;
}

bool Passwords::knownWrong(const std::string& key, const Digest& given) const {
    const auto it = failures_.find(key);
    if (it == failures_.end()) return false;
    for (const auto& wrong : it->second.wrong) {
        if (sodium_memcmp(wrong.data(), given.data(), given.size()) == 0) return true;
    }
    return false;
}

void Passwords::recordFailure(const std::string& key, const Digest& given, std::int64_t now) {
    if (knownWrong(key, given)) return;
    auto& failures = failures_[key];
    if (failures.wrong.empty()) failures.since = now;
    failures.wrong.push_back(given);
}

void Passwords::dropExpired(std::int64_t now) {
    if (failures_.size() < kMaxTracked) return;
    std::erase_if(failures_, [&](const auto& entry) { return now - entry.second.since >= limits_.window; });
}

void Passwords::beginCheck(const std::string& key, const Digest& given) {
    checking_[key].push_back(given);
}

void Passwords::endCheck(const std::string& key, const Digest& given) {
    const auto it = checking_.find(key);
    if (it == checking_.end()) return;
    auto& checks = it->second;
    const auto one = std::find_if(checks.begin(), checks.end(), [&](const Digest& other) {
        return sodium_memcmp(other.data(), given.data(), given.size()) == 0;
    });
    if (one != checks.end()) checks.erase(one);
    if (checks.empty()) checking_.erase(it);
}

HashGate::HashGate(std::size_t slots) : slots_(std::max<std::size_t>(slots, 1)) {}

void HashGate::run(const std::function<void()>& work) {
    {
        std::unique_lock lock(mutex_);
        free_.wait(lock, [&] { return inside_ < slots_; });
        ++inside_;
    }
    const auto leave = [&] {
        {
            std::lock_guard lock(mutex_);
            --inside_;
        }
        free_.notify_one();
    };
    try {
        work();
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

HashGate& hashGate() {
    static HashGate gate(
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), kMinHashSlots, kMaxHashSlots));
    return gate;
}

void runUnlocked(std::unique_lock<std::mutex>* held, const std::function<void()>& work) {
    if (!held || !held->owns_lock()) {
        work();
        return;
    }
    held->unlock();
    try {
        work();
    } catch (...) {
        held->lock();
        throw;
    }
    held->lock();
}

}  // namespace zvserver
