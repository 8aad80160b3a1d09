#pragma once
// The song options of a level being edited: fade in, fade out, and the time
// the song starts at, with a preview from that time. Fades are written the
// moment they are pressed; the offset when the popup closes, and only when
// its text was edited, so opening and closing leaves the stored value as it
// was (the field shows it to one decimal).

#include <string>

#include "engine/base/Object.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/widgets/FramedPopup.h"

namespace state {
class LevelSettingsObject;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
class TextInputNode;
}  // namespace ui

namespace online_screens {

class SongOptionsLayer : public ui::FramedPopup, public ui::TextInputDelegate {
  public:
    static constexpr int kOffsetChars = 5;

    static SongOptionsLayer* create(state::LevelSettingsObject* settings);
    using ui::FramedPopup::init;
    bool init(state::LevelSettingsObject* settings);
    ~SongOptionsLayer() override;

    void onFadeIn();
    void onFadeOut();
    void onInfo();
    void onPlayback();
    void updatePlaybackBtn();
    void onClose(engine::Object* sender) override;

    // The text the field shows for an offset: one decimal, nothing for 0 or less.
    static std::string offsetText(float seconds);

    ui::TextInputNode* getOffsetInput() const { return offsetInput_; }
    ui::MenuItemSpriteExtra* getPlaybackButton() const { return playback_; }
    ui::MenuItemToggler* getFadeInToggle() const { return fadeIn_; }
    ui::MenuItemToggler* getFadeOutToggle() const { return fadeOut_; }

  private:
    float typedOffset() const;

    engine::Ref<state::LevelSettingsObject> settings_;
    std::string shownText_;                     // what the field held when the popup opened
    ui::TextInputNode* offsetInput_ = nullptr;  // children of the internal layer
    ui::MenuItemSpriteExtra* playback_ = nullptr;
    ui::MenuItemToggler* fadeIn_ = nullptr;
    ui::MenuItemToggler* fadeOut_ = nullptr;
};

}  // namespace online_screens
