/*
 * Shows the page of one online level: its title, stats, progress bars, song box and the buttons
 * that act on it. init builds the whole page once and, when the level's data is missing, also
 * starts a download or a silent update. Requests go through the shared level manager, and the page
 * registers itself in a delegate slot before each one; the reply handlers drop answers for another
 * level ID, then refresh the labels. Confirmation popups come back through FLAlert_Clicked, which
 * picks the follow-up step by the alert's tag. Steps that leave the page share busy_ and the
 * keypad switch, so a second press does not start them twice.
 */
#include "online_screens/info/LevelInfoLayer.h"
#include "online_screens/shared/PageBackdrop.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/layer/PlayLayer.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/SavedLevels.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/comments/InfoLayer.h"
#include "online_screens/rating/LevelFeatureLayer.h"
#include "online_screens/rating/LikeItemLayer.h"
#include "online_screens/rating/RateLevelLayer.h"
#include "online_screens/rating/RateStarsLayer.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/shared/LevelCopy.h"
#include "online_screens/shared/PlayLauncher.h"
#include "online_screens/shared/ScreenFlow.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "platform/app/AppController.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/codec/Compression.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/LevelTools.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/online/SongInfoObject.h"
#include "state/stats/GameStatsManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/UiServices.h"

namespace online_screens {

namespace {
constexpr engine::Color3B kNoAccountTint{90, 255, 255};
constexpr engine::Color3B kModStarTint{255, 255, 0};
constexpr float kTitleBelowTop = 17, kCreatorBelowTitle = 26, kTitleWidth = 300, kTitleScale = 0.8f;
// Shared by the play button, the loading circle and the controller hint, so the three stay
// aligned.
constexpr float kPlayAboveMiddle = 51;
// Both button columns go down by kColumnStep per button; the insets place the first button of
// each.
constexpr float kColumnStep = 50, kRightInset = 30, kRightBelowTop = 30, kLeftInset = 30,
                kLeftAboveMiddle = 25;
constexpr float kStatsRight = 80, kStatsLabelGap = 33, kStatsScale = 0.5f, kStatsWidth = 70;
constexpr float kDownloadsRise = 81, kLikesRise = 52, kLengthRise = 21;
constexpr engine::Vec2 kFaceAt{-100, 56};
constexpr float kBarRise = 136, kBarGap = 32, kBarScale = 0.7f, kBarLabelScale = 0.4f, kBarCaptionRise = 15;
constexpr float kSongRise = 45;
constexpr float kProfileHintGap = 48, kCopyIconGap = 6;
// Passed as the size multiplier of the small corner buttons, the info icon and the back arrow.
constexpr float kTouchDouble = 2;
// Compared with a strict "greater than": the first step is reached at 50 net likes, the second at
// 100.
constexpr int kLikeAchievementStep1 = 49, kLikeAchievementStep2 = 99;
constexpr int kMaxPasswordDigits = 6;
constexpr int kMenuZ = 5;
// The last game version whose replay record is used as it stands; 20 and up go through
// decompression.
constexpr int kCompressedRecordVersion = 19;
constexpr float kStartHintDrop = 40;  // the Start picture under the play button
// Key of the game variable that remembers that a profile was opened from this page; once it is
// set, buildTitle leaves out the hint.
constexpr const char* kViewedProfileHint = "0047";
const char* const kErrorTitle = "Error";

// Does nothing when the sprite is null or the frame is not in the cache. Callers rely on the first
// case, as they pass the result of a dynamic_cast on a button's image.
void setFrame(engine::Sprite* sprite, const char* frame) {
    if (!sprite) return;
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(frame))
        sprite->setDisplayFrame(f);
}

// The clone button of a player who does not own the level.
const char* cloneFrame(int password) {
    // Any password other than kFreeCopy gets the locked picture, kNoCopy included; in that case
    // the callers hide the button.
    return password == kFreeCopy ? "ZV_duplicateBtn_001.png" : "ZV_duplicateLockedBtn_001.png";
}

// Read from the director at each call, in window coordinates.
engine::Vec2 middle() {
    engine::Size win = engine::Director::get()->getWinSize();
    return {win.width / 2, win.height / 2};
}
}  // namespace

// The scene is recorded with the app before the layer is built. With a null level create gives no
// layer, and the returned scene is empty.
engine::Scene* LevelInfoLayer::scene(state::ZVGameLevel* level) {
    engine::Scene* scene = engine::Scene::create();
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    if (LevelInfoLayer* layer = create(level)) scene->addChild(layer);
    return scene;
}

// Rejects a null level here, because init dereferences it without a check.
LevelInfoLayer* LevelInfoLayer::create(state::ZVGameLevel* level) {
    return level ? engine::create<LevelInfoLayer>(level) : nullptr;
}

// The manager outlives the page, so a slot that still points here would deliver a late reply to a
// destroyed object. clearIf takes the page as its argument so that a slot another screen has since
// taken is left alone.
LevelInfoLayer::~LevelInfoLayer() {
    online::DelegateSlots& slots = online::GameLevelManager::sharedState()->slots();
    slots.download.clearIf(this);
    slots.update.clearIf(this);
    slots.levelDelete.clearIf(this);
}

// The order matters: the menus must exist before buildTitle and buildSideButtons add to them, and
// updateSideButtons uses the like button that buildSideButtons creates.
bool LevelInfoLayer::init(state::ZVGameLevel* level) {
    if (!engine::Layer::init()) return false;
    level_ = level;
    level->setIsHidden(false);
    state::GameManager::sharedState()->setLastLevelID(level->getLevelID());
    circle_ = ui::LoadingCircle::create();
    circle_->setTargetScene(this);
    circle_->setDarkOverlay(false);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);

    buildBackground();
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_, kMenuZ);
    // The play button has a menu of its own so that it can be hidden during a transfer while the
    // side buttons stay usable. keyDown also reads this menu's visibility to know whether the
    // level may be started.
    playMenu_ = engine::Menu::create();
    playMenu_->setPosition(0, 0);
    addChild(playMenu_, kMenuZ);
    engine::Vec2 mid = middle();
    ui::MenuItemSpriteExtra* play =
        ui::makeSpriteButton("ZV_playBtn2_001.png", [this](engine::Object*) { onPlay(); });
    play->setPosition(mid.x, mid.y + kPlayAboveMiddle);
    playMenu_->addChild(play);
    // The circle takes the place of the play button, which is hidden while a download or the
    // silent update runs.
    circle_->getCircle()->setPosition(mid.x, mid.y + kPlayAboveMiddle);
    buildTitle();

    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    // A list entry is downloaded even if it already has a level string; for other types an empty
    // string is what triggers a transfer.
    if (level->getLevelType() == state::ZVLevelType::OnlineList) {
        downloadLevel();
    } else if (level->getLevelString().empty() && glm->getLastSearchType() != 99) {
        downloadLevel();
    } else if (level->getLevelString().empty()) {
        // Opened from the saved levels: ask for the newest version silently.
        silentUpdate_ = true;
        playMenu_->setVisible(false);
        circle_->show();
        glm->slots().update.set(this);
        const int version = level->getLevelVersion();
        // The request is issued while the level reads as version -1, and the real number is put
        // back right after. Both steps must stay around updateLevel, or the level would keep -1 as
        // its version.
        level->setLevelVersion(-1);
        glm->transfers().updateLevel(level);
        level->setLevelVersion(version);
    }
    setupLevelInfo();
    setupProgressBars();
    buildSideButtons();
    updateSideButtons();

    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    // Reported again at each visit, so a level that got its stars or demon mark after the player
    // beat it is still passed to the stats.
    if (stats->hasCompletedLevel(level)) {
        if (level->getDemon()) stats->completedDemonLevel(level);
        if (level->getStars() > 0) stats->completedStarLevel(level);
    }
    buildSongBox();
    return true;
}

void LevelInfoLayer::buildBackground() {
    addPageBackdrop(this);
}

void LevelInfoLayer::buildTitle() {
    engine::Director* director = engine::Director::get();
    const float x = director->getWinSize().width / 2;
    // Names are plain labels: whatever a player typed shows as typed.
    title_ = engine::LabelBMFont::create(level_->getLevelName(), "bigFont.fnt");
    // Shrinks a long name to fit 300 units; a short one stays at scale 0.8.
    title_->limitLabelWidth(kTitleWidth, kTitleScale, 0);
    title_->setPosition(x, director->getScreenTop() - kTitleBelowTop);
    addChild(title_, 2);

    creator_ = engine::LabelBMFont::create("By " + level_->getUserName(), "goldFont.fnt");
    creator_->limitLabelWidth(kTitleWidth, kTitleScale, 0);
    // The label itself is the button's image, so tinting or measuring creator_ acts on what the
    // player sees.
    ui::MenuItemSpriteExtra* byButton =
        ui::MenuItemSpriteExtra::create(creator_, nullptr, [this](engine::Object*) { onViewProfile(); });
    byButton->setPosition(x, title_->getPositionY() - kCreatorBelowTitle);
    menu_->addChild(byButton);
    // An account ID of zero or less means there is no profile to open: the name is tinted and the
    // button switched off.
    const int account = creatorAccountID(*level_);
    if (account <= 0) {
        creator_->setColor(kNoAccountTint);
        byButton->setEnabled(false);
    }
    // Half the scaled width to the right of the centre: a label 200 wide at scale 0.8 ends 80
    // units right of x. The scale has to be included because limitLabelWidth may have reduced it.
    const float rightEnd = x + creator_->getContentSize().width * creator_->getScaleX() / 2;
    // The copy icon and the profile hint would share the same spot, so the icon wins and the hint
    // is shown just for levels that are not copies.
    if (level_->getOriginalLevel() != 0) {
        engine::Sprite* copyIcon = ui::spriteNamed("collaborationIcon_001.png");
        copyIcon->setPosition(rightEnd + kCopyIconGap, byButton->getPositionY());
        addChild(copyIcon, 2);
    } else if (account > 0 && !state::GameManager::sharedState()->getGameVariable(kViewedProfileHint)) {
        engine::Sprite* hint = ui::spriteNamed("ZV_viewProfileTxt_001.png");
        hint->setPosition(rightEnd + kProfileHintGap, byButton->getPositionY());
        addChild(hint, 2);
    }
}

// Matches by user ID or by account ID. The account test leaves out 0, since otherwise a player
// without an account would own the levels that carry no account either.
bool LevelInfoLayer::isOwner() const {
    const int accountID = online::ZVAccountManager::sharedState()->getAccountID();
    return state::GameManager::sharedState()->getPlayerUserID() == level_->getUserID() ||
           (accountID != 0 && accountID == level_->getAccountID());
}

void LevelInfoLayer::buildSideButtons() {
    engine::Director* director = engine::Director::get();
    engine::Vec2 right{director->getScreenRight() - kRightInset, director->getScreenTop() - kRightBelowTop};
    engine::Vec2 left{director->getScreenLeft() + kLeftInset, middle().y + kLeftAboveMiddle};
    // Places one button and moves the given position down a step, so consecutive calls stack. The
    // position is taken by reference for that: on the right the buttons sit 30, 80, 130 and 180
    // below the top, and an optional one takes the next free place without a gap.
    auto add = [this](engine::Vec2& at, const char* frame, auto action, float sizeMult = 0) {
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(
            frame, [this, action](engine::Object*) { (this->*action)(); }, 1, sizeMult);
        item->setPosition(at.x, at.y);
        menu_->addChild(item);
        at.y -= kColumnStep;
        return item;
    };
    add(right, "ZV_deleteBtn_001.png", &LevelInfoLayer::confirmDelete);
    add(right, "ZV_updateBtn_001.png", &LevelInfoLayer::onUpdate);
    add(right, "ZV_infoBtn_001.png", &LevelInfoLayer::onInfo);
    likeButton_ = add(right, "ZV_like2Btn_001.png", &LevelInfoLayer::onLike);
    // Exists just for levels without stars when the page opens, so code that uses starButton_ has
    // to check it first.
    if (level_->getStars() == 0) starButton_ = add(right, "ZV_starBtn_001.png", &LevelInfoLayer::onRateStars);
    if (state::GameManager::sharedState()->getHasRatingPower()) {
        ui::MenuItemSpriteExtra* mod = add(right, "ZV_starBtn_001.png", &LevelInfoLayer::onRateStarsMod);
        // The tint is what tells this button from the ordinary star button, which uses the same
        // picture.
        if (auto* image = dynamic_cast<engine::Sprite*>(mod->getNormalImage())) image->setColor(kModStarTint);
    }
    // Owners get server deletion and a direct clone; others get the clone button that goes through
    // the password check.
    if (isOwner()) {
        add(left, "ZV_deleteServerBtn_001.png", &LevelInfoLayer::confirmOwnerDelete);
        add(left, "ZV_duplicateBtn_001.png", &LevelInfoLayer::confirmClone);
    } else {
        cloneButton_ = add(left, cloneFrame(level_->getPassword()), &LevelInfoLayer::tryCloneLevel);
        // Hidden rather than left out, because a later download can bring a password that allows
        // copying, and levelDownloadFinished then shows it.
        cloneButton_->setVisible(level_->getPassword() != kNoCopy);
    }
    engine::Vec2 corner{director->getScreenLeft() + kLeftInset, director->getScreenBottom() + kLeftInset};
    add(corner, "ZV_infoIcon_001.png", &LevelInfoLayer::onLevelInfo, kTouchDouble);
    // Comes out at 24 from the left edge and 23 below the top.
    engine::Vec2 back{director->getScreenLeft() + kLeftInset - 6, director->getScreenTop() - kLeftInset + 7};
    ui::MenuItemSpriteExtra* backButton =
        add(back, "ZV_arrow_01_001.png", &LevelInfoLayer::onBack, kTouchDouble);
    if (ui::UiServices::isControllerConnected()) {
        ui::addBackButton(this, backButton);
        engine::Sprite* start = ui::spriteNamed("controllerBtn_Start_001.png");
        const engine::Vec2 mid = middle();
        // 51 - 40 puts the hint 11 above the middle, just under the play button.
        start->setPosition(mid.x, mid.y + kPlayAboveMiddle - kStartHintDrop);
        addChild(start, kMenuZ);
    }
}

void LevelInfoLayer::setupLevelInfo() {
    engine::Vec2 mid = middle();
    // Builds one icon with its number and returns both. The "0" is a placeholder until
    // updateLabelValues fills in the real text.
    auto row = [this, mid](const char* icon, float rise) {
        engine::Sprite* sprite = ui::spriteNamed(icon);
        sprite->setPosition(mid.x + kStatsRight, mid.y + rise);
        addChild(sprite, 2);
        engine::LabelBMFont* label = engine::LabelBMFont::create("0", "bigFont.fnt");
        // Anchored at its left edge, so a longer number grows away from the icon.
        label->setAnchorPoint({0, 0.5f});
        label->setScale(kStatsScale);
        label->setPosition(mid.x + kStatsRight + kStatsLabelGap, mid.y + rise);
        addChild(label, 2);
        return std::pair{sprite, label};
    };
    downloadsLabel_ = row("ZV_downloadsIcon_001.png", kDownloadsRise).second;
    // The likes row also keeps its icon, since the picture changes when the net count turns
    // negative.
    std::tie(likesIcon_, likesLabel_) = row("ZV_likesIcon_001.png", kLikesRise);
    lengthLabel_ = row("ZV_timeIcon_001.png", kLengthRise).second;
    face_ = DifficultyFace::create(level_.get());
    face_->setPosition(mid.x + kFaceAt.x, mid.y + kFaceAt.y);
    addChild(face_, 2);
    // Has to come last: it writes to all three labels and refreshes the face.
    updateLabelValues();
}

// Brings the labels, the likes icon and the difficulty face in line with level_. It runs at init,
// after a download or update, and after a vote.
void LevelInfoLayer::updateLabelValues() {
    lengthLabel_->setString(state::ZVGameLevel::lengthKeyToString(level_->getLevelLength()));
    downloadsLabel_->setString(std::to_string(level_->getDownloads()));
    // Shows the net value: 10 likes and 12 dislikes give -2 with the dislike icon, while a net of
    // 0 keeps the like icon.
    const int likes = level_->getLikes() - level_->getDislikes();
    likesLabel_->setString(std::to_string(likes));
    setFrame(likesIcon_, likes < 0 ? "ZV_dislikesIcon_001.png" : "ZV_likesIcon_001.png");
    // Must follow the setString calls, because the scale that fits depends on the new text.
    for (engine::LabelBMFont* label : {lengthLabel_, downloadsLabel_, likesLabel_})
        label->limitLabelWidth(kStatsWidth, kStatsScale, 0);
    // The creator achievements are checked on the player's own levels, and by user ID alone,
    // unlike isOwner. The one for stars does not depend on the likes.
    if (state::GameManager::sharedState()->getPlayerUserID() == level_->getUserID()) {
        state::AchievementManager* achievements = state::AchievementManager::sharedState();
        if (likes > kLikeAchievementStep1)
            achievements->reportAchievementWithID("zarvix.ach.creator03", 100, false);
        if (likes > kLikeAchievementStep2)
            achievements->reportAchievementWithID("zarvix.ach.creator01", 100, false);
        if (level_->getStars() > 0) achievements->reportAchievementWithID("zarvix.ach.creator02", 100, false);
    }
    face_->refresh(level_.get());
}

void LevelInfoLayer::setupProgressBars() {
    engine::Director* director = engine::Director::get();
    const float x = middle().x;
    const float y = director->getScreenBottom() + kBarRise;
    struct Bar {
        engine::Color3B fill;
        int percent;
        const char* caption;
    };
    const Bar bars[] = {{{0, 255, 0}, level_->getNormalPercent(), "Normal Mode"},
                        {{0, 255, 255}, level_->getPracticePercent(), "Practice Mode"}};
    // The second bar lies 32 below the first, at 104 above the bottom edge instead of 136.
    for (int i = 0; i < 2; ++i) {
        ui::ProgressBarStyle style;
        style.fill = bars[i].fill;
        ui::ProgressBar* bar = ui::ProgressBar::create(style);
        bar->setScale(kBarScale);
        // Capped at a full bar: 63 becomes 0.63, and anything over 100 becomes 1. The label beside
        // it prints the number uncapped.
        bar->setProgress(std::min(bars[i].percent, 100) / 100.0f);
        bar->setPosition(x, y - i * kBarGap);
        addChild(bar, 2);
        engine::LabelBMFont* percent =
            engine::LabelBMFont::create(std::to_string(bars[i].percent) + "%", "bigFont.fnt");
        percent->setScale(kBarLabelScale);
        percent->setPosition(x, y - i * kBarGap);
        addChild(percent, 3);
        engine::LabelBMFont* caption = engine::LabelBMFont::create(bars[i].caption, "bigFont.fnt");
        caption->setScale(kBarLabelScale);
        caption->setPosition(x, y - i * kBarGap + kBarCaptionRise);
        addChild(caption, 3);
    }
}

void LevelInfoLayer::buildSongBox() {
    const int songID = level_->getSongID();
    // Song ID 0 stands for a built-in track, which is looked up by the level's audio track; other
    // IDs are custom songs.
    state::SongInfoObject* song = songID != 0 ? state::SongInfoObject::create(songID)
                                              : state::LevelTools::getSongObject(level_->getAudioTrack());
    // Without a song or a widget the page goes without the box, so songWidget_ may stay unset.
    if (!song) return;
    SongBoxOptions options;
    options.showDownload = true;
    options.official = songID == 0;
    songWidget_ = CustomSongWidget::create(song, nullptr, options);
    if (!songWidget_) return;
    songWidget_->setPosition(middle().x, engine::Director::get()->getScreenBottom() + kSongRise);
    addChild(songWidget_, 3);
    // Asked for after the widget is placed in the page, and just when the song object has no
    // details yet.
    if (song->getIsUnloaded()) songWidget_->onGetSongInfo();
}

void LevelInfoLayer::keyDown(int key) {
    // The keys follow the play button: while it is hidden for a transfer, Space and Start fall
    // through to the base layer.
    if ((key == engine::KEY_Space || key == engine::CONTROLLER_Start) && playMenu_->isVisible()) {
        onPlay();
        return;
    }
    engine::Layer::keyDown(key);
}

// A tag of 0 makes a plain notice with no delegate, so its answer goes nowhere. Other tags come
// back through FLAlert_Clicked. A null "yes" text leaves a single button. Call this once the layer
// is in its scene, since the alert is attached to the parent.
ui::FLAlertLayer* LevelInfoLayer::showAlert(int tag, const char* title, const std::string& message,
                                            const char* no, const char* yes, float width) {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(tag ? this : nullptr, title, message, no, yes, width);
    alert->setTag(tag);
    // The page's own scene: the recorded scene may be another one, or gone.
    alert->setTargetScene(getParent());
    alert->show();
    return alert;
}

// True while there is nothing playable yet: the level is a bare list entry, or its level string is
// empty. Playing, updating, replaying and cloning all ask this first.
bool LevelInfoLayer::shouldDownloadLevel() const {
    return level_->getLevelType() == state::ZVLevelType::OnlineList || level_->getLevelString().empty();
}

// Hides the play button until levelDownloadFinished shows it again. The level does not start by
// itself afterwards; the player presses play once more.
void LevelInfoLayer::downloadLevel() {
    playMenu_->setVisible(false);
    circle_->show();
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    glm->saved().saveLevel(level_.get());
    // Set before the request goes out, so that the reply finds the page.
    glm->slots().download.set(this);
    glm->transfers().downloadLevel(level_->getLevelID());
}

// Passes three gates before launching: the data must be there, a missing custom song must have
// been accepted, and the page must not be leaving already.
void LevelInfoLayer::onPlay() {
    if (shouldDownloadLevel()) return downloadLevel();
    const int songID = level_->getSongID();
    // Asked once per level: the Play answer sets the flag and calls onPlay again, which then gets
    // past this test. Built-in tracks skip it.
    if (songID != 0 && !level_->getShowedSongWarning() &&
        !online::MusicDownloadManager::sharedState()->isSongDownloaded(songID)) {
        showAlert(
            SongWarningTag, "No Song",
            "This level uses a <cl>custom song</c> that has not been <cg>downloaded</c> yet.\nDo you want "
            "to play without music?\n<cy>Download by using the bar below</c>",
            "Cancel", "Play", 300);
        return;
    }
    if (busy_) return;
    // Blocks a second launch, and the keypad goes off so that the back key cannot pop the scene
    // during the change.
    busy_ = true;
    setKeypadEnabled(false);
    launchLevel(this, level_.get());
}

void LevelInfoLayer::onBack() {
    setKeypadEnabled(false);
    state::GameManager::sharedState()->safePopScene();
}

void LevelInfoLayer::onViewProfile() {
    const int account = creatorAccountID(*level_);
    if (account <= 0) return;
    // Stored before the profile opens, so the hint is gone the next time a level page is built.
    state::GameManager::sharedState()->setGameVariable(kViewedProfileHint, true);
    openProfile(account);
}

void LevelInfoLayer::confirmDelete() {
    showAlert(DeleteTag, "Delete Level", "Are you sure you want to <cr>delete</c> this level?", "NO", "YES",
              300);
}

void LevelInfoLayer::onDelete() {
    if (busy_) return;
    busy_ = true;
    playMenu_->setEnabled(false);
    // Holds the page alive to the end of this method, as popping the scene may release the last
    // other reference to it.
    engine::Ref<LevelInfoLayer> keep(this);
    online::GameLevelManager::sharedState()->saved().deleteLevel(level_.get());
    onBack();
}

void LevelInfoLayer::confirmOwnerDelete() {
    showAlert(
        OwnerDeleteTag, "Remove Server Level",
        "Do you want to <cr>delete</c> this <cg>level</c> from the <cl>server</c>? <cy>(Your map will no "
        "longer be available online)</c>",
        "NO", "YES", 300);
}

// The page stays open while the server works; levelDeleteFinished or levelDeleteFailed takes the
// circle away and reports the result.
void LevelInfoLayer::onOwnerDelete() {
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    glm->slots().levelDelete.set(this);
    glm->transfers().deleteServerLevel(level_->getLevelID());
    circle_->show();
}

void LevelInfoLayer::levelDeleteFinished(int levelID) {
    // The slot belongs to the manager, not to one level, so an answer for another ID is ignored.
    // The other reply handlers do the same.
    if (levelID != level_->getLevelID()) return;
    if (circle_->getParent()) circle_->removeFromParent();
    showAlert(0, "Level Deleted", "The level has been removed from the server.", "OK", nullptr, 300);
}

void LevelInfoLayer::levelDeleteFailed(int levelID) {
    if (levelID != level_->getLevelID()) return;
    if (circle_->getParent()) circle_->removeFromParent();
    showAlert(0, kErrorTitle, "Level delete failed, please try again later.", "OK", nullptr, 300);
}

void LevelInfoLayer::startUpdate() {
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    glm->slots().update.set(this);
    glm->transfers().updateLevel(level_.get());
}

// Missing data turns the update into a download. If the manager still counts an earlier check of
// this ID as valid, the player is told at once that the level is current, without a new request.
void LevelInfoLayer::onUpdate() {
    if (shouldDownloadLevel()) return downloadLevel();
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    if (glm->transfers().isUpdateValid(level_->getLevelID()))
        return showUpdateAlert(online::UpdateResponse::Current);
    startUpdate();
}

// Responses other than Current and Newer show nothing.
void LevelInfoLayer::showUpdateAlert(online::UpdateResponse response) {
    if (response == online::UpdateResponse::Current)
        showAlert(0, "Update", "Level is up to date.", "OK", nullptr, ui::kDefaultAlertWidth);
    else if (response == online::UpdateResponse::Newer)
        showAlert(0, "Update", "Level has been updated to the latest version.", "OK", nullptr,
                  ui::kDefaultAlertWidth);
}

// Reports the result unless the update was the silent one from init, then lets
// levelDownloadFinished take over the level. The flag is cleared at the end, so the next update
// the player asks for does show its message.
void LevelInfoLayer::levelUpdateFinished(state::ZVGameLevel* level, online::UpdateResponse response) {
    if (!level || level->getLevelID() != level_->getLevelID()) return;
    if (!silentUpdate_) showUpdateAlert(response);
    levelDownloadFinished(level);
    silentUpdate_ = false;
}

void LevelInfoLayer::levelUpdateFailed(int levelID) {
    if (levelID != level_->getLevelID()) return;
    if (circle_->getParent()) circle_->removeFromParent();
    showAlert(0, kErrorTitle, "Level update failed, please try again later.", "OK", nullptr, 300);
}

void LevelInfoLayer::levelDownloadFinished(state::ZVGameLevel* level) {
    if (!level || level->getLevelID() != level_->getLevelID()) return;
    if (circle_->getParent()) circle_->removeFromParent();
    // The reply may bring a different object with the same ID. It has to replace level_ before
    // updateLabelValues, which reads the new counts from there.
    level_ = level;
    playMenu_->setVisible(true);
    updateLabelValues();
    // Unset on the owner's page, where the clone button needs no lock.
    if (cloneButton_) {
        // A list entry carries no password: the downloaded record decides the lock too.
        cloneButton_->setVisible(level->getPassword() != kNoCopy);
        setFrame(dynamic_cast<engine::Sprite*>(cloneButton_->getNormalImage()),
                 cloneFrame(level->getPassword()));
    }
}

void LevelInfoLayer::levelDownloadFailed(int levelID) {
    if (levelID != level_->getLevelID()) return;
    if (circle_->getParent()) circle_->removeFromParent();
    showAlert(0, kErrorTitle, "Level download failed, please try again later.", "OK", nullptr, 300);
}

void LevelInfoLayer::onInfo() {
    if (InfoLayer* info = InfoLayer::create(level_.get())) info->show();
}

void LevelInfoLayer::onLike() {
    LikeItemLayer* popup = LikeItemLayer::create(online::LikeItemType::Level, level_->getLevelID(), 0);
    // The popup reports the vote back through likedItem.
    popup->setDelegate(this);
    popup->show();
}

// Adjusts the local counts so the label changes without another download: 10 likes and 3 dislikes
// show 7, and one more dislike makes it 6.
void LevelInfoLayer::likedItem(online::LikeItemType type, int itemID, bool like) {
    if (type != online::LikeItemType::Level || itemID != level_->getLevelID()) return;
    updateSideButtons();
    if (like)
        level_->setLikes(level_->getLikes() + 1);
    else
        level_->setDislikes(level_->getDislikes() + 1);
    updateLabelValues();
}

// Greys out the votes already cast. It just switches buttons off and does not turn them on again,
// so it can be called repeatedly.
void LevelInfoLayer::updateSideButtons() {
    online::VoteRequests& votes = online::GameLevelManager::sharedState()->votes();
    const int id = level_->getLevelID();
    auto disable = [](ui::MenuItemSpriteExtra* item, const char* frame) {
        item->setEnabled(false);
        setFrame(dynamic_cast<engine::Sprite*>(item->getNormalImage()), frame);
    };
    // Either of the two vote records is enough to disable the button.
    if (votes.hasLikedLevel(id) || votes.hasLikedItemFullCheck(online::LikeItemType::Level, id, 0))
        disable(likeButton_, "ZV_like2Btn2_001.png");
    if (starButton_ && votes.hasRatedLevelStars(id)) disable(starButton_, "ZV_starBtn2_001.png");
}

void LevelInfoLayer::onRateStars() {
    state::GameManager* game = state::GameManager::sharedState();
    if (!game->getShowedRateStarDialog()) {
        // The flag is set before the guide opens. Closing the guide calls onRateStars again, and
        // that second pass goes on to the rating popup instead of showing the guide in a loop.
        game->setShowedRateStarDialog(true);
        showAlert(StarGuideTag, "Star rating guide",
                  "Auto: 1 Star\n<cl>Easy</c>: 1-2 Stars\n<cg>Normal</c>: 2-3 Stars\n<cy>Hard</c>: 3-5 "
                  "Stars\n<co>Harder</c>: 5-7 Stars\n<cr>Insane</c>: 7-9 Stars\n<cp>Demon</c>: 10 "
                  "Stars\n<cy>(All star values are manually verified before accepted)</c>",
                  "OK", nullptr, 300);
        return;
    }
    RateStarsLayer* popup = RateStarsLayer::create(level_->getLevelID(), false);
    popup->setDelegate(this);
    popup->show();
}

void LevelInfoLayer::onRateStarsMod() {
    // Passes true where the ordinary rating passes false, and sets no delegate, so this page gets
    // no call back.
    RateStarsLayer::create(level_->getLevelID(), true)->show();
}

void LevelInfoLayer::onRate() {
    state::GameManager* game = state::GameManager::sharedState();
    // Works like the star guide: the first call shows the text, and closing it leads back here to
    // the popup.
    if (!game->getShowedRateDiffDialog()) {
        game->setShowedRateDiffDialog(true);
        showAlert(RateDiffTag, "Rate Difficulty",
                  "Please <cg>rate</c> the <cl>difficulty</c> as fairly as possible. \n<cy>(Demon and Auto "
                  "levels are manually verified before accepted)</c>",
                  "OK", nullptr, 300);
        return;
    }
    RateLevelLayer* popup = RateLevelLayer::create(level_->getLevelID());
    popup->setDelegate(this);
    popup->show();
}

void LevelInfoLayer::onPlayReplay() {
    if (shouldDownloadLevel()) return downloadLevel();
    platform::GameSoundManager* sound = platform::GameSoundManager::sharedManager();
    sound->stopBackgroundMusic();
    sound->playEffect("playSound_01.ogg");
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::LevelPage);
    engine::Scene* scene = gameplay::PlayLayer::scene(level_.get());
    // PlayLayer::scene returns just the scene, so the layer has to be found among its children
    // before the replay can be handed over.
    for (const auto& child : scene->getChildren())
        if (auto* play = dynamic_cast<gameplay::PlayLayer*>(child.get())) {
            play->setPlaybackMode(true);
            // Records of newer levels are stored compressed.
            const std::string& record = level_->getRecordString();
            // A level of version 19 passes its record on unchanged; one of version 20 is
            // decompressed first.
            play->setupReplay(level_->getGameVersion() > kCompressedRecordVersion
                                  ? platform::decompressString(record, false, 0)
                                  : record);
        }
    replaceWithFade(scene);
}

void LevelInfoLayer::onFeatured() {
    LevelFeatureLayer::create(level_->getLevelID())->show();
}

// A free level goes straight to the confirmation; otherwise the attempts are checked before the
// number pad opens, and the pad answers through numberInputClosed.
void LevelInfoLayer::tryCloneLevel() {
    if (level_->getPassword() == kFreeCopy) return confirmClone();
    if (level_->getFailedPasswordAttempts() > kMaxPasswordAttempts) {
        showAlert(0, kErrorTitle, "Too many failed attempts!", "OK", nullptr, ui::kDefaultAlertWidth);
        return;
    }
    ui::NumberInputLayer* pad = ui::NumberInputLayer::create();
    pad->setMaxNumbers(kMaxPasswordDigits);
    pad->setDelegate(this);
    pad->show();
}

void LevelInfoLayer::numberInputClosed(ui::NumberInputLayer* layer) {
    const std::string typed = layer->getNumberString();
    // Closing the pad with nothing typed counts as 0 and is compared like any other number.
    const int number = typed.empty() ? 0 : std::atoi(typed.c_str());
    if (copyPasswordMatches(level_->getPassword(), number)) return confirmClone();
    showAlert(0, kErrorTitle, "Incorrect password!", "OK", nullptr, ui::kDefaultAlertWidth);
    // The count is kept on the level and not on the page, so it does not start over when another
    // page opens the same level object.
    level_->setFailedPasswordAttempts(level_->getFailedPasswordAttempts() + 1);
}

void LevelInfoLayer::confirmClone() {
    // Changes the wording alone; the copy is made the same way for both.
    const bool own = level_->getUserID() == state::GameManager::sharedState()->getPlayerUserID();
    showAlert(CloneTag, "Clone Level",
              own ? "Create a <cl>copy</c> of this <cg>level</c>?\n<cy>(Creator enabled)</c>"
                  : "Create a <cl>copy</c> of this <cg>level</c>?",
              "NO", "YES", 300);
}

void LevelInfoLayer::onClone() {
    // The copy is made from the level's data, so nothing happens while that is missing or while
    // the page is already being left.
    if (shouldDownloadLevel() || busy_) return;
    setKeypadEnabled(false);
    busy_ = true;
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::OwnLevels);
    // The copy gets a revision of its own when its name is taken.
    state::ZVGameLevel* copy = makeLevelCopy(*level_);
    replaceWithFade(editLevelPageScene(copy));
}

void LevelInfoLayer::onLevelInfo() {
    char text[512];
    // The size limit cuts off an overlong text instead of writing past the buffer; a doubled
    // percent sign prints one.
    std::snprintf(text, sizeof text,
                  "<cy>%s</c>\n<cg>Total Attempts</c>: %i\n<cl>Total Jumps</c>: %i\n<cp>Normal</c>: "
                  "%i%%\n<co>Practice</c>: %i%%",
                  level_->getLevelName().c_str(), level_->getAttempts(), level_->getJumps(),
                  level_->getNormalPercent(), level_->getPracticePercent());
    showAlert(0, "Level Stats", text, "OK", nullptr, 300);
}

// Deleting, cloning and playing without music need the second button. The two rating guides have
// just an OK button, so they go on whichever way they are closed.
void LevelInfoLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    switch (alert->getTag()) {
        case DeleteTag:
            if (isButton2) onDelete();
            break;
        case OwnerDeleteTag:
            if (isButton2) onOwnerDelete();
            break;
        case CloneTag:
            if (isButton2) onClone();
            break;
        case RateDiffTag:
            onRate();
            break;
        case StarGuideTag:
            onRateStars();
            break;
        case SongWarningTag:
            if (isButton2) {
                // Must be set before onPlay, or the same warning would open again.
                level_->setShowedSongWarning(true);
                onPlay();
            }
            break;
        default:
            break;
    }
}

}  // namespace online_screens
