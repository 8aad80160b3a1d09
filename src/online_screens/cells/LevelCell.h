#pragma once
// The row of a level list: the own-level layout (name, revision, length,
// song, upload state) or the online layout (difficulty face with stars and
// coins, name, creator, song, length, downloads, likes and progress), with
// a button that opens the level's page.

#include "engine/base/Object.h"
#include "online_screens/shared/StripedCell.h"

namespace engine {
class LabelBMFont;
class Menu;
}  // namespace engine
namespace state {
class ZVGameLevel;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

class DifficultyFace;

class LevelCell : public StripedCell {
  public:
    static LevelCell* create(std::string_view identifier, float width, float height);
    using StripedCell::init;

    void loadFromLevel(state::ZVGameLevel* level);
    void onClick(engine::Object* sender);
    void onViewProfile(engine::Object* sender);

    state::ZVGameLevel* getLevel() const { return level_.get(); }
    ui::MenuItemSpriteExtra* getViewButton() const { return viewButton_; }
    ui::MenuItemSpriteExtra* getCreatorButton() const { return creatorButton_; }
    engine::LabelBMFont* getNameLabel() const { return nameLabel_; }
    engine::LabelBMFont* getLikesLabel() const { return likesLabel_; }
    DifficultyFace* getFace() const { return face_; }
    const std::string& getButtonCaption() const { return caption_; }

  private:
    void loadLocalLevelCell();
    void loadCustomLevelCell();
    void addViewButton(const char* caption, const char* texture);

    // The list's array owns the records; a weak pointer reads null if it goes first.
    engine::Weak<state::ZVGameLevel> level_;
    engine::Menu* menu_ = nullptr;  // children of the main layer
    ui::MenuItemSpriteExtra* viewButton_ = nullptr;
    ui::MenuItemSpriteExtra* creatorButton_ = nullptr;
    engine::LabelBMFont* nameLabel_ = nullptr;
    engine::LabelBMFont* likesLabel_ = nullptr;
    DifficultyFace* face_ = nullptr;
    std::string caption_;
};

}  // namespace online_screens
