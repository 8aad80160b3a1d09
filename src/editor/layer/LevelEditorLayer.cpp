// The editor layer's set-up, its objects and their kind-specific parts, and
// the level string it is opened from and saved to.

#include "editor/layer/LevelEditorLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/layer/view/LevelView.h"
#include "editor/ui/EditorUI.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "objects/setup/ObjectTraits.h"
#include "platform/app/AppController.h"
#include "platform/codec/Compression.h"
#include "state/levels/ColorChannelData.h"
#include "state/levels/LevelTools.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/widgets/Sprites.h"

namespace editor {

namespace {

using objects::GameObject;

// An entry without an offset (a new one, or one saved with none) gets its
// exit this far above it, where the builder can see and drag it; the
// editor's test run takes the exit where it stands. Play keeps such an exit
// level with its entry.
constexpr float kDefaultExitOffset = 100;
// Added to the entry's x, so the exit stands 10 units to its left.
constexpr float kExitXOffset = -10;
// Room after the last object that still counts as part of the level when saveLevel works out its
// length.
constexpr float kLevelEndPadding = 340;
constexpr int kEditorUIZ = 100;
constexpr int kGroundZ = 10;
// Even on top, the grid stays one step below the ground, which sits at kGroundZ.
constexpr int gridZ(bool onTop) {
    return onTop ? 9 : -100;
}
// Targets above this number get a name on their trigger label instead of digits.
constexpr int kLastPlainChannel = 999;
constexpr float kTriggerLabelScale = 0.5f, kTriggerLabelWidth = 20, kTriggerLabelDrop = 5;
// Relative to the editor layer itself, not the game layer: the background is not a child of the
// scrolled and zoomed node.
constexpr int kBackgroundZ = -1;
constexpr int kDeathCrossZ = 10;
constexpr float kDeathCrossScale = 0.7f;
constexpr engine::Color3B kDeathCrossColor{255, 0, 0};
// Editor colours of the ground when the level's own are not previewed.
constexpr engine::Color3B kGroundColor{166, 166, 166};
constexpr engine::Color3B kGroundLineColor{225, 225, 225};
constexpr int kGroundLineChannel = 1002;
// Above every batch of the object layer.
constexpr int kTriggerBoxZ = 1000;
constexpr engine::Color4F kTriggerBoxColor{0, 1, 1, 100.0f / 255};

// Objects whose move changes the order of the effect lines.
bool movesEffectLines(int key) {
    return (key >= 22 && key <= 28) || (key >= 31 && key <= 33) || (key >= 56 && key <= 59) ||
           key == ObjectId::MoveTrigger;
}

}  // namespace

// If the layer cannot be created, the caller still gets a scene of the editor's type, only without
// a layer in it.
engine::Scene* LevelEditorLayer::scene(state::ZVGameLevel* level) {
    engine::Scene* scene = engine::Scene::create();
    if (LevelEditorLayer* layer = create(level)) scene->addChild(layer);
    scene->setObjType(kEditorSceneType);
    return scene;
}

LevelEditorLayer* LevelEditorLayer::create(state::ZVGameLevel* level) {
    return engine::create<LevelEditorLayer>(level);
}

LevelEditorLayer::~LevelEditorLayer() {
    // The interface may outlive this layer for a moment; it must not call back.
    if (EditorUI* editorUI = editorUI_.get()) editorUI->layerClosing();
    // A later call through ui() during teardown then ends in the empty host and not in an
    // interface that may be gone.
    ui_ = &nullUI_;
    state::GameManager* gm = state::GameManager::sharedState();
    // Cleared only if the manager still points here. Another editor may have registered itself
    // before this one is destroyed, and its entry must stay.
    if (gm->getEditorLayer() == this) {
        gm->setEditorLayer(nullptr);
        gm->setEditMode(false);
    }
}

// Builds the editor in an order that later steps rely on: layers, grid, objects, settings,
// interface, ground and background, then the saved view and the scheduled updates. A null level
// fails before anything is touched.
bool LevelEditorLayer::init(state::ZVGameLevel* level) {
    if (!level || !engine::Layer::init()) return false;
    state::GameManager* gm = state::GameManager::sharedState();
    // While this is set, createObjectsFromString does not apply the object limit.
    loading_ = true;
    previewMode_ = gm->getGameVariable(state::GameVariable::EditorColors);
    objectCount_ = 0;
    // The menu's song stops; the editor plays the level's own on request.
    if (gameplay::MusicControl::get().isPlaying()) gameplay::MusicControl::get().stop();
    level_ = level;
    gm->setEditMode(true);
    gm->setEditorLayer(this);

    // Comes first because the game layer and the batches used below have to exist.
    setupLayers();
    // Made before the level string is read: addSpecial hands triggers to the grid as soon as they
    // are created.
    grid_ = DrawGridLayer::create(getGameLayer(), this);
    getGameLayer()->addChild(grid_.get(), gridZ(gm->getGameVariable(state::GameVariable::GridOnTop)));

    player1_ = gameplay::PlayerObject::create(1);
    player2_ = gameplay::PlayerObject::create(2);
    player2_->motion().isSecondPlayer = true;
    batch(gameplay::Batch::Player)->addChild(player1_.get(), 10);
    player1_->setVisible(false);
    player2_->setOpacity(0);
    playtest_.buildPictures(getGameLayer(), batch(gameplay::Batch::Player),
                            batch(gameplay::Batch::AddPlayer));

    deathCross_ = ui::spriteNamed("d_cross_01_001.png");
    deathCross_->setColor(kDeathCrossColor);
    deathCross_->setScale(kDeathCrossScale);
    deathCross_->setVisible(false);
    batch(gameplay::Batch::Main)->addChild(deathCross_.get(), kDeathCrossZ);

    triggerBoxes_ = engine::DrawNode::create();
    getGameLayer()->addChild(triggerBoxes_.get(), kTriggerBoxZ);

    // The unpacked text is kept so that saveLevel can tell whether the level has changed since it
    // was opened.
    oldLevelString_ = platform::decompressString(level->getLevelString(), false, 0);
    createObjectsFromSetup(std::string(oldLevelString_));
    // Follows the reading of the level, which loads the font named in its settings.
    createTextLayers();
    // An empty level string leaves the settings unset, so a new level gets default ones and their
    // font here.
    if (!levelSettings_) {
        levelSettings_ = state::LevelSettingsObject::create();
        levelSettings_->setLevel(level);
        gm->loadFont(levelSettings_->getFontIdx());
    }
    grid_->timeLine().setSettings(levelSettings_.get());
    // Created after the grid, the objects and the settings, since the interface can ask for them
    // through the bridge from the start.
    if (EditorUI* editorUI = EditorUI::create(&bridge_)) {
        editorUI_ = editorUI;
        addChild(editorUI, kEditorUIZ);
    }
    createGroundLayer();
    grid_->updateTimeMarkers();
    createBackground();
    // A position of exactly zero stands for no saved camera and leaves the game layer where it is.
    if (!(level->getLastCameraPos() == engine::Vec2{})) {
        getGameLayer()->setPosition(level->getLastCameraPos());
        ui().updateSlider();
    }
    // Zero means that no zoom was saved. A restored zoom changes how much of the level is in view,
    // so the ground's width has to follow.
    if (level->getLastEditorZoom() != 0) {
        getGameLayer()->setScale(level->getLastEditorZoom());
        ui().updateSlider();
        updateGroundWidth();
    }
    levelSettingsUpdated();
    // The intervals differ with the work: visibility is refreshed at 0.05, while the batches are
    // sorted less often, at 0.125.
    schedule([this](float dt) { updateVisibility(dt); }, "visibility", 0.05f);
    schedule([this](float dt) { sortBatchnodeChildren(dt); }, "sortBatches", 0.125f);
    scheduleUpdate();
    schedule([this](float dt) { updateGround(dt); }, "ground", 0);
    schedule([this](float) { updateTriggerBoxes(); }, "triggerBoxes", 0);
    // Runs near the end because it recolours the background and ground and resets the objects,
    // which must all be there.
    updateEditorMode();
    loading_ = false;
    return true;
}

void LevelEditorLayer::sortBatchnodeChildren(float) {
    using gameplay::Batch;
    // Entries may be null, which the loop below skips.
    engine::Node* batches[] = {batch(Batch::AddTop),    batch(Batch::Main),      batch(Batch::Add),
                               batch(Batch::Player),    batch(Batch::AddPlayer), getBatchNodeText(),
                               getBatchNodeAddText(),   batch(Batch::AddMid),    batch(Batch::Bottom),
                               batch(Batch::AddBottom), batch(Batch::Bottom2),   batch(Batch::AddBottom2)};
    // Reading the children sorts them when an add or a z change left them unsorted.
    for (engine::Node* b : batches)
        if (b) b->getChildren();
}

EditorUI* LevelEditorLayer::getUILayer() const {
    return editorUI_.get();
}

// --- sections

void LevelEditorLayer::addToSection(GameObject* o) {
    // Files the object by its position, so it must already stand where it belongs. levelDistance_
    // can only grow here; getLevelString measures it afresh.
    sections_.add(o);
    if (!o->dontCountTowardsLimit()) ++objectCount_;
    levelDistance_ = std::max(levelDistance_, static_cast<int>(o->getPositionX()));
}

void LevelEditorLayer::removeObjectFromSection(GameObject* o) {
    // The count drops only if the object was really filed, so taking the same object out twice
    // does not lower it twice.
    if (sections_.remove(o) && !o->dontCountTowardsLimit()) --objectCount_;
}

void LevelEditorLayer::reorderObjectSection(GameObject* o) {
    sections_.reorder(o);
}

void LevelEditorLayer::refileMoved(GameObject* o) {
    // Only an object still filed is refiled.
    const bool filed = sections_.section(o->placement().sectionIdx) != nullptr;
    // The visibility side hears of the move either way. For an object that is not filed, reorder
    // is not called and the second argument is false.
    visibility_.objectMovedTo(o, filed && sections_.reorder(o));
}

float LevelEditorLayer::getLastObjectX() const {
    // Starting from 0 means that an empty level, or one with all its objects left of 0, gives 0.
    float x = 0;
    for (const auto& o : registry_.all()) x = std::max(x, o->getPositionX());
    return x;
}

void LevelEditorLayer::dirtifyTriggers() {
    registry_.dirtifyAll();
    setToggleDataDirty(true);
}

// --- creating and removing

GameObject* LevelEditorLayer::createObject(int key, engine::Vec2 position, bool noUndo) {
    // Creates, places, files and registers one object. It returns null if the key yields no
    // object, and then nothing in the level has changed.
    GameObject* o = GameObject::createWithKey(key);
    if (!o) return nullptr;
    if (key == 9) o->look().objectZ = 2;
    o->customSetup();
    o->addColorSprite();
    o->setupCustomSprites();
    // A filter of -1 means that no single layer is picked. Otherwise a new object joins the picked
    // layer.
    if (layerFilter_ != -1) o->editor().editorLayerID = layerFilter_;
    // Set before addToSection, which files the object and reads its x.
    o->setStartPos(position);
    addToSection(o);
    // For a teleport entry this also makes the exit, without a record of its own, so the one
    // record below covers the pair.
    addSpecial(o);
    if (!noUndo) undo_.addToUndoList(UndoObject::create(o, UndoCommand::New), false);
    return o;
}

GameObject* LevelEditorLayer::addObjectFromString(std::string_view text) {
    GameObject* o = GameObject::objectFromString(text);
    if (!o) return nullptr;
    if (o->getObjectKey() == ObjectId::SecretCoin) return nullptr;
    // Tested before the object is filed, as addSpecial is what raises the coin count. A coin
    // beyond the maximum is dropped and the rest of the string still loads.
    if (o->getObjectKey() == ObjectId::UserCoin && registry_.getCoinCount() >= kMaxUserCoins) return nullptr;
    addToSection(o);
    addSpecial(o);
    return o;
}

void LevelEditorLayer::removeObject(GameObject* o, bool noUndo) {
    if (!o) return;
    // Holds the object through the whole call. The section and the registry let go of it below,
    // and it is still used after that.
    engine::Ref<GameObject> keep(o);
    if (!noUndo) undo_.addToUndoList(UndoObject::create(o, UndoCommand::Delete), false);
    removeObjectFromSection(o);
    removeSpecial(o);
    o->deactivateObject(true);
}

void LevelEditorLayer::removeAllObjectsOfType(int key) {
    // Exits are refused because they belong to their entries and leave with them through
    // removeSpecial.
    if (key == ObjectId::TeleportExit) return;
    // Collected first, since removing an object changes the sections being walked.
    ObjectList found;
    sections_.forEach([&](GameObject* o) {
        if (o->getObjectKey() == key) found.emplace_back(o);
    });
    // One record for the whole group, after which the objects go without records, so a single undo
    // brings all of them back.
    undo_.addToUndoList(UndoObject::createWithArray(found, UndoCommand::DeleteMulti), false);
    for (const auto& o : found) removeObject(o.get(), true);
}

void LevelEditorLayer::removeAllObjects() {
    // Removing changes the list; walk a copy.
    ObjectList all = registry_.all();
    // An exit removed along with its entry comes up again in the copy. The copy's reference keeps
    // it alive, and removeObjectFromSection does not count it a second time.
    for (const auto& o : all) removeObject(o.get(), true);
    sections_.clear();
    // With the objects gone, the history has nothing left in the level to act on.
    undo_.clear();
    objectCount_ = 0;
}

// --- kind-specific parts

void LevelEditorLayer::setupTeleportExit(GameObject* entryObject) {
    auto* entry = dynamic_cast<objects::TeleportPortalObject*>(entryObject);
    // An entry that already has its exit is left alone, so running addSpecial again cannot make a
    // second one.
    if (!entry || entry->getTargetPortal()) return;
    // A saved offset of 0 stands for none. An entry at (300, 90) without an offset gets its exit
    // at (290, 190); with an offset of 40 it would be (290, 130).
    float offset = entry->getPortalTargetY() != 0 ? entry->getPortalTargetY() : kDefaultExitOffset;
    engine::Vec2 at = entry->getStartPos() + engine::Vec2{kExitXOffset, offset};
    // This comes back into addSpecial with the exit's key, which makes no further portal, so the
    // nesting ends there. No undo record is made, because the entry's own stands for both.
    auto* exit = dynamic_cast<objects::TeleportPortalObject*>(createObject(ObjectId::TeleportExit, at, true));
    if (!exit) return;
    // The exit faces the opposite way to its entry but keeps the same rotation.
    exit->setFlipX(!entry->isFlipX());
    exit->setRotation(entry->getRotation());
    for (int i = 0; i < entry->getGroupCount(); ++i) {
        // The qualified name runs GameObject's version of the call. The exit's own group list and
        // the registry's are kept separately, so both have to be told.
        exit->GameObject::addToGroup(entry->getGroupID(i));
        registry_.addToGroup(exit, entry->getGroupID(i));
    }
    entry->setTargetPortal(exit);
}

void LevelEditorLayer::addTriggerLabel(GameObject* o) {
    // Set even when the label already exists or cannot be made.
    o->editor().showsTriggerLabel = true;
    // The tag marks the label, so an object that undo brings back does not get a second one.
    if (o->getChildByTag(kTriggerLabelTag)) return;
    auto* trigger = dynamic_cast<objects::EffectGameObject*>(o);
    if (!trigger) return;
    // A colour trigger is labelled with the channel it changes, the others with their target
    // group.
    int target =
        o->getObjectKey() == ObjectId::ColorTrigger ? trigger->getTargetColorIndex() : trigger->getTargetID();
    // A target of 42 is shown as the text 42, while 1000 is past kLastPlainChannel and is shown by
    // the name that the colour dialog gives it.
    std::string text = target > kLastPlainChannel ? dialogs::ZVSpecialColorSelect::textForColorIdx(target)
                                                  : fmt::format("{}", target);
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, "bigFont.fnt");
    if (!label) return;
    engine::Size size = o->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 - kTriggerLabelDrop);
    label->limitLabelWidth(kTriggerLabelWidth, kTriggerLabelScale, 0);
    o->addChild(label, 1, kTriggerLabelTag);
}

// Does what an object's kind calls for when it enters the level, whether new, loaded or restored.
// removeSpecial is its counterpart, so a list or count added to here needs its matching step
// there.
void LevelEditorLayer::addSpecial(GameObject* o) {
    int key = o->getObjectKey();
    if (key == ObjectId::TeleportEntry) setupTeleportExit(o);
    if (key == ObjectId::ColorTrigger || key == ObjectId::MoveTrigger || key == ObjectId::PulseTrigger ||
        key == ObjectId::AlphaTrigger || key == ObjectId::ToggleTrigger || key == ObjectId::SpawnTrigger)
        addTriggerLabel(o);
    if (key == ObjectId::UserCoin) registry_.changeCoins(1);
    if (key == ObjectId::ToggleTrigger) static_cast<objects::EffectGameObject*>(o)->updateSpecialColor();
    // At most one of these branches runs. A saved trigger goes to the effect lines and is not
    // looked at as a guide or speed portal, and those two join their lists only while
    // editorSelected is set.
    if (o->getIsTriggerSaved())
        grid_->addToEffects(o);
    else if (o->getType() == objects::GameObjectType::Slope)
        o->determineSlopeDirection();
    else if (o->editor().editorSelected && objects::isGuidePortal(key))
        grid_->addToGuides(o);
    else if (o->editor().editorSelected && ObjectId::isSpeedPortal(key))
        grid_->addToSpeedObjects(o);
    if (key == ObjectId::ToggleTrigger) setToggleDataDirty(true);
    // Comes last, so the exit made above is registered before its entry.
    registry_.add(o);
}

void LevelEditorLayer::removeSpecial(GameObject* o) {
    int key = o->getObjectKey();
    if (auto* entry = dynamic_cast<objects::TeleportPortalObject*>(o);
        entry && key == ObjectId::TeleportEntry && entry->getTargetPortal()) {
        objects::TeleportPortalObject* exit = entry->getTargetPortal();
        // Called while the entry is still linked to its exit; the link is cut below.
        entry->aimAtExit();
        // A selected exit would stay selected and point at an object out of the level.
        if (exit->editor().isSelected) ui().deselectObject(exit);
        // No record for the exit: undoing the entry's removal runs addSpecial, which builds a new
        // one.
        removeObject(exit, true);
        // Has to be null again, or setupTeleportExit would return early when the entry comes back
        // and leave it without an exit.
        entry->setTargetPortal(nullptr);
    }
    if (key == ObjectId::UserCoin) registry_.changeCoins(-1);
    // Mirrors the split in addSpecial, except that the guide and speed lists are both told without
    // a look at editorSelected.
    if (o->getIsTriggerSaved()) {
        grid_->removeFromEffects(o);
    } else {
        grid_->removeFromGuides(o);
        grid_->removeFromSpeedObjects(o);
    }
    if (key == ObjectId::ToggleTrigger) setToggleDataDirty(true);
    registry_.remove(o);
}

void LevelEditorLayer::objectMoved(GameObject* o) {
    // Moves nothing itself. It marks what depends on positions as out of date: the order of the
    // effect lines, the trigger list of the object's kind, the toggle data and the time line.
    int key = o->getObjectKey();
    if (movesEffectLines(key)) grid_->setEffectSortDirty(true);
    TriggerList kind;
    // kind is filled in by the call and means something only when it returns true.
    if (triggerListFor(o, kind)) {
        registry_.setDirty(kind, true);
        grid_->setEffectSortDirty(true);
        if (kind == TriggerList::Toggle) setToggleDataDirty(true);
    }
    // The time line follows a checked speed portal that moved.
    if (grid_->timeLine().hasSpeedPortal(o)) grid_->timeLine().setTimeNeedsUpdate(true);
}

// --- undo

void LevelEditorLayer::restoreObject(GameObject* o) {
    // Puts an existing object back the way createObject adds a new one, but makes no undo record.
    addToSection(o);
    addSpecial(o);
}

void LevelEditorLayer::takeOutObject(GameObject* o) {
    // Takes no reference of its own, unlike removeObject, so the caller must hold one until the
    // call returns.
    removeObjectFromSection(o);
    removeSpecial(o);
    o->deactivateObject(true);
}

void LevelEditorLayer::restoredTransform(GameObject* o) {
    // The start values are refreshed first, so that filing and the marks that follow work from the
    // restored state.
    o->updateStartValues();
    reorderObjectSection(o);
    // Restored objects count as moved: time markers and trigger orders follow.
    objectMoved(o);
    // Asked after objectMoved, which may just have marked the time line as out of date.
    if (grid_->getTimeNeedsUpdate()) grid_->updateTimeMarkers();
}

// --- level string

std::string LevelEditorLayer::getLevelString() {
    // Writes the settings, then each object in section order, with a semicolon after each. The
    // first semicolon is there even when the header is empty, so the first piece is the settings
    // and never an object.
    fmt::memory_buffer out;
    std::string header = levelSettings_ ? levelSettings_->getSaveString() : std::string();
    out.append(header);
    out.push_back(';');
    // Measured from zero, so the distance can shrink after objects at the end were removed.
    levelDistance_ = 0;
    for (const auto& section : sections_.all())
        for (GameObject* o : section) {
            // Skipped objects do not count towards the distance either.
            if (o->shouldNotSave()) continue;
            o->writeSaveString(out);
            out.push_back(';');
            levelDistance_ = std::max(levelDistance_, static_cast<int>(o->getPositionX()));
        }
    return fmt::to_string(out);
}

void LevelEditorLayer::createObjectsFromSetup(std::string_view text) {
    // A single space counts as empty. The settings then stay unset and init makes default ones.
    if (text.empty() || text == " ") return;
    std::vector<std::string> pieces = splitStringToVector(text, ';');
    if (pieces.empty()) return;
    levelSettings_ = state::LevelSettingsObject::objectFromString(pieces.front());
    levelSettings_->setLevel(level_.get());
    // Text objects take their letters from the font the game has loaded.
    state::GameManager::sharedState()->loadFont(levelSettings_->getFontIdx());
    // Starts at 1 because piece 0 held the settings. Pieces that give no object are passed over.
    for (std::size_t i = 1; i < pieces.size(); ++i) addObjectFromString(pieces[i]);
}

// Unlike createObjectsFromSetup, it expects no settings in front: the first piece is already an
// object.
ObjectList LevelEditorLayer::createObjectsFromString(std::string_view text, bool noUndo) {
    ObjectList result;
    if (text.empty() || text == " ") return result;
    undo_.clearRedo();
    for (const std::string& piece : splitStringToVector(text, ';')) {
        // Checked before each piece, so what was made before the limit was reached stays and is
        // returned.
        if (!loading_ && objectCount_ >= kMaxObjects) {
            ui().showMaxError();
            break;
        }
        GameObject* o = addObjectFromString(piece);
        if (!o) continue;
        // An object on the picked layer through either of its two layer numbers keeps both. With
        // filter 3, layers 1 and 3 stay as they are, while 1 and 0 become 3 and 0.
        if (layerFilter_ != -1 && !dontApplyLayerFilter_ && o->editor().editorLayerID != layerFilter_ &&
            o->editor().editorLayerID2 != layerFilter_)
            o->editor().editorLayerID = layerFilter_;
        result.emplace_back(o);
        if (!noUndo) undo_.addToUndoList(UndoObject::create(o, UndoCommand::New), false);
    }
    return result;
}

void LevelEditorLayer::saveLevel() {
    std::string text = getLevelString();
    // Compared with the text the level was opened with, so saving an unchanged level does not mark
    // it as altered.
    if (text != oldLevelString_) level_->levelWasAltered();
    level_->setLevelString(platform::compressString(text, false, 0));
    if (levelSettings_) level_->setTwoPlayerMode(levelSettings_->getTwoPlayerMode());
    // With the last object at x 1000, the time is taken at 1340 and cut to whole seconds before it
    // is turned into a length class.
    int seconds = static_cast<int>(grid_->timeForXPos(getLastObjectX() + kLevelEndPadding));
    level_->setLevelLength(state::ZVGameLevel::getLengthKey(seconds));
    level_->setObjectCount(objectCount_);
    level_->setCoins(registry_.getCoinCount());
    state::LocalLevelManager::sharedState()->save();
}

void LevelEditorLayer::keepWork() {
    // Once the editor is being left, nothing more is saved from here.
    if (leaving_) return;
    // The interface, where there is one, does the whole job; the steps below serve a layer without
    // it.
    if (EditorUI* editorUI = editorUI_.get()) {
        editorUI->keepWork();
        return;
    }
    // A running or paused test is ended first, so the objects are not written out in the middle of
    // it.
    if (getPlayerState() != PlayerState::Editing) onStopPlaytest();
    saveLevel();
}

// --- views

void LevelEditorLayer::updateEditorMode() {
    previewMode_ = state::GameManager::sharedState()->getGameVariable(state::GameVariable::EditorColors);
    // Asks for a full recolour, because the fixed colours set below are the editor's own, also in
    // preview mode.
    visibility_.setFullRecolor();
    if (background_) background_->setColor(engine::colors::kWhite);
    paintGroundInEditorColors();
    sections_.forEach([this](GameObject* o) {
        o->updateStartValues();
        o->resetObject();
        if (!previewMode_) o->editor().needsUpdateColor = true;
    });
}

bool LevelEditorLayer::shouldBlend(int channel) {
    // Without preview nothing blends, whatever the channel says. In preview the two player
    // channels and the light background blend regardless of the level's effects.
    if (!previewMode_ || channel == 0) return false;
    if (channel == state::ColorChannelID::Player1 || channel == state::ColorChannelID::Player2 ||
        channel == state::ColorChannelID::LightBackground)
        return true;
    return effects_.shouldBlend(channel);
}

void LevelEditorLayer::toggleGrid(bool on) {
    grid_->setVisible(on);
}

void LevelEditorLayer::setGridOnTop(bool onTop) {
    getGameLayer()->reorderChild(grid_.get(), gridZ(onTop));
}

// --- ground, background and the level font

void LevelEditorLayer::paintGroundInEditorColors() {
    if (!ground_) return;
    ground_->updateGround01Color(kGroundColor);
    ground_->updateGround02Color(kGroundColor);
    ground_->updateLineBlend(previewMode_ && shouldBlend(kGroundLineChannel));
    if (engine::Sprite* line = ground_->getLine()) {
        line->setColor(kGroundLineColor);
        line->setOpacity(255);
    }
}

void LevelEditorLayer::showPreviewScenery() {
    namespace ch = state::ColorChannelID;
    if (background_) background_->setColor(effects_.activeColorForIndex(ch::Background));
    if (!ground_) return;
    ground_->updateGround01Color(effects_.activeColorForIndex(ch::Ground));
    ground_->updateGround02Color(effects_.activeColorForIndex(ch::Ground2));
    ground_->updateLineBlend(shouldBlend(ch::Line));
    if (engine::Sprite* line = ground_->getLine()) {
        line->setColor(effects_.activeColorForIndex(ch::Line));
        // Turns the opacity from a fraction into a byte and drops the rest: 0.5 gives 127.
        line->setOpacity(static_cast<uint8_t>(effects_.activeOpacityForIndex(ch::Line) * 255));
    }
}

void LevelEditorLayer::createGroundLayer() {
    // Lets the method also serve to swap the ground: the old one is taken off before another is
    // made.
    removeGroundLayer();
    int groundIdx = levelSettings_ ? levelSettings_->getGIdx() : 0;
    int lineIdx = levelSettings_ ? levelSettings_->getGLineIdx() : 0;
    // Index 0, used when there are no settings, is raised to 1, the lowest that is passed on.
    ground_ = gameplay::ZVGroundLayer::create(std::max(1, groundIdx), std::max(1, lineIdx));
    if (!ground_) return;
    getGameLayer()->addChild(ground_.get(), kGroundZ);
    ground_->hideShadows();
    ground_->setVisible(
        state::GameManager::sharedState()->getGameVariable(state::GameVariable::EditorGround));
    paintGroundInEditorColors();
    updateGroundWidth();
}

void LevelEditorLayer::removeGroundLayer() {
    if (!ground_) return;
    ground_->removeFromParent();
    ground_ = nullptr;
}

void LevelEditorLayer::createBackground() {
    removeBackground();
    int index = levelSettings_ ? levelSettings_->getBGIdx() : 0;
    background_ = ui::spriteNamed(state::GameManager::sharedState()->getBGTexture(std::max(1, index)));
    if (!background_) return;
    background_->setAnchorPoint({0, 0});
    background_->setPosition(0, 0);
    platform::AppController* app = platform::AppController::get();
    background_->setScale(app ? app->bgScale() : 1);
    // The picture repeats so that a window wider than it shows no bare edge.
    if (engine::Texture2D* t = background_->getTexture()) t->setRepeat(true);
    engine::Rect rect = background_->getTextureRect();
    float shown = rect.size.width * background_->getScale();
    float window = engine::Director::get()->getWinSize().width;
    // Widens the picture's rectangle by whole repeats. A picture shown 500 wide in a window of
    // 1200 needs ceil(2.4) = 3 repeats, so 1500. A width of zero is skipped, as it would divide by
    // zero.
    if (shown > 0 && shown < window) rect.size.width *= std::ceil(window / shown);
    background_->setTextureRect(rect);
    background_->setColor(engine::colors::kWhite);
    addChild(background_.get(), kBackgroundZ);
}

void LevelEditorLayer::updateTriggerBoxes() {
    // Cleared before the option is checked, so the boxes disappear once it is switched off.
    triggerBoxes_->clear();
    if (!state::GameManager::sharedState()->getGameVariable(state::GameVariable::TouchBoxes)) return;
    const std::vector<engine::Vec2> edges = visibility_.triggerBoxEdges();
    // A hairline, whatever the zoom.
    const float width = 0.5f / std::max(getGameLayer()->getScale(), 0.01f);
    // The points come in pairs, one line each, and an odd one at the end is ignored. At a zoom of
    // 2 the width is 0.25, which the zoom doubles back to 0.5.
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
        triggerBoxes_->drawLine(edges[i], edges[i + 1], width, kTriggerBoxColor);
}

void LevelEditorLayer::removeBackground() {
    if (!background_) return;
    background_->removeFromParent();
    background_ = nullptr;
}

void LevelEditorLayer::toggleGround(bool on) {
    if (ground_) ground_->setVisible(on);
}

void LevelEditorLayer::updateGround(float) {
    if (!ground_ || !ground_->isVisible()) return;
    float x = levelXAt(getGameLayer(), engine::Director::get()->getScreenLeft());
    // The ground goes along with the left edge of the screen, and its tiles are shifted back by
    // the remainder so that they seem to stand still. With that edge at 1000 and tiles 300 wide,
    // the shift is -100.
    ground_->setPositionX(x);
    int width = static_cast<int>(ground_->getGroundWidth());
    int scroll = width > 0 ? static_cast<int>(x) % width : 0;
    engine::Sprite* tiles = ground_->getGroundSprite3();
    ground_->updateGroundPos({static_cast<float>(-scroll), tiles ? tiles->getPositionY() : 0});
}

void LevelEditorLayer::updateGroundWidth() {
    if (ground_) ground_->updateGroundWidth();
    // Tiles added for a wider view come uncoloured.
    if (previewMode_)
        visibility_.updateLevelColors();
    else
        paintGroundInEditorColors();
}

void LevelEditorLayer::updateLevelFont(int fontIndex) {
    // The current font is left alone, which avoids rebuilding all the text objects for nothing.
    if (!levelSettings_ || levelSettings_->getFontIdx() == fontIndex) return;
    std::vector<GameObject*> texts;
    for (const auto& o : registry_.all())
        if (o->getObjectKey() == objects::ObjectId::TextObject) texts.push_back(o.get());
    // The letters leave their batch before the text batches are made again.
    for (GameObject* o : texts) {
        o->deactivateObject(true);
        o->removeAllChildren(true);
    }
    // The new font must be set and loaded before createTextLayers, and the batches must exist
    // before the texts are built again below.
    levelSettings_->setFontIdx(fontIndex);
    state::GameManager::sharedState()->loadFont(fontIndex);
    createTextLayers();
    for (GameObject* o : texts) {
        // Passed as a copy, so the update does not read from the text it is replacing.
        o->updateTextObject(std::string(o->getTextBlockString()));
        o->editor().needsUpdateColor = true;
        o->setColor(engine::colors::kWhite);
    }
}

void LevelEditorLayer::breakApartTextObject(GameObject* source) {
    if (!source || source->getObjectKey() != objects::ObjectId::TextObject) return;
    // The source leaves the level halfway through, but its values are still copied into the
    // letters afterwards.
    engine::Ref<GameObject> keep(source);
    ui().deselectAll();
    // Where each letter stands in the level, measured before the source leaves.
    struct Letter {
        engine::Vec2 at;
        char c;
    };
    std::vector<Letter> letters;
    const std::string text = source->getTextBlockString();
    engine::AffineTransform toLevel = source->nodeToParentTransform();
    // Each letter sprite is tagged with the index of its character.
    for (const auto& child : source->getChildren()) {
        int i = child->getTag();
        // Children whose tag is no index into the text are not letters, and spaces would only give
        // empty objects.
        if (i < 0 || static_cast<std::size_t>(i) >= text.size() || text[i] == ' ') continue;
        engine::Rect box = child->boundingBox();
        // The middle of the letter's box is taken through the source's transform, so rotation and
        // scale of the text carry over to where the letter stands.
        letters.push_back({toLevel.apply({box.getMidX(), box.getMidY()}), text[i]});
    }
    // Recorded, as is each letter created below, so the undo list holds the removal and the new
    // objects as separate steps.
    removeObject(source, false);
    ObjectList created;
    for (const Letter& l : letters) {
        GameObject* o = createObject(objects::ObjectId::TextObject, l.at, false);
        if (!o) continue;
        o->duplicateValues(source);
        // createObject registered the letter before it had any groups, so the ones copied from the
        // source are added to the registry here.
        for (int g = 0; g < o->getGroupCount(); ++g) registry_.addToGroup(o, o->getGroupID(g));
        // The single letter is set after the source's values, so that nothing copied can replace
        // it.
        o->updateTextObject(std::string(1, l.c));
        o->editor().needsUpdateColor = true;
        created.emplace_back(o);
    }
    source->removeFromParent();
    ui().addToSelection(created);
}

void LevelEditorLayer::levelSettingsUpdated() {
    if (!levelSettings_) return;
    // A song ID above 0 takes the time markers kept in the level's settings; otherwise they come
    // from the built-in track.
    if (level_->getSongID() > 0)
        grid_->loadTimeMarkers(levelSettings_->getSongString());
    else
        grid_->loadTimeMarkers(state::LevelTools::getAudioString(level_->getAudioTrack()));
}

}  // namespace editor
