#pragma once
// A colour channel's swatch: the channel's colour with small marks for the
// channel it copies (red when the copy is ignored because the copies loop),
// an opacity below 1 and additive blending.

#include "engine/render/Sprite.h"
#include "state/levels/ColorChannelData.h"

namespace engine {
class LabelBMFont;
}
namespace state {
class LevelColorChannels;
}

namespace editor::dialogs {

class ColorChannelSprite : public engine::Sprite {
  public:
    static ColorChannelSprite* create();
    bool init() override;

    // Null for a channel without a definition: white, no marks.
    void updateValues(const state::ColorChannelData* data, bool copyIgnored = false);
    // The channel of a level's store; `channels` may be null.
    void showChannel(state::LevelColorChannels* channels, int channel);
    void updateCopyLabel(int channel, bool ignored);
    void updateOpacity(float opacity);
    void updateBlending(bool blending);

    engine::LabelBMFont* getCopyLabel() const { return copyLabel_; }
    engine::LabelBMFont* getOpacityLabel() const { return opacityLabel_; }
    engine::LabelBMFont* getBlendMark() const { return blendMark_; }

  private:
    engine::LabelBMFont* label(engine::LabelBMFont*& slot, engine::Vec2 offset, float scale);

    engine::LabelBMFont* copyLabel_ = nullptr;  // children, made on first need
    engine::LabelBMFont* opacityLabel_ = nullptr;
    engine::LabelBMFont* blendMark_ = nullptr;
};

// Whether the store holds a definition for the channel, and whether its copy
// is ignored because the copies loop.
bool channelDefined(state::LevelColorChannels* channels, int channel, state::ColorChannelData* out = nullptr);
bool copyIgnored(state::LevelColorChannels* channels, int channel);

}  // namespace editor::dialogs
