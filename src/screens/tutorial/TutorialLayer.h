#pragma once
// The "How to play" popup: five pages, each a picture with two marked-up
// lines, paged with "Next", closed with "Exit" on the last page or the close
// button at any time. Only the current page's picture stays in memory.

#include <string>

#include "ui/widgets/FramedPopup.h"

namespace ui {
class MenuItemSpriteExtra;
}

namespace screens {

struct TutorialPageText {
    const char* text;
    float lineHeight;
    float scale;
    float offset;
};

class TutorialLayer : public ui::FramedPopup {
  public:
    static constexpr int kPageCount = 5;

    static TutorialLayer* create();
    bool init() override;

    void loadPage(int page);
    void onNext();
    // The close button, "Exit" and the back key.
    void onClose(engine::Object* sender = nullptr) override;
    void removeTutorialTexture();

    // The text, line height, scale and offset of a page; empty past the last.
    static TutorialPageText pageText(int page);
    static std::string pictureFor(int page);
    int getPage() const { return page_; }
    engine::Layer* getPageLayer() const { return pageLayer_; }
    ui::MenuItemSpriteExtra* getNextButton() const { return next_; }
    ui::MenuItemSpriteExtra* getExitButton() const { return exit_; }

  private:
    engine::Layer* pageLayer_ = nullptr;  // nodes below are descendants of the popup
    ui::MenuItemSpriteExtra* next_ = nullptr;
    ui::MenuItemSpriteExtra* exit_ = nullptr;
    int page_ = 0;
};

}  // namespace screens
