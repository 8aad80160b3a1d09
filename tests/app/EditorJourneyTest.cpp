// A creator's way through the real game's editor, by touches and keys only:
// blocks and spikes from the palette, one block selected, moved, turned,
// scaled, copied and pasted, a playtest started and stopped, the level saved
// and played from the pause screen, the editor reopened from the play pause
// panel, and the saved level opened again and played from its text. With
// ZV_SCREEN_SHOTS set to a folder the editor is pictured there at 16:9 and 4:3.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "support/TempDir.h"

namespace {

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "offscreen"},
                                                      {"SDL_AUDIODRIVER", "dummy"}};

struct Replies {
    std::vector<std::string> lines;
    // The replies to every `level` command, as plain level strings, in order.
    std::vector<std::string> levels() const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.rfind("ok \"", 0) == 0 && line.size() > 5)
                out.push_back(line.substr(4, line.size() - 5));
        return out;
    }
    bool any(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

Replies drive(testsupport::TempDir& temp, const std::string& size, const std::string& script) {
    auto result = apptest::runChild(ZV_DRIVE_PROGRAM, {"--data-dir", temp.file("data"), "--size", size},
                                    script + "quit\n", kHeadless, temp.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    Replies replies;
    std::istringstream out(result.out);
    for (std::string line; std::getline(out, line);) {
        EXPECT_EQ(line.rfind("ok", 0), 0u) << line;
        replies.lines.push_back(line);
    }
    return replies;
}

// The objects of a level string, in order of their text.
std::vector<std::string> objectsOf(const std::string& level) {
    std::vector<std::string> objects;
    std::istringstream in(level);
    std::string piece;
    std::getline(in, piece, ';');  // the header
    while (std::getline(in, piece, ';'))
        if (!piece.empty()) objects.push_back(piece);
    std::sort(objects.begin(), objects.end());
    return objects;
}

std::string shotFolder() {
    const char* folder = std::getenv("ZV_SCREEN_SHOTS");
    if (!folder || !*folder) return {};
    std::filesystem::create_directories(folder);
    return std::string(folder) + "/";
}

std::string shot(const std::string& folder, const std::string& name) {
    return folder.empty() ? std::string() : "shot " + folder + name + ".png\n";
}

// The way through, at 1280 x 720: 568.9 x 320 points, the level's ground row at y 150.
std::string buildScript(const std::string& emptyLevel, const std::string& folder) {
    return "frames 300\n"
           "edit " +
           emptyLevel +
           "\n"
           "frames 10\n" +
           shot(folder, "journey_editor_empty_16x9") +
           // Three blocks from the first tab's first button, two spikes from the spike tab.
           "tap 176.9 65.5\ntap 200 150\ntap 230 150\ntap 260 150\n"
           "tap 193.8 98\npress spike_01_001.png\ntap 350 150\ntap 380 150\n" +
           shot(folder, "journey_built_16x9") +
           // The first block: selected, one cell up, a quarter turn, then scaled by its slider.
           "press edit_editBtn_001.png\ntap 200 150\nkey W\nkey E\n"
           "tap 459.9 45\ntap 459.9 45\npress edit_scaleBtn_001.png\nframes 2\n"
           "down 161.67 209\nmove 180 209\nmove 200 209\nup 200 209\nframes 2\n" +
           shot(folder, "journey_scaled_16x9") +
           "press ZV_copyBtn_001.png\npress ZV_pasteBtn_001.png\nframes 2\n" +
           shot(folder, "journey_pasted_16x9") +
           // A playtest shows only its own buttons; stopping brings the editor back.
           "press ZV_playEditorBtn_001.png\nframes 20\nbuttons\n" + shot(folder, "journey_playtest_16x9") +
           "press ZV_stopEditorBtn_001.png\nframes 2\nlevel\n"
           "press ZV_pauseBtn_001.png\nframes 2\n" +
           shot(folder, "journey_pause_16x9") +
           "press Save and Play\nframes 90\nbuttons\n"
           // The play pause panel's pencil goes back to the editor of the saved level.
           "key Escape\nframes 30\npress ZV_editBtn_001.png\nframes 60\n" +
           shot(folder, "journey_reopened_16x9") + "level\n";
}

TEST(EditorJourneyTest, ALevelBuiltByTouchesIsSavedReopenedAndPlayed) {
    testsupport::TempDir temp;
    const std::string folder = shotFolder();
    const std::string empty = temp.file("empty.txt");
    std::ofstream(empty) << "kA2,0;";

    Replies built = drive(temp, "1280x720", buildScript(empty, folder));
    std::vector<std::string> levels = built.levels();
    ASSERT_EQ(levels.size(), 2u) << built.lines.size();
    const std::vector<std::string> edited = objectsOf(levels[0]);
    // Four blocks (three placed, one pasted) and two spikes.
    ASSERT_EQ(edited.size(), 6u) << levels[0];
    EXPECT_EQ(std::count_if(edited.begin(), edited.end(), [](auto& o) { return o.rfind("1,1,", 0) == 0; }),
              4);
    EXPECT_EQ(std::count_if(edited.begin(), edited.end(), [](auto& o) { return o.rfind("1,8,", 0) == 0; }),
              2);
    // The block moved up a cell, turned a quarter and grew; its pasted copy did the same.
    EXPECT_TRUE(std::any_of(edited.begin(), edited.end(), [](auto& o) {
        return o.rfind("1,1,2,195,3,45,6,90,32,1.", 0) == 0;
    })) << levels[0];
    EXPECT_EQ(std::count_if(edited.begin(), edited.end(),
                            [](auto& o) { return o.find(",6,90,32,1.") != std::string::npos; }),
              2);
    EXPECT_TRUE(built.any("ZV_stopEditorBtn_001.png")) << "the playtest never ran";
    EXPECT_TRUE(built.any("ZV_pauseBtn_clean_001.png")) << "save and play did not start the level";
    // The editor reopened on the saved record holds exactly what was built.
    EXPECT_EQ(objectsOf(levels[1]), edited);

    // The saved text opens again in the editor, unchanged, and plays.
    const std::string saved = temp.file("saved.txt");
    std::ofstream(saved) << levels[1];
    Replies again =
        drive(temp, "1280x720",
              "frames 300\nedit " + saved + "\nframes 10\nlevel\nplay " + saved + "\nframes 60\nbuttons\n");
    ASSERT_EQ(again.levels().size(), 1u);
    EXPECT_EQ(objectsOf(again.levels()[0]), edited);
    EXPECT_TRUE(again.any("ZV_pauseBtn_clean_001.png")) << "the level did not play";

    if (!folder.empty())
        drive(temp, "1024x768",
              "frames 300\nedit " + saved + "\nframes 10\n" + shot(folder, "journey_editor_4x3") +
                  "press ZV_pauseBtn_001.png\nframes 2\n" + shot(folder, "journey_pause_4x3"));
}

// The only ways into the editor start at the creator hub: "My Levels" and its
// new-level button open the own level page, whose edit button opens the editor.
TEST(EditorJourneyTest, TheHubsNewLevelButtonOpensTheOwnLevelPageAndTheEditor) {
    testsupport::TempDir temp;
    Replies replies = drive(temp, "1024x768",
                            "frames 120\n"
                            "press ZV_creatorBtn_001.png\nframes 60\n"
                            "press ZV_createBtn_001.png\nframes 60\n"
                            "press ZV_newBtn_001.png\nframes 90\n"
                            "buttons\n"
                            "press ZV_editBtn_001.png\nframes 90\n"
                            "level\n");
    EXPECT_TRUE(replies.any("ZV_duplicateBtn_001.png")) << "the own level page did not open";
    EXPECT_EQ(replies.levels().size(), 1u) << "the editor did not open";
}

}  // namespace
