// zarvix-server: the local online service. Without a sub-command it serves
// until interrupted; the sub-commands change its data folder and exit.

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "admin/Commands.h"
#include "http/Form.h"
#include "http/Service.h"
#include "store/Database.h"

namespace {

// A loopback address: only programs on this machine can connect unless --listen names another.
constexpr const char* kDefaultListen = "127.0.0.1:8137";
constexpr const char* kDataFolderName = "zarvix-server";
// The exit status when another service already serves the address, which
// run.sh then shares.
constexpr int kAddressServed = 2;
// The time given to isServiceAt when the address could not be bound.
constexpr std::chrono::seconds kProbeTime{1};

constexpr const char* kVotesNote =
    "Likes, star votes and reports count once per network address: the game sends no player with "
    "them, so players behind one address (one home network) share one vote; the others are answered "
    "as counted but are not.\n\nThe service logs to standard error; Ctrl+C or SIGTERM stops it: the "
    "requests received whole have 5 s to be answered, then what is left is closed; one still arriving "
    "is cut off.";

// A signal handler receives nothing but the signal number, so it reaches the service through this
// pointer. It is set just before the handlers are installed and cleared once run returns, so a
// late signal finds null and does nothing.
zvserver::Service* gService = nullptr;

void onSignal(int) {
    if (gService) gService->stop();
}

// The built songs sit in resources/ beside the executable, or in an
// install's share/zarvix/resources beside its bin/.
std::string defaultResources() {
    // With an error_code the filesystem calls report failure here instead of throwing.
    std::error_code error;
    // Linux's link to the running executable, so the result does not depend on the folder the
    // service was started from.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "resources";
    const auto beside = exe.parent_path() / "resources";
    // For /opt/z/bin/zarvix-server this is /opt/z/share/zarvix/resources.
    const auto installed = exe.parent_path().parent_path() / "share" / "zarvix" / "resources";
    // The install's folder is taken only when it exists and the one beside the executable does
    // not. When neither exists, the path beside the executable is returned all the same.
    if (!std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error))
        return installed.string();
    return beside.string();
}

// The data folder when none is given, the one run.sh uses:
// $XDG_DATA_HOME/zarvix-server, else ~/.local/share/zarvix-server. A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask; empty when neither gives one.
std::string defaultDataDir() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable is not an absolute path, so it counts as unset.
    if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / kDataFolderName).string();
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share" / kDataFolderName).string();
    return {};
}

bool splitListen(const std::string& listen, std::string& host, int& port) {
    // The last colon parts host and port, since an IPv6 host has colons of its own.
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = listen.substr(0, colon);
    // "[::1]:8137" gives the host "::1": the brackets only mark where the address ends.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const auto parsed = zvserver::parseInteger(listen.substr(colon + 1), 0, 65535);
    if (!parsed) return false;
    port = static_cast<int>(*parsed);
    return true;
}

// Prints the error and returns the exit status for it, so that main can write "return
// report(...)". An empty error prints nothing and means success.
int report(const std::string& error) {
    if (error.empty()) return 0;
    std::cerr << "zarvix-server: " << error << "\n";
    return 1;
}

}  // namespace

// Exit status 0 follows a finished sub-command or a stopped service, 1 a failure told by report,
// and kAddressServed an address another service holds. Command-line errors and --help leave with
// the status CLI11 chooses.
int main(int argc, char** argv) {
    CLI::App app{"The local Zarvix online service"};
    app.footer(kVotesNote);
    // --data-dir and the others may follow the sub-command too.
    app.fallthrough();
    // CLI11 keeps references to the variables bound from here on and writes to them while parsing,
    // so they must live until then. The defaults have to be in place before add_option, because
    // capture_default_str reads them for the help text.
    std::string listen = kDefaultListen;
    zvserver::ServiceOptions options{defaultDataDir(), defaultResources()};
    app.add_option("--listen", listen, "HOST:PORT to serve on; port 0 picks a free one")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the service's database and song files; the sub-commands change the "
                   "database found there")
        ->capture_default_str();
    app.add_option("--resources", options.resourcesDir, "Folder of the built songs the seed refers to")
        ->capture_default_str();

    zvserver::Rating rating;
    auto* rate = app.add_subcommand("rate-level", "Give a level its stars (0 takes them away)");
    rate->add_option("level", rating.levelID)->required();
    rate->add_option("stars", rating.stars)->required();
    rate->add_option("--featured", rating.featured, "Feature score as well");
    rate->add_flag("--coins-verified", rating.coinsVerified, "Mark the level's coins verified");

    std::int64_t featureID = 0;
    std::int64_t featureScore = 0;
    auto* feature = app.add_subcommand("feature-level", "Set a level's feature score (0 unfeatures it)");
    feature->add_option("level", featureID)->required();
    feature->add_option("score", featureScore)->required();

    zvserver::MapPackSpec pack;
    auto* makePack = app.add_subcommand(
        "make-map-pack", "Add a map pack, or update one: the options not given keep what it has");
    makePack->add_option("pack", pack.packID)->required();
    makePack->add_option("name", pack.name)->required();
    makePack->add_option("levels", pack.levels, "Level ids joined by \",\"")->required();
    makePack->add_option("--difficulty", pack.difficulty, "Difficulty face 0 to 6 (a new pack: 1)");
    makePack->add_option("--color1", pack.color1, "Name colour red,green,blue (a new pack: 255,255,255)");
    makePack->add_option("--color2", pack.color2,
                         "Progress bar colour red,green,blue (a new pack: 255,255,255)");
    makePack->add_option("--stars", pack.stars, "Stars, for a pack id the game has no reward for");
    makePack->add_option("--coins", pack.coins, "Coins, for a pack id the game has no reward for");

    std::string moderatorName;
    // The flag is the reverse of what appointModerator takes, hence the negation in that call.
    bool revoke = false;
    auto* moderator = app.add_subcommand("appoint-moderator", "Give an account moderator rights");
    moderator->add_option("account", moderatorName, "Account name")->required();
    moderator->add_flag("--revoke", revoke, "Take the rights away instead");

    zvserver::SongSpec song;
    auto* addSong = app.add_subcommand("add-song", "Offer a song file for custom-song levels");
    addSong->add_option("song", song.songID)->required();
    addSong->add_option("name", song.name)->required();
    addSong->add_option("artist", song.artist)->required();
    addSong->add_option("file", song.file, "An MP3 file, copied into the data folder")->required();
    addSong->add_option("--artist-id", song.artistID)->capture_default_str();

    // At most one sub-command, so at most one of the parsed() branches below runs and failure
    // holds the result of that one alone.
    app.require_subcommand(0, 1);
    // This macro returns from main by itself on a parse error or --help; nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Tested after parsing, since --data-dir can supply the folder that the environment did not.
    if (options.dataDir.empty())
        return report("no data folder: set XDG_DATA_HOME or HOME, or give --data-dir");
    if (!app.get_subcommands().empty()) {
        // A sub-command changes a service's database; one that finds none is
        // most likely pointed at the wrong folder.
        std::error_code missing;
        // Opening a Database creates a missing file, so this check has to come before openStore;
        // otherwise a mistyped folder could gain a new database and the command would work on
        // that.
        if (!std::filesystem::is_regular_file(zvserver::databasePath(options.dataDir), missing))
            return report(options.dataDir +
                          " holds no service database: give --data-dir the folder the service uses");
        std::string error;
        auto db = zvserver::openStore(options, error);
        if (!db) return report(error);
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        std::string failure;
        // Each command returns an empty string on success and otherwise the reason it failed.
        if (rate->parsed()) failure = zvserver::rateLevel(*db, rating, now);
        if (feature->parsed()) failure = zvserver::featureLevel(*db, featureID, featureScore);
        if (makePack->parsed()) failure = zvserver::makeMapPack(*db, pack);
        if (moderator->parsed()) failure = zvserver::appointModerator(*db, moderatorName, !revoke);
        if (addSong->parsed()) failure = zvserver::addSong(*db, song, options.dataDir);
        // Named with the folder, as a success is: "no level 4242" in the
        // wrong folder reads like a level that went.
        const std::string name = app.get_subcommands().front()->get_name();
        if (!failure.empty()) return report(name + " in " + options.dataDir + ": " + failure);
        std::cout << name << ": done in " << options.dataDir << std::endl;
        return 0;
    }

    std::string host;
    int port = 0;
    if (!splitListen(listen, host, port)) return report("--listen takes HOST:PORT");
    zvserver::Service service(options);
    std::string error;
    if (!service.open(error)) return report(error);
    if (service.bind(host, port) < 0) {
        // The address could not be bound, so ask who answers there. Another zarvix-server gives
        // its own exit status, which lets the calling script go on with that one; anything else is
        // a plain failure.
        if (zvserver::isServiceAt(host, port, kProbeTime)) {
            // The status returned by report is dropped here, because this case ends with
            // kAddressServed.
            report(listen + " is served already by another zarvix-server; this one stops");
            return kAddressServed;
        }
        // Some other program: run.sh must not play on it.
        if (service.addressTaken())
            return report("cannot listen on " + listen + ": " + service.bindError() +
                          ", by a program that does not answer as a zarvix-server; this one stops");
        return report("cannot listen on " + listen + ": " + service.bindError());
    }
    gService = &service;
    // Until these two lines run, either signal ends the process at once, without a call to stop.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Printed after a successful bind, and std::endl flushes it, so a program reading through a
    // pipe gets the address before run blocks.
    std::cout << service.url() << std::endl;
    service.run();
    gService = nullptr;
    return 0;
}
