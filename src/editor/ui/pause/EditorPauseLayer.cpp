/*
 * Shows the editor's pause menu: level statistics, the ways to resume or leave, a column of
 * setting toggles and a few tools that act on the level. The widgets are built in customSetup, and
 * their callbacks act on the editor layer in layer_ or on variables kept by the game manager.
 * Leaving sets busy_, which makes the resume, leave, reset, uncheck and options actions do nothing
 * from then on. Save and Play runs as a chain of scheduled steps, while both exits meet in
 * onExitEditor. The two destructive choices first ask through an alert, whose tag tells
 * FLAlert_Clicked what was confirmed.
 */
#include "editor/ui/pause/EditorPauseLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "editor/ui/EditorUI.h"
#include "editor/ui/options/EditorOptionsLayer.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/TransitionFade.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "objects/core/GameObject.h"
#include "objects/setup/ObjectTraits.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleButtons.h"

namespace editor {

using engine::Vec2;
namespace gv = state::GameVariable;

namespace {
constexpr uint8_t kPauseOpacity = 175;
constexpr float kLengthPastLastObject = 340;
constexpr float kFadeSeconds = 0.5f;

state::GameManager* gm() {
    return state::GameManager::sharedState();
}

}  // namespace

EditorPauseLayer* EditorPauseLayer::create(EditorLayerHost* layer, EditorUI* editorUI) {
    return engine::create<EditorPauseLayer>(layer, editorUI);
}

bool EditorPauseLayer::init(EditorLayerHost* layer, EditorUI* editorUI) {
    // The modal base raises the touch priority once; the editor beneath gets no touches.
    layer_ = layer;
    // Both pointers are stored before the base init, so a hook it runs can already read them.
    editorUI_ = editorUI;
    if (!BlockLayer::init()) return false;
    return true;
}

std::string EditorPauseLayer::lengthText(float t) {
    int m = static_cast<int>(std::floor(t / 60));
    int s = static_cast<int>(t) - 60 * m;
    return m < 1 ? fmt::format("Length: {} seconds", s) : fmt::format("Length: {}min {}s", m, s);
}

void EditorPauseLayer::customSetup() {
    // Without an editor layer there is nothing to measure, so no widgets are built.
    if (!layer_) return;
    setOpacity(kPauseOpacity);
    engine::Director* d = engine::Director::get();
    const engine::Size win = d->getWinSize();
    // The level is timed to a point 340 units beyond its last object, so the length includes a
    // stretch after it.
    const float t = layer_->timeForXPos(layer_->lastObjectX() + kLengthPastLastObject);
    const std::string lines[] = {
        fmt::format("Objects: {}/{}", layer_->getObjectCount(), EditorUI::kMaxObjects), lengthText(t),
        state::ZVGameLevel::lengthKeyToString(state::ZVGameLevel::getLengthKey(static_cast<int>(t)))};
    for (int i = 0; i < 3; ++i) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(lines[i], "goldFont.fnt");
        // Anchoring at the top left lets lines of different widths share one left edge, each
        // starting 20 units under the one before.
        label->setAnchorPoint({0, 1});
        label->setScale(0.5f);
        label->setPosition({d->getScreenLeft() + 10, d->getScreenTop() - 5 - 20.0f * static_cast<float>(i)});
        addChild(label);
    }
    engine::Menu* main = engine::Menu::create();
    auto textButton = [&](const char* caption, void (EditorPauseLayer::*action)()) {
        auto* face =
            ui::ButtonSprite::create(caption, 180, 0, 0.8f, true, "goldFont.fnt", "ZV_button_01.png", 28);
        // The callback copies action because it runs after textButton has returned and its
        // parameter is gone.
        auto* item = ui::MenuItemSpriteExtra::create(face, nullptr,
                                                     [this, action](engine::Object*) { (this->*action)(); });
        main->addChild(item);
    };
    textButton("Resume", &EditorPauseLayer::onResume);
    textButton("Save and Play", &EditorPauseLayer::onSaveAndPlay);
    textButton("Save and Exit", &EditorPauseLayer::onSaveAndExit);
    textButton("Exit", &EditorPauseLayer::onExitNoSave);
    main->alignItemsVerticallyWithPadding(14);
    main->setPosition({win.width / 2, win.height / 2});
    addChild(main);

    engine::Menu* side = engine::Menu::create();
    // With the menu at the origin, its items can be placed directly in screen coordinates.
    side->setPosition({0, 0});
    addChild(side);
    songOn_ = ui::makeSpriteButton("ZV_audioOnBtn_001.png", [this](engine::Object*) { onSong(); });
    songOff_ = ui::makeSpriteButton("ZV_audioOffBtn_001.png", [this](engine::Object*) { onSong(); });
    auto* help = ui::makeSpriteButton("ZV_helpBtn_001.png", [](engine::Object*) { gm()->openEditorGuide(); });
    songOn_->setPosition({win.width / 2 - 25, d->getScreenBottom() + 28});
    help->setPosition({win.width / 2 + 25, d->getScreenBottom() + 28});
    // The on and off buttons share one spot, and updateSongButton decides which of them is shown.
    songOff_->setPosition(songOn_->getPosition());
    for (auto* item : {songOn_, songOff_, help}) side->addChild(item);
    // Must follow the creation of both song buttons, since it uses them without a null check.
    updateSongButton();
    auto smallButton = [&](const char* caption, Vec2 at, void (EditorPauseLayer::*action)()) {
        auto* face =
            ui::ButtonSprite::create(caption, 50, 0, 0.4f, true, "bigFont.fnt", "ZV_button_04.png", 30);
        auto* item = ui::MenuItemSpriteExtra::create(face, nullptr,
                                                     [this, action](engine::Object*) { (this->*action)(); });
        item->setPosition(at);
        side->addChild(item);
        return item;
    };
    // The right-hand column is laid out upwards from this point: reset sits 40 above it and
    // options 120 above.
    Vec2 uncheck{d->getScreenRight() - 50, d->getScreenBottom() + 30};
    smallButton("Uncheck\nPortals", uncheck, &EditorPauseLayer::uncheckAllPortals);
    smallButton("Reset\nUnused", uncheck + Vec2(0, 40), &EditorPauseLayer::onResetUnusedColors);
    auto* options = ui::makeSpriteButton(
        "ZV_optionsBtn_001.png",
        [this](engine::Object*) {
            if (!busy_)
                if (EditorOptionsLayer* popup = EditorOptionsLayer::create()) popup->show();
        },
        0.6f);
    options->setPosition(uncheck + Vec2(0, 120));
    side->addChild(options);
    addToggles(side);
}

namespace {

// One row of the toggle column: its height above the screen's bottom edge, its caption, the game
// variable that gives its starting state, and the method run on a press.
struct PauseToggle {
    float y;
    const char* label;
    std::string_view variable;
    void (EditorPauseLayer::*action)();
};
// Rows are 26 units apart from the bottom up, so another row on top would sit at 260. Each action
// must invert the variable named in its own row, or the toggle starts in a state that its presses
// don't change.
constexpr PauseToggle kToggles[] = {
    {26, "Ignore Damage", gv::PlaytestIgnoresDamage, &EditorPauseLayer::toggleIgnoreDamage},
    {52, "Playtest Music", gv::PlaytestMusic, &EditorPauseLayer::togglePlaytestMusic},
    {78, "Follow Player", gv::PlaytestFollowsPlayer, &EditorPauseLayer::toggleFollowPlayer},
    {104, "Effect lines", gv::TriggerLines, &EditorPauseLayer::toggleEffectLines},
    {130, "Show Object Info", gv::ObjectInfo, &EditorPauseLayer::toggleShowObjectInfo},
    {156, "Show Grid", gv::EditorGrid, &EditorPauseLayer::toggleEditorGrid},
    {182, "Grid on top", gv::GridOnTop, &EditorPauseLayer::toggleGridOnTop},
    {208, "Show Ground", gv::EditorGround, &EditorPauseLayer::toggleEditorGround},
    {234, "Preview Mode", gv::EditorColors, &EditorPauseLayer::toggleEditorColorMode},
};

// Inverts a game variable and answers its new value.
bool invert(std::string_view variable) {
    gm()->toggleGameVariable(variable);
    return gm()->getGameVariable(variable);
}

}  // namespace

// The variable is read only for the starting state. A press inverts the stored variable instead of
// copying the toggle's state, so the two have to agree when the row is built.
void EditorPauseLayer::addToggles(engine::Menu* menu) {
    engine::Director* d = engine::Director::get();
    for (const PauseToggle& row : kToggles) {
        ui::ToggleSpec spec;
        spec.label = row.label;
        spec.toggled = gm()->getGameVariable(row.variable);
        spec.position = {d->getScreenLeft() + 25, d->getScreenBottom() + row.y};
        spec.buttonScale = 0.55f;
        spec.labelScale = 0.42f;
        spec.labelWidth = 85;
        spec.callback = [this, action = row.action](engine::Object*) { (this->*action)(); };
        ui::createToggleButton(spec, menu, this);
    }
}

// The playtest, the grid layer and the effect-line drawing read these when they run.
void EditorPauseLayer::toggleIgnoreDamage() {
    invert(gv::PlaytestIgnoresDamage);
}

void EditorPauseLayer::togglePlaytestMusic() {
    invert(gv::PlaytestMusic);
}

void EditorPauseLayer::toggleFollowPlayer() {
    invert(gv::PlaytestFollowsPlayer);
}

void EditorPauseLayer::toggleEffectLines() {
    invert(gv::TriggerLines);
}

void EditorPauseLayer::toggleEditorGrid() {
    invert(gv::EditorGrid);
}

void EditorPauseLayer::toggleShowObjectInfo() {
    invert(gv::ObjectInfo);
    // The info label belongs to the editor interface, so it is told separately, and only while an
    // interface is live.
    if (EditorUI* editorUI = EditorUI::live()) editorUI->toggleObjectInfoLabel();
}

void EditorPauseLayer::toggleGridOnTop() {
    // The layer gets the value read back after the inversion, so the display and the stored
    // setting match.
    layer_->setGridOnTop(invert(gv::GridOnTop));
}

void EditorPauseLayer::toggleEditorGround() {
    layer_->toggleGround(invert(gv::EditorGround));
}

void EditorPauseLayer::toggleEditorColorMode() {
    // updateEditorMode takes no argument, so the variable is inverted before the call.
    invert(gv::EditorColors);
    layer_->updateEditorMode();
}

void EditorPauseLayer::keyDown(int key) {
    // Escape and the controller's start button take the back path; other keys go to the base
    // class.
    if (key == keys::kControllerStart || key == keys::kEscape) {
        keyBackClicked();
        return;
    }
    BlockLayer::keyDown(key);
}

void EditorPauseLayer::onResume() {
    // Once leaving has begun the layer has to stay, because the steps of Save and Play are
    // scheduled on it.
    if (busy_) return;
    removeMeAndCleanup();
}

void EditorPauseLayer::saveLevel() {
    // An editor without a level has nothing to save, and leaving goes on regardless.
    if (layer_->getLevel()) layer_->saveLevel();
}

// The order matters: the level is saved while its objects still exist, and only then are they
// removed. Setting busy_ and switching off the keypad first keeps a second press from starting
// another exit during the scheduled steps.
void EditorPauseLayer::onSaveAndPlay() {
    if (busy_) return;
    busy_ = true;
    setKeypadEnabled(false);
    saveLevel();
    layer_->markLeaving();
    layer_->removeAllObjects();
    scheduleOnce([this](float dt) { playStep2(dt); }, "playStep2", 0);
}

void EditorPauseLayer::playStep2(float) {
    // The song is loaded now and starts with the level.
    if (state::ZVGameLevel* level = layer_->getLevel())
        gameplay::MusicControl::get().play(level->getAudioFileName(), false, true);
    // The scene is built in a further scheduled step, after the song has been requested.
    scheduleOnce([this](float dt) { playStep3(dt); }, "playStep3", 0);
}

void EditorPauseLayer::playStep3(float) {
    // The scene is replaced only if one could be created for the level.
    if (engine::Scene* scene = gameplay::PlayLayer::scene(layer_->getLevel()))
        engine::Director::get()->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
}

void EditorPauseLayer::onSaveAndExit() {
    if (busy_) return;
    busy_ = true;
    setKeypadEnabled(false);
    saveLevel();
    onExitEditor();
}

// Saves nothing itself: onSaveAndExit saves before calling it, and the confirmed exit comes here
// directly to drop the changes.
void EditorPauseLayer::onExitEditor() {
    layer_->markLeaving();
    gm()->returnToLastScene(layer_->getLevel());
}

void EditorPauseLayer::doResetUnused() {
    layer_->resetUnusedColorChannels();
}

// busy_ stays false while the question is open, so answering NO leaves the menu usable.
void EditorPauseLayer::onExitNoSave() {
    if (busy_) return;
    auto* alert = ui::FLAlertLayer::create(
        this, "Exit", "<cy>Exit</c> without saving? All unsaved changes will be <cr>lost</c>!", "NO", "YES",
        300);
    alert->setTag(kExitTag);
    alert->show();
}

void EditorPauseLayer::onResetUnusedColors() {
    if (busy_) return;
    auto* alert = ui::FLAlertLayer::create(
        this, "Reset Unused Colors",
        "Reset all unused color channels?\n<cy>This will make those channels available as 'next free'</c>",
        "NO", "YES", 300);
    alert->setTag(kResetColorsTag);
    alert->show();
}

void EditorPauseLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool second) {
    // The second button is YES in both alerts, so any other answer changes nothing.
    if (!second) return;
    if (alert->getTag() == kExitTag) {
        busy_ = true;
        onExitEditor();
    } else if (alert->getTag() == kResetColorsTag) {
        doResetUnused();
    }
}

void EditorPauseLayer::uncheckAllPortals() {
    if (busy_) return;
    for (objects::GameObject* obj : layer_->getAllObjects())
        if (obj->editor().editorSelected && objects::isGuidePortal(obj->getObjectKey())) {
            layer_->removeFromGuides(obj);
            obj->editor().editorSelected = false;
        }
}

void EditorPauseLayer::onSong() {
    gm()->setShowSongMarkers(!gm()->getShowSongMarkers());
    updateSongButton();
}

// The hidden button is disabled too, because both occupy the same place and only the visible one
// should answer a press.
void EditorPauseLayer::updateSongButton() {
    const bool on = gm()->getShowSongMarkers();
    songOn_->setVisible(on);
    songOn_->setEnabled(on);
    songOff_->setVisible(!on);
    songOff_->setEnabled(!on);
}

}  // namespace editor
