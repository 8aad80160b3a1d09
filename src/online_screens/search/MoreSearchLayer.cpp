/*
 * Builds the popup's controls from the stored filters and writes each change straight back, so
 * there is no apply step except for the typed song id, which is stored in onClose. The check boxes
 * come from a table that pairs each filter key with its handler. The song controls form three node
 * groups, and toggleSongNodes shows or hides them from two facts: whether the song filter is on
 * and whether custom mode is chosen. init creates the controls first and then runs the same
 * handlers a click would run, to bring visibility, button faces and song title in line with the
 * store.
 */
#include "online_screens/search/MoreSearchLayer.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online_screens/search/SearchFilters.h"
#include "state/levels/LevelTools.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextFieldNode.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleButtons.h"

namespace online_screens {

using engine::Vec2;
namespace fk = filter_keys;

namespace {
// One check box: its caption, the stored filter it shows, its offset from the screen centre and
// the member function run on a click. The key and the handler must refer to the same filter, or
// the box would show one setting and flip another.
struct FilterBox {
    const char* label;
    const char* key;
    Vec2 offset;
    void (MoreSearchLayer::*handler)(engine::Object*);
};
constexpr FilterBox kBoxes[] = {
    {"Uncompleted", fk::kUncompleted, {-140, 75}, &MoreSearchLayer::onUncompleted},
    {"Featured", fk::kFeatured, {60, 75}, &MoreSearchLayer::onFeatured},
    {"Original", fk::kOriginal, {-140, 30}, &MoreSearchLayer::onOriginal},
    {"2-Player", fk::kTwoPlayer, {60, 30}, &MoreSearchLayer::onTwoPlayer},
    {"Song", fk::kSongFilter, {-140, -15}, &MoreSearchLayer::onSongFilter},
    {"No Star", fk::kNoStar, {60, -15}, &MoreSearchLayer::onNoStar},
    {"Coins", fk::kCoins, {-140, -60}, &MoreSearchLayer::onCoins},
};
constexpr float kSectionY = -90;
constexpr float kModeRise = 25;
constexpr float kSongDrop = 25;
constexpr float kModeX = 34;
constexpr float kArrowX = 120;
// Seven digits give at most 9999999, which fits an int when the text is parsed.
constexpr int kSongChars = 7;
constexpr float kSlideSeconds = 0.2f;
constexpr const char* kInfoText =
    "<cl>Custom Songs:</c> To only show levels using custom songs. Select <cy>Song</c> and <cy>Custom</c> "
    "but "
    "leave the textfield blank.";
}  // namespace

MoreSearchLayer* MoreSearchLayer::create() {
    return engine::create<MoreSearchLayer>();
}

// Returns false before any control is made if the frame can't be set up. The order matters: the
// song handlers called near the end use songLabel_, field_ and both button faces, so all of these
// must exist by then.
bool MoreSearchLayer::init() {
    ui::PopupFrame frame;
    frame.size = {440, 290};
    frame.title = "Advanced Options";
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 1;
    frame.titleInset = 20;
    if (!initFrame(frame)) return false;
    SearchFilters filters = SearchFilters::shared();
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 c{win.width / 2, win.height / 2};

    for (const FilterBox& box : kBoxes) {
        const char* key = box.key;
        ui::ToggleSpec spec;
        spec.label = box.label;
        // The box starts in the stored state and each click flips the stored flag, which keeps the
        // two in step.
        spec.toggled = filters.flag(key);
        spec.position = c + box.offset;
        spec.buttonScale = 0.8f;
        spec.labelWidth = 120;
        spec.labelScale = 0.5f;
        spec.callback = [this, handler = box.handler](engine::Object* s) { (this->*handler)(s); };
        ui::LabelledToggle made = ui::createToggleButton(spec, buttonMenu_, internalLayer_);
        toggles_.emplace_back(key, made.toggle);
    }

    engine::LabelBMFont* select = engine::LabelBMFont::create("Select Song:", "goldFont.fnt");
    select->setScale(0.5f);
    select->setPosition(c + Vec2(0, kSectionY));
    internalLayer_->addChild(select);
    sectionNodes_.push_back(select);
    // Makes one mode button and hands its face back through the reference, because onSongMode
    // later swaps the face's background. The tag is how onSongMode tells the two buttons apart.
    auto modeButton = [this](const char* caption, int tag, ui::ButtonSprite*& face) {
        face = ui::ButtonSprite::create(caption, 40, 0, 0.4f, false, "bigFont.fnt", "ZV_button_01.png", 20);
        ui::MenuItemSpriteExtra* item =
            ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object* s) { onSongMode(s); });
        item->setTag(tag);
        item->setSizeMult(1.1f);
        buttonMenu_->addChild(item);
        sectionNodes_.push_back(item);
        return item;
    };
    normal_ = modeButton("Normal", kNormalTag, normalFace_);
    custom_ = modeButton("Custom", kCustomTag, customFace_);
    // Menu items get their place from menuPoint with a bare offset, while nodes on internalLayer_
    // add the centre c themselves. The mode buttons land at -90 + 25 = -65, above the heading at
    // -90.
    normal_->setPosition(menuPoint({-kModeX, kSectionY + kModeRise}));
    custom_->setPosition(menuPoint({kModeX, kSectionY + kModeRise}));

    // The song row lies at -90 - 25 = -115. The official song label and the id field share this
    // spot, so only one of the two groups may be visible at a time.
    const float songY = kSectionY - kSongDrop;
    songLabel_ = engine::LabelBMFont::create(" ", "bigFont.fnt");
    songLabel_->setScale(0.6f);
    songLabel_->setPosition(c + Vec2(0, songY));
    internalLayer_->addChild(songLabel_);
    prev_ = ui::makeSpriteButton(
        "edit_leftBtn_001.png", [this](engine::Object* s) { audioPrevious(s); }, 1.2f, 2);
    next_ = ui::makeSpriteButton(
        "edit_rightBtn_001.png", [this](engine::Object* s) { audioNext(s); }, 1.2f, 2);
    prev_->setPosition(menuPoint({-kArrowX, songY}));
    next_->setPosition(menuPoint({kArrowX, songY}));
    buttonMenu_->addChild(prev_);
    buttonMenu_->addChild(next_);
    normalNodes_ = {songLabel_, prev_, next_};

    engine::Scale9Sprite* box =
        engine::Scale9Sprite::create("square02_small.png", engine::Rect(0, 0, 40, 40));
    box->setContentSize({180, 30});
    box->setOpacity(100);
    box->setPosition(c + Vec2(0, songY));
    // The negative z order puts the box behind the field, which is added at 20.
    internalLayer_->addChild(box, -1);
    field_ = ui::TextInputNode::create(100, 50, "Enter song ID", "Thonburi", 24, "bigFont.fnt");
    field_->setPosition(c + Vec2(0, songY));
    field_->setDelegate(this);
    field_->setMaxLabelScale(0.7f);
    field_->setMaxLabelWidth(160);
    field_->setCharLimit(kSongChars);
    field_->setAllowedChars("0123456789");
    field_->setLabelPlaceholderColor({120, 170, 240});
    field_->setLabelPlaceholderScale(0.5f);
    field_->setForceOffset(true);
    internalLayer_->addChild(field_, 20);
    customNodes_ = {box, field_};

    // Null means refresh without flipping the flag. If the song filter is off, this still writes
    // to the store, since it resets the chosen song.
    onSongFilter(nullptr);
    // Passing the button of the stored mode leaves the mode as it is, so neither the song nor the
    // field is reset. The real button is needed because the handler reads its tag.
    onSongMode(filters.flag(fk::kCustomSong) ? custom_ : normal_);
    // The stored number is a typed id only when both flags are on; otherwise it may be an official
    // song. Zero stands for no id, and the field is then left empty so that its placeholder shows.
    if (filters.flag(fk::kSongFilter) && filters.flag(fk::kCustomSong) && filters.song() != 0)
        field_->setString(fmt::format("{}", filters.song()));

    ui::MenuItemSpriteExtra* info = ui::makeSpriteButton(
        "ZV_infoIcon_001.png", [this](engine::Object* s) { onInfo(s); }, 1, 2);
    info->setPosition(menuPoint({203, 128}));
    buttonMenu_->addChild(info);
    return true;
}

// Compares the key's text, not its address, so an equal string from elsewhere also matches.
// Returns null for a key without a check box.
ui::MenuItemToggler* MoreSearchLayer::getToggle(const char* key) const {
    for (const auto& [k, toggle] : toggles_)
        if (std::string_view(k) == key) return toggle;
    return nullptr;
}

// The groups are switched as a whole, so the first section node, the heading, speaks for the rest.
// An empty group counts as hidden.
bool MoreSearchLayer::songSectionVisible() const {
    return !sectionNodes_.empty() && sectionNodes_.front()->isVisible();
}

// Runs on a click with a sender and from init with null. The flag is flipped first, so the branch
// below acts on the new state.
void MoreSearchLayer::onSongFilter(engine::Object* sender) {
    SearchFilters filters = SearchFilters::shared();
    if (sender) filters.toggle(fk::kSongFilter);
    if (filters.flag(fk::kSongFilter)) {
        toggleSongNodes(filters.flag(fk::kCustomSong), false);
    } else {
        // Turning the filter off also drops a typed id or picked song, so turning it on again
        // doesn't bring the old choice back.
        filters.setSongFilter(false);
        toggleSongNodes(false, true);
    }
    updateAudioLabel();
}

// The sender must be one of the two mode buttons; it is dereferenced without a null check.
void MoreSearchLayer::onSongMode(engine::Object* sender) {
    const bool custom = static_cast<engine::Node*>(sender)->getTag() == kCustomTag;
    SearchFilters filters = SearchFilters::shared();
    // This comparison has to come before setSongMode, which overwrites the flag. The text is
    // emptied only on a real switch, so clicking the current mode keeps a typed id.
    if (filters.flag(fk::kCustomSong) != custom) field_->setString("");
    filters.setSongMode(custom);
    normalFace_->updateBGImage(custom ? "ZV_button_04.png" : "ZV_button_01.png");
    customFace_->updateBGImage(custom ? "ZV_button_01.png" : "ZV_button_04.png");
    toggleSongNodes(custom, !filters.flag(fk::kSongFilter));
    updateAudioLabel();
}

// Hidden wins over the mode: with hidden true all three groups vanish. Otherwise the heading and
// mode buttons show, together with either the normal or the custom group.
void MoreSearchLayer::toggleSongNodes(bool custom, bool hidden) {
    for (engine::Node* n : normalNodes_) n->setVisible(!custom && !hidden);
    for (engine::Node* n : customNodes_) n->setVisible(custom && !hidden);
    for (engine::Node* n : sectionNodes_) n->setVisible(!hidden);
}

void MoreSearchLayer::selectSong(int n) {
    SearchFilters::shared().selectSong(n);
    updateAudioLabel();
}

// Stops at the first official song instead of wrapping round to the last.
void MoreSearchLayer::audioPrevious(engine::Object*) {
    const int song = SearchFilters::shared().song();
    if (song > kFirstOfficialSong) selectSong(song - 1);
}

// Stops at the last official song, in the same way.
void MoreSearchLayer::audioNext(engine::Object*) {
    const int song = SearchFilters::shared().song();
    if (song < kLastOfficialSong) selectSong(song + 1);
}

// Songs are numbered from 1 for the player but looked up from 0, so stored song 3 is shown as "03:
// " with the title at index 2. Anything below 2, including the 0 of a cleared filter, is shown as
// song 1.
void MoreSearchLayer::updateAudioLabel() {
    int n = SearchFilters::shared().song();
    if (n < 2) n = 1;
    songLabel_->setString(fmt::format("{:02d}: {}", n, state::LevelTools::getAudioTitle(n - 1)));
    songLabel_->setScale(1);
    const float width = songLabel_->getContentSize().width;
    // Shrinks long titles to 200 units and caps short ones at 0.8: a width of 400 gives 0.5, while
    // 100 would give 2 and is held at 0.8. The zero check avoids a division by zero.
    songLabel_->setScale(width > 0 ? std::min(0.8f, 200 / width) : 0.8f);
}

void MoreSearchLayer::onInfo(engine::Object*) {
    ui::FLAlertLayer::create(nullptr, "Search Info", kInfoText, "OK", nullptr, 300)->show();
}

// The keyboard is detached first, then the typed id is stored, and both happen before closePopup
// while the field is still in use. Outside custom mode the field is ignored, so the official song
// picked with the arrows survives.
void MoreSearchLayer::onClose(engine::Object*) {
    field_->getTextField()->detachWithIME();
    SearchFilters filters = SearchFilters::shared();
    if (filters.flag(fk::kSongFilter) && filters.flag(fk::kCustomSong))
        filters.setCustomSongText(field_->getString());
    closePopup();
}

// Slides the popup's content by the offset the field asks for. Running actions are stopped first
// so that an earlier slide can't pull towards another target.
void MoreSearchLayer::textInputShouldOffset(ui::TextInputNode*, float offset) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kSlideSeconds, Vec2(0, offset)));
}

// The target is absolute, so the content returns to its origin however far it had been moved.
void MoreSearchLayer::textInputReturn(ui::TextInputNode*) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kSlideSeconds, Vec2(0, 0)));
}

}  // namespace online_screens
