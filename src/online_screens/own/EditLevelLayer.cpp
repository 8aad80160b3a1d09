/*
 * Lets the player edit one of their own levels and choose where to go next, working directly on
 * the shared level object rather than on a draft. Typed names reach the level at once, while a
 * description is stored only when its field closes, so code that leaves the page or sends the
 * description closes the fields first. Departures pass mayLeave, then settle the name with
 * verifyLevelName, and only then change scene. Questions go out through showAlert with a tag, and
 * FLAlert_Clicked turns a confirmed tag into the action. Sending a description claims the
 * manager's uploadAction slot and pairs the answer with a popup that is held weakly.
 */
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/shared/PageBackdrop.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "online/votes/VoteRequests.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/own/OwnLevelLinks.h"
#include "online_screens/own/OwnLevelRules.h"
#include "online_screens/share/ShareLevelLayer.h"
#include "online_screens/shared/LevelCopy.h"
#include "online_screens/shared/PlayLauncher.h"
#include "online_screens/shared/ScreenFlow.h"
#include "online_screens/shared/TextFit.h"
#include "platform/app/AppController.h"
#include "platform/audio/GameSoundManager.h"
#include "state/levels/LevelTools.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "state/records/ZVSearchObject.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/UiServices.h"

namespace online_screens {

namespace {
constexpr engine::Color3B kBoxColor{0, 56, 141};
constexpr engine::Color3B kPlaceholderColor{120, 170, 240};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Size kNameBox{365, 40}, kDescBox{365, 60};
// The name box hangs from the top edge of the screen while the description box is measured from
// the centre, so the space between them changes with the screen height.
constexpr float kNameBoxBelowTop = 30, kDescBoxAboveCentre = 65;
constexpr engine::Size kNameField{300, 50}, kDescField{365, 50};
constexpr int kNameLimit = 20, kDescLimit = 140;
constexpr float kPlaceholderScale = 0.7f, kDescFieldScale = 0.9f;
constexpr float kDescWidth = 315, kDescLineHeight = 20;
constexpr float kMainRowGap = 20, kMainRowBelowCentre = 25;
constexpr float kUpdateInset = 30;
constexpr float kColumnInset = 30, kColumnGap = 60;
// Measured inward from the top left corner: x goes right from the left edge and y goes down from
// the top.
constexpr engine::Vec2 kBackAt{24, 23};
constexpr float kInfoInset = 30, kTouchDouble = 2;
// The gap lies between the centres of neighbouring groups, so the three groups stand at -140, 0
// and +140 from the middle of the window.
constexpr float kInfoGroupGap = 140, kInfoRowRise = 55, kIconGap = 4;
constexpr float kInfoLabelMax = 0.5f, kInfoLabelWidth = 100;
constexpr float kStateIconRise = 2;
constexpr float kFooterRise = 14, kFooterOffset = 75, kFooterScale = 0.6f, kIdMaxWidth = 150;
constexpr int kStartHintZ = 3;
constexpr const char* kDescPlaceholder = "Description [Optional]";
// The complete set of characters the description field is told to accept. Accented letters and
// line breaks are not among them.
constexpr const char* kDescChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-!?:;)(/\\\"'`*=+_%][<>|@&^#}{$~";
const engine::Rect kBoxSlice{0, 0, 80, 80};

// A departure leaves only through the fade, never over a running one.
bool transitioning() {
    return engine::Director::get()->getIsTransitioning();
}
}  // namespace

// The scene pointer is set before the page is built, so code that asks the application for the
// current scene during init already gets this one. With a null level create returns null, and the
// caller receives a scene without a page instead of a null pointer.
engine::Scene* EditLevelLayer::scene(state::ZVGameLevel* level) {
    engine::Scene* scene = engine::Scene::create();
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    if (EditLevelLayer* layer = create(level)) scene->addChild(layer);
    return scene;
}

EditLevelLayer* EditLevelLayer::create(state::ZVGameLevel* level) {
    return level ? engine::create<EditLevelLayer>(level) : nullptr;
}

// The base class releases the child nodes after this body and after the page's own members are
// gone, so a field or popup that outlives them must not keep a pointer to the page. clearIf
// empties the upload slot only while it still names this page, leaving a later claimant in place.
EditLevelLayer::~EditLevelLayer() {
    for (const auto& input : textInputs_) input->setDelegate(nullptr);
    if (UploadActionPopup* popup = uploadPopup_.get()) popup->setDelegate(nullptr);
    online::GameLevelManager::sharedState()->slots().uploadAction.clearIf(this);
}

// The level must not be null; create checks that. The menu has to exist before buildButtons, which
// adds to it, and it sits at the origin so that button positions are also page positions.
bool EditLevelLayer::init(state::ZVGameLevel* level) {
    if (!engine::Layer::init()) return false;
    level_ = level;
    if (!level->getLevelName().empty()) level->setTempName(level->getLevelName());
    // Taken before any field can change the name, because verifyLevelName later compares against
    // the name the page opened with.
    openingName_ = level->getLevelName();
    state::GameManager::sharedState()->setLastLevelID(level->getM_ID());
    setKeypadEnabled(true);
    setKeyboardEnabled(true);

    addPageBackdrop(this);

    mainMenu_ = engine::Menu::create();
    mainMenu_->setPosition(0, 0);
    addChild(mainMenu_, 5);
    buildBoxes();
    buildName();
    buildDescription();
    buildButtons();
    setupLevelInfo();
    return true;
}

// Both boxes lie at z 0, beneath the fields at 2, the description text at 3 and the menu at 5.
void EditLevelLayer::buildBoxes() {
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    auto box = [this](engine::Size size, engine::Vec2 at) {
        engine::Scale9Sprite* sprite = engine::Scale9Sprite::create("square02b_001.png", kBoxSlice);
        sprite->setContentSize(size);
        sprite->setColor(kBoxColor);
        sprite->setPosition(at.x, at.y);
        addChild(sprite, 0);
    };
    box(kNameBox, {win.width / 2, director->getScreenTop() - kNameBoxBelowTop});
    box(kDescBox, {win.width / 2, win.height / 2 + kDescBoxAboveCentre});
}

// Whether the level is published is decided once, here: a published level gets only a label, so
// nameInput_ stays null and the text callbacks never match it. Otherwise the editable field is
// created and also held in textInputs_, which closeTextInputs and the destructor walk.
void EditLevelLayer::buildName() {
    engine::Director* director = engine::Director::get();
    engine::Vec2 at{director->getWinSize().width / 2, director->getScreenTop() - kNameBoxBelowTop};
    if (isPublished(*level_)) {
        // Shared levels keep their name; shown as plain text, never as markup.
        nameLabel_ = engine::LabelBMFont::create(level_->getLevelName(), "goldFont.fnt");
        nameLabel_->limitLabelWidth(kNameField.width, kPlaceholderScale + 0.1f, 0);
        nameLabel_->setPosition(at.x, at.y);
        addChild(nameLabel_, 2);
        return;
    }
    nameInput_ = ui::TextInputNode::create(kNameField.width, kNameField.height, "Level Name", "Thonburi", 24,
                                           "bigFont.fnt");
    nameInput_->setTag(NameField);
    nameInput_->setCharLimit(kNameLimit);
    nameInput_->setProfanityFilter(true);
    nameInput_->setLabelPlaceholderColor(kPlaceholderColor);
    nameInput_->setLabelPlaceholderScale(kPlaceholderScale);
    nameInput_->setMaxLabelScale(kPlaceholderScale + 0.1f);
    nameInput_->setMaxLabelWidth(kNameField.width);
    nameInput_->setPosition(at.x, at.y);
    // Filled in before the delegate is set, so showing the stored name does not run textChanged
    // and write it back to the level. An empty name leaves the placeholder showing.
    if (!level_->getLevelName().empty()) nameInput_->setString(level_->getLevelName());
    nameInput_->setDelegate(this);
    addChild(nameInput_, 2);
    textInputs_.emplace_back(nameInput_);
}

// Two nodes share one spot: the input takes the typing with its own text hidden, and the text area
// above it draws the wrapped result. updateDescText keeps the area in step with the input.
void EditLevelLayer::buildDescription() {
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Vec2 at{win.width / 2, win.height / 2 + kDescBoxAboveCentre};
    descInput_ = ui::TextInputNode::create(kDescField.width, kDescField.height, kDescPlaceholder, "Thonburi",
                                           24, nullptr);
    descInput_->setTag(DescriptionField);
    descInput_->setCharLimit(kDescLimit);
    descInput_->setAllowedChars(kDescChars);
    descInput_->setScale(kDescFieldScale);
    descInput_->getTextField()->setVisible(false);
    descInput_->setPosition(at.x, at.y);
    addChild(descInput_, 2);
    textInputs_.emplace_back(descInput_);
    // Players' text is drawn as typed: no colour markup.
    descArea_ = ui::TextArea::create("", "chatFont.fnt", 1, kDescWidth, {0.5f, 0.5f}, kDescLineHeight, true);
    descArea_->setPosition(at.x, at.y);
    addChild(descArea_, 3);
    // The level stores its description encoded, so the field is given the unpacked text. The
    // delegate is still unset at this point, which is why the area is filled by a direct call to
    // updateDescText below.
    std::string description = level_->getUnpackedLevelDescription();
    if (!description.empty()) descInput_->setString(description);
    descInput_->setDelegate(this);
    updateDescText(description);
}

void EditLevelLayer::buildButtons() {
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    // Creates a button, places it, adds it to the menu and records it under a name for button().
    // The menu owns the item; buttons_ keeps a plain pointer.
    auto add = [this](const char* name, const char* frame, engine::MenuItem::Callback callback,
                      float sizeMult, engine::Vec2 at) {
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(frame, std::move(callback), 1, sizeMult);
        item->setPosition(at.x, at.y);
        mainMenu_->addChild(item);
        buttons_.emplace_back(name, item);
        return item;
    };
    // Edit, play and share in one row, each at its own width.
    const char* rowNames[] = {"edit", "play", "share"};
    const char* rowFrames[] = {"ZV_editBtn_001.png", "ZV_playBtn2_001.png", "ZV_shareBtn_001.png"};
    engine::MenuItem::Callback rowCalls[] = {[this](engine::Object*) { onEdit(); },
                                             [this](engine::Object*) { onPlay(); },
                                             [this](engine::Object*) { onShare(); }};
    std::vector<ui::MenuItemSpriteExtra*> row;
    row.reserve(std::size(rowNames));
    for (int i = 0; i < 3; ++i) row.push_back(add(rowNames[i], rowFrames[i], rowCalls[i], 0, {0, 0}));
    // The row is centred as a whole from the scaled widths. With widths 60, 80 and 60 the total is
    // 200 + 2 * 20 = 240, so x starts 120 left of the middle and the button centres fall at -90, 0
    // and +90.
    float total = kMainRowGap * static_cast<float>(row.size() - 1);
    for (auto* item : row) total += item->getContentSize().width * item->getScale();
    float x = win.width / 2 - total / 2;
    const float rowY = win.height / 2 - kMainRowBelowCentre;
    for (auto* item : row) {
        float w = item->getContentSize().width * item->getScale();
        item->setPosition(x + w / 2, rowY);
        x += w + kMainRowGap;
    }
    // A description can be sent only for a level that is already published, so button("update")
    // returns null for the others.
    if (isPublished(*level_)) {
        add("update", "ZV_updateBtn_001.png", [this](engine::Object*) { onUpdateDescription(); }, 0,
            {director->getScreenLeft() + kUpdateInset, win.height / 2 + kDescBoxAboveCentre});
    }

    // The right-hand column starts 30 in from the top right corner and steps down by 60: delete,
    // help, clone, then top at 180 below the first.
    const float right = director->getScreenRight() - kColumnInset;
    const float top = director->getScreenTop() - kColumnInset;
    ui::MenuItemSpriteExtra* del =
        add("delete", "ZV_deleteBtn_001.png", [this](engine::Object*) { confirmDelete(); }, 0, {right, top});
    ui::MenuItemSpriteExtra* help = add("help", "ZV_helpBtn_001.png", [this](engine::Object*) { onHelp(); },
                                        0, {right, top - kColumnGap});
    float helpWidth = help->getNormalImage()->getContentSize().width;
    // Scales the help picture to the width of the delete button so the column looks even. Only the
    // image is scaled, not the item, and a picture of zero width is left alone to avoid dividing
    // by zero.
    if (helpWidth > 0) help->getNormalImage()->setScale(del->getContentSize().width / helpWidth);
    add("clone", "ZV_duplicateBtn_001.png", [this](engine::Object*) { confirmClone(); }, 0,
        {right, top - 2 * kColumnGap});
    add("top", "ZV_orderUpBtn_001.png", [this](engine::Object*) { confirmMoveToTop(); }, 0,
        {right, top - 3 * kColumnGap});
    ui::MenuItemSpriteExtra* back =
        add("back", "ZV_arrow_01_001.png", [this](engine::Object*) { onBack(); }, kTouchDouble,
            {director->getScreenLeft() + kBackAt.x, director->getScreenTop() - kBackAt.y});
    add("info", "ZV_infoIcon_001.png", [this](engine::Object*) { onLevelInfo(); }, kTouchDouble,
        {director->getScreenLeft() + kInfoInset, director->getScreenBottom() + kInfoInset});

    if (ui::UiServices::isControllerConnected()) {
        ui::addBackButton(this, back);
        engine::Sprite* start = ui::spriteNamed("controllerBtn_Start_001.png");
        ui::MenuItemSpriteExtra* play = button("play");
        // Must come after the row is laid out, since it reads the final place of the play button.
        // The hint is a child of the page and not of the menu; the coordinates agree because the
        // menu is at the origin.
        start->setPosition(play->getPositionX(),
                           play->getPositionY() - play->getContentSize().height / 2 - kMainRowGap);
        addChild(start, kStartHintZ);
    }
}

void EditLevelLayer::setupLevelInfo() {
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    const float y = director->getScreenBottom() + kInfoRowRise;
    // Draws an icon with its label to the right and centres the pair on x. With an icon 20 wide
    // and a label drawn 100 wide the pair takes 124, so the icon's centre is at x - 52 and the
    // label begins at x - 38.
    auto group = [this, y](float x, const char* icon, const std::string& text, float iconRise) {
        engine::Sprite* sprite = ui::spriteNamed(icon);
        engine::LabelBMFont* label = engine::LabelBMFont::create(text, "bigFont.fnt");
        float width = label->getContentSize().width;
        // Short text is drawn at half size and long text shrinks to 100 units: a width of 150
        // gives 0.5, a width of 400 gives 0.25. Empty text has no width to divide by and takes the
        // maximum.
        label->setScale(width > 0 ? std::min(kInfoLabelMax, kInfoLabelWidth / width) : kInfoLabelMax);
        float iconWidth = sprite->getContentSize().width;
        float labelWidth = label->getContentSize().width * label->getScale();
        float left = x - (iconWidth + kIconGap + labelWidth) / 2;
        sprite->setPosition(left + iconWidth / 2, y + iconRise);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(left + iconWidth + kIconGap, y);
        addChild(sprite, 2);
        addChild(label, 2);
        return label;
    };
    group(win.width / 2 - kInfoGroupGap, "ZV_timeIcon_001.png",
          state::ZVGameLevel::lengthKeyToString(level_->getLevelLength()), 0);
    group(win.width / 2, "ZV_noteIcon_001.png", level_->getSongName(), 0);
    stateLabel_ =
        group(win.width / 2 + kInfoGroupGap, "ZV_infoIcon_001.png", levelStateText(*level_), kStateIconRise);

    const float footer = director->getScreenBottom() + kFooterRise;
    engine::LabelBMFont* version =
        engine::LabelBMFont::create("Version: " + std::to_string(level_->getLevelVersion()), "goldFont.fnt");
    version->setScale(kFooterScale);
    version->setPosition(win.width / 2 - kFooterOffset, footer);
    addChild(version, 2);
    idLabel_ = engine::LabelBMFont::create(levelIdText(level_->getLevelID(), level_->getOriginalLevel()),
                                           "goldFont.fnt");
    idLabel_->limitLabelWidth(kIdMaxWidth, kFooterScale, 0);
    idLabel_->setPosition(win.width / 2 + kFooterOffset, footer);
    addChild(idLabel_, 2);
}

// Linear search by the name given in buildButtons. An unknown name gives null, so callers must
// check unless the button is one that is always built, such as "play".
ui::MenuItemSpriteExtra* EditLevelLayer::button(const std::string& name) const {
    for (const auto& [key, item] : buttons_)
        if (key == name) return item;
    return nullptr;
}

// Affects only what is displayed; the level itself is not touched until the text changes or the
// field closes.
void EditLevelLayer::textInputOpened(ui::TextInputNode* field) {
    if (field == nameInput_) {
        if (field->getString().empty()) field->updateLabel(" ");
    } else if (field == descInput_) {
        updateDescText(field->getString());
    }
}

// The name is written to the level with each change, but the description is only redrawn. Until
// textInputClosed runs, the level still holds the old description.
void EditLevelLayer::textChanged(ui::TextInputNode* field) {
    if (field == nameInput_) {
        level_->setLevelName(field->getString());
    } else if (field == descInput_) {
        updateDescText(field->getString());
    }
}

void EditLevelLayer::textInputClosed(ui::TextInputNode* field) {
    if (field == nameInput_) {
        level_->setLevelName(field->getString());
        field->refreshLabel();
    } else if (field == descInput_) {
        // Encoded here to match buildDescription, which reads it back through
        // getUnpackedLevelDescription. Storing the plain text would break that pair.
        level_->setLevelDesc(state::LevelTools::base64EncodeString(field->getString()));
        updateDescText(field->getString());
    }
}

// Shows the placeholder for empty text, and picks the colour by the same test on the text itself,
// so a player who types the placeholder's exact words still sees them in white. The text is fitted
// into 54 units of height, the box less 6.
void EditLevelLayer::updateDescText(const std::string& text) {
    if (!descArea_) return;
    descArea_->setString(text.empty() ? std::string(kDescPlaceholder) : text);
    fitTextArea(descArea_, {kDescWidth, kDescBox.height - 6});
    descArea_->colorAllCharactersTo(text.empty() ? kPlaceholderColor : kWhite);
}

// Run before the level is played, copied, shared or sent, because closing a field is what stores a
// description still being typed.
void EditLevelLayer::closeTextInputs() {
    for (const auto& input : textInputs_) input->onClickTrackNode(false);
}

void EditLevelLayer::verifyLevelName() {
    // The qualified name is required: inside the class, the unqualified one would find this method
    // and call itself.
    online_screens::verifyLevelName(*level_, openingName_);
}

// Edit, play and clone pass true and are refused once a departure has begun. Back passes false, so
// with leaving_ set and no fade running it may still go, while the other three may not.
bool EditLevelLayer::mayLeave(bool once) const {
    return !transitioning() && !(once && leaving_);
}

void EditLevelLayer::onEdit() {  // NOLINT(bugprone-virtual-near-miss): the Edit button
    // The editor is reached through a link that may be empty. It is tested together with mayLeave
    // before anything changes, so without it the button does nothing and the page stays usable.
    const auto& make = OwnLevelLinks::get().editorScene;
    if (!mayLeave(true) || !make) return;
    closeTextInputs();
    leaving_ = true;
    setKeypadEnabled(false);
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::LevelPage);
    // The fields are closed above, so this judges the final name. It has to run before the editor
    // scene is made from the level.
    verifyLevelName();
    platform::GameSoundManager::sharedManager()->playBackgroundMusic(level_->getAudioFileName(), false, true);
    replaceWithFade(make(level_.get()));
}

// Follows the order of onEdit: close the fields, mark the departure, stop the back key, settle the
// name, then hand the level to the launcher.
void EditLevelLayer::onPlay() {
    if (!mayLeave(true)) return;
    closeTextInputs();
    leaving_ = true;
    setKeypadEnabled(false);
    verifyLevelName();
    launchLevel(this, level_.get());
}

// Also the last step of onDelete and the answer to the back key. It does not set leaving_, so a
// repeated press is held off by the disabled keypad and the check for a running fade.
void EditLevelLayer::onBack() {
    if (!mayLeave(false)) return;
    closeTextInputs();
    setKeypadEnabled(false);
    verifyLevelName();
    online::GameLevelManager* manager = online::GameLevelManager::sharedState();
    state::Navigator* nav = state::GameServices::get().navigator;
    engine::Scene* target = nullptr;
    // The last search is reused only if a navigator exists and the level was not just created. If
    // that finds no scene, or was not tried, target stays null and the list of own levels is built
    // instead.
    if (nav && !manager->getCreatedNewLevel()) target = nav->searchScene(manager->getLastSearchKey());
    if (!target) {
        // A new level, or no search to go back to: the paged own levels.
        manager->setCreatedNewLevel(false);
        target = LevelBrowserLayer::scene(state::ZVSearchObject::create(state::SearchType::MyLevels));
    }
    replaceWithFade(target);
}

void EditLevelLayer::onShare() {
    // An engaged result carries the title and text of the reason why the level cannot be shared.
    // That notice has no delegate, so its button never reaches FLAlert_Clicked.
    if (auto refusal = shareRefusal(*level_)) {
        ui::FLAlertLayer::create(nullptr, refusal->title, refusal->message, "OK", nullptr, 380)->show();
        return;
    }
    closeTextInputs();
    if (ShareLevelLayer* share = ShareLevelLayer::create(level_.get())) share->show();
}

// For questions that need an answer: the page is the delegate, and the tag is what FLAlert_Clicked
// uses to tell them apart. A new question needs its own Tag value and a case there.
void EditLevelLayer::showAlert(int tag, const char* title, const std::string& message, const char* no,
                               const char* yes, float width) {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(this, title, message, no, yes, width);
    alert->setTag(tag);
    alert->show();
}

void EditLevelLayer::confirmDelete() {
    showAlert(Delete, "Delete Level",
              "Are you sure you want to <cr>delete</c> this level?\n<cy>(Cannot be undone)</c>", "NO", "YES",
              340);
}

void EditLevelLayer::onHelp() {
    showAlert(Help, "Editor Guide", "Do you want to open the editor guide now?", "NO", "YES", 300);
}

void EditLevelLayer::confirmClone() {
    showAlert(Clone, "Clone Level", "Create a <cl>copy</c> of this <cg>level</c>?", "NO", "YES", 300);
}

void EditLevelLayer::confirmMoveToTop() {
    showAlert(MoveToTop, "Move to Top", "Move this level to the top of the created levels list?", "NO", "YES",
              300);
}

void EditLevelLayer::onUpdateDescription() {
    showAlert(UpdateDescription, "Update Level Desc",
              "Do you want to <cg>update</c> the level <cl>description</c>?", "Cancel", "Update", 380);
}

void EditLevelLayer::onLevelInfo() {
    std::string message = "<cy>" + level_->getLevelName() +
                          "</c>\n<cg>Total Attempts</c>: " + std::to_string(level_->getAttempts()) +
                          "\n<cl>Total Jumps</c>: " + std::to_string(level_->getJumps()) +
                          "\n<cp>Objects</c>: " + std::to_string(level_->getObjectCount());
    // A plain notice with a null delegate, so it needs no tag.
    ui::FLAlertLayer::create(nullptr, "Level Stats", message, "OK", nullptr, 300)->show();
}

void EditLevelLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    // The second button is the one that agrees (YES or Update). The first one ends here, whatever
    // the tag.
    if (!isButton2) return;
    switch (alert->getTag()) {
        case Delete:
            onDelete();
            break;
        case Help:
            state::GameManager::sharedState()->openEditorGuide();
            break;
        case Clone:
            onClone();
            break;
        case MoveToTop:
            onMoveToTop();
            break;
        case UpdateDescription:
            sendDescription();
            break;
        default:
            break;
    }
}

// The menu is disabled first so that no other button can act on the level while the page fades
// out. The extra reference keeps the level alive through its removal from the saved levels, as
// onBack still passes it to verifyLevelName.
void EditLevelLayer::onDelete() {
    mainMenu_->setEnabled(false);
    engine::Ref<state::ZVGameLevel> kept(level_);
    online::GameLevelManager::sharedState()->saved().deleteLevel(kept.get());
    onBack();
}

void EditLevelLayer::onClone() {
    if (!mayLeave(true)) return;
    // Text still being typed belongs to the source before it is copied.
    closeTextInputs();
    leaving_ = true;
    setKeypadEnabled(false);
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::OwnLevels);
    verifyLevelName();
    state::ZVGameLevel* copy = online::GameLevelManager::sharedState()->saved().createNewLevel();
    if (!copy) return;
    // The name the new level was given on creation, kept before it is overwritten. It plays the
    // part for the copy that openingName_ plays for this page's level.
    const std::string unnamed = copy->getLevelName();
    // Only the values set here carry over. The description, the statistics and the online ID are
    // not among them, so a new property that copies should keep has to be added to this list.
    copy->setLevelString(level_->getLevelString());
    copy->setLevelName(copyName(level_->getLevelName()));
    copy->setAudioTrack(level_->getAudioTrack());
    copy->setSongID(level_->getSongID());
    copy->setTwoPlayerMode(level_->getTwoPlayerMode());
    copy->setOriginalLevel(level_->getOriginalLevel());
    // A copy whose name another own level has needs its own revision, or the
    // cloud merge keeps only one of the two.
    online_screens::verifyLevelName(*copy, unnamed);
    replaceWithFade(scene(copy));
}

void EditLevelLayer::onMoveToTop() {
    state::LocalLevelManager::sharedState()->moveLevelToTop(level_.get());
}

// The fields are closed first so that getLevelDesc returns the latest text, already encoded. The
// slot is claimed before the request so that the answer can find this page, and if the request is
// not started no popup appears.
void EditLevelLayer::sendDescription() {
    closeTextInputs();
    online::GameLevelManager* manager = online::GameLevelManager::sharedState();
    manager->slots().uploadAction.set(this);
    if (!manager->votes().updateDescription(level_->getLevelID(), level_->getLevelDesc())) return;
    // Detaches the popup of an earlier request first; otherwise it would still report to the page
    // after uploadPopup_ had moved on to the new one.
    forgetUploadPopup();
    UploadActionPopup* popup = UploadActionPopup::create(this, "Updating description...");
    if (!popup) return;
    popup->show();
    uploadPopup_ = popup;
}

// Lets go of the popup without closing it: it stays on screen with its message but no longer calls
// this page. Because the reference is weak, a popup that is already gone simply reads as null.
void EditLevelLayer::forgetUploadPopup() {
    if (UploadActionPopup* old = uploadPopup_.get()) old->setDelegate(nullptr);
    uploadPopup_ = nullptr;
}

void EditLevelLayer::uploadActionFinished(int id, online::ZVHttpType) {
    UploadActionPopup* popup = uploadPopup_.get();
    // An answer for another level is ignored, as is one that arrives after the popup was closed.
    // On a page for level 500, an answer for 501 changes nothing.
    if (id != level_->getLevelID() || !popup) return;
    popup->showSuccessMessage("Description updated!");
    forgetUploadPopup();
}

// Applies the same two checks as uploadActionFinished. The popup is forgotten only after it has
// been given its message, since forgetting clears the reference.
void EditLevelLayer::uploadActionFailed(int id, online::ZVHttpType) {
    UploadActionPopup* popup = uploadPopup_.get();
    if (id != level_->getLevelID() || !popup) return;
    popup->showFailMessage("Failed. Please try again later.");
    forgetUploadPopup();
}

void EditLevelLayer::onClosePopup(UploadActionPopup* popup) {
    if (!popup) return;
    // Only the current popup clears the reference. An older one is still closed, but the popup of
    // a newer request stays tracked and can show its answer.
    if (popup == uploadPopup_.get()) uploadPopup_ = nullptr;
    popup->closePopup();
}

// Space and the controller's Start button go through onPlay and therefore its mayLeave check.
// Other keys keep the base layer's handling.
void EditLevelLayer::keyDown(int key) {
    if (key == engine::KEY_Space || key == engine::CONTROLLER_Start) {
        onPlay();
        return;
    }
    engine::Layer::keyDown(key);
}

}  // namespace online_screens
