#pragma once
// The face of a captioned search button: a picture with its caption and,
// when given, an icon, the two centred as a pair.

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class LabelBMFont;
}

namespace online_screens {

class SearchButton : public engine::Sprite {
  public:
    // `icon` empty: the caption alone, centred.
    static SearchButton* create(std::string_view frame, std::string_view caption, float captionScale,
                                std::string_view icon);
    using engine::Sprite::init;
    bool init(std::string_view frame, std::string_view caption, float captionScale, std::string_view icon);
    engine::LabelBMFont* getLabel() const { return label_; }
    engine::Sprite* getSprite() const { return icon_; }

  private:
    void layOut(float captionScale);

    engine::LabelBMFont* label_ = nullptr;  // children
    engine::Sprite* icon_ = nullptr;
};

}  // namespace online_screens
