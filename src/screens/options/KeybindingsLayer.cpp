/*
 * Fills a paged popup with two fixed tables of keys. init sets the frame and paging, and
 * setupOptions sends each table row through addKeyPair, which draws a stripe and two labels on the
 * page that takeRow returns. Rows are placed by nextPosition from the page's count, so that count
 * must go up only after a row has been placed.
 */
#include "screens/options/KeybindingsLayer.h"

#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"

namespace screens {

using engine::Vec2;

namespace {
struct KeyRow {
    const char* name;
    const char* binding;  // null: a header row
};

constexpr KeyRow kGameplayRows[] = {
    {"Gameplay Keys", nullptr}, {"Jump", "Space / Up"},     {"Pause", "Escape"},
    {"Place Checkpoint", "Z"},  {"Delete Checkpoint", "X"},
};
// The header and 34 keys make 35 rows, exactly five pages of seven; one more row starts a sixth
// page.
constexpr KeyRow kEditorRows[] = {
    {"Editor Keys", nullptr},
    {"Build Mode", "1"},
    {"Edit Mode", "2"},
    {"Delete Mode", "3"},
    {"Swipe Modifier", "Shift"},
    {"Move Modifier", "Space"},
    {"Rotate CCW", "Q"},
    {"Rotate CW", "E"},
    {"Flip X", "Alt + Q"},
    {"Flip Y", "Alt + E"},
    {"Delete selected", "Delete"},
    {"Undo", "Ctrl + Z"},
    {"Redo", "Ctrl + Shift + Z"},
    {"Deselect", "Alt + D"},
    {"Copy", "Ctrl + C"},
    {"Paste", "Ctrl + V"},
    {"Duplicate", "Ctrl + D"},
    {"Rotate", "R"},
    {"Free Move", "F"},
    {"Swipe", "T"},
    {"Snap", "G"},
    {"Playtest", "Enter"},
    {"Playback music", "Ctrl + Enter"},
    {"Previous Build Tab", "F1"},
    {"Next Build Tab", "F2"},
    {"Next Group", "Arrow Right"},
    {"Previous Group", "Arrow Left"},
    {"Object Left", "A"},
    {"Object Right", "D"},
    {"Object Up", "W"},
    {"Object Down", "S"},
    {"Object Left small", "Shift + A"},
    {"Object Right small", "Shift + D"},
    {"Object Up small", "Shift + W"},
    {"Object Down small", "Shift + S"},
};

constexpr engine::Color3B kHeaderColor{166, 166, 166};
constexpr engine::Size kStripe{360, 30};
constexpr uint8_t kDarkStripe = 100;
constexpr uint8_t kLightStripe = 50;
constexpr float kTextInset = 170;
constexpr float kFirstRowY = 70;
constexpr float kRowStep = 30;
constexpr float kSubtitleDrop = 20;
}  // namespace

KeybindingsLayer* KeybindingsLayer::create() {
    return engine::create<KeybindingsLayer>();
}

bool KeybindingsLayer::init() {
    ui::OptionsLayout layout = defaultLayout();
    layout.frame.size = {420, 280};
    layout.frame.title = "Key Bindings";
    layout.rowsPerPage = kRowsPerPage;
    layout.columns = 1;
    layout.arrowInset = 24;
    // titleLabel_ and internalLayer_ are used below, so a failed setup has to leave here.
    if (!initOptions(layout)) return false;
    engine::LabelBMFont* subtitle =
        engine::LabelBMFont::create("(Customizing key bindings is not yet supported)", "goldFont.fnt");
    subtitle->setScale(0.6f);
    subtitle->setPosition(titleLabel_->getPosition() - Vec2(0, kSubtitleDrop));
    // Added to the internal layer and not to a page's layer, so the line belongs to no single
    // page.
    internalLayer_->addChild(subtitle);
    return true;
}

void KeybindingsLayer::setupOptions() {
    auto add = [this](const KeyRow& row) {
        // A header has no binding and passes an empty string, so it keeps the same stripe and row
        // height as a key; only its colour differs.
        engine::LabelBMFont* name = addKeyPair(row.name, row.binding ? row.binding : "");
        if (!row.binding) name->setColor(kHeaderColor);
    };
    for (const KeyRow& row : kGameplayRows) add(row);
    // The gameplay table fills five of seven rows; without this break the editor header would land
    // on the same page.
    startNewPage();
    for (const KeyRow& row : kEditorRows) add(row);
}

Vec2 KeybindingsLayer::nextPosition(int page) const {
    engine::Size win = engine::Director::get()->getWinSize();
    // The first row of a page sits 70 above the window's centre and each later one 30 lower, so
    // the seventh is at 70 - 180 = -110.
    return {win.width / 2, win.height / 2 + kFirstRowY - kRowStep * countForPage(page)};
}

engine::LabelBMFont* KeybindingsLayer::addKeyPair(const char* nameText, const char* bindingText) {
    int page = takeRow();
    Vec2 p = nextPosition(page);
    engine::Layer* layer = layerForPage(page);

    // Odd and even row counts alternate the two opacities, which makes neighbouring rows easy to
    // tell apart.
    engine::LayerColor* stripe = engine::LayerColor::create(
        {0, 0, 0, getRowCount() % 2 == 1 ? kDarkStripe : kLightStripe}, kStripe.width, kStripe.height);
    // A colour layer is placed by its lower left corner, so half its size is taken off to centre
    // it on the row.
    stripe->setPosition(p + Vec2(-kStripe.width / 2, -kStripe.height / 2));
    layer->addChild(stripe);

    engine::LabelBMFont* name = engine::LabelBMFont::create(nameText, "bigFont.fnt");
    // The name is anchored at its left edge and the binding at its right, each 170 from the
    // centre, 10 inside the 360 wide stripe.
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(p + Vec2(-kTextInset, 0));
    name->limitLabelWidth(260, 0.5f, 0);
    layer->addChild(name);
    engine::LabelBMFont* binding = engine::LabelBMFont::create(bindingText, "goldFont.fnt");
    binding->setAnchorPoint({1, 0.5f});
    binding->setPosition(p + Vec2(kTextInset, 0));
    binding->limitLabelWidth(100, 0.6f, 0);
    layer->addChild(binding);
    incrementCountForPage(page);
    return name;
}

}  // namespace screens
