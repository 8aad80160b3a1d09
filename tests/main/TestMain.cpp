// The main of every test program built on the engine. The game drains the
// release pool once a frame; tests have no frames, so the pool is drained
// after every test. Objects that a test only created and handed to the pool
// are freed there, and the leak check sees only what is really lost.
//
// A test that meets a resource the game could not load (a frame, texture,
// font, glyph or sound) fails, unless it cleared the record itself after
// looking at it, or it is one of those below that run without the shipped
// pictures, fonts or songs by design.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/base/MissingResources.h"
#include "engine/base/Object.h"

namespace {

// A whole suite ("Suite") or one test ("Suite.Test").
constexpr std::string_view kRunWithoutResources[] = {
    // Objects, the editor and the play layer tested without the game's sheets.
    "AnimatedObjectTest",
    "AnimatedSpriteTest",
    "EditorTest",
    "FixtureLevelTest",
    "ObjectTest",
    "PlayEffectsTest",
    "PlayTest",
    "SectionTest",
    "ColorPreviewTest",
    "ObjectArtTest.RuledPiecesDependOnEditorAndScreen",
    "EditorTouchTest.PlaytestTakesTouchesAndReleasesThemWhenStopped",
    // The drop-down panel's chains come from the game's sheet, which these do not load.
    "ListViewTest.TheDropDownsPanelIsAListPanelWithoutAList",
    "OverlayTest.ADropDownNeverShownStaysHiddenAndSilent",
    "OverlayTest.ADropDownSlidesInAndItsBackArrowOrKeyExitsItOnce",
    "OverlayTest.ADropDownsArrowAnswersAfterAnAlertOverItClosedAndItsUIWasSwitchedOffAndOn",
    "ScreenshotTest.DropDownLayer",
    "ScreenshotTest.DropDownWithItsList",
    // Official songs without the music content's table.
    "LevelPagesTest.PlayingStartsTheSongPausedThenOpensThePlaySceneOnce",
    // Fonts, lists and pictures asked for under names that do not exist, on purpose.
    "CounterLabelTest",
    "TableViewTest",
    "TextInputNodeTest",
    "PartAnimSpriteTest.PartsComeFromTheUsedTexturesInOrderWithTagsAndIds",
};

bool runsWithoutResources(const ::testing::TestInfo& test) {
    const std::string suite = test.test_suite_name(), full = suite + "." + test.name();
    for (std::string_view entry : kRunWithoutResources)
        if (entry == suite || entry == full) return true;
    return false;
}

class DrainAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::MissingResources::clear(); }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        engine::ReleasePool::get().drain();
        std::string missing;
        for (const std::string& name : engine::MissingResources::names()) missing += " " + name;
        engine::MissingResources::clear();
        if (!missing.empty() && !runsWithoutResources(test))
            ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                          << " met missing resources:" << missing;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return RUN_ALL_TESTS();
}
