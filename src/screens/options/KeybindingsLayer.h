#pragma once
// The read-only list of gameplay and editor keys, seven rows to a page, on
// the paged toggle popup's frame and paging.

#include "ui/popups/ZVOptionsLayer.h"

namespace engine {
class LabelBMFont;
}

namespace screens {

class KeybindingsLayer : public ui::ZVOptionsLayer {
  public:
    static constexpr int kRowsPerPage = 7;
    static KeybindingsLayer* create();
    bool init() override;
    void setupOptions() override;
    // One striped row of a key's name and its binding; returns the name's label.
    engine::LabelBMFont* addKeyPair(const char* name, const char* binding);

  protected:
    engine::Vec2 nextPosition(int page) const override;
};

}  // namespace screens
