/*
 * Builds the garage screen and answers the touches on it. The setup order in init matters: the
 * bottom bar is measured before the colour grid is placed on it, and the preview exists before any
 * page or colour square can change it. A touch on an icon or colour first runs an unlock check,
 * which shows the alert itself when the item is locked. Otherwise the handler marks the player's
 * score as no longer valid, writes the choice to the shared GameManager and refreshes the preview.
 * The rate and like alerts come back through FLAlert_Clicked, which registers the garage as rate
 * delegate so that updateRate can redraw what was earned.
 */
#include "screens/garage/ZVGarageLayer.h"

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/icons/IconKinds.h"
#include "gameplay/icons/SimplePlayer.h"
#include "online/accounts/ZVAccountManager.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/app/AppController.h"
#include "screens/garage/GarageLayout.h"
#include "screens/menu/MenuLayer.h"
#include "screens/navigation/SceneChange.h"
#include "state/manager/GameLinks.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/effects/CircleWave.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Blend.h"
#include "ui/widgets/SpriteButton.h"

namespace screens {

using engine::Vec2;

namespace {
constexpr engine::Color3B kBackgroundTint{175, 175, 175};
// How far the background reaches past the window on each side. init adds it twice to the size and
// shifts the sprite back by it once, so no edge shows.
constexpr float kBackgroundMargin = 5;
constexpr float kNameDrop = 34;
constexpr engine::Size kNameSize{200, 50};
constexpr engine::Color3B kPlaceholderColor{120, 170, 240};
constexpr float kPlaceholderScale = 0.7f;
constexpr engine::Color3B kAccountNameColor{255, 170, 50};
constexpr float kAccountLockScale = 0.6f;
constexpr Vec2 kAccountLockOffset{8, 10};
constexpr Vec2 kNameHintOffset{-125, 10};
constexpr float kFloorRise = 50;
constexpr float kBarScaleY = 0.8f;
// Also lifts the preview in init: half an icon at this scale is 1.6 * 30 / 2 = 24 units, plus 1,
// so its centre stands 25 above the floor line.
constexpr float kPreviewScale = 1.6f;
constexpr float kIconSize = 30;
constexpr Vec2 kBackInset{24, 23};
constexpr float kBackSizeMult = 2;
constexpr Vec2 kCounterInset{40, 38};
// Vertical distance between counters. With the first icon 38 below the screen top, the next two
// stand at 64 and 90.
constexpr float kCounterStep = 26;
constexpr float kCoinIconScale = 0.85f;
constexpr float kCounterScale = 0.5f;
constexpr float kCounterGap = 18;
constexpr Vec2 kInfoInset{15, 15};
constexpr float kInfoScale = 0.8f;
constexpr float kAlertWidth = 300;
constexpr engine::Size kGridFrameSize{385, 100};
constexpr uint8_t kGridFrameOpacity = 75;
constexpr Vec2 kUnlockTextOffset{120, 62};
constexpr Vec2 kTabsOffset{-90, 68};
constexpr float kTabSizeMult = 1.2f;
constexpr int kTabsZ = 100;
constexpr float kColorScale = 0.8f;
constexpr float kColorGap = 5;
constexpr float kColorArrowDistance = 200;
constexpr float kColorBarRise = 5;
constexpr int kColorRows = 2;
constexpr int kBarZ = 100;
constexpr int kNameZ = 20;
// Below the preview's z of 1, so the waves spread out behind the icon.
constexpr int kEffectZ = -1;
constexpr engine::Color3B kItemMainTint{175, 175, 175};
constexpr engine::Color3B kItemSecondTint{255, 255, 255};
// How many secondary squares are left when the short last rows begin.
constexpr std::size_t kLastRowLength = 4;

engine::Sprite* sprite(const char* frame) {
    return ui::spriteNamed(frame);
}

// The frame of one layer of a cube. updateRate uses it for the base picture and for the "2_" layer
// that carries the second tint.
std::string cubeFrame(int id, const char* layer = "") {
    return gameplay::iconFrame("player", id, layer);
}
}  // namespace

// The scene is handed to the app controller before the garage is built. Without a controller that
// step is skipped, and when the layer can't be made the scene is returned without it.
engine::Scene* ZVGarageLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    if (ZVGarageLayer* layer = node()) scene->addChild(layer);
    return scene;
}

ZVGarageLayer* ZVGarageLayer::node() {
    return engine::create<ZVGarageLayer>();
}

// The base class is destroyed only after this body has run, and a name field that still lives then
// must not call back into a garage that is already gone. The null check covers a garage whose init
// stopped before the field was made.
ZVGarageLayer::~ZVGarageLayer() {
    // The game manager holds its rate delegate weakly: it reads null from here on.
    if (nameInput_) nameInput_->setDelegate(nullptr);
}

// Returns false only when the base layer fails, and nothing has been built at that point. The
// later steps depend on members set by earlier ones, so keep their order when adding to it.
bool ZVGarageLayer::init() {
    if (!engine::Layer::init()) return false;
    state::GameManager* game = state::GameManager::sharedState();
    game->setMainMenuActive(true);
    game->setLastScene(state::LastGameScene::MainMenu);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);

    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    const float left = director->getScreenLeft(), right = director->getScreenRight();
    const float top = director->getScreenTop(), bottom = director->getScreenBottom();

    engine::Sprite* background = sprite("ZV_gradientBG.png");
    background->setAnchorPoint({0, 0});
    background->setScaleX((win.width + 2 * kBackgroundMargin) / background->getContentSize().width);
    background->setScaleY((win.height + 2 * kBackgroundMargin) / background->getContentSize().height);
    background->setPosition(-kBackgroundMargin, -kBackgroundMargin);
    background->setColor(kBackgroundTint);
    addChild(background, -2);
    // One picture serves both top corners: it is flipped vertically here and also horizontally on
    // the right. Each copy sits one unit past the screen edge so that no gap shows.
    engine::Sprite* cornerLeft = sprite("ZV_sideArt_001.png");
    cornerLeft->setAnchorPoint({0, 1});
    cornerLeft->setPosition(left - 1, top + 1);
    cornerLeft->setFlipY(true);
    addChild(cornerLeft, -1);
    engine::Sprite* cornerRight = sprite("ZV_sideArt_001.png");
    cornerRight->setAnchorPoint({1, 1});
    cornerRight->setPosition(right + 1, top + 1);
    cornerRight->setFlipX(true);
    cornerRight->setFlipY(true);
    addChild(cornerRight, -1);

    setupNameInput();

    Vec2 floor(win.width / 2, win.height / 2 + kFloorRise);
    engine::Sprite* floorLine = sprite("floorLine_001.png");
    floorLine->setBlendFunc(ui::kAdditiveBlend);
    floorLine->setPosition(floor);
    addChild(floorLine, 0);

    engine::Sprite* bar = sprite("edit_barBG_001.png");
    bar->setAnchorPoint({0, 0});
    bar->setScaleX((win.width + 2) / bar->getContentSize().width);
    bar->setScaleY(kBarScaleY);
    bar->setPosition(left - 1, bottom - 1);
    addChild(bar, -1);
    // Both values are in screen units, after scaling. setupColorSelect centres the colour grid
    // with them, so they must be set before it runs.
    barHeight_ = bar->getContentSize().height * kBarScaleY;
    barTop_ = bar->getPositionY() + barHeight_;

    // The preview starts as the player's cube, and updatePlayerColors below needs it to exist.
    playerPreview_ = gameplay::SimplePlayer::create(game->getPlayerFrame());
    playerPreview_->setScale(kPreviewScale);
    playerPreview_->setPosition(floor + Vec2(0, 1 + kPreviewScale * kIconSize / 2));
    addChild(playerPreview_, 1);
    updatePlayerColors();
    state::IconType inUse = game->getPlayerIconType();
    // Cubes are already shown by the create call above, and a special has no shape to show in the
    // preview, so both keep the cube. For any other kind the table's getter gives the chosen id,
    // so a player who last used ship 5 sees ship 5 here.
    if (inUse != state::IconType::Cube && inUse != state::IconType::Special) {
        if (const GarageKind* kind = garageKindOf(inUse))
            playerPreview_->updatePlayerFrame((game->*(kind->get))(),
                                              gameplay::iconKindFromInt(static_cast<int>(inUse)));
    }

    setupIconSelect();
    setupColorSelect();

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1);
    backButton_ = ui::makeSpriteButton(
        "ZV_arrow_03_001.png", [this](engine::Object* s) { onBack(s); }, 1, kBackSizeMult);
    backButton_->setPosition(left + kBackInset.x, top - kBackInset.y);
    menu->addChild(backButton_);
    setupCounters();
    // A user ID of 0 leaves the info button out, and getInfoButton then returns null.
    if (game->getPlayerUserID() != 0) {
        infoButton_ = ui::makeSpriteButton(
            "ZV_infoIcon_001.png", [this](engine::Object* s) { onInfo(s); }, kInfoScale, kBackSizeMult);
        infoButton_->setPosition(right - kInfoInset.x, top - kInfoInset.y);
        menu->addChild(infoButton_);
    }
    return true;
}

// Fills the field from one of two sources. With a linked account the name is shown read-only
// beside a lock and the function returns early, so neither the stored name nor the hint is used.
// Otherwise the stored name is shown if there is one, and the hint appears until the field has
// been opened once.
void ZVGarageLayer::setupNameInput() {
    engine::Size win = engine::Director::get()->getWinSize();
    state::GameManager* game = state::GameManager::sharedState();
    nameInput_ = ui::TextInputNode::create(kNameSize.width, kNameSize.height, kDefaultName, "Thonburi", 24,
                                           "bigFont.fnt");
    nameInput_->setDelegate(this);
    nameInput_->setPosition(win.width / 2, engine::Director::get()->getScreenTop() - kNameDrop);
    nameInput_->setCharLimit(kNameLimit);
    nameInput_->setLabelPlaceholderColor(kPlaceholderColor);
    nameInput_->setLabelPlaceholderScale(kPlaceholderScale);
    nameInput_->setAllowedChars(kNameChars);
    addChild(nameInput_, kNameZ);

    online::ZVAccountManager* account = online::ZVAccountManager::sharedState();
    if (account->getAccountID() != 0) {
        // A linked account's name is the account's; it is changed there.
        nameInput_->setString(account->getAccountUserName());
        nameInput_->setTouchEnabled(false);
        engine::LabelBMFont* label = nameInput_->getLabel();
        label->setColor(kAccountNameColor);
        engine::Sprite* lock = sprite("ZV_lockGray_001.png");
        lock->setScale(kAccountLockScale);
        // Measured after the account name and its scale are in place, since the lock must follow
        // the drawn text. A label 100 wide at scale 0.5 has a half width of 25, which puts the
        // lock 25 + 8 = 33 to the right of the field's position.
        float halfWidth = label->getContentSize().width * label->getScale() / 2;
        lock->setPosition(nameInput_->getPosition() +
                          Vec2(halfWidth + kAccountLockOffset.x, kAccountLockOffset.y));
        addChild(lock, 2);
        return;
    }
    if (!game->getPlayerName().empty()) nameInput_->setString(game->getPlayerName());
    if (!game->getClickedName()) {
        engine::Sprite* hint = sprite("ZV_nameTxt_001.png");
        hint->setPosition(nameInput_->getPosition() + kNameHintOffset);
        addChild(hint, kNameZ);
    }
}

// Draws the three totals down the right edge. The numbers are read once, when the screen is built,
// and are not refreshed while it is open.
void ZVGarageLayer::setupCounters() {
    engine::Director* director = engine::Director::get();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    struct Counter {
        const char* icon;
        std::string_view stat;
        float scale;
    };
    const Counter counters[] = {{"ZV_starsIcon_001.png", state::StatKey::Stars, 1},
                                {"ZV_coinsIcon_001.png", state::StatKey::SecretCoins, kCoinIconScale},
                                {"ZV_coinsIcon2_001.png", state::StatKey::UserCoins, kCoinIconScale}};
    Vec2 at(director->getScreenRight() - kCounterInset.x, director->getScreenTop() - kCounterInset.y);
    for (const Counter& counter : counters) {
        engine::Sprite* icon = sprite(counter.icon);
        icon->setScale(counter.scale);
        icon->setPosition(at);
        addChild(icon);
        engine::LabelBMFont* count =
            engine::LabelBMFont::create(fmt::format("{}", stats->getStat(counter.stat)), "bigFont.fnt");
        // Anchored at the right edge, so a longer number grows to the left, away from its icon.
        count->setAnchorPoint({1, 0.5f});
        count->setScale(kCounterScale);
        count->setPosition(at.x - kCounterGap, at.y);
        addChild(count);
        at.y -= kCounterStep;
    }
}

// Makes one tab and one page for each entry of kGarageKinds, then shows the cubes. Tabs are
// matched to kinds by their index in the table, while pages are matched by their own icon type.
void ZVGarageLayer::setupIconSelect() {
    Vec2 centre = garageGridCentre();
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create("square02_001.png", engine::Rect(0, 0, 80, 80));
    frame->setOpacity(kGridFrameOpacity);
    frame->setContentSize(kGridFrameSize);
    frame->setPosition(centre);
    addChild(frame, -1);
    engine::Sprite* unlockText = sprite("ZV_unlockTxt_001.png");
    unlockText->setPosition(centre + kUnlockTextOffset);
    addChild(unlockText);

    engine::Menu* tabs = engine::Menu::create();
    addChild(tabs, kTabsZ);
    for (const GarageKind& kind : kGarageKinds) {
        ui::MenuItemToggler* tab = ui::MenuItemToggler::create(sprite(kind.tabOff), sprite(kind.tabOn),
                                                               [this](engine::Object* s) { onSelectTab(s); });
        tab->setSizeMult(kTabSizeMult);
        // onSelectTab reads the kind back from this tag.
        tab->setTag(static_cast<int>(kind.type));
        // A touch must not flip the tab by itself: selectPage sets the state of all the tabs
        // together, so exactly one is lit.
        tab->setDontToggle(true);
        tabs->addChild(tab);
        tabButtons_.push_back(tab);
    }
    tabs->alignItemsHorizontallyWithPadding(0);
    tabs->setPosition(centre + kTabsOffset);

    // Each kind's page calls its own handler, in the table's order.
    using Handler = void (ZVGarageLayer::*)(ui::MenuItemSpriteExtra*);
    constexpr Handler kHandlers[] = {&ZVGarageLayer::onPlayerIcon, &ZVGarageLayer::onShipIcon,
                                     &ZVGarageLayer::onBallIcon,   &ZVGarageLayer::onBirdIcon,
                                     &ZVGarageLayer::onDartIcon,   &ZVGarageLayer::onRobotIcon,
                                     &ZVGarageLayer::onSpecialIcon};
    // Catches a kind added without a handler, but not a wrong order. The handlers must be listed
    // as the kinds are in kGarageKinds, or a page would set the icon of another kind.
    static_assert(std::size(kHandlers) == kGarageKinds.size());
    for (std::size_t i = 0; i < kGarageKinds.size(); ++i) {
        Handler handler = kHandlers[i];
        GaragePage* page =
            GaragePage::create(kGarageKinds[i].type, this,
                               [this, handler](ui::MenuItemSpriteExtra* item) { (this->*handler)(item); });
        // A page that can't be made is skipped, so pages_ may be shorter than the tab list and its
        // indices need not match the table's.
        if (!page) continue;
        addChild(page);
        pages_.emplace_back(page);
    }
    selectPage(state::IconType::Cube);
}

// Shows the page of one kind and lights its tab. A type outside the table changes nothing, so the
// page in view stays.
void ZVGarageLayer::selectPage(state::IconType type) {
    std::optional<std::size_t> index = garageIndexOf(type);
    if (!index) return;
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(pages_[i]->getIconType() == type);
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
        bool chosen = i == *index;
        tabButtons_[i]->toggle(chosen);
        // The lit tab is disabled, so touching it again does nothing, and the others can be
        // touched.
        tabButtons_[i]->setEnabled(!chosen);
    }
}

void ZVGarageLayer::onSelectTab(engine::Object* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender))
        selectPage(static_cast<state::IconType>(node->getTag()));
}

GaragePage* ZVGarageLayer::getPage(state::IconType type) const {
    for (const auto& page : pages_)
        if (page->getIconType() == type) return page.get();
    return nullptr;
}

ui::MenuItemToggler* ZVGarageLayer::getTab(state::IconType type) const {
    std::optional<std::size_t> index = garageIndexOf(type);
    // The bound matters before setupIconSelect has filled the tabs: the type is then known, but
    // there is no button for it yet.
    return index && *index < tabButtons_.size() ? tabButtons_[*index] : nullptr;
}

// Makes a main and a secondary square for each colour, orders them into rows for the paged bar,
// and opens the bar on the page that holds the current main colour.
void ZVGarageLayer::setupColorSelect() {
    engine::Size win = engine::Director::get()->getWinSize();
    state::GameManager* game = state::GameManager::sharedState();
    colorSelectFrame1_ = sprite("ZV_select_001.png");
    colorSelectFrame1_->setScale(kColorScale);
    addChild(colorSelectFrame1_, 1);
    colorSelectFrame2_ = sprite("ZV_select_001.png");
    colorSelectFrame2_->setScale(kColorScale);
    addChild(colorSelectFrame2_, 1);

    int mainPosition = 0;
    float square = 0;
    for (int p = 0; p < kColorCount; ++p) {
        // Grid position and colour id are different numbers. Squares are laid out by position p,
        // but their tags, the unlock checks and the saved choice all use the id c.
        int c = state::GameManager::colorForPos(p);
        for (bool main : {true, false}) {
            engine::Sprite* picture = sprite("whiteSquare60_001.png");
            picture->setScale(kColorScale);
            picture->setColor(state::GameManager::colorForIdx(c));
            square = picture->getContentSize().width;
            if (!game->isColorUnlocked(c, main)) {
                engine::Sprite* lock = sprite("ZV_lockGray_001.png");
                lock->setScale(kColorScale);
                // The lock is a child of the square, so it is placed in the square's own unscaled
                // coordinates and shrinks with it: its 0.8 on top of the square's 0.8 draws it at
                // 0.64.
                lock->setPosition(square / 2, picture->getContentSize().height / 2);
                picture->addChild(lock);
            }
            ui::MenuItemSpriteExtra* item =
                ui::MenuItemSpriteExtra::create(picture, nullptr, [this, main](engine::Object* s) {
                    auto* it = static_cast<ui::MenuItemSpriteExtra*>(s);
                    main ? onPlayerColor1(it) : onPlayerColor2(it);
                });
            item->setTag(c);
            (main ? mainColorItems_ : secondColorItems_).push_back(item);
            if (main && c == game->getPlayerColor()) {
                selectedColorItem1_ = item;
                // Keeps the position and not the id, because the page to open depends on where the
                // square stands in the grid.
                mainPosition = p;
            }
            if (!main && c == game->getPlayerColor2()) selectedColorItem2_ = item;
        }
    }

    // Each page holds a row of main colours over a row of secondary ones;
    // the last four of each make two short rows.
    std::vector<engine::MenuItem*> grid;
    // With 28 colours and 12 to a row, the first two passes each add 12 main and 12 secondary
    // squares. The third adds main squares 24 to 27, a row break, then secondary squares 24 to 27.
    std::size_t nextMain = 0, nextSecond = 0;
    while (nextMain < mainColorItems_.size()) {
        for (int i = 0; i < kColorsPerRow && nextMain < mainColorItems_.size(); ++i)
            grid.push_back(mainColorItems_[nextMain++]);
        for (int i = 0; i < kColorsPerRow && nextSecond < secondColorItems_.size(); ++i) {
            // True once, when 24 of the 28 secondary squares are placed. Without the break, the
            // last four would continue the short row of main colours. kLastRowLength has to follow
            // kColorCount and kColorsPerRow: it is 28 - 2 * 12.
            if (secondColorItems_.size() - nextSecond == kLastRowLength) {
                engine::MenuItem* lineBreak = engine::MenuItem::create();
                lineBreak->setTag(ui::kEndRowTag);
                grid.push_back(lineBreak);
            }
            grid.push_back(secondColorItems_[nextSecond++]);
        }
    }

    ui::ListButtonBarSpec spec;
    // The centre is the middle of the bottom bar, raised by 5. The last value is the drawn size of
    // a square, its picture's width times its scale.
    spec.grid = {{win.width / 2, barTop_ - barHeight_ / 2 + kColorBarRise},
                 kColorsPerRow,
                 kColorRows,
                 kColorGap,
                 kColorGap,
                 kColorScale * square};
    spec.arrowDistance = fittedArrowDistance(kColorArrowDistance);
    spec.arrowNumber = 2;
    colorBar_ = ui::ListButtonBar::create(grid, spec);
    if (!colorBar_) return;
    colorBar_->setTag(kColorBarTag);
    // Set before goToPage, so a page switch reported during that call can already move the
    // selection frames.
    colorBar_->setDelegate(this);
    addChild(colorBar_, kBarZ);
    // Whole division turns a position into a page counted from 0: positions 0 to 11 give page 0,
    // position 14 gives 1 and position 27 gives 2.
    colorBar_->goToPage(mainPosition / kColorsPerRow);
}

// The selection frames are children of the garage and not of the bar, so they don't travel with
// its pages. Each switch places them again over the remembered squares.
void ZVGarageLayer::listButtonBarSwitchedPage(ui::ListButtonBar* bar, int) {
    if (!bar || bar->getTag() != kColorBarTag) return;
    if (selectedColorItem1_) updateColorSelect(selectedColorItem1_, true);
    if (selectedColorItem2_) updateColorSelect(selectedColorItem2_, false);
}

// Puts the frame for one of the two colours over a square and remembers that square for later page
// switches. A square without a parent has no place on screen, so the frame and the remembered
// square are left as they were.
void ZVGarageLayer::updateColorSelect(ui::MenuItemSpriteExtra* item, bool main) {
    if (!item || !item->getParent()) return;
    engine::Sprite* frame = main ? colorSelectFrame1_ : colorSelectFrame2_;
    // The square's position is relative to its own parent inside the bar, while the frame is
    // placed in the garage's space, so the point goes through world space.
    frame->setPosition(convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition())));
    frame->setVisible(true);
    (main ? selectedColorItem1_ : selectedColorItem2_) = item;
}

// --- choices ---------------------------------------------------------------------

bool ZVGarageLayer::checkKind(int id, state::IconType type) {
    if (state::GameManager::sharedState()->isIconUnlocked(id, type)) return true;
    if (const GarageKind* kind = garageKindOf(type)) showUnlockPopup(id, kind->unlock);
    return false;
}

// Returns whether the colour may be used and, when it is locked, also opens the alert, so callers
// should ask only in answer to a touch. The same id can be unlocked as a main colour and locked as
// a secondary one.
bool ZVGarageLayer::checkColor(int id, bool main) {
    if (state::GameManager::sharedState()->isColorUnlocked(id, main)) return true;
    showUnlockPopup(id, main ? UnlockType::MainColor : UnlockType::SecondColor);
    return false;
}

// The shared path of the six kinds that have their own shape. Choosing an icon also makes its kind
// the one in use. That is why an id that is already set isn't skipped: with ship 5 saved and a
// cube in use, touching ship 5 must still bring the ship back.
void ZVGarageLayer::onIcon(ui::MenuItemSpriteExtra* item, state::IconType type, IconCheck check) {
    const GarageKind* kind = garageKindOf(type);
    if (!item || !kind) return;
    int id = item->getTag();
    doSelect_ = (this->*check)(id);
    if (!doSelect_) return;
    state::GameManager* game = state::GameManager::sharedState();
    game->setPlayerScoreValid(false);
    (game->*(kind->set))(id);
    playerPreview_->updatePlayerFrame(id, gameplay::iconKindFromInt(static_cast<int>(type)));
    game->setPlayerIconType(type);
}

// Specials don't go through onIcon because they change the streak and leave the icon kind in use
// alone. Choosing the current streak again ends early, so the score stays valid, though doSelect_
// is still set to true.
void ZVGarageLayer::onSpecialIcon(ui::MenuItemSpriteExtra* item) {
    if (!item) return;
    int id = item->getTag();
    doSelect_ = checkSpecial(id);
    state::GameManager* game = state::GameManager::sharedState();
    if (!doSelect_ || id == game->getPlayerStreak()) return;
    game->setPlayerScoreValid(false);
    game->setPlayerStreak(id);
    playerPreview_->updateColors();
}

void ZVGarageLayer::onPlayerColor1(ui::MenuItemSpriteExtra* item) {
    if (!item) return;
    int c = item->getTag();
    state::GameManager* game = state::GameManager::sharedState();
    // The unlock check comes first so that a locked colour always explains itself. Choosing the
    // current colour again stops here, so the black colour's wave plays only on a change to black.
    if (!checkColor(c, true) || c == game->getPlayerColor()) return;
    game->setPlayerScoreValid(false);
    game->setPlayerColor(c);
    updatePlayerColors();
    updateColorSelect(item, true);
    if (c == kBlackColor) playShadowEffect();
}

void ZVGarageLayer::onPlayerColor2(ui::MenuItemSpriteExtra* item) {
    if (!item) return;
    int c = item->getTag();
    if (!checkColor(c, false)) return;
    state::GameManager* game = state::GameManager::sharedState();
    game->setPlayerScoreValid(false);
    game->setPlayerColor2(c);
    updatePlayerColors();
    updateColorSelect(item, false);
}

// Copies the glow and both colours from the game manager to the preview, so a handler must store
// its new value before calling this.
void ZVGarageLayer::updatePlayerColors() {
    state::GameManager* game = state::GameManager::sharedState();
    playerPreview_->setUseGlow(game->getPlayerGlow());
    playerPreview_->setColor(state::GameManager::colorForIdx(game->getPlayerColor()));
    playerPreview_->setSecondColor(state::GameManager::colorForIdx(game->getPlayerColor2()));
}

void ZVGarageLayer::toggleGlow() {
    state::GameManager* game = state::GameManager::sharedState();
    bool on = !game->getPlayerGlow();
    game->setPlayerGlow(on);
    playerPreview_->setUseGlow(on);
    playerPreview_->updateColors();
    if (on) playRainbowEffect();
}

// Adds one wave centred on the preview. The line width applies only to outlined waves; the others
// are filled.
void ZVGarageLayer::playCircle(float from, float to, float seconds, engine::Color3B color, float opacity,
                               bool outline, bool additive) {
    ui::CircleWave* wave = ui::CircleWave::create(from, to, seconds, false);
    wave->setColor(color);
    wave->setOpacityMod(opacity);
    wave->setBlendAdditive(additive);
    if (outline) {
        wave->setCircleMode(ui::CircleMode::Outline);
        wave->setLineWidth(4);
    }
    wave->setPosition(playerPreview_->getPosition());
    addChild(wave, kEffectZ);
}

void ZVGarageLayer::playShadowEffect() {
    // Not additive: black added to the picture would change nothing, so the wave has to be blended
    // normally to darken it.
    playCircle(20, 60, 0.3f, {0, 0, 0}, 0.5f, false, false);
}

// A red and a green ring over a filled blue wave, all additive, so the colours mix towards white
// where they overlap.
void ZVGarageLayer::playRainbowEffect() {
    playCircle(4, 64, 0.5f, {255, 0, 0}, 0.8f, true, true);
    playCircle(1, 60, 0.5f, {0, 255, 0}, 0.8f, true, true);
    playCircle(20, 60, 0.5f, {0, 0, 255}, 1.0f, false, true);
}

// --- locked items --------------------------------------------------------------------

void ZVGarageLayer::showUnlockPopup(int id, UnlockType type) {
    std::string message = unlockMessage(id, type);
    if (message.empty()) return;
    const char* button1 = "OK";
    const char* button2 = nullptr;
    // A plain alert keeps tag 0, which FLAlert_Clicked matches to no action.
    int tag = 0;
    // The shortcut is offered only while the page it opens is set.
    if (type == UnlockType::Cube && id == kRateCube && platform::PlatformToolbox::hasAppPage()) {
        button1 = "Close";
        button2 = "Rate Now!";
        tag = kRateAlertTag;
    } else if (type == UnlockType::SecondColor && id == kLikeColor &&
               !state::GameLinks::get().socialPage.empty()) {
        button1 = "Close";
        button2 = "Like Now!";
        tag = kLikeAlertTag;
    }
    ui::FLAlertLayer* alert =
        ui::FLAlertLayer::create(this, "Locked", message, button1, button2, kAlertWidth);
    alert->setTag(tag);
    alert->show();
}

// Acts only on the second button of a tagged alert. The garage registers as rate delegate before
// it starts the action, so that it is already in place when updateRate is due.
void ZVGarageLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    if (!button2 || !alert) return;
    state::GameManager* game = state::GameManager::sharedState();
    if (alert->getTag() == kRateAlertTag) {
        game->setRateDelegate(this);
        game->rateGame();
    } else if (alert->getTag() == kLikeAlertTag) {
        game->setRateDelegate(this);
        game->likeFacebook();
    }
}

// Handles the two rewards separately, since either can be earned without the other. The like part
// runs first because the rate part returns early when the game isn't rated or the cube's picture
// no longer exists.
void ZVGarageLayer::updateRate() {
    state::GameManager* game = state::GameManager::sharedState();
    // The like colour's square drops its lock once the colour is earned, so
    // that the picture says what a touch on it now does.
    if (game->getDidLikeFacebook() && game->isColorUnlocked(kLikeColor, false)) {
        for (ui::MenuItemSpriteExtra* item : secondColorItems_)
            if (item->getTag() == kLikeColor && item->getNormalImage())
                item->getNormalImage()->removeAllChildren(true);
    }
    engine::Sprite* picture = rateSprite_.get();
    if (!game->getDidRateGame() || !picture) return;
    // Clears the lock, and also a second layer left by an earlier call, so that repeated calls
    // don't stack them.
    picture->removeAllChildren(true);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::get()->frameForKey(cubeFrame(kRateCube)))
        picture->setSpriteFrame(frame);
    picture->setColor(kItemMainTint);
    engine::Sprite* second = sprite(cubeFrame(kRateCube, "2_").c_str());
    second->setColor(kItemSecondTint);
    // Read after the frame is swapped, so the second layer is centred on the cube and not on the
    // picture it replaced.
    engine::Size s = picture->getContentSize();
    second->setPosition(s.width / 2, s.height / 2);
    picture->addChild(second, -1);
    game->setRateDelegate(nullptr);
}

// --- name -------------------------------------------------------------------------------

void ZVGarageLayer::textInputOpened(ui::TextInputNode* field) {
    state::GameManager::sharedState()->setClickedName(true);
    if (field->getString() == kDefaultName) {
        field->setString("");
        field->updateLabel(" ");
    }
}

void ZVGarageLayer::textInputClosed(ui::TextInputNode* field) {
    std::string name = field->getString();
    // The fallback comes before the name is stored, so an empty name never reaches the game
    // manager from here. Opening the field on "Player" and closing it without typing gives
    // "Player" again.
    if (name.empty()) name = kDefaultName;
    state::GameManager* game = state::GameManager::sharedState();
    game->setPlayerScoreValid(false);
    game->setPlayerName(name);
    field->setString(name);
}

// --- leaving ----------------------------------------------------------------------------

void ZVGarageLayer::onInfo(engine::Object*) {
    std::string message =
        fmt::format("<cy>UserID:</c> {}", state::GameManager::sharedState()->getPlayerUserID());
    // No delegate is passed, so closing this alert doesn't reach FLAlert_Clicked.
    ui::FLAlertLayer::create(nullptr, "User Info", message, "OK", nullptr, kAlertWidth)->show();
}

void ZVGarageLayer::onBack(engine::Object*) {
    // The back key and the arrow both end here. The keypad is switched off before the fade starts,
    // so a second press of the key during it can't start another scene change.
    setKeypadEnabled(false);
    replaceWithFade(MenuLayer::scene(false));
}

}  // namespace screens
