#include "platform/activity/DesktopActivity.h"

#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/activity/PercentEncode.h"
#include "platform/files/FileOperation.h"

namespace platform {

namespace {

constexpr std::size_t kIDBytes = 16;
constexpr int kExecFailed = 127;
// The addresses a link may open: anything else (a file, a program's own
// scheme, a word that the opener would take as an option) stays closed.
constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:"};

std::string newDeviceID() {
    std::array<unsigned char, kIDBytes> bytes{};
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes.data(), bytes.size());
    std::string hex(kIDBytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

// A stored id: the file's first line, when it is not empty and holds no space
// or control character.
std::string storedID(const std::string& file) {
    std::optional<std::string> bytes = FileOperation::readFile(file);
    if (!bytes) return {};
    std::string id = bytes->substr(0, bytes->find('\n'));
    bool clean =
        std::all_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    return clean ? id : std::string{};
}

bool isOpenable(const std::string& url) {
    return std::any_of(std::begin(kOpenableSchemes), std::end(kOpenableSchemes),
                       [&](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace

DesktopActivity::DesktopActivity(Options options) : options_(std::move(options)) {
    if (!options_.launch) options_.launch = &DesktopActivity::launchDetached;
    appPageURL_ = options_.appPageURL;
}

std::string DesktopActivity::idFile() const {
    return options_.idFile.empty() ? FileOperation::getFilePath() + kIDFileName : options_.idFile;
}

std::string DesktopActivity::getUserID() {
    if (!userID_.empty()) return userID_;
    std::string file = idFile();
    userID_ = storedID(file);
    if (userID_.empty()) {
        userID_ = newDeviceID();
        // Without a random source the id is still never empty, only less unique.
        if (userID_.empty()) userID_ = "desktop-" + std::to_string(::getpid());
        // A folder that cannot be written keeps the id for this run only.
        FileOperation::writeFileSafely(file, userID_ + "\n");
    }
    return userID_;
}

void DesktopActivity::openURL(const std::string& url) {
    if (!isOpenable(url)) return;
    options_.launch({kOpener, url});
}

void DesktopActivity::sendMail(const std::string& subject, const std::string& body,
                               const std::string& recipient) {
    if (recipient.empty()) return;
    openURL("mailto:" + percentEncode(recipient, "@") + "?subject=" + percentEncode(subject) +
            "&body=" + percentEncode(body));
}

bool DesktopActivity::launchDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Everything the child needs is built before the fork: after it, only
    // calls that are safe in a copy of a threaded process are made.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The middle process exits at once, so the program is adopted by
        // init and never left as a zombie of the game.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(args[0], args.data());
            ::_exit(kExecFailed);
        }
        ::_exit(grandchild < 0 ? kExecFailed : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
