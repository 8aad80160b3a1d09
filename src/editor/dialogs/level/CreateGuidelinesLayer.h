#pragma once
// Records guidelines for a level's custom song: the song plays from a start
// offset and every tap on the screen becomes a time marker. Stopping merges
// the new markers into the level's guideline string, which the editor's grid
// draws as lines.

#include <string>
#include <string_view>
#include <vector>

#include "ui/popups/FLAlertLayerProtocol.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class Sprite;
}
namespace state {
class LevelSettingsObject;
}
namespace ui {
class MenuItemSpriteExtra;
class TextInputNode;
}  // namespace ui

namespace editor::dialogs {

class CreateGuidelinesLayer : public ui::FramedPopup, public ui::FLAlertLayerProtocol {
  public:
    // One recording, and the merged string, hold at most one more marker than this.
    static constexpr int kMaxMarkers = 1000;
    static constexpr int kClearTag = 1;

    static CreateGuidelinesLayer* create(state::LevelSettingsObject* settings);
    bool init(state::LevelSettingsObject* settings);

    void onRecord();
    void onStop();
    void onClearGuidelines();
    void doClearGuidelines();
    void onInfo();
    void keyBackClicked() override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

    // Merges two guideline strings by time, the stored marker first on equal times.
    std::string getMergedRecordString(std::string_view stored, std::string_view recorded);
    // The pieces between the "~"; none after the final "~".
    static std::vector<std::string> recordStringToArray(std::string_view text);

    bool isRecording() const { return recording_; }
    float getTime() const { return time_; }
    int getTapCount() const { return taps_; }
    const std::string& getRecordString() const { return recordString_; }
    engine::LabelBMFont* getStatusLabel() const { return status_; }
    ui::TextInputNode* getOffsetField() const { return offsetField_; }
    ui::MenuItemSpriteExtra* getStopButton() const { return stop_; }

  private:
    void toggleItems(bool recording);
    void recordTap();
    void lightMarker(bool tapped);

    engine::Ref<state::LevelSettingsObject> settings_;
    ui::TextInputNode* offsetField_ = nullptr;  // children
    std::vector<engine::Node*> idleItems_, recordingItems_;
    engine::LabelBMFont* status_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    ui::MenuItemSpriteExtra* stop_ = nullptr;
    float time_ = 0;
    bool recording_ = false;
    int taps_ = 0;
    std::string recordString_;
};

}  // namespace editor::dialogs
