#pragma once
// The colour dialog, in two forms. On colour triggers: the colour (picked,
// or copied from another channel with an HSV shift), the fade time, the
// opacity and blending of the channels that have them, following a player
// colour, tinting the ground, the target channel of a custom colour trigger,
// and the activation boxes. On one of the level's colour channels: the same
// colour choices written into the channel's definition, without the
// trigger-only parts.

#include "editor/dialogs/color/ColorDialogBase.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/dialogs/common/ActivationPair.h"
#include "platform/toolbox/HSVValue.h"
#include "state/levels/ColorChannelData.h"

namespace state {
class LevelColorChannels;
}

namespace editor::dialogs {

class ConfigureHSVWidget;

class ColorSelectPopup;

class ColorSelectDelegate {
  public:
    virtual ~ColorSelectDelegate() = default;
    virtual void colorSelectClosed(ColorSelectPopup* popup) {}
};

class ColorSelectPopup : public ColorDialogBase, public ZVSpecialColorSelectDelegate {
  public:
    static ColorSelectPopup* create(objects::EffectGameObject* single,
                                    const std::vector<objects::GameObject*>& list);
    // One channel of a level's colour store; the channel is clamped to the store's tables.
    static ColorSelectPopup* create(state::LevelColorChannels* channels, int channel);
    bool init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list,
              state::LevelColorChannels* channels, int channel);

    void setDelegate(ColorSelectDelegate* delegate) { delegate_ = delegate; }
    float getDuration() const { return duration_; }
    int getCustom() const { return custom_; }
    // Blending: on for additive, off for normal.
    bool getCustom2() const { return custom2_; }
    float getTargetOpacity() const { return opacity_; }
    int getCopyChannel() const { return copyChannel_; }
    int getTargetChannel() const { return targetChannel_; }
    bool getCopyMode() const { return copyMode_; }
    bool editsChannel() const { return channels_ != nullptr; }
    int getChannel() const { return channel_; }
    ConfigureHSVWidget* getHSVWidget() const { return hsvWidget_; }
    ui::MenuItemSpriteExtra* getSpecialButton() const { return specialButton_; }
    bool offersOpacity() const { return opacityOffered_; }
    bool offersTintGround() const { return tintGroundOffered_; }
    bool offersColorID() const { return colorIdOffered_; }
    ui::TextInputNode* getFadeField() const { return fadeField_; }
    ui::TextInputNode* getChannelField() const { return channelField_; }
    ui::TextInputNode* getColorIDField() const { return colorIdField_; }
    ui::Slider* getFadeSlider() const { return fadeSlider_; }
    ui::Slider* getOpacitySlider() const { return opacitySlider_; }
    ui::MenuItemToggler* getTouchBox() const { return touchBox_; }
    ui::MenuItemToggler* getSpawnBox() const { return spawnBox_; }
    ui::MenuItemToggler* getPlayerBox(int player) const { return player == 1 ? p1Box_ : p2Box_; }

    void fadeMoved(float value);
    void opacityMoved(float value);
    void pressPlayerColor(int player);
    void pressBlending();
    void pressTintGround();
    void pressCopyOpacity();
    void pressCopyColor();
    void stepCopyChannel(int direction);
    void stepColorID(int direction);
    void openSpecial();
    void colorSelectClosed(ZVSpecialColorSelect* picker, int channel) override;

  protected:
    void colorPicked(engine::Color3B color) override;
    void fieldTyped(ui::TextInputNode* field, const std::string& text) override;
    void dialogClosing() override;

  private:
    void determineStartValues();
    void readChannel();
    // Writes into every edited trigger, or into the edited channel.
    template <class OnTrigger, class OnChannel>
    void write(OnTrigger onTrigger, OnChannel onChannel);
    void writeCopyChannel(int channel);
    void writeColorID(int channel);
    void showCopyMode();

    Triggers targets_;
    engine::Ref<state::LevelColorChannels> channels_;  // null on triggers
    int channel_ = 0;
    ActivationPair activation_;
    ColorSelectDelegate* delegate_ = nullptr;  // not owned
    engine::Color3B start_ = engine::colors::kWhite;
    float duration_ = 0;
    float opacity_ = 1;
    int custom_ = 0;
    bool custom2_ = false, tintGround_ = false, copyOpacity_ = false;
    bool tintGroundOffered_ = false, opacityOffered_ = false, colorIdOffered_ = false;
    int targetChannel_ = 0, copyChannel_ = 0;
    bool copyMode_ = false;
    platform::HSVValue hsv_;
    std::vector<engine::Node*> colorNodes_, copyNodes_;  // children
    ConfigureHSVWidget* hsvWidget_ = nullptr;
    ui::MenuItemSpriteExtra* specialButton_ = nullptr;
    ui::TextInputNode* fadeField_ = nullptr;
    ui::TextInputNode* channelField_ = nullptr;
    ui::TextInputNode* colorIdField_ = nullptr;
    ui::Slider* fadeSlider_ = nullptr;
    ui::Slider* opacitySlider_ = nullptr;
    engine::LabelBMFont* opacityLabel_ = nullptr;
    ui::MenuItemToggler* touchBox_ = nullptr;
    ui::MenuItemToggler* spawnBox_ = nullptr;
    ui::MenuItemToggler* p1Box_ = nullptr;
    ui::MenuItemToggler* p2Box_ = nullptr;
    ui::MenuItemToggler* blendBox_ = nullptr;
    ui::MenuItemToggler* tintBox_ = nullptr;
    ui::MenuItemToggler* copyOpacityBox_ = nullptr;
    ui::MenuItemToggler* copyColorBox_ = nullptr;
};

}  // namespace editor::dialogs
