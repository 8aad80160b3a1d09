/*
 * Builds a row's layers once in init, then leans on a weak link to its table for the rest. Until
 * setTableView has run, or once the table is gone, deletion and the visibility check do nothing.
 */
#include "ui/lists/TableViewCell.h"

#include "engine/render/LabelBMFont.h"
#include "ui/lists/TableView.h"

namespace ui {

namespace {
constexpr const char* kDeleteText = "Delete";
constexpr const char* kDeleteFont = "Arial";
constexpr float kDeleteFontSize = 16;
constexpr float kDeleteMargin = 8;
}  // namespace

bool TableViewCell::init(std::string_view identifier, float width, float height) {
    if (!engine::Layer::init()) return false;
    cellIdentifier_ = std::string(identifier);
    width_ = width;
    height_ = height;
    backgroundLayer_ = engine::LayerColor::create({0, 0, 0, 0}, width, height);
    // Depth -1 puts the tint under the main layer, which is added at the default depth.
    addChild(backgroundLayer_, -1);
    mainLayer_ = engine::Layer::create();
    addChild(mainLayer_);
    engine::LabelBMFont* label =
        engine::LabelBMFont::createWithSystemFont(kDeleteText, kDeleteFont, kDeleteFontSize);
    deleteButton_ = engine::MenuItemSprite::create(label, nullptr,
                                                   [this](engine::Object* s) { deleteButtonSelector(s); });
    deleteMenu_ = engine::Menu::createWithItems({deleteButton_});
    addChild(deleteMenu_, kDeleteMenuZ);
    // Comes last because showDeleteButton dereferences both the menu and the button.
    showDeleteButton(false);
    return true;
}

void TableViewCell::setTableView(TableView* table) {
    tableView_ = table;
}

void TableViewCell::resetDeleteButtonPosition() {
    if (!deleteButton_) return;
    deleteMenu_->setPosition(width_ - deleteButton_->getContentSize().width * 0.5f - kDeleteMargin,
                             height_ * 0.5f);
    deleteButton_->setColor(delBtnColor_);
}

void TableViewCell::showDeleteButton(bool) {
    deleteMenu_->setVisible(false);
    deleteButton_->setVisible(false);
}

void TableViewCell::deleteButtonSelector(engine::Object*) {
    if (TableView* table = tableView_.get()) table->deleteTableViewCell(this);
}

void TableViewCell::updateVisibility() {
    TableView* table = tableView_.get();
    if (!table) return;
    // Adds the scroll offset to the row's own y to get its bottom edge in the view. With a 200
    // high table and a content height of 40, the row shows from -40 to 200 inclusive and hides at
    // -41 or 201.
    float t = table->getContentLayer()->getPositionY() + getPositionY();
    setVisible(!(t > table->getContentSize().height || t < -getContentSize().height));
}

}  // namespace ui
