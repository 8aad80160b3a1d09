#include "screens/lists/RowText.h"

#include <algorithm>

#include "engine/nodes/Node.h"
#include "engine/render/LabelBMFont.h"
#include "ui/text/TextArea.h"

namespace screens {

namespace {
constexpr float kLineSpace = 16;
constexpr float kPairGap = 2;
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
    text->setAnchorPoint({0, 0.5f});
    node->addChild(text);

    // The pair is centred on the node's origin as one block. The text area's
    // height runs from its first line's middle to its last line's.
    const float t = titleLabel->getContentSize().height * titleLabel->getScale();
    const float h = text->getContentSize().height;
    const float top = (t + kPairGap + h + kLineSpace) / 2;
    titleLabel->setPosition(0, top - t / 2);
    text->setPosition(style.textX, top - t - kPairGap - kLineSpace / 2 - h / 2);
    return {node,
            std::max(text->getSizeWidth(), titleLabel->getContentSize().width * titleLabel->getScale())};
}

}  // namespace screens
