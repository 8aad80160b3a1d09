#pragma once
// The layer in which one level is played: a front over its parts (the
// loaded objects with their sections and groups, the camera, the visibility
// and collision passes, the corridor, the checkpoints, the input record and
// the music) and the effect runtime. The frame runs the trigger effects,
// then fixed physics sub-steps, then the camera, culling and colours.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/ActionTween.h"
#include "gameplay/effects/GroupSpawner.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/layer/ZVBaseGameLayer.h"
#include "gameplay/layer/backdrop/LevelBackdrop.h"
#include "gameplay/layer/camera/PlayCamera.h"
#include "gameplay/layer/checkpoints/AutoCheckpoints.h"
#include "gameplay/layer/checkpoints/CheckpointObject.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/corridor/Corridor.h"
#include "gameplay/layer/input/InputRecord.h"
#include "gameplay/layer/mirror/MirrorTransition.h"
#include "gameplay/layer/modes/LevelModes.h"
#include "gameplay/layer/music/AudioEffectsLayer.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "gameplay/layer/pictures/PlayerPictures.h"
#include "gameplay/layer/progress/PlayProgressBar.h"
#include "gameplay/layer/screenfx/PlayScreenEffects.h"
#include "gameplay/layer/sections/GroupIndex.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "gameplay/layer/snapshot/LevelSnapshot.h"
#include "gameplay/layer/step/LevelStep.h"
#include "gameplay/layer/visibility/VisibilityPass.h"
#include "gameplay/player/PlayerObject.h"
#include "state/levels/SpeedChange.h"
#include "state/levels/ZVGameLevel.h"
#include "state/seams/LiveLayers.h"
#include "ui/effects/CircleWave.h"

namespace engine {
class LabelBMFont;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace gameplay {

// The scene object type of the play scene.
inline constexpr int kPlaySceneType = 5;
// The HUD among the play layer's children.
inline constexpr int kHudTag = 0x4855;

class UILayer;

// A speed portal's change: its kind, at its left edge.
state::SpeedChange speedChangeFor(objects::GameObject* portal);

class PlayLayer : public ZVBaseGameLayer,
                  public objects::ObjectPlayHost,
                  public objects::ObjectEffectHost,
                  public objects::ObjectSceneHost,
                  public ui::CircleWaveDelegate,
                  public SpawnTriggerDelegate,
                  public state::GameplayRecorder,
                  public engine::ActionTweenDelegate,
                  public LevelStepHost,
                  public PlayLayerHost {
  public:
    static engine::Scene* scene(state::ZVGameLevel* level);
    static PlayLayer* create(state::ZVGameLevel* level);
    using ZVBaseGameLayer::init;
    bool init(state::ZVGameLevel* level);
    ~PlayLayer() override;

    // --- the frame
    void update(float dt) override;
    void startGame();
    void onEnterTransitionDidFinish() override;
    // Past the middle of the mirror's turn the players are drawn turned over.
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;
    // The drawing while a lightning flash shows: the background and the ground lighter.
    void visitWithColorFlash(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld);
    // Leaving the running scene pauses the application (the pause overlay's way).
    void onExit() override;
    UILayer* getUILayer() const override { return uiLayer_; }
    // The music level objects and players pulse with: live metering for a
    // custom song, else the official song's beat data.
    float musicLevel() const;
    const AudioEffectsLayer* audioEffects() const { return audioEffects_.get(); }
    bool getLiveMetering() const { return liveMetering_; }
    void toggleGlitter(bool on) override;
    engine::ParticleSystem* glitter() const { return glitter_.get(); }
    engine::LabelBMFont* attemptLabel() const { return attemptLabel_.get(); }

    // --- input (Parts of the HUD call these for touches and keys)
    void pushButton(int button, bool playerOneSide) override;
    void releaseButton(int button, bool playerOneSide) override;
    void setupReplay(std::string_view record);
    bool getPlaybackMode() const { return playbackMode_; }
    void setPlaybackMode(bool on) { playbackMode_ = on; }
    // While set, a replay presses no buttons.
    bool getForcePlaybackControl() const { return forcePlaybackControl_; }
    void setForcePlaybackControl(bool on) { forcePlaybackControl_ = on; }
    const std::string& getRecordString() const { return input_.getRecordString(); }

    // --- death, reset, practice
    void destroyPlayer(PlayerObject* player);
    void resetLevel() override;
    void delayedResetLevel();
    void togglePracticeMode(bool on) override;
    void markCheckpoint() override;
    void removeLastCheckpoint() override;
    CheckpointObject* getLastCheckpoint() const;
    std::size_t checkpointCount() const { return checkpoints_.size(); }
    const AutoCheckpoints& autoCheckpoints() const { return autoCheckpoints_; }

    // --- pause and leaving
    void pauseGame(bool fromBackground) override;
    void resume() override;
    bool isPaused() const { return paused_; }
    // The pause panel's restart: back in, then a new attempt.
    void resumeAndRestart() override;
    // The end panel's replay: the level as if just opened.
    void fullReset() override;
    // Before leaving for the editor: every object and the players go.
    void removeAllObjects() override;
    // Before leaving for the editor: no action or scheduled callback runs on.
    void stopAllPlay() override;
    // Player 1's held automatic checkpoint goes.
    void removePendingCheckpoint() override;
    // Leaves to the screen that opened the level, with the menu music.
    void onQuit() override;
    // Gameplay video recording follows the attempts.
    void startRecording();
    void stopRecording() override;
    void startRecordingDelayed() override;
    void tryStartRecord();
    bool getShouldRestartAfterStopped() const override { return shouldRestartAfterStopped_; }

    // --- the camera's eased moves (actions of the layer, tags 10 and 11)
    void cameraMoveX(float x, float duration, float rate);
    void cameraMoveY(float y, float duration, float rate);
    void moveCameraToPos(engine::Point p);
    // Both moves stop and let go of their axes.
    void stopCameraMoves();
    // "cTX" and "cTY": the camera's x and y; "fTX": the mirror's value.
    void updateTweenAction(float value, const std::string& key) override;

    // --- vehicles, dual mode, mirror, speed
    void playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal) override;
    void switchToFlyMode(PlayerObject* player, objects::GameObject* portal, bool instant, int type) override;
    void switchToRollMode(PlayerObject* player, objects::GameObject* portal, bool instant) override;
    void switchToRobotMode(PlayerObject* player, objects::GameObject* portal, bool instant) override;
    // Leaves every vehicle but the portal type's (0 leaves all).
    void willSwitchToMode(int type, PlayerObject* player) override;
    void updateDualGround(PlayerObject* player, int type, bool instant) {
        modes_.updateDualGround(player, type, instant);
    }
    void toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant) override;
    void toggleFlipped(bool flipped, bool instant);
    // The mirror transition has ended: the players' streaks come back.
    void flipFinished();
    // A checkpoint's dual mode: its portal holds the corridor again.
    void enterDualMode(objects::GameObject* portal);
    void flipGravity(PlayerObject* player, bool flipped, bool instant) override;
    PlayerObject* getOtherPlayer(PlayerObject* player) const;
    // Dual mode's limits: the top of the floor strip and the bottom of the
    // ceiling strip in view, as they are drawn.
    float getMinPortalY() const override;
    float getMaxPortalY() const override;
    // The strips' slide out of a corridor has ended: the ceiling goes.
    void animateOutGroundFinished();
    std::vector<PlayerObject*> activePlayers() const;

    // --- screen effects
    // Objects borrow a pooled system while they are on screen and give it back after.
    engine::ParticleSystem* claimParticle(const std::string& key) override;
    void unclaimParticle(const std::string& key, engine::ParticleSystem* system) override;
    // A burst that removes itself when done; the system, or null when none was shown.
    engine::ParticleSystem* spawnParticle(std::string_view file, int z, int positionType,
                                          engine::Vec2 point) override;
    void playGravityEffect(bool toFlipped) { screenFx_.playGravityEffect(toFlipped); }
    // The view shakes for `seconds`: smoothly at strength 3 unless the caller changes it.
    void shakeCamera(float seconds);
    void stopCameraShake() { shakeTime_ = 0; }
    bool isShaking() const { return shakeTime_ > 0; }
    // Where the view is shown this frame: the camera, shaken.
    engine::Point shownCameraPos() const { return camera_.pos + shakeOffset_; }
    const PlayScreenEffects& screenEffects() const { return screenFx_; }
    // The bar at the top follows the settings; the pause panel's switch calls this.
    void toggleProgressbar() override;
    const PlayProgressBar& progressBar() const { return progress_; }

    // --- the base hooks, objects and triggers
    float timeForXPos(float x) override { return timeForXPos2(x, true); }
    float timeForXPos2(float x, bool levelList) const;
    void calculateColorValues(objects::EffectGameObject* trigger, objects::EffectGameObject* next,
                              int channel, float time, ColorActionSprite* sprite,
                              ZVEffectManager& manager) override;
    // Coins taken in this attempt, by their unique id.
    void pickupItem(objects::GameObject* coin) { pickedItems_[coin->getUniqueID()] = coin; }
    bool hasItem(int uniqueId) const override { return pickedItems_.count(uniqueId) > 0; }
    void clearPickedUpItems() { pickedItems_.clear(); }
    // The level's user coins (at most three).
    int getUserCoinCount() const { return static_cast<int>(userCoins_.size()); }
    // SpawnTriggerDelegate: fires the group's spawn-triggered triggers now.
    void spawnGroup(int group) override;

    // objects::ObjectPlayHost
    engine::Node* parentForZLayer(int zLayer, bool blend, int parentMode) override {
        return ZVBaseGameLayer::parentForZLayer(zLayer, blend, parentMode);
    }
    bool shouldBlend(int channel) override { return effects_.shouldBlend(channel); }
    objects::ObjectEffectHost* effects() override { return this; }
    bool hasUniqueCoin(objects::GameObject* coin) override;
    engine::ParticleSystem* createParticle(int objectKey, std::string_view file, int tag,
                                           int positionType) override;
    std::string getParticleKey(int objectKey, std::string_view file, int tag, int positionType) override {
        return ParticlePools::getParticleKey(objectKey, std::string(file), tag, positionType);
    }
    void registerStateObject(objects::GameObject* object) override;
    void unregisterStateObject(objects::GameObject* object) override;
    void updateTimeMod(float speed, bool now) override { step_.updateTimeMod(speed, now); }
    void addToSpeedObjects(objects::GameObject* portal) override;
    void setActiveEnterEffect(int effect) override { activeEnterEffect_ = effect; }
    void updateColor(engine::Color3B color, float duration, int channel, bool blend, float opacity,
                     const platform::HSVValue& hsv, int copyColor, bool copyOpacity) override;
    void toggleGhostEffect(bool on) override;
    void toggleGroup(int group, bool enable) override;
    void spawnGroup(int group, float delay) override;

    // objects::ObjectEffectHost
    engine::Node* getColorSprite(int channel) override;
    engine::Color3B colorForEffect(engine::Color3B base, const platform::HSVValue& hsv) override {
        return ZVEffectManager::colorForEffect(base, hsv);
    }
    engine::Color3B colorForGroupID(int group, engine::Color3B color, bool mainPart) override {
        return effects_.colorForGroupID(group, color, mainPart);
    }
    float opacityModForGroup(int group) override { return effects_.opacityModForGroup(group); }
    void createMoveCommand(const objects::TriggerSettings& move) override {
        effects_.createMoveCommand(move);
    }
    void runPulseEffect(int target, bool targetIsGroup, float fadeIn, float hold, float fadeOut,
                        int pulseType, engine::Color3B color, const platform::HSVValue& hsv, int copyColor,
                        bool mainOnly, bool detailOnly) override;
    void runOpacityActionOnGroup(int group, float duration, float opacity) override {
        effects_.runOpacityActionOnGroup(group, duration, opacity);
    }

    // objects::ObjectSceneHost
    engine::Node* getGameLayer() const override { return ZVBaseGameLayer::getGameLayer(); }
    engine::Node* getBatchNode() const override { return batch(Batch::Main); }
    engine::Node* getBatchNodePlayer() const override { return batch(Batch::Player); }
    engine::Node* getBatchNodeAdd() const override { return batch(Batch::Add); }
    std::vector<engine::Ref<engine::Action>>* getBigActionContainer() override { return &bigActions_; }
    const state::ZVGameLevel* playedLevel() const override { return level_.get(); }
    void addCircle(ui::CircleWave* wave) override;
    bool isPlayer1Dead() override { return player1_->isDead(); }
    bool isPlayer1Flying() override { return player1_->motion().isFlying(); }
    engine::Vec2 getCameraPosition() override { return camera_.pos; }
    engine::Color3B getPlayer1GlowColor() override;
    void setEndTriggered(bool triggered) override { endTriggered_ = triggered; }
    void disableMenu() override;
    // The players fly into the end portal; then the level is complete.
    void playEndAnimationToPos(engine::Vec2 target) override;

    // ui::CircleWaveDelegate
    void circleWaveWillBeRemoved(ui::CircleWave* wave) override;
    std::size_t circleCount() const { return circleWaves_.size(); }

    // PlayerHost
    bool isPlayLayer() const override { return true; }
    bool isPlaybackMode() const override { return playbackMode_; }
    void destroyPlayer(PlayerMotion& motion) override;
    bool isCleanReset() const override { return cleanReset_; }
    bool flipCountsAsJump() const override { return !cleanReset_; }
    bool getIsResetting() const override { return isResetting_; }
    void recordAction(bool press, PlayerMotion& motion) override;
    void flipGravity(PlayerMotion& motion, bool flipped, bool instant) override;
    void incrementJumps(PlayerMotion& motion) override;
    void playerEvent(PlayerMotion& motion, PlayerEvent event) override;

    // CollisionHost: the play layer's side of the collision pass
    const std::vector<LevelObject*>* collisionSection(int index) override { return sections_.section(index); }
    LevelObject* collisionEntry(objects::GameObject* object) override { return entryFor(object); }
    bool resetPending() const override { return resetTriggered_; }
    bool inDualMode() const override { return modes_.dualMode(); }
    CorridorLimits corridorLimits() const override { return {corridor_.bottom, corridor_.top}; }
    bool deathKills() const override {
        return !(playbackMode_ || player1_->motion().isLocked || resetTriggered_);
    }
    void touchTriggered(objects::GameObject* trigger, PlayerObject& player) override;
    bool takesMirrorPortals() const override { return true; }
    // The camera follows a teleported player anew.
    void teleported(PlayerObject& player, LevelObject& entry, objects::GameObject* exit) override;
    // What a played level does with what one collision pass met, in its
    // order: coins and keys, gravity sweeps, the mirror, portal shines, the
    // teleport's pictures and the death.
    void applyCollisions(PlayerObject& player, const CollisionReport& report) override;

    // --- state
    ZVEffectManager& getColorManager() { return effects_; }
    state::ZVGameLevel* getLevel() const override { return level_.get(); }
    engine::Point getCameraPos() const { return camera_.pos; }
    const PlayCamera& camera() const { return camera_; }
    const Corridor& corridor() const { return corridor_; }
    bool getTestMode() const { return testMode_; }
    bool getPracticeMode() const { return practiceMode_; }
    bool getDualMode() const { return modes_.dualMode(); }
    // PlayLayerHost: the HUD's and the overlays' names for the three modes.
    bool isTestMode() const override { return testMode_; }
    bool isPracticeMode() const override { return practiceMode_; }
    bool isDualMode() const override { return modes_.dualMode(); }
    bool getIsFlipped() const { return isFlipped_; }
    // How far the mirror's turn has run: 0 as placed, 1 mirrored.
    float getFlipValue() const { return mirror_.value(); }
    const MirrorTransition& mirror() const { return mirror_; }
    bool getResetTriggered() const { return resetTriggered_; }
    bool getEndTriggered() const { return endTriggered_; }
    bool getLevelCompleted() const { return levelCompleted_; }
    bool getShowingEndLayer() const { return showingEndLayer_; }
    bool getStarted() const { return started_; }
    engine::Point getStartPos() const { return startPos_; }
    int getAttempts() const override { return attempts_; }
    int getJumps() const override { return jumps_; }
    bool getDidJump() const { return didJump_; }
    bool getDidAwardStars() const override { return didAwardStars_; }
    double getClkTimer() const { return clkTimer_; }
    double getPlayTime() const override { return playTime_; }
    int getLastRunPercent() const override { return lastRunPercent_; }
    float getLevelLength() const { return levelLength_; }
    double getReplayTime() const { return input_.time(); }
    const std::vector<std::unique_ptr<LevelObject>>& allObjects() const { return allObjects_; }
    const SectionIndex& sections() const { return sections_; }
    const GroupIndex& groups() const { return groups_; }
    std::size_t pendingXTriggerCount() const { return pendingXTriggers_.size() - nextXTrigger_; }
    LevelObject* endPortal() const { return endPortal_; }
    const std::vector<LevelObject*>& visibleObjects() const { return visibility_.visible(); }
    const LevelBackdrop& backdrop() const { return backdrop_; }
    const PlayerPictures& pictures() const { return pictures_; }

    // Runs the queued delays (the restart after a death, the end sequence).
    void runTimers(float dt);

    // --- snapshots: the simulation copied out and put back by value
    LevelSnapshot saveSnapshot() const;
    // Only a snapshot this layer wrote; the practice checkpoints stay as they are.
    void restoreSnapshot(const LevelSnapshot& snapshot);

  private:
    using Timer = LayerTimer;
    // The delays' tags.
    static constexpr int kResetTimerTag = 16, kEndTimerTag = 19, kCompleteTextTag = 22, kCelebrationTag = 100;
    // The actions' tags: the camera's moves and the mirror's turn (on the
    // layer), and the floor strip's move.
    static constexpr int kCameraMoveXTag = 10, kCameraMoveYTag = 11, kMirrorTag = 14, kFloorMoveTag = 17,
                         kCeilingMoveTag = 18;

    using FlyIn = EndFlyIn;
    // Player 2's node in the player batch, under player 1's.
    static constexpr int kPlayer2Z = 9;

    // --- loading
    void setupMusic();
    void createObjectsFromSetup(std::string_view levelString);
    void addObject(objects::GameObject* object);
    LevelObject* fileObject(objects::GameObject* object, bool intoSection);
    // A portal's back half, drawn behind the player in the second batch.
    void addPortalBack(objects::GameObject* portal, std::string_view frame);
    void addTeleportExit(objects::GameObject* entry);
    // The ball on top of a chain decoration.
    void addChainBall(objects::GameObject* decoration);
    void setupLevelStart(state::LevelSettingsObject* settings);
    // The start position's settings when it has them, else the level's.
    state::LevelSettingsObject* startSettings() const;
    void loadDefaultColors();
    // Channels linked to a player's colour take player 1's glow colours.
    void linkPlayerColors();
    // The players' glow colours as the settings' player channels (1005, 1006).
    void storePlayerChannels();
    void sortGroups();

    // --- the frame: LevelStepHost, the play layer's policy
    ZVEffectManager& stepEffects() override { return effects_; }
    void processMoveActionsStep() override;
    void checkSpawnObjects() override;
    VisualFrame pictureFrame() const override;
    // The input record takes the sub-step's time and the presses; a replay plays its own.
    void updateReplay(float seconds) override;
    void updateCheckpointTest(PlayerObject& player1) override;
    // The flight into the end portal, and the rings and objects that power off
    // when no player kept them on this frame.
    void subStepsDone(float dt) override;
    void dualBallBumped(PlayerObject& turned) override;
    void processLoadedMoveActions();
    void refileMoved(LevelObject* entry);
    // A coin or key the player touched: taken, unless a practice run meets a coin.
    void collectItem(PlayerObject& player, LevelObject& item);
    // The shines, circles, trail and flash of a teleport.
    void showTeleport(PlayerObject& player, const Contact& teleport);
    void updateCamera(float dt60);
    void shiftPlayersForMirror();
    void flipObjects();
    void updateVisibility();
    // What the culling pass reads of this frame.
    VisibilityView visibilityView();
    void syncChannelNodes();
    void updateBackdrop();
    // The circles of a pad launch and a ring jump.
    void padCircle(const PlayerMotion& m);
    void ringCircle(const PlayerMotion& m);
    // Circles that follow an object are placed where it stands this frame.
    void updateEffectPositions();

    // --- attempts
    void updateAttempts();
    void loadLastCheckpoint();
    void preloadActions();
    std::unique_ptr<CheckpointObject> createCheckpoint();
    void storeCheckpoint(std::unique_ptr<CheckpointObject> checkpoint);
    void startMusic();
    MusicStart musicStart() const;
    void stepEndAnimation(float dt);
    void levelComplete();
    void processItems();
    // --- what deaths and the end show
    void showNewBest();
    void showHint();
    void playExitDualEffect(PlayerObject* player) override;
    void celebrate();
    void spawnCircle();
    void showCompleteEffect();
    void showCompleteText();
    void spawnFirework();
    void showEndLayer();
    void after(float seconds, int tag, std::function<void()> fire);
    // Leaves the pause: the layer is in the running scene again.
    void reenter();
    void cancelTimer(int tag);

    // --- dual mode: ModeHost, the play layer's policy
    PlayerObject& player1() override { return *player1_; }
    PlayerObject& player2() override { return *player2_; }
    objects::GameObject* startPosition() const override { return startPosObject_.get(); }
    void spawnPlayer2() override;
    void removePlayer2() override;
    void dualModeShown(bool on, bool instant) override;
    // The ground strips slide to the corridor and the camera moves to show it.
    void animateInDualGround(float referenceY, float h, bool instant) override;
    void animateInGround(bool instant);
    void animateOutGround(bool instant) override;
    // Runs one of the eased moves the rules read on `target` under `tag`,
    // replacing the one running there, and keeps the way to make it again.
    void runEased(engine::Node* target, int tag, std::function<engine::Action*()> make) {
        eased_.run(target, tag, std::move(make));
    }
    // One eased camera move of an axis, replacing the axis's running one.
    void runCameraMove(int tag, const char* key, float from, float to, float duration, float rate);
    // The floor strip stands where the view and the corridor put it.
    void placeFloor(float shownY);

    PlayerObject* playerFor(const PlayerMotion& motion) const;
    LevelObject* entryFor(objects::GameObject* object) const;
    bool isEditorLevel() const;
    bool isTwoPlayer() const override;

    engine::Ref<state::ZVGameLevel> level_;
    ZVEffectManager effects_;
    std::vector<engine::Ref<engine::Node>> channelNodes_;
    std::unique_ptr<GroupSpawner> spawner_;

    std::vector<std::unique_ptr<LevelObject>> allObjects_;
    std::map<const objects::GameObject*, LevelObject*> entries_;
    SectionIndex sections_;
    GroupIndex groups_;
    std::vector<LevelObject*> xTriggers_;
    std::vector<LevelObject*> pendingXTriggers_;
    std::size_t nextXTrigger_ = 0;
    std::vector<objects::GameObject*> stateObjects_;
    std::vector<objects::GameObject*> movedList_;
    // Filled when a move carries an object out of the culling window
    // (`refileMoved`); emptied once the culling pass tells it took them.
    std::vector<LevelObject*> movedOutList_;
    std::vector<objects::GameObject*> userCoins_;
    state::SpeedChanges levelSpeedChanges_, passedSpeedChanges_;
    std::map<int, objects::GameObject*> pickedItems_;
    Checkpoints checkpoints_;
    AutoCheckpoints autoCheckpoints_{
        {[this] { return createCheckpoint(); },
         [this](std::unique_ptr<CheckpointObject> c) { storeCheckpoint(std::move(c)); },
         [this] { markCheckpoint(); }, [this]() -> const CheckpointObject* { return getLastCheckpoint(); }}};
    std::vector<Timer> timers_;
    engine::ReplayableActions eased_;
    std::vector<engine::Ref<engine::Action>> bigActions_;
    std::vector<engine::Ref<ui::CircleWave>> circleWaves_;
    LevelObject* endPortal_ = nullptr;
    engine::Ref<objects::GameObject> startPosObject_;

    engine::Ref<engine::ParticleSystem> glitter_;
    engine::Ref<engine::LabelBMFont> attemptLabel_;
    engine::Ref<AudioEffectsLayer> audioEffects_;
    UILayer* uiLayer_ = nullptr;  // a child
    // Set when the level loads a custom song, whose music level is metered
    // live; an official song with beat markers leaves it clear.
    bool liveMetering_ = false;
    // Set when a recording is asked for while one still runs; cleared when
    // the new one starts after the platform reports the old one stopped.
    bool shouldRestartAfterStopped_ = false;

    PlayCamera camera_;
    Corridor corridor_;
    CollisionPass collisions_{*this};
    VisibilityPass visibility_;
    InputRecord input_;
    PlayMusic music_;
    LevelBackdrop backdrop_;
    PlayerPictures pictures_;
    PlayScreenEffects screenFx_;
    PlayProgressBar progress_;
    MirrorTransition mirror_;
    float shakeTime_ = 0, shakeStrength_ = 0;
    // Set by a death (the shake jumps between two sides); cleared by the
    // next ordinary shake.
    bool shakeDiscrete_ = false;
    engine::Vec2 shakeOffset_;
    // Set when the mirror's side changes; cleared once the visibility pass
    // tells it has turned the shown objects, and by a restart.
    bool resetFlipObjects_ = false;

    // Dual mode and the portals that place the corridor.
    LevelModes modes_{*this};
    // The frame's rules, shared with the editor's test run.
    LevelStep step_{*this, modes_, collisions_, pictures_};
    engine::Point startPos_{0, 105};
    float levelLength_ = 0;
    float maxObjectX_ = 0;
    double clkTimer_ = 0;
    // The panels' "Time": runs while an attempt does (started, not paused,
    // no death waiting for its restart, not past the end); a full reset
    // starts it again.
    double playTime_ = 0;
    int attempts_ = 0;
    int jumps_ = 0;
    int lastRunPercent_ = 0;
    int activeEnterEffect_ = 1;
    int ballFrameIndex_ = 1;
    // Set when the first attempt's start delay ends (`startGame`); cleared
    // only while the layer is made.
    bool started_ = false;
    // The play layer the game knew before this one was made: a layer dropped
    // before it was ever shown (a second start while the first one's fade
    // runs) hands the game back the one that is playing.
    engine::Weak<engine::Node> replacedLayer_;
    // Set by `pauseGame`; cleared when the pause is left (`reenter`).
    bool paused_ = false;
    // Set while loading when the level holds a start position; it stays.
    bool testMode_ = false;
    // Set and cleared by `togglePracticeMode` from the pause panel.
    bool practiceMode_ = false;
    // Set and cleared by its owner (`setPlaybackMode`) around a replay.
    bool playbackMode_ = false;
    // Set and cleared by its owner (`setForcePlaybackControl`).
    bool forcePlaybackControl_ = false;
    // Set and cleared by `toggleFlipped` (the mirror portals); cleared by a restart.
    bool isFlipped_ = false;
    // Set by a death; cleared by the restart (`resetLevel`). No second death
    // counts while it is set.
    bool resetTriggered_ = false;
    // Set by a death that restarts on its own (after its delay, or with no
    // retry panel to choose from); cleared by the restart.
    bool resetQueued_ = false;
    // Set when the end portal is reached (`levelComplete`, or the end
    // trigger through `setEndTriggered`); cleared by a restart.
    bool endTriggered_ = false;
    // Set by `levelComplete`; cleared by a restart.
    bool levelCompleted_ = false;
    // Set when the end or retry panel comes up; cleared by a restart.
    bool showingEndLayer_ = false;
    // Set for the length of a restart (`resetLevel`) and while the layer is
    // made, so the pictures hold back their effects; cleared at its end.
    bool isResetting_ = false;
    // Set by a start afresh (making the layer, practice off, a full reset);
    // cleared at the end of the restart that follows it.
    bool cleanReset_ = false;
    // Set by an attempt's first jump; cleared by a restart.
    bool didJump_ = false;
    // Set when a completion awards the level's stars; cleared by a restart.
    bool didAwardStars_ = false;
    // Set while loading when an official level's string fails its check;
    // the level then stays empty and never starts.
    bool integrityFailed_ = false;
    // Set when the first levels' hint has shown; it shows once a layer.
    bool hintShown_ = false;
    // Set by a pause that took the running layer out of the scene's running
    // state; cleared when the pause is left.
    bool exitedForPause_ = false;
    FlyIn flyIn_;
    // Filled when a colour change turns a channel's blending on or off
    // (`updateColor`); emptied once the culling pass tells it took them.
    std::vector<int> changedChannels_;
};

}  // namespace gameplay
