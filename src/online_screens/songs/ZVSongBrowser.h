#pragma once
// The downloaded songs: a drop-down list of the custom songs whose files are
// on the device, ten a page, highest priority first, each row a song box;
// and a button that deletes them all. Opened from the custom song popup with
// its level settings (a row's select button then sets the level's song) or
// from the options without.

#include <vector>

#include "engine/base/Containers.h"
#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
}
namespace state {
class LevelSettingsObject;
class SongInfoObject;
}  // namespace state
namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

class ZVSongBrowser : public ui::ZVDropDownLayer, public ui::FLAlertLayerProtocol {
  public:
    static constexpr int kPageSize = 10;
    static constexpr int kListTag = 9;
    static constexpr int kDeleteAllTag = 1;

    static ZVSongBrowser* create(state::LevelSettingsObject* settings);
    using ui::ZVDropDownLayer::init;
    bool init(state::LevelSettingsObject* settings);

    void customSetup() override;
    void loadPage(int page);
    void setupPageInfo(int total, int first, int pageSize);
    void setupSongBrowser(engine::Array* songs);
    void onPrevPage();
    void onNextPage();
    void onDeleteAll();
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;

    int getCurrentPage() const { return page_; }
    std::size_t songCount() const { return songs_.size(); }
    ui::MenuItemSpriteExtra* getPrevButton() const { return prev_; }
    ui::MenuItemSpriteExtra* getNextButton() const { return next_; }
    ui::MenuItemSpriteExtra* getDeleteAllButton() const { return deleteAll_; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel_; }

  protected:
    ui::ZVListLayer* createListLayer(std::string_view title, float width, float height) override;

  private:
    void placePageLabel();

    int page_ = 0;
    std::vector<engine::Ref<state::SongInfoObject>> songs_;
    engine::Weak<state::LevelSettingsObject> settings_;
    ui::MenuItemSpriteExtra* prev_ = nullptr;  // children of the internal layer
    ui::MenuItemSpriteExtra* next_ = nullptr;
    ui::MenuItemSpriteExtra* deleteAll_ = nullptr;
    engine::LabelBMFont* pageLabel_ = nullptr;
};

}  // namespace online_screens
