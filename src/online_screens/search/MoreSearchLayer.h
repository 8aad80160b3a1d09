/*
 * Declares a popup that edits the shared search filters in place; it keeps only child pointers and
 * reads the settings back from SearchFilters when needed. Simple check boxes are handled inline by
 * flipping one flag, while the song filter and song mode have longer handlers because they also
 * change the stored song and which controls are visible.
 */
#pragma once
// The "Advanced Options" popup of the search screen: seven filter check
// boxes and the song filter, in normal mode an official song picked with
// arrows, in custom mode a typed song id (taken when the popup closes).

#include <vector>

#include "online_screens/search/SearchFilters.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class ButtonSprite;
class MenuItemSpriteExtra;
class MenuItemToggler;
class TextInputNode;
}  // namespace ui

namespace online_screens {

class MoreSearchLayer : public ui::FramedPopup, public ui::TextInputDelegate {
  public:
    // Tags on the two mode buttons. onSongMode reads them from its sender, so they must stay
    // different.
    static constexpr int kNormalTag = 1;
    static constexpr int kCustomTag = 2;

    static MoreSearchLayer* create();
    bool init() override;
    void onClose(engine::Object* sender) override;

    // The check boxes: each flips its stored filter.
    void onUncompleted(engine::Object*) { SearchFilters::shared().toggle(filter_keys::kUncompleted); }
    void onFeatured(engine::Object*) { SearchFilters::shared().toggle(filter_keys::kFeatured); }
    void onOriginal(engine::Object*) { SearchFilters::shared().toggle(filter_keys::kOriginal); }
    void onTwoPlayer(engine::Object*) { SearchFilters::shared().toggle(filter_keys::kTwoPlayer); }
    void onNoStar(engine::Object*) { SearchFilters::shared().toggle(filter_keys::kNoStar); }
    void onCoins(engine::Object*) { SearchFilters::shared().toggle(filter_keys::kCoins); }
    // A null sender refreshes the song section without flipping the filter.
    void onSongFilter(engine::Object* sender);
    // Unlike the other handlers, this one needs a real sender, since it reads the tag.
    void onSongMode(engine::Object* sender);
    void toggleSongNodes(bool custom, bool hidden);
    // A number outside the official range is clamped to its nearest end.
    void selectSong(int n);
    void audioPrevious(engine::Object* sender);
    void audioNext(engine::Object* sender);
    void updateAudioLabel();
    void onInfo(engine::Object* sender);

    void textInputShouldOffset(ui::TextInputNode* field, float offset) override;
    void textInputReturn(ui::TextInputNode* field) override;

    ui::MenuItemToggler* getToggle(const char* key) const;
    engine::LabelBMFont* getSongLabel() const { return songLabel_; }
    ui::TextInputNode* getSongField() const { return field_; }
    // Any tag other than kCustomTag gives the normal button.
    ui::MenuItemSpriteExtra* getModeButton(int tag) const { return tag == kCustomTag ? custom_ : normal_; }
    ui::MenuItemSpriteExtra* getPrevSong() const { return prev_; }
    ui::MenuItemSpriteExtra* getNextSong() const { return next_; }
    bool songSectionVisible() const;

  private:
    // Filled in the order of the check box table; getToggle searches it by key.
    std::vector<std::pair<const char*, ui::MenuItemToggler*>> toggles_;
    // Visibility groups: the official song row, the custom id row, and the heading with the mode
    // buttons. The pointers here repeat children that are already in the popup.
    std::vector<engine::Node*> normalNodes_, customNodes_, sectionNodes_;
    engine::LabelBMFont* songLabel_ = nullptr;  // children
    ui::MenuItemSpriteExtra* prev_ = nullptr;
    ui::MenuItemSpriteExtra* next_ = nullptr;
    ui::MenuItemSpriteExtra* normal_ = nullptr;
    ui::MenuItemSpriteExtra* custom_ = nullptr;
    ui::ButtonSprite* normalFace_ = nullptr;
    ui::ButtonSprite* customFace_ = nullptr;
    ui::TextInputNode* field_ = nullptr;
};

}  // namespace online_screens
