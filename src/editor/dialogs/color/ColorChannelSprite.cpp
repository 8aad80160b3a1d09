/*
 * Paints a colour channel's state onto a sprite and answers questions about a channel in a level's
 * store. showChannel looks the channel up, works out whether its copy is ignored and hands both to
 * updateValues, which sets the tint and updates the three marks. Each mark is a child label made
 * by label() when first needed, then hidden and reused, so one swatch can show different channels
 * in turn.
 */
#include "editor/dialogs/color/ColorChannelSprite.h"

#include <fmt/format.h>

#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/effects/ColorChannels.h"
#include "state/seams/LevelColorChannels.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr engine::Color3B kCopiedTint{166, 166, 166};
constexpr engine::Color3B kIgnoredColor{255, 0, 0};
// Offsets from the swatch's centre, applied in label().
constexpr Vec2 kCopyOffset{0, 3}, kOpacityOffset{0, -9.5f}, kBlendOffset{-10, 12};
constexpr float kCopyScale = 0.5f, kOpacityScale = 0.3f, kBlendScale = 0.5f;
constexpr float kCopyWidth = 28;
constexpr int kFirstSpecial = 1000;
}  // namespace

// The first entry with the channel's number wins. `out` is written only on success, so a caller's
// value is left as it was when the answer is false.
bool channelDefined(state::LevelColorChannels* channels, int channel, state::ColorChannelData* out) {
    if (!channels) return false;
    for (const state::ColorChannelData& d : channels->colorChannels())
        if (d.channel == channel) {
            if (out) *out = d;
            return true;
        }
    return false;
}

// The level's own definitions hold no worked-out links, so the chain is
// resolved here from them the way a running level resolves it: in storing
// order, the copy that would close a loop is the one ignored.
bool copyIgnored(state::LevelColorChannels* channels, int channel) {
    // A channel without a definition has no copy to ignore, and this spares building the chain for
    // it.
    if (!channelDefined(channels, channel)) return false;
    gameplay::ColorChannels chain;
    chain.setupFromString(channels->getListString());
    chain.processColors({});
    // The channel is checked for existence before its action is dereferenced.
    return chain.colorExists(channel) && chain.getColorAction(channel)->ignoreCopyColor;
}

ColorChannelSprite* ColorChannelSprite::create() {
    return engine::create<ColorChannelSprite>();
}

bool ColorChannelSprite::init() {
    return initWithSpriteFrameName("ZV_colorBtn_001.png");
}

// `slot` is a reference to the member, so the label made here is found again on the next call.
// Offset and scale count only on that first call.
engine::LabelBMFont* ColorChannelSprite::label(engine::LabelBMFont*& slot, Vec2 offset, float scale) {
    if (!slot) {
        slot = engine::LabelBMFont::create("", "bigFont.fnt");
        slot->setScale(scale);
        engine::Size size = getContentSize();
        slot->setPosition(Vec2(size.width / 2, size.height / 2) + offset);
        addChild(slot);
    }
    return slot;
}

void ColorChannelSprite::showChannel(state::LevelColorChannels* channels, int channel) {
    state::ColorChannelData data;
    if (channelDefined(channels, channel, &data))
        updateValues(&data, copyIgnored(channels, channel));
    else
        updateValues(nullptr);
}

void ColorChannelSprite::updateValues(const state::ColorChannelData* data, bool ignored) {
    if (!data) {
        // No copy, full opacity and no blending are the values that hide each mark, so a reused
        // swatch keeps nothing of the channel shown before.
        setColor(engine::colors::kWhite);
        updateCopyLabel(0, false);
        updateOpacity(1);
        updateBlending(false);
        return;
    }
    updateCopyLabel(data->copiedChannel, ignored);
    updateOpacity(data->fromOpacity);
    updateBlending(data->blending);
    // A working copy gets the grey tint, as the channel's own colour is not in effect. An ignored
    // copy shows the own colour, with the copied number in red.
    setColor(data->copiedChannel != 0 && !ignored ? kCopiedTint : data->fromColor);
}

void ColorChannelSprite::updateCopyLabel(int channel, bool ignored) {
    if (channel == 0) {
        if (copyLabel_) copyLabel_->setVisible(false);
        return;
    }
    engine::LabelBMFont* l = label(copyLabel_, kCopyOffset, kCopyScale);
    l->setVisible(true);
    l->setString(channel >= kFirstSpecial ? ZVSpecialColorSelect::textForColorIdx(channel)
                                          : fmt::format("{}", channel));
    // Fitted after the text is set, because the width depends on it; a reused label has to be
    // fitted anew for each text.
    l->limitLabelWidth(kCopyWidth, kCopyScale, 0);
    l->setColor(ignored ? kIgnoredColor : engine::colors::kWhite);
}

void ColorChannelSprite::updateOpacity(float opacity) {
    // Exactly 1 hides the mark. 0.5 reads "0.50", and 0.999 still shows a mark, rounded to "1.00".
    if (opacity == 1) {
        if (opacityLabel_) opacityLabel_->setVisible(false);
        return;
    }
    engine::LabelBMFont* l = label(opacityLabel_, kOpacityOffset, kOpacityScale);
    l->setVisible(true);
    l->setString(fmt::format("{:.2f}", opacity));
}

void ColorChannelSprite::updateBlending(bool blending) {
    // Avoids making a label only to hide it, so swatches that have not needed the mark carry no
    // extra child.
    if (!blending && !blendMark_) return;
    engine::LabelBMFont* l = label(blendMark_, kBlendOffset, kBlendScale);
    l->setString("\xE2\x80\xA2");
    l->setVisible(blending);
}

}  // namespace editor::dialogs
