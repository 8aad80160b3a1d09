// The operator's commands, run on the data folder of a serving service.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "admin/Commands.h"
#include "content/ToneFile.h"
#include "platform/OnlineSettings.h"
#include "server/ServiceFixture.h"
#include "store/Database.h"

namespace servertest {
namespace {

class CommandsTest : public ServiceFixture {
  protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        db_ = std::make_unique<zvserver::Database>(zvserver::databasePath(dataDir_.path().string()));
    }
    std::unique_ptr<zvserver::Database> db_;
};

TEST_F(CommandsTest, RatingAndFeaturingShowInTheLevel) {
    EXPECT_EQ(zvserver::rateLevel(*db_, {1003, 10, 5, true}, 0), "");
    EXPECT_NE(zvserver::rateLevel(*db_, {4242, 3, -1, false}, 0), "");
    const auto level = record(
        split(post("/downloadZVLevel21.php", head() + "&levelID=1003&inc=0&extras=0&secret=" + secret()).body,
              "#")[0]);
    EXPECT_EQ(level.at("18"), "10");
    EXPECT_EQ(level.at("17"), "1");  // ten stars make a demon
    EXPECT_EQ(level.at("19"), "5");
    EXPECT_EQ(level.at("38"), "1");
    EXPECT_EQ(zvserver::featureLevel(*db_, 1003, 0), "");
}

TEST_F(CommandsTest, MapPacksKeepTheGamesRewards) {
    zvserver::MapPackSpec pack;
    pack.packID = 2;
    pack.name = "Second";
    pack.levels = "1001,1002";
    pack.stars = 9;
    EXPECT_NE(zvserver::makeMapPack(*db_, pack), "");  // the game gives pack 2 four stars
    pack.stars = -1;
    EXPECT_EQ(zvserver::makeMapPack(*db_, pack), "");
    pack.packID = 90;
    EXPECT_NE(zvserver::makeMapPack(*db_, pack), "");  // no reward known: stars and coins must be given
    pack.levels = "1001,4242";
    pack.packID = 3;
    EXPECT_NE(zvserver::makeMapPack(*db_, pack), "");
    const auto packs =
        split(split(post("/getZVMapPacks21.php", head() + "&page=0&secret=" + secret()).body, "#")[0], "|");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(record(packs[1]).at("4"), "4");
    EXPECT_EQ(record(packs[1]).at("5"), "1");
}

TEST_F(CommandsTest, OnlyAppointedModeratorsRateThroughTheGame) {
    const Player mod = newPlayer("Mod");
    const std::string body = head() + "&" + mod.identity() + "&levelID=1003&stars=4&feature=1&secret=" +
                             std::string(platform::online::kModeratorSecret);
    EXPECT_EQ(post("/suggestZVStars20.php", body).body, "-2");
    EXPECT_EQ(post("/requestUserAccess.php", head() + "&" + mod.identity() + "&secret=" + secret()).body,
              "-1");
    EXPECT_EQ(zvserver::appointModerator(*db_, "Mod", true), "");
    EXPECT_NE(zvserver::appointModerator(*db_, "Nobody", true), "");
    EXPECT_EQ(post("/requestUserAccess.php", head() + "&" + mod.identity() + "&secret=" + secret()).body,
              "1");
    EXPECT_EQ(post("/suggestZVStars20.php", body).body, "1");
}

// A real MP3 file's bytes: the tone the service writes for a song not built.
std::string toneBytes() {
    testsupport::TempDir dir;
    const std::string path = dir.file("tone.mp3");
    if (!zvserver::writeToneFile(path, 440.0)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An ID3v2 tag of `body` bytes (its size in seven bits a byte) before `audio`.
std::string tagged(std::size_t body, const std::string& audio, char flags = 0) {
    std::string tag = "ID3\x04";
    tag += '\0';
    tag += flags;
    for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>((body >> shift) & 0x7F);
    return tag + std::string(body, 'T') + audio;
}

TEST(Mp3CheckTest, AddSongTakesOnlyFilesOfMpegAudioFrames) {
    const std::string tone = toneBytes();
    ASSERT_GT(tone.size(), 1000u);
    const auto with = [&](std::size_t at, unsigned char value) {
        std::string changed = tone;
        changed[at] = static_cast<char>(value);
        return changed;
    };
    const auto b2 = static_cast<unsigned char>(tone[2]);
    struct Case {
        const char* what;
        std::string bytes;
        bool taken;
    };
    // Two frames of this header, the first `length` bytes long.
    const auto twoFrames = [](const char* header, std::size_t length) {
        std::string frames(header, 3);
        frames.resize(length, '\0');
        return frames + std::string(header, 3) + std::string(length - 3, '\0');
    };
    const std::vector<Case> cases = {
        {"frames", tone, true},
        // MPEG-1 layers I and II at 288 and 160 kbit/s, MPEG-2 and 2.5 layer
        // III at 64 kbit/s, 44.1, 22.05 and 11.025 kHz, one padded.
        {"layer I", twoFrames("\xFF\xFF\x90", 312), true},
        {"layer I, too short", twoFrames("\xFF\xFF\x90", 311), false},
        {"layer II", twoFrames("\xFF\xFD\x90", 522), true},
        {"layer II, too long", twoFrames("\xFF\xFD\x90", 523), false},
        {"MPEG-2 layer III", twoFrames("\xFF\xF3\x80", 208), true},
        {"MPEG-2 layer III, padded", twoFrames("\xFF\xF3\x82", 209), true},
        {"MPEG-2 layer III, too short", twoFrames("\xFF\xF3\x80", 207), false},
        {"MPEG-2.5 layer III", twoFrames("\xFF\xE3\x80", 417), true},
        {"MPEG-2.5 layer III, too short", twoFrames("\xFF\xE3\x80", 416), false},
        {"an ID3 tag, then frames", tagged(300, tone), true},
        {"an ID3 tag with a footer, then frames", tagged(20, std::string(10, 'F') + tone, 0x10), true},
        {"an ID3 tag and nothing", tagged(20, ""), false},
        {"an ID3 tag of words", "ID3\x03tune bytes", false},
        {"an ID3 tag too short for its size", tagged(300, tone).substr(0, 200), false},
        {"an ID3 tag whose size ends in the middle of a frame", tagged(300, tone).erase(10 + 300, 4), false},
        {"a size byte past seven bits", std::string("ID3\x04\0\0\0\0\x80\0", 10) + tone, false},
        {"one header and words", "\xFF\xFB\x90\x64 frame", false},
        {"a first frame cut short", std::string(tone).erase(100, 1), false},
        {"the free bitrate", with(2, b2 & 0x0F), false},
        {"the bad bitrate", with(2, b2 | 0xF0), false},
        {"the reserved sample rate", with(2, b2 | 0x0C), false},
        {"the reserved version", with(1, (static_cast<unsigned char>(tone[1]) & ~0x18) | 0x08), false},
        {"the reserved layer", with(1, static_cast<unsigned char>(tone[1]) & ~0x06), false},
        {"no sync", with(0, 0xFE), false},
        {"words", "just some words", false},
    };
    testsupport::TempDir data;
    std::string error;
    auto db = zvserver::openStore({data.path().string(), ""}, error);
    ASSERT_TRUE(db) << error;
    testsupport::TempDir files;
    std::int64_t id = 900;
    for (const Case& c : cases) {
        const std::string path = files.file(std::to_string(++id) + ".mp3");
        std::ofstream(path, std::ios::binary) << c.bytes;
        const std::string answer = zvserver::addSong(*db, {id, "Song", "Me", 3, path}, data.path().string());
        EXPECT_EQ(answer.empty(), c.taken) << c.what << ": " << answer;
    }
}

TEST_F(CommandsTest, AnAddedSongIsCopiedInAndServedByteForByte) {
    testsupport::TempDir elsewhere;
    const std::string path = elsewhere.file("tune.mp3");
    const std::string bytes = tagged(40, toneBytes());
    std::ofstream(path, std::ios::binary) << bytes;
    const std::string text = elsewhere.file("notes.mp3");
    std::ofstream(text, std::ios::binary) << "just some words";
    const std::string frames = elsewhere.file("frames.mp3");
    std::ofstream(frames, std::ios::binary) << toneBytes();
    const std::string dir = dataDir_.path().string();
    EXPECT_NE(zvserver::addSong(*db_, {777, "Tune", "Me", 3, elsewhere.file("missing.mp3")}, dir), "");
    EXPECT_NE(zvserver::addSong(*db_, {777, "Tune", "Me", 3, text}, dir), "");
    EXPECT_NE(zvserver::addSong(*db_, {777, "Tune", "Me", 3, elsewhere.path().string()}, dir), "");
    EXPECT_EQ(post("/getZVSongInfo.php", "songID=777&secret=" + secret()).body, "-1");
    EXPECT_EQ(zvserver::addSong(*db_, {778, "Frames", "Me", 3, frames}, dir), "");
    EXPECT_EQ(zvserver::addSong(*db_, {777, "Tu:ne", "Me", 3, path}, dir), "");
    // The song stays when the file it came from goes.
    std::filesystem::remove(path);
    const auto info = record(post("/getZVSongInfo.php", "songID=777&secret=" + secret()).body, "~|~");
    EXPECT_EQ(info.at("2"), "Tune");  // no separator is stored
    EXPECT_EQ(info.at("3"), "3");
    EXPECT_EQ(get("/audio/download/777").body, bytes);
}

TEST_F(CommandsTest, ASongFileSlowToReadHoldsUpNoOtherRequest) {
    // A song whose file gives nothing until written to: a disk that stalls.
    const std::string stalled = dataDir_.file("stalled.mp3");
    ASSERT_EQ(::mkfifo(stalled.c_str(), 0600), 0);
    zvserver::Statement(*db_,
                        "INSERT INTO songs (song_id, name, artist_id, artist_name, file_path) VALUES "
                        "(779, 'Stalled', 3, 'Me', ?)")
        .bind(1, stalled)
        .run();
    std::thread download([&] {
        httplib::Client client("127.0.0.1", port());
        client.set_read_timeout(30, 0);
        const auto reply = client.Get("/audio/download/779");
        EXPECT_TRUE(reply && reply->body == "ID3 late") << (reply ? reply->body : "no answer");
    });
    // Once the download waits for its file, other requests are still answered.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client other("127.0.0.1", port());
    other.set_read_timeout(5, 0);
    const auto info = other.Post("/getZVSongInfo.php", "songID=779&secret=" + secret(),
                                 "application/x-www-form-urlencoded");
    EXPECT_TRUE(info && record(info->body, "~|~").at("2") == "Stalled") << (info ? info->body : "no answer");
    std::ofstream(stalled, std::ios::binary) << "ID3 late";
    download.join();
}

TEST_F(CommandsTest, SubCommandsChangeOnlyAnExistingServiceDatabaseAndSayWhere) {
    const std::string dir = dataDir_.path().string();
    const auto stars = [&] {
        return record(split(post("/downloadZVLevel21.php",
                                 head() + "&levelID=1003&inc=0&extras=0&secret=" + secret())
                                .body,
                            "#")[0])
            .at("18");
    };
    // Without --data-dir: the XDG folder run.sh gives the service. An empty
    // one is refused and left empty.
    testsupport::TempDir xdg;
    const std::string fresh = (xdg.path() / "zarvix-server").string();
    Outcome run = runServer("XDG_DATA_HOME=" + quoted(xdg.path().string()), "rate-level 1003 4");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(fresh), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(fresh));
    std::filesystem::create_directory_symlink(dir, fresh);
    run = runServer("XDG_DATA_HOME=" + quoted(xdg.path().string()), "rate-level 1003 4");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(fresh), std::string::npos) << run.output;
    EXPECT_EQ(stars(), "4");

    // --data-dir before or after the sub-command.
    run = runServer("", "--data-dir " + quoted(dir) + " rate-level 1003 5");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(stars(), "5");
    run = runServer("", "rate-level 1003 6 --data-dir " + quoted(dir));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(dir), std::string::npos) << run.output;
    EXPECT_EQ(stars(), "6");

    // A failure names the folder too: a level missing there may be one the
    // operator meant to find in another.
    run = runServer("", "rate-level 4242 3 --data-dir " + quoted(dir));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("rate-level in " + dir + ": no level 4242"), std::string::npos) << run.output;
}

TEST_F(CommandsTest, MakeMapPackUpdatesAnExistingPackOrRefusesWithAnError) {
    const std::string dir = quoted(dataDir_.path().string());
    const auto firstPack = [&] {
        return record(split(
            split(post("/getZVMapPacks21.php", head() + "&page=0&secret=" + secret()).body, "#")[0], "|")[0]);
    };
    Outcome run = runServer("", "make-map-pack 1 Renamed 1003,1001 --stars 3 --coins 1 --data-dir " + dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(firstPack().at("2"), "Renamed");
    EXPECT_EQ(firstPack().at("3"), "1003,1001");
    // Pack 1 gives three stars in the game: another count is refused.
    run = runServer("", "make-map-pack 1 Other 1002 --stars 5 --coins 1 --data-dir " + dir);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("3 stars"), std::string::npos) << run.output;
    EXPECT_EQ(firstPack().at("2"), "Renamed");
}

TEST_F(CommandsTest, AMapPackUpdateKeepsTheLookItIsNotGiven) {
    const std::string dir = quoted(dataDir_.path().string());
    struct Case {
        const char* options;
        const char* difficulty;
        const char* color1;
        const char* color2;
    };
    // One after another on one pack the game has no reward for, which the
    // first makes.
    const Case cases[] = {
        {"", "1", "255,255,255", "255,255,255"},
        {"--difficulty 4 --color1 10,20,30 --color2 40,50,60", "4", "10,20,30", "40,50,60"},
        {"", "4", "10,20,30", "40,50,60"},
        {"--difficulty 2", "2", "10,20,30", "40,50,60"},
        {"--color2 1,2,3", "2", "10,20,30", "1,2,3"},
        {"--color1 9,9,9 --difficulty 0", "0", "9,9,9", "1,2,3"},
    };
    for (const Case& c : cases) {
        const Outcome run = runServer("", "make-map-pack 90 Ninety 1001 --stars 2 --coins 0 " +
                                              std::string(c.options) + " --data-dir " + dir);
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.output;
        const auto packs = split(
            split(post("/getZVMapPacks21.php", head() + "&page=0&secret=" + secret()).body, "#")[0], "|");
        const auto pack = record(packs.back());
        ASSERT_EQ(pack.at("1"), "90");
        EXPECT_EQ(pack.at("6"), c.difficulty) << c.options;
        EXPECT_EQ(pack.at("7"), c.color1) << c.options;
        EXPECT_EQ(pack.at("8"), c.color2) << c.options;
    }
}

TEST_F(CommandsTest, HelpGivesTheDefaultFolderAndTheVotingRule) {
    const Outcome run = runServer("XDG_DATA_HOME=/srv/games", "--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("/srv/games/zarvix-server"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("once per network address"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace servertest
