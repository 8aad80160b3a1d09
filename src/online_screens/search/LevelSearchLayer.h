/*
 * Declares a layer that keeps pointers to its controls but no filter values of its own: the toggle
 * states are read through SearchFilters::shared(), so they don't belong to one instance of the
 * screen. The quick search handlers are inline and differ only in the SearchType they hand to
 * onQuickSearch. The two protocol bases let the layer act as delegate for a text field and for
 * alert popups, and the back key is routed into onBack. The difficulty and length controls sit in
 * arrays sized by the same constants that bound the filter indexes.
 */
#pragma once
// The screen the player searches online levels from: the text field with
// the level and user search buttons, eight quick searches, the difficulty
// and length filters with the star filter, the reset and the advanced
// filters. Every search builds a search object from the stored filters
// and pushes the level browser for it.

#include <array>
#include <string>

#include "engine/nodes/Layer.h"
#include "online_screens/search/SearchFilters.h"
#include "state/records/ZVSearchObject.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
// Forward declarations are enough because this header only stores and returns pointers to these
// types. Code that calls into them needs their full headers.
class LabelBMFont;
class Menu;
class Scale9Sprite;
class Scene;
class Sprite;
}  // namespace engine
namespace ui {
class TextInputNode;
class MenuItemSpriteExtra;
}  // namespace ui

namespace online_screens {

class LevelSearchLayer : public engine::Layer, public ui::TextInputDelegate, public ui::FLAlertLayerProtocol {
  public:
    static constexpr int kClearFiltersTag = 0;
    static constexpr const char* kPlaceholder = "Enter a level, user or id";

    static engine::Scene* scene();
    static LevelSearchLayer* create();
    bool init() override;

    state::ZVSearchObject* getSearchObject(state::SearchType type, const std::string& text) const;
    void toggleDifficulty(engine::Object* sender);
    void toggleDifficultyNum(int index, bool on);
    void toggleTime(engine::Object* sender);
    void toggleTimeNum(int index, bool on);
    void toggleStar(engine::Object* sender);
    void confirmClearFilters(engine::Object* sender);
    void clearFilters();
    void onMoreOptions(engine::Object* sender);
    void onSearch(engine::Object* sender);
    void onSearchUser(engine::Object* sender);
    // The quick searches, each with an empty text.
    void onQuickSearch(state::SearchType type);
    // These handlers ignore their sender, so null is fine; the search type alone decides what is
    // looked up.
    void onMostDownloaded(engine::Object*) { onQuickSearch(state::SearchType::MostDownloaded); }
    void onMostLikes(engine::Object*) { onQuickSearch(state::SearchType::MostLiked); }
    void onTrending(engine::Object*) { onQuickSearch(state::SearchType::Trending); }
    void onMostRecent(engine::Object*) { onQuickSearch(state::SearchType::Recent); }
    void onMagic(engine::Object*) { onQuickSearch(state::SearchType::Magic); }
    void onLatestStars(engine::Object*) { onQuickSearch(state::SearchType::LatestStars); }
    void onFollowed(engine::Object*) { onQuickSearch(state::SearchType::Followed); }
    void onFriends(engine::Object*) { onQuickSearch(state::SearchType::Friends); }
    // The stored difficulty and length toggles.
    bool checkDiff(int index) const { return SearchFilters::shared().difficulty(index); }
    // Like checkDiff, this asks the filters on each call instead of keeping a copy in the layer,
    // so the two can't drift apart.
    bool checkTime(int index) const { return SearchFilters::shared().length(index); }
    void onClose();
    void onBack(engine::Object* sender);
    // A key press has no sending control, so onBack receives null here and must not depend on its
    // sender.
    void keyBackClicked() override { onBack(nullptr); }
    void updateSearchLabel(const std::string& text);

    void textInputOpened(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override;
    void textChanged(ui::TextInputNode* field) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

    ui::TextInputNode* getField() const { return field_; }
    engine::Scale9Sprite* getFieldBox() const { return fieldBox_; }
    // The index is not checked in the array getters. Here and in getDifficultyButton, i must be
    // from 0 to kDifficultyToggles - 1.
    engine::Sprite* getDifficultyFace(int i) const { return faces_[i]; }
    ui::MenuItemSpriteExtra* getDifficultyButton(int i) const { return faceButtons_[i]; }
    // For the two length getters i must be from 0 to kLengthToggles - 1.
    engine::LabelBMFont* getLengthLabel(int i) const { return lengths_[i]; }
    ui::MenuItemSpriteExtra* getLengthButton(int i) const { return lengthButtons_[i]; }
    engine::Sprite* getStar() const { return star_; }
    ui::MenuItemSpriteExtra* getStarButton() const { return starButton_; }
    ui::MenuItemSpriteExtra* getSearchButton() const { return searchButton_; }
    ui::MenuItemSpriteExtra* getUserSearchButton() const { return userButton_; }
    ui::MenuItemSpriteExtra* getClearButton() const { return clearButton_; }
    ui::MenuItemSpriteExtra* getMoreButton() const { return moreButton_; }
    ui::MenuItemSpriteExtra* getQuickButton(state::SearchType type) const;

  private:
    void buildSearchBar(engine::Vec2 centre);
    void buildQuickSearch(engine::Vec2 centre);
    void buildFilters(engine::Vec2 centre);

    // The control pointers start as null, so a getter called before its control is built returns
    // null.
    ui::TextInputNode* field_ = nullptr;  // children
    engine::Scale9Sprite* fieldBox_ = nullptr;
    engine::Menu* menu_ = nullptr;
    // Slot i goes with SearchFilters::difficulty(i), as both use kDifficultyToggles as their
    // bound. The empty braces set each slot to null.
    std::array<engine::Sprite*, kDifficultyToggles> faces_{};
    std::array<ui::MenuItemSpriteExtra*, kDifficultyToggles> faceButtons_{};
    std::array<engine::LabelBMFont*, kLengthToggles> lengths_{};
    std::array<ui::MenuItemSpriteExtra*, kLengthToggles> lengthButtons_{};
    // Eight slots for the eight quick search handlers above; adding another search means growing
    // this array too.
    std::array<ui::MenuItemSpriteExtra*, 8> quick_{};
    engine::Sprite* star_ = nullptr;
    ui::MenuItemSpriteExtra* starButton_ = nullptr;
    ui::MenuItemSpriteExtra* searchButton_ = nullptr;
    ui::MenuItemSpriteExtra* userButton_ = nullptr;
    ui::MenuItemSpriteExtra* clearButton_ = nullptr;
    ui::MenuItemSpriteExtra* moreButton_ = nullptr;
};

}  // namespace online_screens
