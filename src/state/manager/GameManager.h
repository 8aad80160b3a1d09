/*
 * Declares the shared manager that screens ask for progress, art and settings. Simple choices are
 * answered inline from masked or plain members, while unlocks and game variables pass through
 * storeFlag or a setter into valueKeeper_ and are found again under the same keys. Some calls that
 * look like queries change state, since the texture getters also load what they name. Live screens
 * are held weakly and save sections as bare pointers, so this class keeps neither alive.
 */
#pragma once
// The single object that holds the player's state between screens and runs:
// profile, chosen icons and colours, game variables, unlock flags, the
// editor's custom objects, audio and video settings and one-time hints. It is
// saved to "QXGameManager.dat" together with the sections of the other
// managers, and it is the hub through which screens find their way back.

#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/base/Types.h"
#include "platform/save/GManager.h"
#include "state/Property.h"
#include "state/Singleton.h"
#include "state/levels/MaskedInt.h"
#include "state/seams/SaveSection.h"

namespace state {

class ZVGameLevel;

// The number 99 keeps Special apart from the playable shapes, so the values are not a gapless
// range and must not be used to size or index an array.
enum class IconType : int { Cube = 0, Ship = 1, Ball = 2, Bird = 3, Dart = 4, Robot = 5, Special = 99 };

// The screen to reopen after a level.
enum class LastGameScene : int {
    // The values are written out, so a new scene should take a fresh number and leave these as
    // they are. MainMenu is what both remembered scenes start with.
    MainMenu = 0,
    Creator = 1,
    OwnLevels = 2,
    LevelPage = 3,
    Search = 4,
    SavedLevels = 5,
    Leaderboards = 6,
    SearchResults = 7,
    PlayButton = 8,
    OfficialLevels = 9,
};

class GameManager : public platform::GManager, public Singleton<GameManager> {
  public:
    // init() copies this to fileName_ before setup() runs. Another name would mean another file,
    // and the present one would no longer be found.
    static constexpr const char* kFileName = "QXGameManager.dat";
    // Has the same value as ZVGameLevel::kRecordVersion but is a separate constant; changing one
    // does not change the other.
    static constexpr int kBinaryVersion = 29;

    // Drops the game manager and every manager saved with it, so the next
    // use starts a fresh run (tests; the full reset of the saved game).
    static void resetSharedState();

    bool init() override;
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;
    void firstLoad() override;
    void doQuickSave();

    // The sections other folders register (their managers' keys in this file).
    void registerSaveSection(SaveSlot slot, SaveSection* section);
    // Null until init() or another caller has registered a section for the slot.
    SaveSection* saveSection(SaveSlot slot) const;

    // --- game variables (the four-digit key without "gv_")
    bool getGameVariable(std::string_view key) const;
    void setGameVariable(std::string_view key, bool on);
    // Goes through setGameVariable and not straight to the dictionary, so that its extra handling
    // of SmoothFix also applies.
    void toggleGameVariable(std::string_view key) { setGameVariable(key, !getGameVariable(key)); }
    // Uses the same keys as the flag methods, so one key should serve either as a flag or as a
    // number: each write replaces the other's value.
    int getIntGameVariable(std::string_view key) const;
    void setIntGameVariable(std::string_view key, int value);

    // --- unlocks
    static std::string iconKey(int id, IconType type);
    static std::string colorKey(int id, bool main);
    bool isIconUnlocked(int id, IconType type) const;
    bool isColorUnlocked(int id, bool main) const;
    void unlockIcon(int id, IconType type) { storeFlag(iconKey(id, type), true); }
    // Has no visible effect on free ids. lockIcon(2, Cube) stores 0 under i_2, but isIconUnlocked
    // still answers true because cubes up to 4 are free.
    void lockIcon(int id, IconType type) { storeFlag(iconKey(id, type), false); }
    void unlockColor(int id, bool main) { storeFlag(colorKey(id, main), true); }
    // As with icons, colours 0 to 3 stay unlocked whatever is stored here.
    void lockColor(int id, bool main) { storeFlag(colorKey(id, main), false); }
    void resetAllIcons();

    // --- colours, resolutions, level art
    static engine::Color3B colorForIdx(int index);
    static int colorForPos(int position);
    engine::Size resolutionForKey(int key) const;
    void loadFont(int index);
    // Not a plain getter: it also makes the font the loaded one and lets go of the previous font's
    // texture. Text still drawn with another custom font is affected by the call.
    std::string getFontFile(int index);
    std::string getFontTexture(int index);
    void loadBackground(int index);
    // Also makes the texture cache forget the background paths, so the next load starts afresh.
    void unloadBackground();
    std::string getBGTexture(int index);
    void loadGround(int index);
    std::string getGTexture(int index);
    // The loaded index is 0 while no background is loaded; valid ones start at 1. The ground index
    // below follows the same rule.
    int getLoadedBGIdx() const { return loadedBGIdx_; }
    int getLoadedGIdx() const { return loadedGIdx_; }
    int getLoadedFontIdx() const { return loadedFontIdx_; }

    // --- custom objects of the editor
    std::string stringForCustomObject(const std::string& key) const;
    std::string addNewCustomObject(const std::string& copyString);
    void removeCustomObject(const std::string& key);
    // Builds a new array on each call, so changing it does not touch the stored objects, and it
    // does not follow later additions.
    engine::Array* getOrderedCustomObjectKeys() const;
    int getNextUsedKey(int key, bool previous) const;
    // The key passed in belongs to the neighbour's object afterwards. Callers must go on with the
    // returned key to keep hold of the same object.
    int reorderKey(int key, bool previous);
    void switchCustomObjects(int key1, int key2);
    // Does not reserve the key; two calls without an insertion between them give the same one.
    // addNewCustomObject does both steps.
    int getNextUniqueObjectKey() const;

    // --- achievements
    void reportAchievementWithID(const std::string& identifier, int percent, bool skipNotification);
    // Applies the reward on every call without looking at the earned state;
    // reportAchievementWithID makes that check first and is the usual way in.
    void completedAchievement(const std::string& identifier);
    // Also locks the reward again if the achievement had been earned.
    void resetAchievement(const std::string& identifier);
    void reportPercentageForLevel(int levelID, int percent, bool practice);
    void syncPlatformAchievements();

    // --- repairs the load and the account sync run
    void verifyCoinUnlocks();
    void verifyAchievementUnlocks();
    void verifyStarUnlocks();
    void verifySyncedCoins();
    void resetCoinUnlocks();
    void recountUserStats(const std::string& serverList);

    // --- scenes and the frame
    void returnToLastScene(ZVGameLevel* level);
    // False when it could only go to the main menu or nothing changed.
    bool safePopScene();
    void reloadAll(bool switchScreenMode, bool fullScreen, bool unused);
    // A reloadAll with the first flag fixed to true; the second argument lands in the parameter
    // named unused.
    void switchScreenMode(bool fullScreen, bool second) { reloadAll(true, fullScreen, second); }
    void accountStatusChanged();
    void startUpdate();
    void update(float dt) override;
    void fadeInMusic(const std::string& file);
    void updateMusic();
    void videoAdShowed();
    void videoAdHidden();
    void loadVideoSettings();
    void didExitPlayscene();
    void applicationWillEnterForeground();
    // Empty on purpose of the interface only: going to the background changes nothing in this
    // class, while the return to the foreground has a method with a body elsewhere.
    void applicationDidEnterBackground() {}
    bool rateGame();
    bool likeFacebook();
    bool followTwitter();
    bool subYouTube();
    void openEditorGuide();
    bool showMainMenuAd() const { return false; }
    // The one advert question here with a fixed yes; the other inline ones are fixed to false.
    // None of them looks at any state.
    bool showInterstitial() const { return true; }
    bool shouldShowInterstitial() const { return false; }
    bool showInterstitialForced() const { return false; }
    bool shouldShowPromoInterstitial() const { return false; }
    bool showPromoInterstitial() const { return false; }
    bool hasShownAdRecently() const;
    void tryCacheAd();

    // --- live screens (weak: each screen clears or outlives its entry)
    engine::Node* getPlayLayer() const { return playLayer_.get(); }
    // The screen stays owned by the scene; storing it here does not keep it alive. Callers of the
    // getters must expect null when no such screen is open.
    void setPlayLayer(engine::Node* layer) { playLayer_ = layer; }
    engine::Node* getEditorLayer() const { return editorLayer_.get(); }
    void setEditorLayer(engine::Node* layer) { editorLayer_ = layer; }
    engine::Node* getLevelSelectLayer() const { return levelSelectLayer_.get(); }
    void setLevelSelectLayer(engine::Node* layer) { levelSelectLayer_ = layer; }
    engine::Node* getMenulayer() const { return menuLayer_.get(); }
    void setMenulayer(engine::Node* layer) { menuLayer_ = layer; }
    // A node that implements GameRateDelegate.
    engine::Node* getRateDelegate() const { return rateDelegate_.get(); }
    void setRateDelegate(engine::Node* delegate) { rateDelegate_ = delegate; }

    // --- masked choices
    int getPlayerFrame() const { return frame_.get(); }
    void setPlayerFrame(int v) { frame_.set(v); }
    int getPlayerShip() const { return ship_.get(); }
    void setPlayerShip(int v) { ship_.set(v); }
    int getPlayerBall() const { return ball_.get(); }
    void setPlayerBall(int v) { ball_.set(v); }
    int getPlayerBird() const { return bird_.get(); }
    void setPlayerBird(int v) { bird_.set(v); }
    int getPlayerDart() const { return dart_.get(); }
    void setPlayerDart(int v) { dart_.set(v); }
    int getPlayerRobot() const { return robot_.get(); }
    void setPlayerRobot(int v) { robot_.set(v); }
    int getPlayerColor() const { return color_.get(); }
    void setPlayerColor(int v) { color_.set(v); }
    int getPlayerColor2() const { return color2_.get(); }
    void setPlayerColor2(int v) { color2_.set(v); }
    int getPlayerStreak() const { return streak_.get(); }
    void setPlayerStreak(int v) { streak_.set(v); }
    // Gives the masked value itself by reference, without unmasking it. The reference stays tied
    // to color_, so it shows later changes and must not outlive the manager.
    const MaskedInt& maskedPlayerColor() const { return color_; }

    // Can be null before anything was stored, because the dictionary is created by the first
    // write. The same holds for the custom object dictionary below.
    engine::Dictionary* getValueKeeper() const { return valueKeeper_.get(); }
    engine::Dictionary* getCustomObjectDict() const { return customObjects_.get(); }
    IconType getPlayerIconType() const { return iconType_; }
    void setPlayerIconType(IconType type) { iconType_ = type; }
    LastGameScene getLastScene() const { return lastScene_; }
    void setLastScene(LastGameScene scene) { lastScene_ = scene; }
    LastGameScene getLastScene2() const { return lastScene2_; }
    void setLastScene2(LastGameScene scene) { lastScene2_ = scene; }
    float getBGVolume() const { return bgVolume_; }
    // Only remembers the number; the audio output is not touched by this call. setSFXVolume works
    // the same way.
    void setBGVolume(float volume) { bgVolume_ = volume; }
    float getSFXVolume() const { return sfxVolume_; }
    void setSFXVolume(float volume) { sfxVolume_ = volume; }
    float getTimeOffset() const { return timeOffset_; }
    void setTimeOffset(float offset) { timeOffset_ = offset; }

  private:
    // The common end of flag writes: variables, unlocks, locks and rewards all arrive here with a
    // finished key, prefix included.
    void storeFlag(const std::string& key, bool on);
    // Serves both directions, with unlock true when an achievement is completed and false when an
    // earned one is reset.
    void applyReward(const std::string& reward, bool unlock);
    void writeVolumesToAudio(float music, float effects);
    void runReloadStage(int stage);

    engine::Ref<engine::Dictionary> valueKeeper_;
    engine::Ref<engine::Dictionary> customObjects_;
    engine::Weak<engine::Node> playLayer_, editorLayer_, levelSelectLayer_, menuLayer_, rateDelegate_;
    // Indexed by the number of a SaveSlot, so a new slot needs a larger array as well as a
    // registration in init(). The sections belong to their own singletons, which is why
    // resetSharedState drops them together with this object.
    SaveSection* sections_[3] = {nullptr, nullptr, nullptr};
    // The nine masked choices. resetAllIcons sets each of them, and a new one should be added
    // there too.
    MaskedInt frame_, ship_, ball_, bird_, dart_, robot_, color_, color2_, streak_;
    // Tells which shape is in use, while the masked members remember the chosen id for each shape
    // separately. Changing the shape therefore loses no choice.
    IconType iconType_ = IconType::Cube;
    LastGameScene lastScene_ = LastGameScene::MainMenu;
    LastGameScene lastScene2_ = LastGameScene::MainMenu;
    float bgVolume_ = 1.0f, sfxVolume_ = 1.0f, timeOffset_ = 0;
    bool loaded_ = false;
    bool reloadSwitchMode_ = false, reloadFullScreen_ = false, reloading_ = false;
    double lastAdTime_ = 0, lastAdCacheTime_ = 0;
    // One index for each kind of art, as at most one background, one ground and one custom font
    // are kept by the loaders. For the first two 0 means none; for the font it means the standard
    // bigFont.
    int loadedBGIdx_ = 0, loadedGIdx_ = 0, loadedFontIdx_ = 0;

    // Guards syncPlatformAchievements against a second run and is set there only after the
    // signed-in check has passed.
    ZV_PROPERTY(bool, DidSyncAchievements, didSyncAchievements_) = false;
    ZV_PROPERTY(std::string, EditorCopyString, editorCopyString_);
    ZV_PROPERTY(bool, MainMenuActive, mainMenuActive_) = false;
    ZV_PROPERTY(bool, FirstSetup, firstSetup_) = false;
    ZV_PROPERTY(bool, ShowedMenu, showedMenu_) = false;
    ZV_PROPERTY(std::string, PlayerUDID, playerUDID_);
    ZV_PROPERTY(std::string, PlayerName, playerName_);
    ZV_PROPERTY(int, PlayerUserID, playerUserID_) = 0;
    ZV_PROPERTY(bool, PlayerScoreValid, playerScoreValid_) = false;
    ZV_PROPERTY(bool, DidRateGame, didRateGame_) = false;
    ZV_PROPERTY(bool, DidLikeFacebook, didLikeFacebook_) = false;
    ZV_PROPERTY(bool, DidFollowTwitter, didFollowTwitter_) = false;
    ZV_PROPERTY(bool, DidSubYouTube, didSubYouTube_) = false;
    ZV_PROPERTY(bool, DidPauseBGMusic, didPauseBGMusic_) = false;
    ZV_PROPERTY(bool, WasHigh, wasHigh_) = false;
    ZV_PROPERTY(bool, EditMode, editMode_) = false;
    ZV_PROPERTY(bool, ReturnToSearch, returnToSearch_) = false;
    ZV_PROPERTY(bool, PlayerGlow, playerGlow_) = false;
    ZV_PROPERTY(bool, DidSetupEveryplay, didSetupEveryplay_) = false;
    ZV_PROPERTY(bool, ShowSongMarkers, showSongMarkers_) = false;
    ZV_PROPERTY(bool, ShowBPMMarkers, showBPMMarkers_) = false;
    ZV_PROPERTY(bool, RecordGameplay, recordGameplay_) = false;
    ZV_PROPERTY(bool, ShowProgressBar, showProgressBar_) = false;
    // Handed to the texture cache when a background is added; fonts and grounds pass false
    // instead. A change shows up with the next background that is really loaded.
    ZV_PROPERTY(bool, PerformanceMode, performanceMode_) = false;
    ZV_PROPERTY(bool, CommentSortRecent, commentSortRecent_) = false;
    ZV_PROPERTY(bool, ClickedGarage, clickedGarage_) = false;
    ZV_PROPERTY(bool, ClickedEditor, clickedEditor_) = false;
    ZV_PROPERTY(bool, ClickedName, clickedName_) = false;
    ZV_PROPERTY(bool, ClickedPractice, clickedPractice_) = false;
    ZV_PROPERTY(bool, ShowedEditorGuide, showedEditorGuide_) = false;
    ZV_PROPERTY(bool, ShowedRateDiffDialog, showedRateDiffDialog_) = false;
    ZV_PROPERTY(bool, ShowedRateStarDialog, showedRateStarDialog_) = false;
    ZV_PROPERTY(bool, ShowedLowDetailDialog, showedLowDetailDialog_) = false;
    ZV_PROPERTY(engine::Color3B, StoredColor, storedColor_) = engine::Color3B{0, 0, 0};
    ZV_PROPERTY(int, LastLevelID, lastLevelID_) = 0;
    ZV_PROPERTY(int, LastCustomColorIdx, lastCustomColorIdx_) = 10;
    ZV_PROPERTY(int, LastGroupID, lastGroupID_) = 0;
    ZV_PROPERTY(int, TotalAttempts, totalAttempts_) = 0;
    ZV_PROPERTY(int, Bootups, bootups_) = 0;
    ZV_PROPERTY(bool, HasRatedGame, hasRatedGame_) = false;
    ZV_PROPERTY(bool, DidPlayGame, didPlayGame_) = false;
    ZV_PROPERTY(bool, IsResetting, isResetting_) = false;
    ZV_PROPERTY(bool, ShowingPromo, showingPromo_) = false;
    // Cleared by any write to the SmoothFix game variable, so a test state does not outlast an
    // explicit choice.
    ZV_PROPERTY(bool, TestSmoothFix, testSmoothFix_) = false;
    ZV_PROPERTY(bool, HasRatingPower, hasRatingPower_) = false;
    ZV_PROPERTY(bool, FetchNewLevelsQueued, fetchNewLevelsQueued_) = false;
    ZV_PROPERTY(int, Resolution, resolution_) = 0;
    ZV_PROPERTY(int, TexQuality, texQuality_) = 0;
};

}  // namespace state
