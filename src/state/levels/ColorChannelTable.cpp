/*
 * Keeps channel definitions packed in the order they were first written and finds them through an
 * index by channel id, so a write appends once and afterwards replaces in place.
 */
#include "state/levels/ColorChannelTable.h"

namespace state {

ColorChannelTable* ColorChannelTable::create() {
    return engine::create<ColorChannelTable>();
}

ColorChannelData ColorChannelTable::colorChannel(int channel) const {
    if (ColorChannelData::isValidChannel(channel) && slots_[channel] != kNone)
        return channels_[slots_[channel]];
    ColorChannelData fresh;
    // Reading an unwritten id stores nothing; the caller gets defaults carrying that id.
    fresh.channel = channel;
    return fresh;
}

void ColorChannelTable::setColorChannel(const ColorChannelData& data) {
    if (!ColorChannelData::isValidChannel(data.channel)) return;
    short& slot = slots_[data.channel];
    if (slot == kNone) {
        slot = static_cast<short>(channels_.size());
        channels_.push_back(data);
    } else {
        channels_[slot] = data;
    }
}

}  // namespace state
