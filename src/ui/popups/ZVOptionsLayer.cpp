/*
 * Lays out check boxes over several pages of a framed popup and ties each one to a variable named
 * by a text key. initOptions builds the frame, lets setupOptions add the rows through addToggle,
 * then adds the arrows and opens page 0. Tags link the widgets to their data: a pressed toggle or
 * info button is looked up by its tag to find its key or text. The variables are reached through
 * two functions shared by every options popup, and turning a page only switches the visibility of
 * widgets that already exist.
 */
#include "ui/popups/ZVOptionsLayer.h"

#include <charconv>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleButtons.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr float kCheckScale = 0.8f;
constexpr float kInfoScale = 0.5f;
constexpr float kInfoSizeMult = 2;
constexpr Vec2 kInfoOffset{-18, 16};
constexpr float kArrowSizeMult = 1.5f;
constexpr float kLabelGap = 8;
constexpr float kInfoAlertWidth = 300;

struct VariableAccess {
    ZVOptionsLayer::VariableReader reader;
    ZVOptionsLayer::VariableToggler toggler;
};
// One pair of functions serves all instances. Until setVariableAccess fills it, variables read as
// false and toggling changes no variable.
VariableAccess& access() {
    static VariableAccess a;
    return a;
}

// "0044" reads as 44; anything that is no number gives 0.
int tagForKey(std::string_view key) {
    int value = 0;
    std::from_chars(key.data(), key.data() + key.size(), value);
    return value;
}

}  // namespace

// Fields not set here keep the defaults of OptionsLayout; a caller of initOptions can alter the
// returned copy.
OptionsLayout ZVOptionsLayer::defaultLayout() {
    OptionsLayout layout;
    layout.frame.size = {400, 280};
    layout.frame.title = "Options";
    layout.frame.titleFont = "bigFont.fnt";
    layout.frame.titleInset = 16;
    layout.frame.dimOpacity = 75;
    layout.frame.closeScale = 1;
    layout.frame.closeSizeMult = 1.5f;
    return layout;
}

void ZVOptionsLayer::setVariableAccess(VariableReader reader, VariableToggler toggler) {
    access() = {std::move(reader), std::move(toggler)};
}

bool ZVOptionsLayer::readVariable(std::string_view key) {
    return access().reader && access().reader(key);
}

ZVOptionsLayer* ZVOptionsLayer::create() {
    return engine::create<ZVOptionsLayer>();
}

bool ZVOptionsLayer::init() {
    return initOptions(defaultLayout());
}

bool ZVOptionsLayer::initOptions(const OptionsLayout& layout) {
    // Stored before setupOptions runs, because takeRow and nextPosition read the layout from the
    // member.
    layout_ = layout;
    if (!initFrame(layout.frame)) return false;
    // The rows must exist before goToPage(0) below, which checks the page against lastPage_ and
    // shows that page's widgets.
    setupOptions();

    engine::Director* director = engine::Director::get();
    float midY = director->getWinSize().height / 2;
    prevArrow_ = makeSpriteButton(
        "ZV_arrow_01_001.png", [this](engine::Object* s) { onPrevPage(s); }, 1, kArrowSizeMult);
    nextArrow_ = makeSpriteButton(
        "ZV_arrow_01_001.png", [this](engine::Object* s) { onNextPage(s); }, 1, kArrowSizeMult);
    // Both arrows use the same image, so the right one is mirrored. The cast relies on
    // makeSpriteButton giving the item a Sprite as its normal image.
    static_cast<engine::Sprite*>(nextArrow_->getNormalImage())->setFlipX(true);
    prevArrow_->setPosition(
        buttonMenu_->convertToNodeSpace({director->getScreenLeft() + layout.arrowInset, midY}));
    nextArrow_->setPosition(
        buttonMenu_->convertToNodeSpace({director->getScreenRight() - layout.arrowInset, midY}));
    buttonMenu_->addChild(prevArrow_);
    buttonMenu_->addChild(nextArrow_);
    goToPage(0);
    return true;
}

int ZVOptionsLayer::takeRow() {
    // rowsPerPage must be above zero. It counts toggles, not lines on screen: at 6 per page, the
    // toggle taken at rowCount_ 6 goes to page 1.
    int page = rowCount_ / layout_.rowsPerPage;
    ++rowCount_;
    lastPage_ = std::max(lastPage_, page);
    return page;
}

void ZVOptionsLayer::startNewPage() {
    int perPage = layout_.rowsPerPage;
    // Rounds up to a multiple of perPage, so the next toggle opens a page. At 6 per page a count
    // of 7 becomes 12, while 6 stays 6 and no page is skipped.
    rowCount_ = (rowCount_ + perPage - 1) / perPage * perPage;
}

Vec2 ZVOptionsLayer::nextPosition(int page) const {
    engine::Size win = engine::Director::get()->getWinSize();
    int n = countForPage(page);
    int column = n % layout_.columns;
    float x = column == 0 ? layout_.leftX : layout_.rightX;
    return {win.width / 2 + x, win.height / 2 + layout_.firstRowY - (n / layout_.columns) * layout_.rowStep};
}

void ZVOptionsLayer::addToggle(const std::string& label, std::string_view variableKey, const char* infoText) {
    int page = takeRow();
    int tag = tagForKey(variableKey);
    // Keys on one popup must differ as numbers: "44" and "0044" both give tag 44, and the later
    // key would replace the earlier for both toggles.
    toggleKeys_[tag] = std::string(variableKey);
    // Taken before incrementCountForPage, since the position depends on how many toggles the page
    // already holds.
    Vec2 position = nextPosition(page);

    ToggleSpec spec;
    spec.label = label;
    spec.callback = [this](engine::Object* s) { onToggle(s); };
    spec.toggled = readVariable(variableKey);
    spec.position = position;
    spec.buttonScale = kCheckScale;
    spec.labelScale = layout_.labelScale;
    spec.labelWidth = layout_.labelWidth;
    spec.labelOffset = {kLabelGap, 0};
    LabelledToggle made = createToggleButton(spec, buttonMenu_, layerForPage(page));
    made.toggle->setTag(tag);
    made.toggle->setSizeMult(1);
    incrementCountForPage(page);
    addPageObject(page, made.toggle);

    if (infoText) {
        infoTexts_[tag] = infoText;
        MenuItemSpriteExtra* info = makeSpriteButton(
            "ZV_infoIcon_001.png", [this](engine::Object* s) { onInfo(s); }, kInfoScale, kInfoSizeMult);
        // The same tag as the toggle's, so onInfo finds the text stored just above.
        info->setTag(tag);
        info->setPosition(buttonMenu_->convertToNodeSpace(position + kInfoOffset));
        buttonMenu_->addChild(info);
        addPageObject(page, info);
    }
}

int ZVOptionsLayer::countForPage(int page) const {
    auto it = pages_.find(page);
    return it == pages_.end() ? 0 : it->second.count;
}

const std::vector<engine::Node*>& ZVOptionsLayer::objectsForPage(int page) {
    // Unlike countForPage, this adds an empty entry when the page is unknown.
    return pages_[page].objects;
}

engine::Layer* ZVOptionsLayer::layerForPage(int page) {
    Page& p = pages_[page];
    // Made on first use and already hidden if its page is not the current one; showPage later
    // switches it along with the page's objects.
    if (!p.labels) {
        p.labels = engine::Layer::create();
        p.labels->setVisible(page == currentPage_);
        internalLayer_->addChild(p.labels);
    }
    return p.labels;
}

void ZVOptionsLayer::addPageObject(int page, engine::Node* node) {
    node->setVisible(page == currentPage_);
    pages_[page].objects.push_back(node);
}

std::string ZVOptionsLayer::keyForTag(int tag) const {
    auto it = toggleKeys_.find(tag);
    return it == toggleKeys_.end() ? std::string() : it->second;
}

std::string ZVOptionsLayer::infoForTag(int tag) const {
    auto it = infoTexts_.find(tag);
    return it == infoTexts_.end() ? std::string() : it->second;
}

void ZVOptionsLayer::showPage(int page, bool visible) {
    auto it = pages_.find(page);
    if (it == pages_.end()) return;
    for (engine::Node* node : it->second.objects) node->setVisible(visible);
    if (it->second.labels) it->second.labels->setVisible(visible);
}

void ZVOptionsLayer::goToPage(int page) {
    // Pages wrap round: with lastPage_ at 2, page 3 becomes 0 and page -1 becomes 2.
    if (page > lastPage_) page = 0;
    if (page < 0) page = lastPage_;
    if (page == currentPage_) return;
    showPage(currentPage_, false);
    showPage(page, true);
    currentPage_ = page;
    prevArrow_->setVisible(page > 0);
    nextArrow_->setVisible(page < lastPage_);
}

void ZVOptionsLayer::onToggle(engine::Object* sender) {
    std::string key = keyForTag(static_cast<engine::Node*>(sender)->getTag());
    // An unknown tag gives an empty key and is ignored. The toggler receives only the key, not the
    // check box's new state.
    if (!key.empty() && access().toggler) access().toggler(key);
}

void ZVOptionsLayer::onInfo(engine::Object* sender) {
    FLAlertLayer::create(nullptr, "Info", infoForTag(static_cast<engine::Node*>(sender)->getTag()), "OK",
                         nullptr, kInfoAlertWidth)
        ->show();
}

}  // namespace ui
