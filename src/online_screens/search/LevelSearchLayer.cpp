/*
 * Builds the search screen: a text field, a panel of ready-made searches and rows of filter
 * toggles. The toggles write straight into the shared SearchFilters, and each search asks those
 * filters for a search object, so the choices made here apply to whichever search starts next. The
 * build steps create the sprites that the toggle methods recolour, so the stored choices are
 * restored only after them. Starting a search or going back detaches the keyboard first.
 */
#include "online_screens/search/LevelSearchLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/search/MoreSearchLayer.h"
#include "online_screens/search/SearchButton.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/shared/ListScreenFrame.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextFieldNode.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/ListBackdrop.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

using engine::Vec2;
using state::SearchType;

namespace {
constexpr engine::Color3B kOn{255, 255, 255};
constexpr engine::Color3B kOff{125, 125, 125};
constexpr engine::Color3B kPlaceholderColor{108, 153, 216};
// Only a space, letters and digits can be typed, so the search text carries no punctuation.
constexpr const char* kAllowed = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kFieldChars = 20;
constexpr float kBarHeight = 40;
constexpr float kBackTouchMult = 1.5f;
constexpr engine::Size kFieldBox{210, 30};
constexpr float kLabelLeft = -174;  // the typed text's left end, from the bar's centre
constexpr float kLabelWidth = 194;

// One quick search button. The tap runs handler, while getQuickButton() looks the button up by
// type, so the two must name the same search.
struct QuickSearch {
    const char* caption;
    const char* frame;
    float scale;
    const char* icon;
    SearchType type;
    Vec2 offset;  // from the quick search panel's centre
    void (LevelSearchLayer::*handler)(engine::Object*);
};
using L = LevelSearchLayer;
// The position in this table is also the index into quick_, so a new entry needs room there too.
// The offsets form three rows, 36 apart, of two, three and three buttons.
constexpr QuickSearch kQuick[] = {
    {"Most Downloaded",
     "ZV_longBtn03_001.png",
     0.45f,
     "ZV_sDownloadIcon_001.png",
     SearchType::MostDownloaded,
     {-90.5f, 36},
     &L::onMostDownloaded},
    {"Most Liked",
     "ZV_longBtn03_001.png",
     0.6f,
     "ZV_sLikeIcon_001.png",
     SearchType::MostLiked,
     {90.5f, 36},
     &L::onMostLikes},
    {"Trending",
     "ZV_longBtn04_001.png",
     0.5f,
     "ZV_sTrendingIcon_001.png",
     SearchType::Trending,
     {-119, 0},
     &L::onTrending},
    {"Recent",
     "ZV_longBtn04_001.png",
     0.5f,
     "ZV_sRecentIcon_001.png",
     SearchType::Recent,
     {0, 0},
     &L::onMostRecent},
    {"Magic",
     "ZV_longBtn04_001.png",
     0.5f,
     "ZV_sMagicIcon_001.png",
     SearchType::Magic,
     {119, 0},
     &L::onMagic},
    {"Awarded",
     "ZV_longBtn04_001.png",
     0.5f,
     "ZV_sStarsIcon_001.png",
     SearchType::LatestStars,
     {-119, -36},
     &L::onLatestStars},
    {"Followed",
     "ZV_longBtn04_001.png",
     0.5f,
     "ZV_sFollowedIcon_001.png",
     SearchType::Followed,
     {0, -36},
     &L::onFollowed},
    {"Friends",
     "ZV_longBtn04_001.png",
     0.5f,
     "ZV_sFriendsIcon_001.png",
     SearchType::Friends,
     {119, -36},
     &L::onFriends},
};

// The default z of -1 puts a box behind siblings added with the usual order, so labels and buttons
// show on top of it.
engine::Scale9Sprite* addBox(engine::Node* parent, const char* frame, engine::Size size, Vec2 at,
                             engine::Color3B tint, int z = -1) {
    engine::Scale9Sprite* box = engine::Scale9Sprite::create(frame);
    box->setContentSize(size);
    box->setPosition(at);
    box->setColor(tint);
    parent->addChild(box, z);
    return box;
}

engine::LabelBMFont* addTitle(engine::Node* parent, const char* text, Vec2 at) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, "bigFont.fnt");
    label->setScale(0.5f);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// The drawn width of a button: its picture's, not its enlarged touch area's.
float imageWidth(const ui::MenuItemSpriteExtra* item) {
    // Includes the picture's own scale: a face 40 wide drawn at 0.8 counts as 32.
    const engine::Node* image = item->getNormalImage();
    return image->getContentSize().width * image->getScaleX();
}

// Lays out a row of buttons centred on x with a gap between their pictures.
void layOutRow(const std::vector<ui::MenuItemSpriteExtra*>& items, Vec2 centre, float gap) {
    // Starts one gap short because n pictures have only n - 1 gaps between them. Three pictures 30
    // wide with a gap of 18 give 126, so the row begins 63 left of the centre and the first
    // picture's middle lies 48 left of it.
    float total = -gap;
    for (ui::MenuItemSpriteExtra* n : items) total += imageWidth(n) + gap;
    float x = centre.x - total / 2;
    for (ui::MenuItemSpriteExtra* n : items) {
        const float w = imageWidth(n);
        n->setPosition(x + w / 2, centre.y);
        x += w + gap;
    }
}
}  // namespace

engine::Scene* LevelSearchLayer::scene() {
    return sceneWithLayer(create());
}

LevelSearchLayer* LevelSearchLayer::create() {
    return engine::create<LevelSearchLayer>();
}

// Builds the whole screen first, then brings the toggles in line with the stored filters. The menu
// has to exist before the three build calls, because each of them adds buttons to it.
bool LevelSearchLayer::init() {
    if (!engine::Layer::init()) return false;
    state::GameManager* game = state::GameManager::sharedState();
    game->setLastLevelID(-1);
    game->setLastScene(state::LastGameScene::Search);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};

    ui::ListBackdrop* backdrop = addListBackdrop(this, [this](engine::Object* s) { onBack(s); });
    // A smaller touch area than the lists' arrow: a doubled one reaches over
    // the left end of the search field.
    backdrop->getBackButton()->setSizeMult(kBackTouchMult);
    ui::addBackButton(this, backdrop->getBackButton());
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_, 10);

    clearButton_ = ui::makeSpriteButton(
        "ZV_closeBtn_001.png", [this](engine::Object* s) { confirmClearFilters(s); }, 0.8f);
    clearButton_->setPosition(win.width - 25, win.height - 25);
    moreButton_ = ui::makeSpriteButton(
        "ZV_plusBtn_001.png", [this](engine::Object* s) { onMoreOptions(s); }, 0.8f, 1.5f);
    moreButton_->setPosition(win.width - 25, win.height - 75);
    menu_->addChild(clearButton_);
    menu_->addChild(moreButton_);

    buildSearchBar(centre + Vec2(0, 130));
    buildQuickSearch(centre + Vec2(0, 28));
    buildFilters(centre);

    SearchFilters filters = SearchFilters::shared();
    // These methods both colour a toggle and store its state, so passing in the current state only
    // brings the colours up to date. The star has no such method and is coloured directly.
    for (int i = 0; i < kDifficultyToggles; ++i) toggleDifficultyNum(i, checkDiff(i));
    for (int i = 0; i < kLengthToggles; ++i) toggleTimeNum(i, checkTime(i));
    star_->setColor(filters.flag(filter_keys::kStar) ? kOn : kOff);
    return true;
}

void LevelSearchLayer::buildSearchBar(Vec2 bar) {
    addBox(this, "square02b_001.png", {365, kBarHeight}, bar, {0, 56, 141});
    const Vec2 box = bar + Vec2(-73, 0);
    fieldBox_ = addBox(this, "square02b_small.png", kFieldBox, box, {0, 39, 98});
    // The field covers its drawn box and the bar's height, so a tap anywhere
    // on the box opens the keyboard; the text still starts at the box's left.
    field_ =
        ui::TextInputNode::create(kFieldBox.width, kBarHeight, kPlaceholder, "Thonburi", 24, "bigFont.fnt");
    field_->setPosition(box);
    // Anchored at its left end, the text grows to the right as it is typed instead of spreading
    // from the middle.
    field_->getLabel()->setAnchorPoint({0, 0.5f});
    // kLabelLeft counts from the bar's centre, but the field sits at the box, 73 further left, so
    // that shift is taken out: -174 + 73 gives -101. The box reaches 105 left of its centre, which
    // leaves the text 4 inside the edge.
    field_->getLabel()->setPosition(kLabelLeft - (box.x - bar.x), 0);
    field_->setMaxLabelScale(0.7f);
    field_->setMaxLabelWidth(kLabelWidth);
    field_->setCharLimit(kFieldChars);
    field_->setAllowedChars(kAllowed);
    field_->setDelegate(this);
    // Above the menu, which was added at 10.
    addChild(field_, 20);
    // The field starts empty, so this gives the placeholder its own colour from the start.
    updateSearchLabel(kPlaceholder);

    searchButton_ =
        ui::MenuItemSpriteExtra::create(SearchButton::create("ZV_longBtn02_001.png", "Search", 0.6f, ""),
                                        nullptr, [this](engine::Object* s) { onSearch(s); });
    searchButton_->setPosition(bar + Vec2(84, 0));
    userButton_ =
        ui::makeSpriteButton("ZV_longBtn05_001.png", [this](engine::Object* s) { onSearchUser(s); });
    userButton_->setPosition(bar + Vec2(156, 0));
    menu_->addChild(searchButton_);
    menu_->addChild(userButton_);
}

void LevelSearchLayer::buildQuickSearch(Vec2 panel) {
    addTitle(this, "Quick Search", panel + Vec2(0, 69.5f));
    addBox(this, "square02b_001.png", {365, 115}, panel, {0, 46, 117});
    for (std::size_t i = 0; i < std::size(kQuick); ++i) {
        const QuickSearch& q = kQuick[i];
        // Each callback carries its own copy of the table's method pointer, so one lambda serves
        // all the entries.
        quick_[i] = ui::MenuItemSpriteExtra::create(
            SearchButton::create(q.frame, q.caption, q.scale, q.icon), nullptr,
            [this, handler = q.handler](engine::Object* sender) { (this->*handler)(sender); });
        quick_[i]->setPosition(panel + q.offset);
        menu_->addChild(quick_[i]);
    }
}

// Fills two rows, difficulties above and lengths with the star below. Everything starts in the off
// colour; init() applies the stored choices afterwards. Each toggle's tag is its index, which the
// tap handlers read back to know what was tapped.
void LevelSearchLayer::buildFilters(Vec2 centre) {
    addTitle(this, "Filters", centre + Vec2(0, -40));
    addBox(this, "square02b_001.png", {365, 50}, centre + Vec2(0, -77), {0, 36, 91});
    std::vector<ui::MenuItemSpriteExtra*> row;
    for (int i = 0; i < kDifficultyToggles; ++i) {
        // One index has the auto face; the others use their index as the face number.
        faces_[i] = ui::spriteNamed(i == kAutoToggle ? autoFaceFrame() : faceFrameForIndex(i));
        faces_[i]->setScale(0.8f);
        faces_[i]->setColor(kOff);
        faceButtons_[i] = ui::MenuItemSpriteExtra::create(faces_[i], nullptr,
                                                          [this](engine::Object* s) { toggleDifficulty(s); });
        faceButtons_[i]->setTag(i);
        faceButtons_[i]->setSizeMult(1.5f);
        menu_->addChild(faceButtons_[i]);
        row.push_back(faceButtons_[i]);
    }
    layOutRow(row, centre + Vec2(0, -77), 18);

    addBox(this, "square02b_001.png", {365, 35}, centre + Vec2(0, -128), {0, 31, 79});
    // The vector only collects pointers for the layout, so emptying it leaves the first row's
    // buttons in the menu.
    row.clear();
    // The clock is a caption, not a button: it has no callback and is disabled. It is made as a
    // menu item so that layOutRow() can space it with the others.
    ui::MenuItemSpriteExtra* time = ui::makeSpriteButton("ZV_timeIcon_001.png", nullptr);
    time->setEnabled(false);
    menu_->addChild(time);
    row.push_back(time);
    for (int i = 0; i < kLengthToggles; ++i) {
        lengths_[i] = engine::LabelBMFont::create(state::ZVGameLevel::lengthKeyToString(i), "bigFont.fnt");
        lengths_[i]->setScale(0.5f);
        lengths_[i]->setColor(kOff);
        lengthButtons_[i] = ui::MenuItemSpriteExtra::create(lengths_[i], nullptr,
                                                            [this](engine::Object* s) { toggleTime(s); });
        lengthButtons_[i]->setTag(i);
        lengthButtons_[i]->setSizeMult(1.5f);
        menu_->addChild(lengthButtons_[i]);
        row.push_back(lengthButtons_[i]);
    }
    star_ = ui::spriteNamed("ZV_starsIcon_001.png");
    starButton_ =
        ui::MenuItemSpriteExtra::create(star_, nullptr, [this](engine::Object* s) { toggleStar(s); });
    starButton_->setSizeMult(1.5f);
    menu_->addChild(starButton_);
    row.push_back(starButton_);
    layOutRow(row, centre + Vec2(0, -128), 15);
}

// Returns null for a type that has no quick button, such as SearchType::Users, so callers must
// check.
ui::MenuItemSpriteExtra* LevelSearchLayer::getQuickButton(SearchType type) const {
    for (std::size_t i = 0; i < std::size(kQuick); ++i)
        if (kQuick[i].type == type) return quick_[i];
    return nullptr;
}

state::ZVSearchObject* LevelSearchLayer::getSearchObject(SearchType type, const std::string& text) const {
    return SearchFilters::shared().searchObject(type, text);
}

// Keeps the face's colour and the stored filter in step, so other code should change a difficulty
// through here. An index outside the row is ignored before either array is touched.
void LevelSearchLayer::toggleDifficultyNum(int index, bool on) {
    if (index < 0 || index >= kDifficultyToggles) return;
    faces_[index]->setColor(on ? kOn : kOff);
    SearchFilters::shared().setDifficulty(index, on);
}

// One tap may change more than the tapped face, so the rule is left to the free function, which
// returns the state of the whole row, and every face is written back. The namespace is spelled out
// because this method hides the function of the same name.
void LevelSearchLayer::toggleDifficulty(engine::Object* sender) {
    const int i = static_cast<engine::Node*>(sender)->getTag();
    SearchFilters filters = SearchFilters::shared();
    DifficultyToggles after = online_screens::toggleDifficulty(filters.difficulties(), i);
    for (int j = 0; j < kDifficultyToggles; ++j) toggleDifficultyNum(j, after[j]);
}

void LevelSearchLayer::toggleTimeNum(int index, bool on) {
    if (index < 0 || index >= kLengthToggles) return;
    lengths_[index]->setColor(on ? kOn : kOff);
    SearchFilters::shared().setLength(index, on);
}

// Unlike the difficulties, each length flips by itself and leaves the others as they are.
void LevelSearchLayer::toggleTime(engine::Object* sender) {
    const int i = static_cast<engine::Node*>(sender)->getTag();
    toggleTimeNum(i, !checkTime(i));
}

void LevelSearchLayer::toggleStar(engine::Object*) {
    SearchFilters filters = SearchFilters::shared();
    filters.toggle(filter_keys::kStar);
    // The flag is read back after the flip, so the colour follows what the filters hold.
    star_->setColor(filters.flag(filter_keys::kStar) ? kOn : kOff);
}

void LevelSearchLayer::confirmClearFilters(engine::Object*) {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Clear Filters", "Do you want to <cr>reset</c> all search <cy>filters</c>?", "NO", "YES", 300);
    // The tag lets FLAlert_Clicked() tell this question from other alerts that report to this
    // screen.
    alert->setTag(kClearFiltersTag);
    alert->show();
}

void LevelSearchLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    // The second button is "YES"; with "NO" the filters stay as they are.
    if (alert->getTag() == kClearFiltersTag && button2) clearFilters();
}

// Clears the stored filters, then switches the toggles off so the screen agrees. The star only
// gets its colour here, so its flag depends on clear().
void LevelSearchLayer::clearFilters() {
    SearchFilters filters = SearchFilters::shared();
    filters.clear();
    for (int i = 0; i < kDifficultyToggles; ++i) toggleDifficultyNum(i, false);
    for (int i = 0; i < kLengthToggles; ++i) toggleTimeNum(i, false);
    star_->setColor(kOff);
}

void LevelSearchLayer::onMoreOptions(engine::Object*) {
    if (MoreSearchLayer* popup = MoreSearchLayer::create()) popup->show();
}

// Quick searches pass no text but still go through getSearchObject(), so they start from the
// shared filters as well. The keyboard is detached before the results screen is pushed over this
// one.
void LevelSearchLayer::onQuickSearch(SearchType type) {
    onClose();
    pushWithFade(LevelBrowserLayer::scene(getSearchObject(type, "")));
}

void LevelSearchLayer::onSearch(engine::Object*) {
    const std::string text = field_->getString();
    // Searching with an empty field shows the most liked levels instead of doing nothing.
    if (text.empty()) {
        onQuickSearch(SearchType::MostLiked);
        return;
    }
    onClose();
    pushWithFade(LevelBrowserLayer::scene(getSearchObject(SearchType::Search, text)));
}

void LevelSearchLayer::onSearchUser(engine::Object*) {
    const std::string text = field_->getString();
    // A user search has no such fallback: without a name the tap is ignored and the keyboard stays
    // as it was.
    if (text.empty()) return;
    onClose();
    pushWithFade(LevelBrowserLayer::scene(getSearchObject(SearchType::Users, text)));
}

// Only detaches the keyboard and doesn't leave the screen. It uses field_, so it may run only
// after the search bar was built.
void LevelSearchLayer::onClose() {
    field_->getTextField()->detachWithIME();
}

void LevelSearchLayer::onBack(engine::Object*) {
    onClose();
    // The keypad is switched off only when the scene was really popped; if the pop is refused, the
    // screen stays and still answers keys.
    if (state::GameManager::sharedState()->safePopScene()) setKeypadEnabled(false);
}

// Chooses between placeholder and typed text. Text equal to the placeholder counts as empty. For
// typed text only the colour changes, because the field's label already shows the string.
void LevelSearchLayer::updateSearchLabel(const std::string& text) {
    if (text.empty() || text == kPlaceholder) {
        field_->getLabel()->setString(kPlaceholder);
        field_->getLabel()->setColor(kPlaceholderColor);
    } else {
        field_->getLabel()->setColor(kOn);
    }
}

void LevelSearchLayer::textInputOpened(ui::TextInputNode* field) {
    // A single space hides the placeholder while the empty field is open, without changing what
    // the player has typed.
    if (field->getString().empty()) field->getLabel()->setString(" ");
}

void LevelSearchLayer::textInputClosed(ui::TextInputNode* field) {
    // If nothing was typed, this puts the placeholder back in place of the space.
    updateSearchLabel(field->getString());
}

// Runs on each edit, so the colour switches with the first character, and deleting the last one
// brings the placeholder back even while the field is open.
void LevelSearchLayer::textChanged(ui::TextInputNode* field) {
    updateSearchLabel(field->getString());
}

}  // namespace online_screens
