#include "screens/lists/RowText.h"

#include <algorithm>

#include "engine/nodes/Node.h"
#include "engine/render/LabelBMFont.h"
#include "ui/text/TextArea.h"

namespace screens {

namespace {
constexpr float kLineSpace = 16;
constexpr float kPairGap = 17;
}  // namespace

RowText makeRowText(std::string_view title, std::string_view description, const RowTextStyle& style) {
    engine::Node* node = engine::Node::create();
    engine::LabelBMFont* titleLabel = engine::LabelBMFont::create(title, style.titleFont);
    titleLabel->setAnchorPoint({0, 0.5f});
    float width = titleLabel->getContentSize().width;
    titleLabel->setScale(width > 0 ? std::min(kRowTitleScale, kRowTitleWidth / width) : kRowTitleScale);
    node->addChild(titleLabel);
    ui::TextArea* text =
        ui::TextArea::create(description, "chatFont.fnt", 1, style.textWidth, {0, 0.5f}, kLineSpace, false);
    node->addChild(text);

    // The pair is centred on the node's origin as one block.
    const float t = titleLabel->getContentSize().height * titleLabel->getScale();
    const float a = text->getContentSize().height;
    const float m = (t + a + kPairGap) / 2;
    titleLabel->setPosition(0, m - t / 2 + style.titleLift);
    text->setPosition(style.textX, style.textBase - (m - (a + kPairGap) / 2));
    return {node,
            std::max(text->getSizeWidth(), titleLabel->getContentSize().width * titleLabel->getScale())};
}

}  // namespace screens
