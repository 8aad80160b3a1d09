/*
 * Runs the official level screen: a few LevelPage objects are recycled by a scroller over a list
 * of all levels plus a "Coming Soon!" entry. As the scroller moves, scrollLayerMoved tints the
 * background and ground from the scroll position, and updatePageWithObject fills a page with the
 * level it is to show. Buttons and keys meet in the on... handlers, which turn pages or act on the
 * page found by currentPage. The background, ground and page width must be ready before the
 * scroller exists, because its moves use them.
 */
#include "screens/levels/LevelSelectLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "platform/app/AppController.h"
#include "screens/levels/LevelPage.h"
#include "screens/levels/PageColors.h"
#include "screens/menu/MenuLayer.h"
#include "screens/navigation/SceneChange.h"
#include "screens/navigation/ScreenLinks.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace screens {

namespace {
// The number of page objects, not of levels: the pages are refilled from levels_ as the player
// scrolls.
constexpr int kRecycledPages = 3;
constexpr int kOverlayZ = 100;
constexpr int kSideArtZ = ui::VorlScrollLayer::kDotsZ - 1;  // in the scroller
constexpr engine::Color3B kFirstTint{40, 125, 255};
constexpr float kBackgroundBleed = 5;
constexpr float kGroundMaxTop = 128, kGroundBelowMiddle = 110;
constexpr float kDotsRise = 15, kDownloadRise = 35, kDownloadScale = 0.5f;
constexpr float kArrowInset = 25, kTouchDouble = 2;
constexpr engine::Vec2 kBackAt{25, -22}, kInfoAt{-20, -20};
constexpr const char* kSecretCoinAchievement = "zarvix.ach.secret04";

}  // namespace

engine::Scene* LevelSelectLayer::scene(int page) {
    engine::Scene* scene = engine::Scene::create();
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    // If the layer can't be created, the caller still gets a scene, only an empty one.
    if (LevelSelectLayer* layer = create(page)) scene->addChild(layer);
    return scene;
}

LevelSelectLayer* LevelSelectLayer::create(int page) {
    return engine::create<LevelSelectLayer>(page);
}

bool LevelSelectLayer::init(int page) {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    // The flag is static and outlives the screen. Were it not cleared, a level started on an
    // earlier visit would leave onPlay returning at once.
    s_didClick = false;
    // A player who already has the achievement counts as done, so updatePageWithObject places no
    // coin for them.
    secretCoinDone_ = state::AchievementManager::sharedState()->isAchievementEarned(kSecretCoinAchievement);

    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    pageWidth_ = win.width;

    background_ = engine::Sprite::create("ZV_gradientBG.png");
    background_->setAnchorPoint({0, 0});
    background_->setPosition(-kBackgroundBleed, -kBackgroundBleed);
    engine::Size bg = background_->getContentSize();
    if (bg.width > 0 && bg.height > 0) {
        // Stretched to reach 5 past the window on both sides: a width of 569 is covered with 579,
        // starting at -5. The size check above avoids a division by zero for an empty image.
        background_->setScaleX((win.width + 2 * kBackgroundBleed) / bg.width);
        background_->setScaleY((win.height + 2 * kBackgroundBleed) / bg.height);
    }
    background_->setColor(kFirstTint);
    addChild(background_, -2);

    ground_ = gameplay::ZVGroundLayer::create(state::GameManager::sharedState()->getLoadedGIdx(), 1);
    // A window height of 320 puts the ground's top at 160 - 110 = 50. From a height of 476 on it
    // stays at 128.
    ground_->positionGround(std::min(kGroundMaxTop, win.height / 2 - kGroundBelowMiddle));
    addChild(ground_, 0);

    engine::Sprite* topBar = ui::spriteNamed("ZV_topBar_001.png");
    topBar->setAnchorPoint({0.5f, 1});
    topBar->setPosition(win.width / 2, director->getScreenTop() + 1);
    addChild(topBar, 1);

    levels_ = engine::Array::create();
    state::OnlineLevelStore* store = state::OnlineLevelStore::sharedState();
    // List order is page order: level ID 1 is entry 0, and the "Coming Soon!" entry follows the
    // last level at index kOfficialLevels. currentPage and the page argument of init rely on this.
    for (int id = 1; id <= kOfficialLevels; ++id) levels_->addObject(store->getMainLevel(id, true));
    state::ZVGameLevel* comingSoon = state::ZVGameLevel::create();
    comingSoon->setLevelID(kComingSoonID);
    levels_->addObject(comingSoon);

    std::vector<engine::Layer*> pages;
    pages.reserve(kRecycledPages);
    // The pages start without a level; each gets its content when updatePageWithObject is called
    // for it.
    for (int i = 0; i < kRecycledPages; ++i) pages.push_back(LevelPage::create(nullptr));
    scrollLayer_ = ui::VorlScrollLayer::create(pages, 0, true, levels_.get(), this);
    scrollLayer_->setPagesIndicatorPosition({win.width / 2, director->getScreenBottom() + kDotsRise});
    scrollLayer_->setDelegate(this);
    // The strip reports every move of its own.
    scrollLayer_->getInternalLayer()->setDelegate(this);
    addChild(scrollLayer_);
    // The side art frames the pages, but on a narrow screen the row of page
    // dots reaches into it: it lies between the pages and the dots.
    for (bool right : {false, true}) {
        engine::Sprite* side = ui::spriteNamed("ZV_sideArt_001.png");
        side->setAnchorPoint({right ? 1.0f : 0.0f, 0});
        side->setFlipX(right);
        side->setPosition(right ? director->getScreenRight() + 1 : director->getScreenLeft() - 1,
                          director->getScreenBottom() - 1);
        scrollLayer_->addChild(side, kSideArtZ);
    }

    // The page number is an index into levels_, so this case opens "Coming Soon!", by way of the
    // last level's page.
    if (page == kOfficialLevels) {
        scrollLayer_->instantMoveToPage(kOfficialLevels - 1);
        scrollLayer_->instantMoveToPage(kOfficialLevels);
    } else if (page != 0) {
        scrollLayer_->instantMoveToPage(page);
    } else {
        // No jump is made for page 0, so the colours are set here by hand; otherwise the ground
        // would keep its own and the background kFirstTint.
        scrollLayerMoved({0, 0});
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 5);
    auto* download = ui::MenuItemSpriteExtra::create(
        [] {
            engine::LabelBMFont* label =
                engine::LabelBMFont::create("Download the soundtracks", "bigFont.fnt");
            label->setScale(kDownloadScale);
            return label;
        }(),
        nullptr, [this](engine::Object*) { onDownload(); });
    download->setSizeMult(kTouchDouble);
    download->setPosition(win.width / 2, director->getScreenBottom() + kDownloadRise);
    menu->addChild(download);

    auto* prev = ui::makeSpriteButton(
        "navArrowBtn_001.png", [this](engine::Object*) { onPrev(); }, 1, kTouchDouble);
    // Both arrows use one image, mirrored here for the left side.
    static_cast<engine::Sprite*>(prev->getNormalImage())->setFlipX(true);
    prev->setPosition(director->getScreenLeft() + kArrowInset, win.height / 2);
    menu->addChild(prev);
    auto* next = ui::makeSpriteButton(
        "navArrowBtn_001.png", [this](engine::Object*) { onNext(); }, 1, kTouchDouble);
    next->setPosition(director->getScreenRight() - kArrowInset, win.height / 2);
    menu->addChild(next);

    engine::Menu* corners = engine::Menu::create();
    corners->setPosition(0, 0);
    addChild(corners, 1);
    auto* back = ui::makeSpriteButton(
        "ZV_arrow_01_001.png", [this](engine::Object*) { onBack(); }, 1, kTouchDouble);
    back->setPosition(director->getScreenLeft() + kBackAt.x, director->getScreenTop() + kBackAt.y);
    corners->addChild(back);
    auto* info = ui::makeSpriteButton(
        "ZV_infoIcon_001.png", [this](engine::Object*) { onInfo(); }, 1, kTouchDouble);
    info->setPosition(director->getScreenRight() + kInfoAt.x, director->getScreenTop() + kInfoAt.y);
    corners->addChild(info);
    return true;
}

// Finds the page that holds the level at the scroller's current position. Levels are compared by
// pointer, which works because the pages are filled with the very objects in levels_.
// getRelativePageForNum turns the running screen number into a list index. The result is null when
// no page holds that level yet, so callers have to check it.
LevelPage* LevelSelectLayer::currentPage() const {
    int current = scrollLayer_->getCurrentScreen();
    const auto& pages = scrollLayer_->getPageLayers();
    for (const auto& page : pages) {
        auto* levelPage = static_cast<LevelPage*>(page.get());
        state::ZVGameLevel* level = levelPage->getLevel();
        auto* expected = static_cast<state::ZVGameLevel*>(
            levels_->objectAtIndex(static_cast<unsigned>(scrollLayer_->getRelativePageForNum(current))));
        if (level == expected) return levelPage;
    }
    return nullptr;
}

void LevelSelectLayer::scrollLayerMoved(engine::Vec2 offset) {
    // Position in pages: with a width of 569, an offset of -1422.5 gives x = 2.5, halfway between
    // entries 2 and 3, and pageIndex_ 2. Left of the start, -0.5 is raised by kEntries. Large
    // values are not wrapped back, so pageIndex_ keeps growing as the player scrolls on to the
    // right.
    float x = -offset.x / pageWidth_;
    while (x < 0) x += kEntries;
    pageIndex_ = static_cast<int>(std::floor(x));
    engine::Color3B color = colorForScroll(x, kEntries);
    background_->setColor(color);
    ground_->updateGround01Color(groundColor1(color));
    ground_->updateGround02Color(groundColor2(color));
}

void LevelSelectLayer::updatePageWithObject(engine::Layer* page, engine::Object* data) {
    auto* levelPage = static_cast<LevelPage*>(page);
    auto* level = static_cast<state::ZVGameLevel*>(data);
    // The page takes its level first, since addSecretCoin looks at that level to decide whether
    // the coin is visible.
    levelPage->updateDynamicPage(level);
    // The coin appears only after a long scroll to the right, on a "Coming Soon!" page filled
    // beyond kSecretCoinPages. Setting the flag keeps it to one coin per visit.
    if (!secretCoinDone_ && static_cast<float>(pageIndex_) > kSecretCoinPages &&
        level->getLevelID() == kComingSoonID) {
        secretCoinDone_ = true;
        levelPage->addSecretCoin();
    }
}

void LevelSelectLayer::onPlay() {
    // This is the way in from the keyboard and controller; a tap on the box goes straight to
    // LevelPage::onPlay, which tests the same flag.
    if (s_didClick) return;
    if (LevelPage* page = currentPage()) page->onPlay();
}

void LevelSelectLayer::onPrev() {
    scrollLayer_->quickUpdate();
    // There is no range check here: a step past either end goes to the scroller as it is, and
    // currentPage maps the screen number back to a list entry.
    scrollLayer_->moveToPage(scrollLayer_->getCurrentScreen() - 1);
}

void LevelSelectLayer::onNext() {
    scrollLayer_->quickUpdate();
    scrollLayer_->moveToPage(scrollLayer_->getCurrentScreen() + 1);
}

void LevelSelectLayer::onBack() {
    // Turned off before the fade, so that keys pressed while it runs can't turn pages or start a
    // level.
    setKeyboardEnabled(false);
    replaceWithFade(MenuLayer::scene(false));
}

void LevelSelectLayer::onInfo() {
    if (LevelPage* page = currentPage()) page->onInfo();
}

void LevelSelectLayer::onDownload() {
    // The button does nothing as long as no openSongs link is set.
    if (const auto& open = ScreenLinks::get().openSongs) open(this, kOverlayZ);
}

void LevelSelectLayer::keyDown(int key) {
    switch (key) {
        case engine::KEY_Right:
        case engine::CONTROLLER_Right:
            onNext();
            break;
        case engine::KEY_Left:
        case engine::CONTROLLER_Left:
            onPrev();
            break;
        case engine::KEY_Space:
        case engine::KEY_Enter:
        case engine::CONTROLLER_A:
        case engine::CONTROLLER_Start:
            onPlay();
            break;
        default:
            // Keys not handled above go on to the base layer, which would otherwise never see
            // them.
            engine::Layer::keyDown(key);
            break;
    }
}

}  // namespace screens
