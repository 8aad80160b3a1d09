#pragma once
// The row of the promotions list: one picture the platform saved beforehand,
// as a button that opens the promoted game's download page.

#include <string>

#include "ui/lists/TableViewCell.h"

namespace ui {

class GameCell : public TableViewCell {
  public:
    static constexpr engine::Color4B kLineColor{0, 0, 0, 75};
    static constexpr float kButtonScale = 0.98f;

    static GameCell* create(std::string_view identifier, float width, float height);

    // Shows the saved picture of the promoted game `code`; the row stays
    // empty when there is none or when the code is not a plain name.
    void loadFromString(std::string_view code);
    void onTouch(engine::Object* sender);
    void updateBGColor(int index) override;
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;

    const std::string& getPromoLink() const { return promoLink_; }
    // Where the download pages live; the service's address unless set.
    static void setPromoBaseUrl(std::string url);
    static const std::string& getPromoBaseUrl();
    // Codes name a saved file and a page: letters, digits, '_' and '-' only.
    static bool isPlainCode(std::string_view code);

  private:
    std::string promoLink_;
};

}  // namespace ui
