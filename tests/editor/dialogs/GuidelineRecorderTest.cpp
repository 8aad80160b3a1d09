// The guideline recorder: taps become markers at the frame clock's time, a
// recording merges into the stored guidelines, and the limits hold.

#include "DialogFixture.h"
#include "editor/dialogs/level/CreateGuidelinesLayer.h"
#include "editor/dialogs/level/LevelSettingsLayer.h"
#include "engine/render/LabelBMFont.h"
#include "state/levels/LevelSettingsObject.h"

namespace dialogtest {
namespace {

using editor::dialogs::CreateGuidelinesLayer;

// Shows one recorder over an open editor, working on the level's own settings object. Tests drive
// it with onRecord, tapAfter and onStop, then read the outcome from the settings' song string, a
// run of "time~kind~" pairs.
class GuidelineTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        recorder_ = CreateGuidelinesLayer::create(layer_->getLevelSettings());
        ASSERT_NE(recorder_, nullptr);
        recorder_->show();
    }
    state::LevelSettingsObject* settings() { return layer_->getLevelSettings(); }
    // A tap away from every button, after `seconds` more of recording; no
    // frame runs in between, so the time is exactly what passed.
    void tapAfter(float seconds) {
        // The recorder's clock is moved by hand before the touch, so the marker gets the time
        // after the step, not before it.
        recorder_->update(seconds);
        dispatcher().touchesBegan({{1, {5, 5}}});
        dispatcher().touchesEnded({{1, {5, 5}}});
    }
    CreateGuidelinesLayer* recorder_ = nullptr;
};

TEST_F(GuidelineTest, TapsBecomeMarkersOfKindZeroAndAreStoredOnStop) {
    recorder_->onRecord();  // an empty offset starts at 0 s
    EXPECT_TRUE(recorder_->isRecording());
    EXPECT_FLOAT_EQ(recorder_->getTime(), 0);
    tapAfter(1.234f);
    // tapAfter takes a step, not a point in time: 1.234 plus this difference brings the clock to
    // 2.5. Times are written with two decimals, so 1.234 is stored as 1.23.
    tapAfter(2.5f - 1.234f);
    EXPECT_EQ(recorder_->getRecordString(), "1.23~0~2.50~0~");
    recorder_->keyBackClicked();  // nothing while recording
    EXPECT_EQ(openDialog<CreateGuidelinesLayer>(), recorder_);

    recorder_->onStop();
    EXPECT_EQ(settings()->getSongString(), "1.23~0~2.50~0~");
    EXPECT_TRUE(settings()->getSongChanged());
    EXPECT_EQ(recorder_->getStatusLabel()->getString(), "Guidelines saved");
    EXPECT_NE(layer_->getLevelString().find("1.23~0~2.50~0~"), std::string::npos);

    // Stopping without a tap keeps what is stored.
    recorder_->onRecord();
    // The status label is emptied as well, so the earlier "Guidelines saved" does not stay on view
    // for a recording that saved nothing.
    recorder_->onStop();
    EXPECT_EQ(settings()->getSongString(), "1.23~0~2.50~0~");
    EXPECT_EQ(recorder_->getStatusLabel()->getString(), "");
}

// The editor's grid draws what was recorded once the settings report the song changed.
TEST_F(GuidelineTest, RecordedGuidelinesAreDrawnByTheEditorsGrid) {
    level_->setSongID(5);
    layer_->levelSettingsUpdated();
    editor::TimeLine& line = layer_->getGridLayer()->timeLine();
    // Checked before recording, so the two markers found later can only come from the taps below.
    EXPECT_TRUE(line.markers().empty());
    recorder_->onRecord();
    tapAfter(1);
    tapAfter(1.5f);
    recorder_->onStop();
    recorder_->onClose(nullptr);

    // Stopping stores the guidelines and marks the song as changed, but it is closing the settings
    // dialog that reports the change. Without this round trip the grid would not be told.
    ui_->controls().settings->activate();
    auto* settingsDialog = openDialog<editor::dialogs::LevelSettingsLayer>();
    ASSERT_NE(settingsDialog, nullptr);
    settingsDialog->onClose(nullptr);
    ASSERT_EQ(line.markers().size(), 2u);
    // The taps came after steps of 1 and 1.5 seconds, so the markers belong at 1 and 2.5.
    EXPECT_FLOAT_EQ(line.markers()[0].x, layer_->getGridLayer()->xPosForTime(1));
    EXPECT_FLOAT_EQ(line.markers()[1].x, layer_->getGridLayer()->xPosForTime(2.5f));
}

TEST_F(GuidelineTest, TheStopButtonsTouchIsNoMarker) {
    recorder_->onRecord();
    tapAfter(1);
    auto* stop = recorder_->getStopButton();
    // A button's position is relative to its parent, so the parent converts it for the touch.
    // Going through a real touch matters: calling onStop directly could not show whether the press
    // itself leaves a second pair in the string.
    tap(stop->getParent()->convertToWorldSpace(stop->getPosition()));
    EXPECT_FALSE(recorder_->isRecording());
    EXPECT_EQ(settings()->getSongString(), "1.00~0~");
}

TEST_F(GuidelineTest, RecordingStartsAtTheTypedOffset) {
    recorder_->getOffsetField()->setString("4.5");
    recorder_->onRecord();
    // 4.5 from the field plus 0.5 of recording gives 5.00.
    tapAfter(0.5f);
    EXPECT_EQ(recorder_->getRecordString(), "5.00~0~");
}

TEST_F(GuidelineTest, MergeOrdersByTimeAndKeepsEveryMarker) {
    struct Case {
        const char* stored;
        const char* recorded;
        const char* merged;
    };
    // Equal times are both kept, as 2.00 with 2.00 shows. Stored entries are rewritten even when
    // nothing was recorded: 1.5 with kind 0.8 comes out as "1.50~0~".
    const Case cases[] = {
        {"1.00~0~3.00~0~", "2.00~0~", "1.00~0~2.00~0~3.00~0~"},
        {"2.00~0~", "2.00~0~", "2.00~0~2.00~0~"},
        {"1.5~0.8~", "", "1.50~0~"},  // every kind is written as 0
        // Times past the old end marker of an used-up list are kept, in order.
        {"1.00~0~10000000.00~0~", "2.00~0~", "1.00~0~2.00~0~10000000.00~0~"},
        {"5.00~0~", "20000000.00~0~30000000.00~0~", "5.00~0~20000000.00~0~30000000.00~0~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recorder_->getMergedRecordString(c.stored, c.recorded), c.merged)
            << c.stored << " + " << c.recorded;
    // An empty field between two separators is kept as an empty string, while the closing
    // separator adds none, hence three entries and not four.
    EXPECT_EQ(CreateGuidelinesLayer::recordStringToArray("1~~2~"), (std::vector<std::string>{"1", "", "2"}));
}

TEST_F(GuidelineTest, OneRecordingAndOneMergeHoldAtMost1001Markers) {
    recorder_->onRecord();
    // One tap more than fits: the last of the 1002 is dropped and the count stays at 1001.
    for (int i = 0; i < 1002; ++i) tapAfter(0.01f);
    EXPECT_EQ(recorder_->getTapCount(), 1001);
    recorder_->onStop();
    EXPECT_EQ(recorder_->getStatusLabel()->getString(), "Maximum limit exceeded");
    // Each marker takes two fields, time and kind, so 1001 markers split into 2002 strings.
    EXPECT_EQ(CreateGuidelinesLayer::recordStringToArray(settings()->getSongString()).size(), 2002u);

    std::string many;
    for (int i = 0; i < 1500; ++i) many += "1.00~0~";
    // 1500 stored and one recorded marker would make 1501; the merge stops at 1001, again 2002
    // strings.
    std::string merged = recorder_->getMergedRecordString(many, "2.00~0~");
    EXPECT_EQ(CreateGuidelinesLayer::recordStringToArray(merged).size(), 2002u);
}

TEST_F(GuidelineTest, ClearingAsksFirst) {
    settings()->setSongString("1.00~0~");
    recorder_->onClearGuidelines();
    auto* alert = openDialog<ui::FLAlertLayer>();
    ASSERT_NE(alert, nullptr);
    // The answer is passed straight to the recorder: false must leave the string alone and true
    // empties it.
    recorder_->FLAlert_Clicked(alert, false);
    EXPECT_EQ(settings()->getSongString(), "1.00~0~");
    recorder_->FLAlert_Clicked(alert, true);
    EXPECT_EQ(settings()->getSongString(), "");
    EXPECT_EQ(recorder_->getStatusLabel()->getString(), "Guidelines cleared");
}

}  // namespace
}  // namespace dialogtest
