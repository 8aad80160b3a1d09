#pragma once
// The one screen that shows a paged list for a search: the player's own
// levels and the saved ones (paged from memory, ten at a time), every kind
// of online search, the map packs, a pack's levels and the user search
// (from the answer cache or a request). It takes the manager's level slot
// just before each request and shows only answers for its own key.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Layer.h"
#include "online/OnlineDelegates.h"
#include "online_screens/shared/PageInfo.h"
#include "state/records/ZVSearchObject.h"
#include "ui/lists/VorlListType.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Menu;
class Scene;
}  // namespace engine
namespace ui {
class LoadingCircle;
class MenuItemSpriteExtra;
class TextArea;
class ZVListLayer;
}  // namespace ui

namespace online_screens {

// What a search type shows: title, list kind and extra buttons.
struct BrowserKind {
    ui::VorlListType list;
    bool refresh;
    bool local;
};
BrowserKind browserKindFor(state::SearchType type);
// The title of a search ("My Levels", "%ss Levels", a pack's name ...).
std::string browserTitleFor(const state::ZVSearchObject* search);

class LevelBrowserLayer : public engine::Layer,
                          public online::LevelManagerDelegate,
                          public ui::FLAlertLayerProtocol {
  public:
    static constexpr int kDeleteAllTag = 1;

    static engine::Scene* scene(state::ZVSearchObject* search);
    static LevelBrowserLayer* create(state::ZVSearchObject* search);
    ~LevelBrowserLayer() override;
    using engine::Layer::init;
    bool init(state::ZVSearchObject* search);

    void loadPage(state::ZVSearchObject* search);
    void setupLevelBrowser(engine::Array* levels);
    bool isCorrect(const std::string& key) const;
    void updateLevelsLabel();

    void loadLevelsFinished(engine::Array* records, const std::string& key) override;
    void loadLevelsFailed(const std::string& key) override;
    void setupPageInfo(const std::string& pageInfo, const std::string& key) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

    void onBack(engine::Object* sender);
    void onPrevPage(engine::Object* sender);
    void onNextPage(engine::Object* sender);
    void onRefresh(engine::Object* sender);
    void onNew(engine::Object* sender);
    void onMyOnlineLevels(engine::Object* sender);
    void onDeleteAll(engine::Object* sender);
    void onInfo(engine::Object* sender);
    void keyBackClicked() override;
    void keyDown(int key) override;
    void onEnter() override;

    state::ZVSearchObject* getSearchObject() const { return search_.get(); }
    engine::Array* getLevels() const { return levels_.get(); }
    ui::ZVListLayer* getListLayer() const { return list_; }
    ui::MenuItemSpriteExtra* getPrevButton() const { return prev_; }
    ui::MenuItemSpriteExtra* getNextButton() const { return next_; }
    ui::MenuItemSpriteExtra* getRefreshButton() const { return refresh_; }
    ui::MenuItemSpriteExtra* getNewButton() const { return new_; }
    ui::MenuItemSpriteExtra* getDeleteAllButton() const { return deleteAll_; }
    engine::LabelBMFont* getCountLabel() const { return countLabel_; }
    ui::LoadingCircle* getLoadingCircle() const { return circle_.get(); }
    ui::TextArea* getNoInternetText() const { return noInternet_; }
    ui::TextArea* getEmptyText() const { return empty_; }
    const PageInfo& getPageInfo() const { return page_; }

  private:
    void setSearchObject(state::ZVSearchObject* search) { search_ = search; }
    void loadLocalPage(state::ZVSearchObject* search, const std::string& key);
    void leave();

    engine::Ref<state::ZVSearchObject> search_;
    engine::Ref<engine::Array> levels_;
    engine::Ref<ui::LoadingCircle> circle_;
    ui::ZVListLayer* list_ = nullptr;  // children
    engine::Menu* menu_ = nullptr;
    ui::MenuItemSpriteExtra* prev_ = nullptr;
    ui::MenuItemSpriteExtra* next_ = nullptr;
    ui::MenuItemSpriteExtra* refresh_ = nullptr;
    ui::MenuItemSpriteExtra* new_ = nullptr;
    ui::MenuItemSpriteExtra* deleteAll_ = nullptr;
    engine::LabelBMFont* countLabel_ = nullptr;
    ui::TextArea* noInternet_ = nullptr;
    ui::TextArea* empty_ = nullptr;
    PageInfo page_;
    bool enteredBefore_ = false;
};

}  // namespace online_screens
