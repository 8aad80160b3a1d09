// Creating the play scene and loading a level: the level string through the
// catalogue into sections, groups and trigger lists, the end portal, the
// players, the colours and the first attempt.

#include "gameplay/layer/PlayLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/layer/PlaySeams.h"
#include "gameplay/layer/sections/ObjectOrder.h"
#include "gameplay/layer/spawns/SpawnRules.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "gameplay/screenfx/ScreenEffects.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/EndPortalObject.h"
#include "objects/kinds/StartPosObject.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "objects/setup/ObjectTraits.h"
#include "online/songs/MusicDownloadManager.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/app/AppController.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/codec/Compression.h"
#include "state/levels/LevelTools.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

namespace {

using objects::GameObject;
using objects::GameObjectType;

// The end portal stands this far past the rightmost object, or kEndPortalScreenOffset past the
// right edge of the first screen, whichever is further.
constexpr float kEndPortalOffset = 340;
constexpr float kEndPortalScreenOffset = 300;
constexpr float kEndPortalY = 225;
constexpr int kEndPortalZ = 11;
constexpr int kMaxUserCoins = 3;
constexpr int kChainBallKey = 37;
constexpr float kChainBallRise = 10, kChainBallScale = 0.1f;
constexpr int kPortalBackKey = 38;
constexpr int kPortalBackBehind = 100, kPortalFrontZ = 12;
constexpr float kStartDelay = 1;
constexpr float kTwoPlayerStartDelay = 2;
// Tags of the delays queued through `after`. The header's delays use 16, 19, 22 and 100, and a
// delay is cancelled by its tag, so a new one needs a number of its own.
constexpr int kStartTimerTag = 20;
constexpr float kGuideDelay = 0.5f;
constexpr int kGuideTimerTag = 21;
constexpr int kTouchPriority = -500;
constexpr int kDrawNodeZ = 10, kLoadFailedZ = 100, kHudZ = 10, kAttemptLabelZ = 10, kPlayerZ = 10;
constexpr float kAttemptLabelRise = 85;
constexpr const char* kGlitterFile = "glitterEffect.plist";
constexpr float kGlitterWidth = 480, kGlitterWidthDivisor = 1.8f, kGlitterHeight = 320;
// Songs below this track are the official ones with beat data.
constexpr int kOfficialSongCount = 20;

}  // namespace

// The change takes effect at the portal's left edge: a rectangle 40 wide centred on x 600 gives
// 580. An object whose key is no speed portal gives speed 0.
state::SpeedChange speedChangeFor(objects::GameObject* portal) {
    const objects::ObjectId::SpeedPortal* speed = objects::ObjectId::speedPortal(portal->getObjectKey());
    return {portal->getRealPosition().x - portal->getObjectRect().size.width / 2,
            speed ? static_cast<int>(speed->speed) : 0};
}

// When the layer cannot be made, as with a null level, the scene still comes back, only without a
// play layer in it.
engine::Scene* PlayLayer::scene(state::ZVGameLevel* level) {
    engine::Scene* scene = engine::Scene::create();
    if (PlayLayer* layer = create(level)) scene->addChild(layer);
    scene->setObjType(kPlaySceneType);
    return scene;
}

PlayLayer* PlayLayer::create(state::ZVGameLevel* level) {
    return engine::create<PlayLayer>(level);
}

// The game manager's pointer is handed back only while it still names this layer; a play layer
// registered later keeps its place. Metering is switched off only if `setupMusic` switched it on.
PlayLayer::~PlayLayer() {
    platform::PlatformToolbox::showCursor();
    state::GameManager* gm = state::GameManager::sharedState();
    if (ParticlePools* pools = screenFx_.pools()) pools->cleanup();
    if (gm->getPlayLayer() == this) gm->setPlayLayer(replacedLayer_.get());
    if (liveMetering_) platform::GameSoundManager::sharedManager()->disableMetering();
}

// The order of the steps matters: layers and batches come first, then the players, then the
// objects that read the players' colours, then the settings' fallback, and last everything that
// reads settings, start position or level length. A null level fails before any shared state is
// touched.
bool PlayLayer::init(state::ZVGameLevel* level) {
    if (!level || !engine::Layer::init()) return false;
    state::GameManager* gm = state::GameManager::sharedState();
    if (!gm->getGameVariable(state::GameVariable::ShowCursor)) platform::PlatformToolbox::hideCursor();
    engine::Director* director = engine::Director::get();
    director->getTouchDispatcher().setTargetPrio(kTouchPriority);
    gm->setDidPlayGame(true);
    if (gm->getRecordGameplay()) stopRecording();
    camera_.setWindow(director->getWinSize());
    const engine::Size win = camera_.window();

    gm->setEditMode(false);
    replacedLayer_ = gm->getPlayLayer();
    gm->setPlayLayer(this);
    gm->setWasHigh(false);
    level_ = level;
    channelNodes_.resize(state::kColorChannelSlots);
    effects_.setSpawnDelegate(this);
    // The spawner never holds a group's list. The first callback gives its size and the second
    // fires one member by index, looking the list up again and checking the index, so a list that
    // has become shorter since is not read past its end.
    spawner_ = std::make_unique<GroupSpawner>([this](int group) { return groups_.group(group).size(); },
                                              [this](int group, std::size_t index) {
                                                  const auto& list = groups_.group(group);
                                                  if (index >= list.size()) return;
                                                  GameObject* o = list[index]->object();
                                                  if (!takesSpawn(*o)) return;
                                                  o->triggerActivated();
                                                  o->triggerObject();
                                              });
    addChild(engine::DrawNode::create(), kDrawNodeZ);

    setupLayers();
    updateLayerCapacity(level->getCapacityString());
    // Objects take their particle systems from the pools while they load.
    platform::AppController* app = platform::AppController::get();
    screenFx_.build(this, gameLayer_.get(),
                    app && (app->getIsLowMemoryDevice() || app->getEnableFPSTricks()));
    // One frame number for the whole layer, so its chain balls all look alike. For a unit value
    // from 0 to 1 the result is 1 to 3: 0.1 rounds to 0 and gives 1, 0.5 gives 2, 0.9 rounds to 2
    // and gives 3.
    ballFrameIndex_ = static_cast<int>(std::lround(engine::Random::unit() * 2)) + 1;

    glitter_ = engine::ParticleSystem::create(kGlitterFile);
    // The system may be missing, so each later use tests it again. It is stopped at once and waits
    // for `toggleGlitter`.
    if (glitter_) {
        gameLayer_->addChild(glitter_.get());
        glitter_->setPosVar({kGlitterWidth * director->getScreenScaleFactorW() / kGlitterWidthDivisor,
                             kGlitterHeight * director->getScreenScaleFactorH() * 0.5f});
        glitter_->stopSystem();
    }

    // The players and their pictures must exist before the level text is read: colour triggers and
    // linked channels take player 1's glow colours while loading, and are left as they are when
    // `pictures_.of(1)` gives null.
    player1_ = PlayerObject::create(1);
    player2_ = PlayerObject::create(2);
    batch(Batch::Player)->addChild(player1_.get(), kPlayerZ);
    pictures_.build(gameLayer_.get(), batch(Batch::Player), getBatchNodeAddPlayer());

    std::string text = platform::decompressString(level->getLevelString(), false, 0);
    // Only official levels are checked. A failed one is then loaded from an empty text, so it
    // still gets default settings and an end portal and the rest of `init` can run; the start
    // delay ends in `onQuit` instead of `startGame`.
    if (level->getLevelType() == state::ZVLevelType::Official &&
        !state::LevelTools::verifyLevelIntegrity(text, level->getLevelID())) {
        integrityFailed_ = true;
        engine::LabelBMFont* failed = engine::LabelBMFont::create("Load Failed!", "bigFont.fnt");
        failed->setPosition(win.width / 2, win.height / 2);
        addChild(failed, kLoadFailedZ);
    }
    createObjectsFromSetup(integrityFailed_ ? std::string_view{} : std::string_view{text});
    // Needs every object filed in its groups, so it cannot run before the text has been read to
    // its end.
    sortGroups();
    createTextLayers();
    // An empty text, or one that failed its check, brings no header. From here on the settings are
    // never null, which the backdrop below relies on.
    if (!levelSettings_) {
        levelSettings_ = state::LevelSettingsObject::create();
        levelSettings_->setLevel(level);
    }
    // Must come before `loadDefaultColors`, which starts the channels from what is stored here.
    storePlayerChannels();
    backdrop_.build(*this, levelSettings_->getBGIdx(), levelSettings_->getGIdx(),
                    levelSettings_->getGLineIdx(), win);
    uiLayer_ = UILayer::create();
    addChild(uiLayer_, kHudZ, kHudTag);
    input_.setRecording(isEditorLevel());
    input_.setTwoPlayer(isTwoPlayer());

    const engine::Color3B glow = getPlayer1GlowColor();
    if (glitter_) {
        glitter_->setStartColor(engine::Color4F{glow.r / 255.f, glow.g / 255.f, glow.b / 255.f, 1});
        glitter_->setEndColor(engine::Color4F{0, 0, 0, 1});
    }
    // `startPos_` is final only now: it is the furthest start position object met while loading,
    // or its default of (0, 105).
    player1_->motion().resetObject(startPos_);

    // Comes after the backdrop is built, because the audio effects layer is hung on the background
    // sprite.
    setupMusic();
    attemptLabel_ = engine::LabelBMFont::create("Attempt 1", gm->getFontFile(gm->getLoadedFontIdx()));
    gameLayer_->addChild(attemptLabel_.get(), kAttemptLabelZ);

    // The first attempt starts after a short delay (the two-player guide needs longer).
    const bool guide = isTwoPlayer() && !testMode_ && !isEditorLevel();
    // The label stays out of the way of the two-player guide.
    if (guide) attemptLabel_->setVisible(false);

    cleanReset_ = true;
    camera_.xClamp = true;
    isResetting_ = true;
    updateCamera(0);
    progress_.build(this, win, glow);
    toggleProgressbar();
    // Without a start position the players stay hidden until `startGame` shows them.
    pictures_.setPlayersVisible(testMode_);

    loadDefaultColors();
    updateBackdrop();
    animateOutGround(true);
    setupLevelStart(startSettings());
    // The mark has to be set before the first visibility pass, which runs on the next line.
    visibility_.markFirstPass();
    updateVisibility();
    updateCamera(0);
    toggleGlitter(false);
    // Read after the last camera update, so the label is centred on the view the attempt opens
    // with. In a window 320 high it stands 160 + 85 = 245 above the camera's lower edge.
    attemptLabel_->setPosition(camera_.pos + engine::Vec2(win.width / 2, win.height / 2 + kAttemptLabelRise));

    cleanReset_ = true;
    resetLevel();
    // `startGame` returns at once when this is set, so it has to be clear when the delay runs out.
    started_ = false;
    // With the guide, the wait is 2 seconds and the guide appears after 0.5; otherwise play starts
    // after 1.
    after(guide ? kTwoPlayerStartDelay : kStartDelay, kStartTimerTag, [this] {
        if (integrityFailed_)
            onQuit();
        else
            startGame();
    });
    if (guide)
        after(kGuideDelay, kGuideTimerTag, [this] {
            screenfx::showTwoPlayerGuide(this, state::GameManager::sharedState()->getGameVariable(
                                                   state::GameVariable::SwapTwoPlayerSides));
        });
    scheduleUpdate();
    return true;
}

// Picks the source of the music level. Song id 0 with track 5 uses the track's beat data; any
// other song id, or a track of 20 and above, is metered live.
void PlayLayer::setupMusic() {
    MusicControl::get().play(level_->getAudioFileName(), false, true);
    const int track = level_->getAudioTrack();
    if (level_->getSongID() == 0 && track < kOfficialSongCount) {
        liveMetering_ = false;
    } else {
        platform::GameSoundManager::sharedManager()->enableMetering();
        liveMetering_ = true;
        online::MusicDownloadManager::sharedState()->incrementPriorityForSong(level_->getSongID());
    }
    audioEffects_ = AudioEffectsLayer::create(state::LevelTools::getAudioString(track));
    // Hidden, yet still needed: `musicLevel` reads its audio scale when metering is off.
    audioEffects_->setVisible(false);
    if (engine::Sprite* background = backdrop_.background()) background->addChild(audioEffects_.get());
}

// Before `setupMusic` has made the audio effects layer, the rest scale is the answer.
float PlayLayer::musicLevel() const {
    if (liveMetering_) return platform::GameSoundManager::sharedManager()->getMeteringValue();
    return audioEffects_ ? audioEffects_->getAudioScale() : AudioEffectsLayer::kRestScale;
}

// In performance mode neither switching on nor switching off does anything, so a system that
// `init` stopped stays stopped.
void PlayLayer::toggleGlitter(bool on) {
    if (!glitter_ || state::GameManager::sharedState()->getPerformanceMode()) return;
    if (on)
        glitter_->resumeSystem();
    else
        glitter_->stopSystem();
}

// Clears the mark that `onExit` sets, so that the next exit is carried out in full again.
void PlayLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (platform::AppController* app = platform::AppController::get()) app->setPaused(false);
}

void PlayLayer::onExit() {
    platform::AppController* app = platform::AppController::get();
    // An application already marked as paused has been through this, so the steps below are not
    // repeated.
    if (app && app->getPaused()) return;
    engine::Director::get()->setSmoothFixCheck(false);
    if (app) app->setPaused(true);
    engine::Layer::onExit();
}

bool PlayLayer::isEditorLevel() const {
    return level_->getLevelType() == state::ZVLevelType::Own;
}

// False until the level's header has been read, since the settings are still null then.
bool PlayLayer::isTwoPlayer() const {
    return levelSettings_ && levelSettings_->getTwoPlayerMode();
}

// Runs once per layer: a second call finds `started_` set and does not start the music again.
void PlayLayer::startGame() {
    if (integrityFailed_ || started_) return;
    engine::Director::get()->setSmoothFixCheck(true);
    started_ = true;
    pictures_.setPlayersVisible(true);
    startMusic();
}

// Splits the text at semicolons. In "H;a;b;" the piece H becomes the settings, a and b become
// objects, and the last semicolon ends the loop without an empty piece. An empty text or a single
// space makes no settings and no objects, only the end portal.
void PlayLayer::createObjectsFromSetup(std::string_view text) {
    if (!(text.empty() || text == " ")) {
        std::size_t start = 0;
        bool header = true;
        while (start < text.size()) {
            std::size_t end = text.find(';', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view piece = text.substr(start, end - start);
            start = end + 1;
            if (header) {
                header = false;
                // The settings must be in place before `linkPlayerColors`, which changes their
                // channels and does nothing without them.
                levelSettings_ = state::LevelSettingsObject::objectFromString(piece);
                levelSettings_->setLevel(level_.get());
                linkPlayerColors();
                state::GameManager::sharedState()->loadFont(levelSettings_->getFontIdx());
                continue;
            }
            GameObject* o = GameObject::objectFromString(piece);
            if (!o) continue;
            // Secret coins count only in official levels; elsewhere they are dropped before they
            // are filed.
            if (o->getType() == GameObjectType::SecretCoin &&
                level_->getLevelType() != state::ZVLevelType::Official)
                continue;
            if (o->getType() == GameObjectType::UserCoin) {
                // The first three user coins in the text's order are kept, wherever they stand;
                // later ones never reach the level.
                if (static_cast<int>(userCoins_.size()) >= kMaxUserCoins) continue;
                userCoins_.push_back(o);
            }
            addObject(o);
        }
    }
    // Sorted before numbering, so the ids 1 to 3 follow the coins' positions and not their order
    // in the text. `pickedItems_` is keyed by these ids. The art is set up after the id is given.
    sortStably(userCoins_, xCompRealPos);
    for (std::size_t i = 0; i < userCoins_.size(); ++i) {
        userCoins_[i]->setUniqueID(static_cast<int>(i) + 1);
        userCoins_[i]->setupCoinArt();
    }

    // Every level, even an empty one, ends in a portal.
    const float screenRight = camera_.window().width;
    // With the rightmost object at 5000 and a window 569 wide this is max(5340, 869) = 5340. An
    // empty level gives max(340, 869) = 869, so the portal starts outside the first screen.
    levelLength_ = std::max(maxObjectX_ + kEndPortalOffset, screenRight + kEndPortalScreenOffset);
    objects::EndPortalObject* portal = objects::EndPortalObject::create();
    portal->setStartPos({levelLength_, kEndPortalY});
    portal->look().objectZ = kEndPortalZ;
    endPortal_ = fileObject(portal, true);
    portal->updateColors(getPlayer1GlowColor());
    portal->setVisible(false);
    portal->calculateSpawnXPos();
    // The portal skips `addObject`, so its spawn position and its place among the x triggers are
    // set by hand here.
    xTriggers_.push_back(endPortal_);

    sortStably(levelSpeedChanges_, xCompSpeed);
}

// Makes the one entry that owns an object's place in the level and enters it in the lookup map,
// the groups and, if asked, the sections. Entries live on the heap, so the raw pointers held by
// these lists stay valid while `allObjects_` grows.
LevelObject* PlayLayer::fileObject(GameObject* object, bool intoSection) {
    auto entry = std::make_unique<LevelObject>(object);
    LevelObject* raw = entry.get();
    allObjects_.push_back(std::move(entry));
    entries_[object] = raw;
    if (intoSection) sections_.add(raw);
    groups_.add(raw);
    return raw;
}

// Null for an object that was never filed.
LevelObject* PlayLayer::entryFor(GameObject* object) const {
    auto it = entries_.find(object);
    return it == entries_.end() ? nullptr : it->second;
}

void PlayLayer::addObject(GameObject* o) {
    if (!o) return;
    if (o->getType() == GameObjectType::Slope) {
        o->determineSlopeDirection();
    } else if (o->getType() != GameObjectType::Decoration && o->canRotateFree() &&
               std::fmod(o->getRotation(), 90.0f) != 0 && o->getObjectRadius() <= 0) {
        o->calculateOrientedBox();
    }
    o->setVisible(false);
    maxObjectX_ = std::max(maxObjectX_, o->getStartPos().x);
    // A modifier that does not react to touch stays out of the sections, but it is still filed in
    // its groups and can be reached through them.
    const bool inSection = !(o->getType() == GameObjectType::Modifier && !o->activation().touchTriggered);
    LevelObject* entry = fileObject(o, inSection);
    o->saveActiveColors();
    if (o->isTrigger() && o->activation().waitsForX()) {
        xTriggers_.push_back(entry);
        o->calculateSpawnXPos();
    }
    const int id = o->getObjectKey();
    // The exit comes back through `addObject` under its own key, so this step does not repeat for
    // it.
    if (id == objects::ObjectId::TeleportEntry) addTeleportExit(o);
    const objects::IdTraits& traits = objects::traitsFor(id);
    if (traits.has(objects::kChainBall)) {
        addChainBall(o);
        // A chain decoration is finished here and takes none of the steps below.
        return;
    }
    if (o->isColorTrigger()) {
        // A trigger that copies a player's colour takes player 1's glow colours.
        if (auto* trigger = dynamic_cast<objects::EffectGameObject*>(o)) {
            objects::TriggerSettings& t = trigger->settings();
            // The colour is fixed while loading. If both copy flags are set, the first one wins.
            const PlayerVisuals* p1 = pictures_.of(1);
            if (p1 && t.copyPlayerColor1)
                t.tintColor = p1->getGlowColor1();
            else if (p1 && t.copyPlayerColor2)
                t.tintColor = p1->getGlowColor2();
        }
    }
    // The start position furthest to the right wins: of 300, 900 and 600, 900 stays. As
    // `startPos_` begins at x 0, one at 0 or further left is ignored and does not turn on test
    // mode.
    if (id == objects::ObjectId::StartPos && o->getStartPos().x > startPos_.x) {
        startPos_ = o->getStartPos();
        startPosObject_ = o;
        // The start's own settings; without them play starts with the level's.
        if (auto* start = dynamic_cast<objects::StartPosObject*>(o)) o->setUserObject(start->getSettings());
        testMode_ = true;
    }
    // Only speed portals with `editorSelected` set enter the list that turns positions into times.
    if (objects::ObjectId::isSpeedPortal(id) && o->editor().editorSelected)
        levelSpeedChanges_.push_back(speedChangeFor(o));
    if (!traits.portalBack.empty()) addPortalBack(o, traits.portalBack);
}

// Makes the back half as a decoration of its own. Flip and rotation are copied both as they are
// now and as start values, so that the two halves also agree in their starting placement.
void PlayLayer::addPortalBack(GameObject* portal, std::string_view frame) {
    GameObject* back = GameObject::createWithFrame(frame);
    if (!back) return;
    back->setObjectKey(kPortalBackKey);
    back->setType(GameObjectType::Decoration);
    back->setStartPos(portal->getStartPos());
    back->look().addToBatch2 = true;
    // Has to read the portal's z order before the portal itself moves to the front z below. A
    // portal at 10 gets its back at -90 and then goes to 12.
    back->look().objectZ = portal->getObjectZOrder() - kPortalBackBehind;
    back->look().customObjectZ = 0;
    back->setFlipX(portal->isFlipX());
    back->setFlipY(portal->isFlipY());
    back->setRotation(portal->getRotation());
    back->placement().startFlipX = portal->placement().startFlipX;
    back->placement().startFlipY = portal->placement().startFlipY;
    back->placement().startRotation = portal->placement().startRotation;
    back->updateCustomScale(portal->getCustomScale());
    back->copyGroups(portal);
    back->setVisible(false);
    fileObject(back, true);
    portal->look().addToBatch2 = true;
    portal->look().objectZ = kPortalFrontZ;
}

void PlayLayer::addTeleportExit(GameObject* o) {
    auto* entryPortal = dynamic_cast<objects::TeleportPortalObject*>(o);
    // The exit is made with its own look and particle; the player passes
    // through it (only the entry moves the player).
    auto* exit = dynamic_cast<objects::TeleportPortalObject*>(
        GameObject::createWithKey(objects::ObjectId::TeleportExit));
    // Without both portals no exit is filed and the entry keeps no target.
    if (!entryPortal || !exit) return;
    exit->setType(GameObjectType::Decoration);
    exit->setStartPos(o->getStartPos() +
                      engine::Vec2(entryPortal->getTeleportXOff(this), entryPortal->getPortalTargetY()));
    entryPortal->setTargetPortal(exit);
    exit->look().addToBatch2 = true;
    exit->look().customZLayer = o->look().customZLayer;
    exit->look().objectZ = o->look().objectZ;
    exit->look().customObjectZ = o->look().customObjectZ;
    exit->setRotation(o->getRotation());
    exit->placement().startRotation = o->placement().startRotation;
    // The exit faces the other way from the entry, in its current and its start placement alike.
    exit->setFlipX(!o->isFlipX());
    exit->placement().startFlipX = !o->placement().startFlipX;
    exit->copyGroups(o);
    exit->updateCustomScale(o->getCustomScale());
    addObject(exit);
}

void PlayLayer::addChainBall(GameObject* decoration) {
    GameObject* ball = GameObject::createWithFrame(GameObject::getBallFrame(ballFrameIndex_));
    if (!ball) return;
    ball->setObjectKey(kChainBallKey);
    ball->setType(GameObjectType::Decoration);
    ball->customSetup();
    // Has to be read before the decoration's colours are saved again below, which replaces the
    // saved mode with the new default. In Object mode the ball keeps the colour mode it was set up
    // with.
    const int mode = decoration->colors().savedMainColorMode;
    if (mode != state::ColorChannelID::Object) ball->setMainColorMode(mode);
    decoration->setDefaultMainColorMode(0);
    decoration->saveActiveColors();
    ball->saveActiveColors();
    // On the decoration's top, in the additive batch's space.
    const engine::Size size = decoration->getContentSize();
    // The point lies 10 above the middle of the top edge in the decoration's own space: a size of
    // 30 by 60 gives (15, 70). The transform then applies its scale and rotation.
    engine::Vec2 top =
        decoration->nodeToParentTransform().apply({size.width / 2, size.height + kChainBallRise});
    if (engine::Node* additive = batch(Batch::Add)) top = additive->parentToNodeTransform().apply(top);
    ball->setStartPos(top);
    ball->setScale(kChainBallScale);
    ball->copyGroups(decoration);
    ball->setVisible(false);
    fileObject(ball, true);
}

state::LevelSettingsObject* PlayLayer::startSettings() const {
    // The user object was set by `addObject`. When it is null or of another type, the level's
    // settings are used.
    if (startPosObject_)
        if (auto* own = dynamic_cast<state::LevelSettingsObject*>(startPosObject_->getUserObject()))
            return own;
    return levelSettings_.get();
}

// Sorts each list that a spawn trigger targets, because the spawner reaches a group's members by
// index. The sort is stable, so members that compare equal keep the order in which they were
// filed.
void PlayLayer::sortGroups() {
    for (const auto& entry : allObjects_) {
        if (entry->object()->getObjectKey() != objects::ObjectId::SpawnTrigger) continue;
        auto* trigger = static_cast<objects::EffectGameObject*>(entry->object());
        std::vector<LevelObject*>* list = groups_.mutableGroup(trigger->getTargetID());
        if (!list || list->size() < 2) continue;
        sortStably(*list,
                   [](LevelObject* a, LevelObject* b) { return xCompRealPos(a->object(), b->object()); });
    }
}

void PlayLayer::setupLevelStart(state::LevelSettingsObject* settings) {
    if (settings) modes_.setupLevelStart(*settings);
}

void PlayLayer::loadDefaultColors() {
    effects_.reset();
    if (!levelSettings_ || !levelSettings_->getColorManager()) return;
    // Each stored channel starts at its colour at once: a header's channel is
    // a colour, not a fade (its "to" colour is only the default white).
    for (const state::ColorChannelData& c : levelSettings_->getColorManager()->colorChannels()) {
        // A channel with unusable ids is skipped and keeps what the reset gave it.
        if (!c.hasValidIds()) continue;
        updateColor(c.fromColor, 0, c.channel, c.blending, c.fromOpacity, c.hsv, c.copiedChannel,
                    c.copyOpacity);
        // `updateColor` has no parameter for the player link, so it is written to the stored
        // action afterwards.
        if (ColorAction* stored = effects_.getColorAction(c.channel)) stored->playerLink = c.playerLink;
    }
    // A step of zero time: the channels' colours are worked out before the first frame, and only
    // then do the channel nodes follow them.
    effects_.updateEffects(0);
    effects_.processColors();
    syncChannelNodes();
}

// Replaces the stored start colour of each channel that is linked to a player colour; channels
// without a link are left alone. Both links read player 1's visuals, never player 2's.
void PlayLayer::linkPlayerColors() {
    state::LevelColorChannels* channels = levelSettings_ ? levelSettings_->getColorManager() : nullptr;
    const PlayerVisuals* p1 = pictures_.of(1);
    if (!channels || !p1) return;
    for (state::ColorChannelData c : channels->colorChannels()) {
        if (c.playerLink == static_cast<int>(PlayerColorLink::Player1))
            c.fromColor = p1->getGlowColor1();
        else if (c.playerLink == static_cast<int>(PlayerColorLink::Player2))
            c.fromColor = p1->getGlowColor2();
        else
            continue;
        channels->setColorChannel(c);
    }
}

// Overwrites the start colour, duration and blending of the two player channels, whatever the
// header held for them; their other values stay.
void PlayLayer::storePlayerChannels() {
    state::LevelColorChannels* channels = levelSettings_ ? levelSettings_->getColorManager() : nullptr;
    const PlayerVisuals* p1 = pictures_.of(1);
    if (!channels || !p1) return;
    struct PlayerChannel {
        int channel;
        engine::Color3B color;
    };
    for (const PlayerChannel& pc : {PlayerChannel{state::ColorChannelID::Player1, p1->getGlowColor1()},
                                    PlayerChannel{state::ColorChannelID::Player2, p1->getGlowColor2()}}) {
        state::ColorChannelData data = channels->colorChannel(pc.channel);
        data.fromColor = pc.color;
        data.duration = 0;
        data.blending = true;
        channels->setColorChannel(data);
    }
}

// With `levelList` the time counts the speed changes of the whole level, otherwise only those in
// `passedSpeedChanges_`. The start speed is the level's own, even when a start position brings
// other settings.
float PlayLayer::timeForXPos2(float x, bool levelList) const {
    int startSpeed = levelSettings_ ? levelSettings_->getStartSpeed() : 0;
    return state::LevelTools::timeForXPos(x, levelList ? &levelSpeedChanges_ : &passedSpeedChanges_,
                                          startSpeed);
}

}  // namespace gameplay

namespace gameplay {

// Needs player 1 and the level length, so `init` calls it only after the objects are loaded and
// the bar is built.
void PlayLayer::toggleProgressbar() {
    progress_.toggle(player1_->motion().position.x, levelLength_);
}

}  // namespace gameplay
