#pragma once
// A plain store of colour channel definitions: what the level settings hold
// while no effect runtime is installed (tools, tests, the level checks).

#include <array>
#include <vector>

#include "state/seams/LevelColorChannels.h"

namespace state {

class ColorChannelTable : public LevelColorChannels {
  public:
    static ColorChannelTable* create();

    ColorChannelData colorChannel(int channel) const override;
    void setColorChannel(const ColorChannelData& data) override;
    std::vector<ColorChannelData> colorChannels() const override { return channels_; }

  private:
    static constexpr short kNone = -1;

    std::vector<ColorChannelData> channels_;
    // Channel id to its place in channels_.
    std::array<short, kColorChannelSlots> slots_ = makeEmptySlots();

    static constexpr std::array<short, kColorChannelSlots> makeEmptySlots() {
        std::array<short, kColorChannelSlots> slots{};
        slots.fill(kNone);
        return slots;
    }
};

}  // namespace state
