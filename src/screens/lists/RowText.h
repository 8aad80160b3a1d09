#pragma once
// The title over a wrapped description that the achievement rows and the
// banner show beside their picture: one node whose origin is the left middle
// of the pair.

#include <string_view>

namespace engine {
class Node;
}

namespace screens {

struct RowTextStyle {
    const char* titleFont;
    float textWidth;
    float textX;
};

inline constexpr float kRowTitleScale = 0.7f;
inline constexpr float kRowTitleWidth = 200;

struct RowText {
    engine::Node* node;
    float width;  // the wider of the title as shown and the description's lines
};

RowText makeRowText(std::string_view title, std::string_view description, const RowTextStyle& style);

}  // namespace screens
