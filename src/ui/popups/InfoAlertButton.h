#pragma once
// The small "i" button that opens an explanatory alert.

#include <string>
#include <string_view>

#include "ui/buttons/MenuItemSpriteExtra.h"

namespace ui {

class InfoAlertButton : public MenuItemSpriteExtra {
  public:
    static InfoAlertButton* create(std::string_view title, std::string_view text, float iconScale);
    using MenuItemSpriteExtra::init;
    bool init(std::string_view title, std::string_view text, float iconScale);
    // Opens the alert; no click sound and no callback.
    void activate() override;

  private:
    std::string title_;
    std::string text_;
};

}  // namespace ui
