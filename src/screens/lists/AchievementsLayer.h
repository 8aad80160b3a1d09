#pragma once
// The achievements list: a drop-down panel of ten achievements a page, in
// the achievement manager's order, with page arrows (and the arrow keys) and
// a "first to last of total" label. The two hidden achievements whose
// rewards the garage hides while locked are left out until earned.

#include <vector>

#include "engine/base/Containers.h"
#include "ui/overlays/ZVDropDownLayer.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace screens {

class AchievementsLayer : public ui::ZVDropDownLayer {
  public:
    static constexpr int kPageSize = 10;
    static constexpr int kListTag = 9;

    static AchievementsLayer* create();
    void customSetup() override;

    void loadPage(int page);
    void onPrevPage(engine::Object* sender);
    void onNextPage(engine::Object* sender);
    void setupPageInfo(int total, int first, int pageSize);
    void setupLevelBrowser(engine::Array* entries);
    void keyDown(int key) override;

    // The achievements the list shows, in order.
    static engine::Array* shownAchievements();

    int getCurrentPage() const { return page_; }
    ui::MenuItemSpriteExtra* getPrevButton() const { return prevButton_; }
    ui::MenuItemSpriteExtra* getNextButton() const { return nextButton_; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel_; }

  private:
    int page_ = 0;
    ui::MenuItemSpriteExtra* prevButton_ = nullptr;  // children of the main layer
    ui::MenuItemSpriteExtra* nextButton_ = nullptr;
    engine::LabelBMFont* pageLabel_ = nullptr;
};

}  // namespace screens
