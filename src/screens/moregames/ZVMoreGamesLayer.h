#pragma once
// The drop-down list of the maker's other games opened from the main menu:
// one row per game whose promotional picture ships with the game, or a line
// saying there is nothing to show.

#include <string>
#include <string_view>
#include <vector>

#include "ui/overlays/ZVDropDownLayer.h"

namespace screens {

class ZVMoreGamesLayer : public ui::ZVDropDownLayer {
  public:
    // The product codes, joined by "_"; our own codes are never listed.
    static constexpr std::string_view kProductCodes = "zv_zvl_lumo_tidal_orbit";
    static constexpr const char* kEmptyText = "Nothing here yet... sorry :(";

    static ZVMoreGamesLayer* create();
    ~ZVMoreGamesLayer() override;
    void customSetup() override;

    // The codes of `codes` (joined by "_") whose picture exists, in order.
    static std::vector<std::string> getMoreGamesList(std::string_view codes = kProductCodes);
    static std::string pictureFor(const std::string& code);
    const std::vector<std::string>& getGameCodes() const { return gameCodes_; }

  private:
    std::vector<std::string> gameCodes_;
};

}  // namespace screens
