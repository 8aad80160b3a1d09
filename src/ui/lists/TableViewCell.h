#pragma once
// The base of every list row: its size, its place in the table, a
// background colour layer that row classes tint for striped lists, and a
// main layer that holds the row's content. A Delete button exists but is
// never shown.

#include <string>
#include <string_view>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LayerColor.h"
#include "ui/lists/IndexPath.h"
#include "ui/scroll/ContentLayer.h"

namespace ui {

class TableView;

class TableViewCell : public engine::Layer, public ScrollRow {
  public:
    static constexpr int kDeleteMenuZ = 20;
    static constexpr engine::Color3B kDeleteColor{255, 0, 0};

    // Row classes initialise through this from their own init.
    using engine::Layer::init;
    bool init(std::string_view identifier, float width, float height);

    // Fills the background for the row's place in a striped list (row classes).
    virtual void updateBGColor(int index) {}

    void resetDeleteButtonPosition();
    bool isDeleteButtonShow() const { return deleteMenu_->isVisible(); }
    // Keeps the button hidden whatever `show` says: rows are not deleted by swipes.
    void showDeleteButton(bool show);
    void deleteButtonSelector(engine::Object* sender);
    // Hidden while wholly outside the table's view.
    void updateVisibility() override;

    TableView* getTableView() const { return tableView_.get(); }
    void setTableView(TableView* table);
    const IndexPath& getIndexPath() const { return indexPath_; }
    void setIndexPath(const IndexPath& path) { indexPath_ = path; }
    virtual bool getEditable() const { return editable_; }
    virtual void setEditable(bool editable) { editable_ = editable; }
    virtual engine::Color3B getDelBtnColor() const { return delBtnColor_; }
    virtual void setDelBtnColor(engine::Color3B color) { delBtnColor_ = color; }
    virtual engine::MenuItem* getDeleteButton() const { return deleteButton_; }
    virtual const std::string& getCellIdentifier() const { return cellIdentifier_; }
    virtual void setCellIdentifier(std::string identifier) { cellIdentifier_ = std::move(identifier); }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    engine::LayerColor* getBackgroundLayer() const { return backgroundLayer_; }
    engine::Layer* getMainLayer() const { return mainLayer_; }

  protected:
    engine::Menu* deleteMenu_ = nullptr;  // children
    engine::MenuItem* deleteButton_ = nullptr;
    engine::LayerColor* backgroundLayer_ = nullptr;
    engine::Layer* mainLayer_ = nullptr;

  private:
    engine::Weak<TableView> tableView_;
    IndexPath indexPath_;
    bool editable_ = false;
    engine::Color3B delBtnColor_ = kDeleteColor;
    std::string cellIdentifier_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace ui
