/*
 * Shows the share dialog of a level: its name, a warning, the description, ten star buttons, and
 * the way on to the copy settings and the upload. init builds it all and leaves the stars to
 * setupStars, which starts from the rating already stored in the level. selectRating then keeps
 * the buttons, the face and the level in step with selectedStars_. The settings popup holds the
 * level only weakly, so the Ref kept here has to last while that popup is open. Sharing opens the
 * upload popup and closes this one.
 */
#include "online_screens/share/ShareLevelLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "online_screens/share/ShareLevelSettingsLayer.h"
#include "online_screens/share/ShareRules.h"
#include "online_screens/share/UploadPopup.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/shared/TextFit.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{420, 300};
constexpr float kTitleGap = 6;  // between the title's ends and the settings corner
constexpr float kTitleBelowTop = 20, kWarningGap = 22, kWarningScale = 0.8f, kWarningWidth = 400;
constexpr engine::Size kDescBox{380, 50};
constexpr engine::Color3B kDescBoxColor{130, 64, 33};
constexpr float kDescAboveCentre = 60;
constexpr float kRightsBelowCentre = 85, kRightsScale = 0.65f, kRightsWidth = 380;
constexpr float kStarsBelowCentre = 13, kStarRowGap = 35, kStarGap = 18, kStarScale = 0.8f;
constexpr float kRateLabelRise = 30, kRateLabelScale = 0.5f;
// Measured from the upper star row. The rows are 35 apart, so -18 puts the face about midway
// between them, to the right of the stars.
constexpr engine::Vec2 kFaceFromRow{155, -18};
constexpr float kButtonsBelowCentre = 125, kButtonsGap = 15;
constexpr float kSettingsInset = 26, kSettingsScale = 0.8f, kHintLeft = 55, kTouchDouble = 2;
constexpr const char* kChosenStar = "ZV_button_01.png";
constexpr const char* kOtherStar = "ZV_button_04.png";
const engine::Rect kBoxSlice{0, 0, 80, 80};
}  // namespace

// Without a level there is no dialog, and the caller gets null. init relies on this and uses the
// level unchecked.
ShareLevelLayer* ShareLevelLayer::create(state::ZVGameLevel* level) {
    return level ? engine::create<ShareLevelLayer>(level) : nullptr;
}

// Positions are worked out in window coordinates from the centre. Nodes added to internalLayer_
// take them as they are, while items of buttonMenu_ go through convertToNodeSpace first. The level
// is stored before setupStars, which reads the requested stars from it.
bool ShareLevelLayer::init(state::ZVGameLevel* level) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.closeButton = false;
    if (!initFrame(frame)) return false;
    level_ = level;
    engine::Size win = engine::Director::get()->getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};
    const float top = centre.y + kPanel.height / 2;

    // Fitted below, once the settings button and its hint, which share its line, are placed.
    title_ = engine::LabelBMFont::create(level->getLevelName(), "goldFont.fnt");
    title_->setPosition(centre.x, top - kTitleBelowTop);
    internalLayer_->addChild(title_);
    ui::TextArea* warning =
        ui::TextArea::create("<cy>You can't change the name once it's shared.</c>", "chatFont.fnt",
                             kWarningScale, kWarningWidth, {0.5f, 0.5f}, 20, false);
    warning->setPosition(centre.x, top - kTitleBelowTop - kWarningGap);
    internalLayer_->addChild(warning);

    engine::Scale9Sprite* box = engine::Scale9Sprite::create("square02b_001.png", kBoxSlice);
    box->setContentSize(kDescBox);
    box->setColor(kDescBoxColor);
    box->setPosition(centre.x, centre.y + kDescAboveCentre);
    internalLayer_->addChild(box);
    std::string text = shareDescriptionText(level->getUnpackedLevelDescription());
    // The length sets a first scale, and wrap width times scale stays 335, inside the 380 wide
    // box. A text of 140 characters gets scale 0.7 and wraps at about 479. The length is that of
    // the text shown, so the notice for an empty description is measured too.
    DescriptionFit fit = fitDescription(text.size());
    // The player's own words: markup in them is shown as typed.
    descArea_ = ui::TextArea::create(text, "chatFont.fnt", 1, fit.wrapWidth, {0.5f, 0.5f}, 20, true);
    // Wide letters may need less than the length's scale to stay in the box.
    fitTextArea(descArea_, {fit.wrapWidth * fit.scale, kDescBox.height - 4}, fit.scale);
    descArea_->setPosition(centre.x, centre.y + kDescAboveCentre);
    internalLayer_->addChild(descArea_);

    // Laid out at full size and drawn smaller, so its lines stay centred and close together.
    ui::TextArea* rights = ui::TextArea::create(
        "By sharing a level you give the rights to use the level\n(in any way) to the creators of Zarvix.",
        "chatFont.fnt", 1, kRightsWidth / kRightsScale, {0.5f, 0.5f}, 20, false);
    rights->setScale(kRightsScale);
    rights->setPosition(centre.x, centre.y - kRightsBelowCentre);
    internalLayer_->addChild(rights);

    setupStars();

    auto textButton = [this](const char* caption, engine::MenuItem::Callback callback) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(caption, 0, 0, 1, false, "goldFont.fnt", "ZV_button_01.png", 30);
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
        buttonMenu_->addChild(item);
        return item;
    };
    ui::MenuItemSpriteExtra* cancel = textButton("Cancel", [this](engine::Object* s) { onClose(s); });
    shareButton_ = textButton("Share Level", [this](engine::Object*) { onShare(); });
    // The pair is centred as one block, since the caption decides each button's width. With widths
    // 100 and 160 the block is 275 wide and starts 137.5 left of the centre, which puts Cancel's
    // middle at -87.5 and Share Level's at 57.5.
    float cancelWidth = cancel->getContentSize().width, shareWidth = shareButton_->getContentSize().width;
    float left = centre.x - (cancelWidth + kButtonsGap + shareWidth) / 2;
    const float y = centre.y - kButtonsBelowCentre;
    cancel->setPosition(buttonMenu_->convertToNodeSpace({left + cancelWidth / 2, y}));
    shareButton_->setPosition(
        buttonMenu_->convertToNodeSpace({left + cancelWidth + kButtonsGap + shareWidth / 2, y}));

    settingsButton_ = ui::makeSpriteButton(
        "ZV_optionsBtn02_001.png", [this](engine::Object*) { onSettings(); }, kSettingsScale, kTouchDouble);
    const engine::Vec2 corner{centre.x + kPanel.width / 2 - kSettingsInset, top - kSettingsInset};
    settingsButton_->setPosition(buttonMenu_->convertToNodeSpace(corner));
    buttonMenu_->addChild(settingsButton_);
    // The hint is made only until the settings have been opened once. After that settingsHint_
    // stays null, so its users have to check it.
    if (!state::GameManager::sharedState()->getGameVariable(state::GameVariable::ShareSettingsSeen)) {
        settingsHint_ = ui::spriteNamed("ZV_optionsTxt_001.png");
        settingsHint_->setPosition(corner.x - kHintLeft, corner.y);
        internalLayer_->addChild(settingsHint_);
    }
    // The item's image reports its unscaled width, so the button's scale is applied here by hand.
    const float settingsLeft =
        corner.x - settingsButton_->getNormalImage()->getContentSize().width * kSettingsScale / 2;
    const float freeRight = settingsHint_
                                ? settingsHint_->getPositionX() - settingsHint_->getContentSize().width / 2
                                : settingsLeft;
    // The title is centred, so the room to its right counts twice. If the nearest neighbour begins
    // 168 right of the centre, the title may be 2 * (168 - 6) = 324 wide.
    title_->limitLabelWidth(2 * (freeRight - centre.x - kTitleGap), 0.8f, 0);
    return true;
}

// The tag carries the star count. selectRating reads it back from the tapped item, and also relies
// on the normal image being a ButtonSprite, as built here.
ui::MenuItemSpriteExtra* ShareLevelLayer::getStarsButton(int stars, float scale) {
    ui::ButtonSprite* face =
        ui::ButtonSprite::create(std::to_string(stars), 20, 0, 0.5f, true, "bigFont.fnt", kOtherStar, 30);
    ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
        face, nullptr,
        [this](engine::Object* sender) { selectRating(static_cast<ui::MenuItemSpriteExtra*>(sender)); });
    item->setScale(scale);
    item->setTag(stars);
    return item;
}

// Needs the frame's menu and layer as well as level_. The buttons and the face have to exist
// before the closing selectRating call, which recolours and updates them.
void ShareLevelLayer::setupStars() {
    engine::Size win = engine::Director::get()->getWinSize();
    const float rowY = win.height / 2 - kStarsBelowCentre;
    constexpr int kPerRow = kStarButtons / 2;
    for (int stars = 1; stars <= kStarButtons; ++stars) {
        ui::MenuItemSpriteExtra* item = getStarsButton(stars, kStarScale);
        float width = item->getContentSize().width * kStarScale;
        // Stars 1 to 5 fill the upper row and 6 to 10 the lower one. Star 7 gives (7 - 1) % 5 = 1,
        // the second column, right below star 2.
        int column = (stars - 1) % kPerRow;
        // Five buttons and the four gaps between them. With buttons 30 wide the row is 5 * 30 + 4
        // * 18 = 222, so the first centre lies 96 left of the middle and the next ones follow 48
        // apart.
        float rowWidth = kPerRow * width + (kPerRow - 1) * kStarGap;
        float x = win.width / 2 - rowWidth / 2 + width / 2 + static_cast<float>(column) * (width + kStarGap);
        float y = stars <= kPerRow ? rowY : rowY - kStarRowGap;
        item->setPosition(buttonMenu_->convertToNodeSpace({x, y}));
        buttonMenu_->addChild(item);
        starButtons_.push_back(item);
    }
    engine::LabelBMFont* rate = engine::LabelBMFont::create("Rate Stars", "bigFont.fnt");
    rate->setScale(kRateLabelScale);
    rate->setPosition(win.width / 2, rowY + kRateLabelRise);
    internalLayer_->addChild(rate);
    face_ = ui::spriteNamed(starsFaceFrame(0));
    face_->setPosition(win.width / 2 + kFaceFromRow.x, rowY + kFaceFromRow.y);
    internalLayer_->addChild(face_);
    // Set before the null call below, which keeps this value and only draws it. A level with 0
    // requested stars matches no button, so none is marked.
    selectedStars_ = level_->getRequestedStars();
    selectRating(nullptr);
}

// Redraws every button from selectedStars_ instead of tracking the previous choice, so a tap, a
// repeated tap and the first drawing take the same path.
void ShareLevelLayer::selectRating(ui::MenuItemSpriteExtra* button) {
    if (button) selectedStars_ = button->getTag();
    for (ui::MenuItemSpriteExtra* item : starButtons_) {
        auto* face = static_cast<ui::ButtonSprite*>(item->getNormalImage());
        face->updateBGImage(item->getTag() == selectedStars_ ? kChosenStar : kOtherStar);
    }
    level_->setRequestedStars(selectedStars_);
    // When the cache has no such frame, the face keeps the picture it had.
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::get()->frameForKey(starsFaceFrame(selectedStars_)))
        face_->setSpriteFrame(frame);
}

// The variable stops the hint from being made in later dialogs, while the one already on screen
// has to be hidden here.
void ShareLevelLayer::onSettings() {
    state::GameManager::sharedState()->setGameVariable(state::GameVariable::ShareSettingsSeen, true);
    if (settingsHint_) settingsHint_->setVisible(false);
    if (ShareLevelSettingsLayer* settings = ShareLevelSettingsLayer::create(level_.get())) settings->show();
}

// The upload popup takes its own Ref to the level before this dialog closes, so the level outlives
// the dialog's hold on it.
void ShareLevelLayer::onShare() {
    if (UploadPopup* upload = UploadPopup::create(level_.get())) upload->show();
    closePopup();
}

void ShareLevelLayer::onClose(engine::Object*) {
    closePopup();
}

}  // namespace online_screens
