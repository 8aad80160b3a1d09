// The editor interface through real touches and keys over the editor layer: building from the palette,
// picking among overlapping objects, swipe selection, dragging with the grid snap, turning, copying,
// deleting, undoing, the pause screen and the mended faults.

#include "EditorUIFixture.h"
#include "editor/ui/palette/CreateMenuItem.h"
#include "editor/ui/palette/EditButtonBar.h"
#include "editor/ui/palette/PaletteTabs.h"
#include "editor/ui/pause/EditorPauseLayer.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "editor/ui/snapping/PlacementOffsets.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/Slider.h"

namespace editoruitest {
namespace {

using editor::EditMode;
using engine::Vec2;
namespace gv = state::GameVariable;

class EditorTouchTest : public EditorUITest {
  protected:
    void SetUp() override {
        EditorUITest::SetUp();
        openEditor();
    }
    // Picks an id on the palette by touching its button.
    void pickFromPalette(int id) {
        for (int tab = 0; tab < editor::kTabCount; ++tab)
            for (auto& b : ui_->palette().objectButtons())
                if (b->getObjectKey() == id && b->getTab() == tab) {
                    tapNode(ui_->palette().tabToggle(tab));
                    ui_->palette().bar(tab)->goToPage(b->getPage());
                    frames(1);
                    tapNode(b.get());
                    return;
                }
        FAIL() << "no button for " << id;
    }
    GameObject* place(int id, Vec2 level) {
        std::size_t before = objects().size();
        tap(onScreen(level));
        return objects().size() > before ? objects().back().get() : nullptr;
    }
    // A level point above the bar, right of the buttons down the left side.
    Vec2 cell(int col, int row) const { return {105.0f + 30 * col, 105.0f + 30 * row}; }
};

TEST_F(EditorTouchTest, StartsInBuildModeWithTheToggleVariables) {
    EXPECT_EQ(ui_->getEditMode(), EditMode::Build);
    EXPECT_FALSE(game()->getGameVariable(gv::SwipeSelection));
    EXPECT_FALSE(game()->getGameVariable(gv::GridSnap));
    EXPECT_EQ(editor::BuildPalette::buttonsPerRow(), 6);
    EXPECT_EQ(editor::BuildPalette::rows(), 2);
    EXPECT_EQ(game()->getIntGameVariable(gv::PaletteButtonsPerRow), 6);
}

TEST_F(EditorTouchTest, EveryTabPlacesItsObjectsAtTheCellPlusTheirOffset) {
    // One id from each fixed tab, offsets included.
    const int ids[editor::kFixedTabCount] = {1, 40, 467, 291, 39, 506, 35, 18, 41, 15, 88, 29};
    int n = 0;
    for (int id : ids) {
        pickFromPalette(id);
        ASSERT_EQ(ui_->palette().selectedKey(), id);
        Vec2 at = cell(n % 6, 2 + 2 * (n / 6));
        GameObject* obj = place(id, at + Vec2(3, -4));
        ASSERT_NE(obj, nullptr) << id;
        EXPECT_EQ(obj->getObjectKey(), id);
        Vec2 snapped = ui_->getGridSnappedPos(at);
        EXPECT_EQ(obj->getPosition(), snapped + editor::PlacementOffsets::offsetForKey(id)) << id;
        ++n;
    }
}

TEST_F(EditorTouchTest, ARefusedPlacementRecordsNoUndoStep) {
    pickFromPalette(1);
    place(1, cell(3, 3));
    ASSERT_EQ(objects().size(), 1u);
    // The new block is selected; undoing it leaves a redo step.
    key('Z', false, true);
    ASSERT_EQ(objects().size(), 0u);
    ASSERT_EQ(redoSteps(), 1u);
    key('Z', true, true);
    ASSERT_EQ(objects().size(), 1u);
    const std::size_t steps = undoSteps();
    // Tapping the same cell again creates nothing and must not record anything.
    tap(onScreen(cell(3, 3)));
    EXPECT_EQ(objects().size(), 1u);
    EXPECT_EQ(undoSteps(), steps);
    key('Z', false, true);
    EXPECT_EQ(objects().size(), 0u) << "the creation must still be the last step";
}

TEST_F(EditorTouchTest, TapsCycleThroughOverlappingObjects) {
    GameObject* a = layer_->createObject(1, cell(4, 3), true);
    GameObject* b = layer_->createObject(2, cell(4, 3), true);
    key('2');
    ASSERT_EQ(ui_->getEditMode(), EditMode::Edit);
    std::vector<GameObject*> picked;
    for (int i = 0; i < 3; ++i) {
        tap(onScreen(cell(4, 3)));
        picked.push_back(ui_->selection().single());
    }
    ASSERT_NE(picked[0], nullptr);
    EXPECT_NE(picked[0], picked[1]);
    EXPECT_EQ(picked[0], picked[2]);
    EXPECT_TRUE((picked[0] == a && picked[1] == b) || (picked[0] == b && picked[1] == a));
    // A tap on empty level keeps the selection.
    tap(onScreen(cell(9, 4)));
    EXPECT_EQ(ui_->selection().single(), picked[2]);
}

// A text object is hit along the whole of its text, and only there.
TEST_F(EditorTouchTest, ATextObjectIsHitAlongItsText) {
    const Vec2 at = cell(6, 4);
    GameObject* text = layer_->createObject(914, at, true);
    text->updateTextObject("Hello", false);
    const float half = text->getContentSize().width / 2;
    ASSERT_GT(half, 30);
    key('2');
    struct Case {
        Vec2 offset;
        bool hit;
    };
    for (Case c : {Case{{0, 0}, true}, Case{{half - 5, 0}, true}, Case{{5 - half, 0}, true},
                   Case{{half + 10, 0}, false}, Case{{0, 25}, false}, Case{{90, 0}, false}}) {
        ui_->deselectAll();
        tap(onScreen(at + c.offset));
        EXPECT_EQ(ui_->selection().single() == text, c.hit) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(EditorTouchTest, SwipeSelectsARectangleAndAShortSwipeIsATap) {
    for (int i = 0; i < 3; ++i) layer_->createObject(1, cell(5 + i, 3), true);
    layer_->createObject(1, cell(8, 5), true);
    key('2');
    key('T');
    ASSERT_TRUE(game()->getGameVariable(gv::SwipeSelection));
    drag(onScreen(cell(5, 3) + Vec2(-20, -20)), onScreen(cell(7, 3) + Vec2(20, 20)));
    EXPECT_EQ(ui_->selection().list().size(), 3u);
    EXPECT_EQ(ui_->selection().single(), nullptr);
    key('D', false, false, true);  // alt+D deselects
    EXPECT_TRUE(ui_->selection().empty());
    drag(onScreen(cell(8, 5)), onScreen(cell(8, 5)) + Vec2(3, 3), 2);
    EXPECT_NE(ui_->selection().single(), nullptr);
}

TEST_F(EditorTouchTest, DragMovesTheSelectionAndSnapsOnRelease) {
    GameObject* block = layer_->createObject(1, cell(2, 3), true);
    key('2');
    key('F');  // free move
    key('G');  // snap on release
    ASSERT_TRUE(game()->getGameVariable(gv::GridSnap));
    tap(onScreen(cell(2, 3)));
    ASSERT_EQ(ui_->selection().single(), block);
    const std::size_t steps = undoSteps();
    drag(onScreen(cell(2, 3)), onScreen(cell(5, 4) + Vec2(7, -6)));
    EXPECT_EQ(block->getPosition(), cell(5, 4));
    EXPECT_EQ(undoSteps(), steps + 1);
    // Through the undo button it goes back.
    tapNode(ui_->controls().undo);
    EXPECT_EQ(block->getPosition(), cell(2, 3));
    // A drag that ends where it began records nothing.
    drag(onScreen(cell(2, 3)), onScreen(cell(2, 3)), 2);
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(EditorTouchTest, KeysMoveTurnAndFlipTheSelection) {
    GameObject* spike = layer_->createObject(8, cell(3, 3), true);
    key('2');
    tap(onScreen(cell(3, 3)));
    ASSERT_EQ(ui_->selection().single(), spike);
    key('D');
    EXPECT_EQ(spike->getPosition(), cell(4, 3));
    key('W', true);
    EXPECT_EQ(spike->getPosition(), cell(4, 3) + Vec2(0, 2));
    for (int i = 0; i < 4; ++i) key('E');
    EXPECT_EQ(spike->getRotation(), 0);
    key('Q');
    EXPECT_EQ(spike->getRotation(), -90);
    key('Q', false, false, true);  // alt+Q flips; turned 90 degrees it flips in its own frame
    EXPECT_TRUE(spike->isFlipY());
    EXPECT_FALSE(spike->isFlipX());
}

TEST_F(EditorTouchTest, GroupFlipSwapsPositionsAndTheKnobTurnsInWholeDegrees) {
    GameObject* a = layer_->createObject(1, {15, 105}, true);
    GameObject* b = layer_->createObject(1, {75, 105}, true);
    ui_->toggleMode(EditMode::Edit);
    ui_->selectObjects({a, b});
    ui_->transformObjectCall(editor::EditCommand::FlipX);
    EXPECT_EQ(a->getPositionX(), 75);
    EXPECT_EQ(b->getPositionX(), 15);

    GameObject* saw = layer_->createObject(88, cell(6, 4), true);
    ui_->selectObject(saw);
    ui_->activateRotationControl();
    editor::ZVRotationControl* knob = ui_->rotationControl();
    ASSERT_TRUE(knob->isVisible());
    Vec2 grip = knob->convertToWorldSpace(knob->knobPosition());
    Vec2 centre = knob->convertToWorldSpace({0, 0});
    // A quarter turn clockwise: from the right of the centre to below it.
    dispatcher().touchesBegan({{3, grip}});
    for (int i = 1; i <= 9; ++i) {
        float a2 = -static_cast<float>(i) * 10 * 0.017453292f;
        dispatcher().touchesMoved(
            {{3, centre + Vec2(std::cos(a2), std::sin(a2)) * (grip - centre).length()}});
    }
    dispatcher().touchesEnded({{3, centre + Vec2(0, -(grip - centre).length())}});
    frames(1);
    EXPECT_NEAR(saw->getRotation(), 90, 1);
    EXPECT_FALSE((undoSteps() == 0));
}

TEST_F(EditorTouchTest, ScaleControlSnapsToOneAndLimitsTheGroup) {
    EXPECT_FLOAT_EQ(editor::ZVScaleControl::scaleFromValue(0), 0.5f);
    EXPECT_FLOAT_EQ(editor::ZVScaleControl::scaleFromValue(1), 2);
    GameObject* a = layer_->createObject(1, {105, 105}, true);
    GameObject* b = layer_->createObject(1, {165, 105}, true);
    a->updateCustomScale(1.5f);
    ui_->toggleMode(EditMode::Edit);
    ui_->selectObjects({a, b});
    ui_->activateScaleControl();
    ASSERT_TRUE(ui_->scaleControl()->isVisible());
    EXPECT_NEAR(ui_->scaleControl()->getSlider()->getValue(), 2.0f / 3, 1e-5);
    // Shares of the largest: 1 and 2/3; a slider value of 2 gives 2 and 4/3.
    EXPECT_TRUE(ui_->transformer().scaleObjects({a, b}, 2, {135, 105}));
    EXPECT_FLOAT_EQ(a->getCustomScale(), 2);
    EXPECT_FLOAT_EQ(b->getCustomScale(), 1.33f);  // kept to two decimals
    EXPECT_FALSE(ui_->transformer().scaleObjects({a, b}, 2.1f, {135, 105}));
    EXPECT_FLOAT_EQ(a->getCustomScale(), 2);
}

TEST_F(EditorTouchTest, CopyPasteDuplicateAndDeleteThroughButtonsAndKeys) {
    GameObject* a = layer_->createObject(1, {105, 135}, true);
    GameObject* b = layer_->createObject(1, {165, 135}, true);
    ui_->toggleMode(EditMode::Edit);
    ui_->selectObjects({a, b});
    ui_->updateButtons();
    tapNode(ui_->controls().copy);
    EXPECT_EQ(std::count(ui_->clipboard().contents().begin(), ui_->clipboard().contents().end(), ';'), 2);
    key('V', false, true);
    ASSERT_EQ(objects().size(), 4u);
    ASSERT_EQ(ui_->selection().list().size(), 2u);
    // The pasted pair is centred on the cell in the middle of the view above the bar.
    GameObject* p1 = ui_->selection().list()[0].get();
    GameObject* p2 = ui_->selection().list()[1].get();
    EXPECT_EQ(p2->getPositionX() - p1->getPositionX(), 60);
    key('D', false, true);  // duplicate in place
    ASSERT_EQ(objects().size(), 6u);
    EXPECT_EQ(ui_->selection().list()[0]->getPosition(), p1->getPosition());
    key(editor::keys::kDelete);
    EXPECT_EQ(objects().size(), 4u);
    EXPECT_TRUE(ui_->selection().empty());
    tapNode(ui_->controls().undo);
    EXPECT_EQ(objects().size(), 6u);
}

TEST_F(EditorTouchTest, StaticDeleteFilterSparesHazards) {
    game()->setIntGameVariable(gv::DeleteFilter, static_cast<int>(editor::DeleteFilter::Static));
    GameObject* block = layer_->createObject(1, {105, 135}, true);
    GameObject* spike = layer_->createObject(8, {165, 135}, true);
    ui_->toggleMode(EditMode::Edit);
    ui_->selectObjects({block, spike});
    ui_->onDeleteSelected();
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects().front().get(), spike);
}

TEST_F(EditorTouchTest, EscapePausesAndEscapeResumes) {
    layer_->createObject(1, {105, 135}, true);
    key(editor::keys::kEscape);
    editor::EditorPauseLayer* pause = nullptr;
    for (auto& child : layer_->getChildren())
        if (auto* p = dynamic_cast<editor::EditorPauseLayer*>(child.get())) pause = p;
    ASSERT_NE(pause, nullptr);
    // The pause screen raises the forced touch priority once.
    EXPECT_EQ(dispatcher().getTargetPrio(), -502);
    key(editor::keys::kEscape);
    frames(2);
    bool open = false;
    for (auto& child : layer_->getChildren())
        open |= dynamic_cast<editor::EditorPauseLayer*>(child.get()) != nullptr;
    EXPECT_FALSE(open);
    EXPECT_EQ(ui_->getEditMode(), EditMode::Build);
}

TEST_F(EditorTouchTest, PlaytestTakesTouchesAndReleasesThemWhenStopped) {
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    EXPECT_EQ(ui_->getEditMode(), EditMode::Edit);
    dispatcher().touchesBegan({{5, {240, 200}}});
    EXPECT_TRUE(layer_->getPlayer()->motion().upKeyDown);
    // Stopping while the finger is down lets the player's button go.
    key(editor::keys::kEnter);
    EXPECT_EQ(layer_->getPlayerState(), editor::PlayerState::Editing);
    EXPECT_FALSE(layer_->getPlayer()->motion().upKeyDown);
    // Lifting that finger later is nobody's touch.
    dispatcher().touchesEnded({{5, {240, 200}}});
    frames(1);
    EXPECT_TRUE(ui_->selection().empty());
    EXPECT_EQ(objects().size(), 0u);
}

// Stopping a test ends the effects it started: the dust the cube raised
// while it ran does not go on where it stopped.
TEST_F(EditorTouchTest, StoppingAPlaytestEndsItsParticles) {
    game()->setGameVariable(gv::PlaytestMusic, false);
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    frames(60);
    gameplay::PlayerVisuals* p1 = layer_->playtest().pictures().of(1);
    ASSERT_NE(p1, nullptr);
    engine::ParticleSystem* dust = p1->particle(gameplay::PlayerParticle::GroundDrag);
    ASSERT_NE(dust, nullptr);
    ASSERT_TRUE(dust->isActive()) << "the running cube raises dust";
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Editing);
    frames(300);
    for (int i = 0; i < static_cast<int>(gameplay::PlayerParticle::Count); ++i) {
        engine::ParticleSystem* p = p1->particle(static_cast<gameplay::PlayerParticle>(i));
        if (!p) continue;
        EXPECT_FALSE(p->isActive()) << i;
        EXPECT_EQ(p->getParticleCount(), 0u) << i;
    }
}

// Outside the preview a detail part and its pieces are drawn at 0.7 of the
// object's opacity (filtered out by the editor layer too); the preview shows
// it as the level does.
TEST_F(EditorTouchTest, DetailPartsArePalerOutsideThePreview) {
    game()->setGameVariable(gv::EditorColors, false);
    layer_->updateEditorMode();
    GameObject* o = layer_->createObject(1171, {105, 135}, true);
    engine::Sprite* detail = o->getColorSprite();
    ASSERT_NE(detail, nullptr);
    ASSERT_FALSE(detail->getChildren().empty());
    auto expectDetail = [&](uint8_t objectOpacity, uint8_t detailOpacity, const char* what) {
        frames(6);  // the visibility pass runs every 0.05 s
        EXPECT_EQ(o->getOpacity(), objectOpacity) << what;
        EXPECT_EQ(detail->getOpacity(), detailOpacity) << what;
        for (engine::Node* piece : detail->getChildren())
            EXPECT_EQ(piece->getOpacity(), detailOpacity) << what;
    };
    expectDetail(255, 178, "editing");
    layer_->setGroupIDFilter(3);
    expectDetail(50, 35, "filtered out");
    layer_->setGroupIDFilter(-1);
    game()->setGameVariable(gv::EditorColors, true);
    layer_->updateEditorMode();
    expectDetail(255, 255, "preview");
}

TEST_F(EditorTouchTest, CustomObjectPreviewLeavesTheLevelAlone) {
    GameObject* a = layer_->createObject(1, {105, 135}, true);
    const std::size_t steps = undoSteps();
    std::string copy = editor::EditorClipboard::copyObjects({a});
    editor::CreateMenuItem* button = ui_->palette().menuItemFromObjectString(copy, -1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(objects().size(), 1u);
    EXPECT_EQ(undoSteps(), steps);
    // An empty one keeps scale 1.
    editor::CreateMenuItem* empty = ui_->palette().menuItemFromObjectString("", -2);
    auto* face = dynamic_cast<ui::ButtonSprite*>(empty->getNormalImage());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getBtnSprite()->getScale(), 1);
}

TEST_F(EditorTouchTest, CustomObjectsAreSavedAndPlacedFromTheirTab) {
    GameObject* a = layer_->createObject(1, {105, 135}, true);
    GameObject* b = layer_->createObject(2, {135, 135}, true);
    ui_->toggleMode(EditMode::Edit);
    ui_->selectObjects({a, b});
    ui_->palette().onNewCustomItem();
    ASSERT_EQ(ui_->palette().customButtons().size(), 1u);
    ui_->deselectAll();
    ui_->toggleMode(EditMode::Build);
    ui_->palette().selectBuildTab(editor::kCustomTab);
    frames(1);
    tapNode(ui_->palette().customButtons().front().get());
    EXPECT_LT(ui_->palette().selectedKey(), 0);
    tap(onScreen(cell(8, 4)));
    EXPECT_EQ(objects().size(), 4u);
}

// The up and down tool buttons move the selected custom object among the others; the
// selection goes with it, and at either end nothing moves.
TEST_F(EditorTouchTest, CustomObjectsMoveUpAndDownWithTheirSelection) {
    ui_->toggleMode(EditMode::Edit);
    for (int key : {1, 2}) {
        ui_->selectObjects({layer_->createObject(key, {105, 135}, true)});
        ui_->palette().onNewCustomItem();
        ui_->deselectAll();
    }
    ui_->toggleMode(EditMode::Build);
    editor::BuildPalette& palette = ui_->palette();
    ASSERT_EQ(palette.customButtons().size(), 2u);
    const int first = palette.customButtons()[0]->getObjectKey();
    const int second = palette.customButtons()[1]->getObjectKey();
    const std::string firstString = game()->stringForCustomObject(std::to_string(first));
    const std::string secondString = game()->stringForCustomObject(std::to_string(second));
    ASSERT_NE(firstString, secondString);

    palette.setSelectedKey(first);
    palette.orderUpCustomItem();  // already the first
    EXPECT_EQ(palette.selectedKey(), first);
    EXPECT_EQ(game()->stringForCustomObject(std::to_string(first)), firstString);

    palette.orderDownCustomItem();
    EXPECT_EQ(palette.selectedKey(), second);
    EXPECT_EQ(game()->stringForCustomObject(std::to_string(second)), firstString);
    EXPECT_EQ(game()->stringForCustomObject(std::to_string(first)), secondString);
    palette.orderDownCustomItem();  // now the last
    EXPECT_EQ(palette.selectedKey(), second);

    palette.orderUpCustomItem();
    EXPECT_EQ(palette.selectedKey(), first);
    EXPECT_EQ(game()->stringForCustomObject(std::to_string(first)), firstString);
}

TEST_F(EditorTouchTest, PageBreakStartsOnePageAndBarsRecordTheirPages) {
    std::vector<engine::Node*> items;
    for (int i = 0; i < 12; ++i) {
        auto* b = editor::CreateMenuItem::create(engine::Sprite::create(), nullptr, nullptr);
        b->setTag(i + 1);
        items.push_back(b);
    }
    engine::Node* pageBreak = engine::Node::create();
    items.push_back(pageBreak);
    auto* last = editor::CreateMenuItem::create(engine::Sprite::create(), nullptr, nullptr);
    last->setTag(99);
    items.push_back(last);
    editor::EditButtonBar* bar = editor::EditButtonBar::create(items, {240, 70}, 3, true, 6, 2);
    EXPECT_EQ(bar->getPageCount(), 2);
    EXPECT_EQ(last->getPage(), 1);
    EXPECT_EQ(last->getTab(), 3);
    EXPECT_TRUE(bar->hasArrows());
    items.pop_back();
    items.pop_back();
    editor::EditButtonBar* exact = editor::EditButtonBar::create(items, {240, 70}, 0, true, 6, 2);
    EXPECT_EQ(exact->getPageCount(), 1);
    EXPECT_FALSE(exact->hasArrows());
}

TEST_F(EditorTouchTest, ZoomStaysInItsRangeAndTheViewInItsBounds) {
    for (int i = 0; i < 20; ++i) ui_->zoomIn();
    EXPECT_FLOAT_EQ(layer_->getGameLayer()->getScale(), 1.5f);
    for (int i = 0; i < 20; ++i) key(editor::keys::kMinus, true);
    EXPECT_FLOAT_EQ(layer_->getGameLayer()->getScale(), 0.3f);
    ui_->updateZoom(1);
    ui_->moveGamelayer({5000, 5000});
    Vec2 leftBottom = ui_->levelPoint({0, ui_->getLimitY()});
    EXPECT_GE(leftBottom.x, -120.5f);
    EXPECT_GE(leftBottom.y, -90.5f);

    // The slider's ends put level x -30 and x 9970 (an empty level spans 10,000 units) at the left edge,
    // at any zoom.
    const float left = director()->getScreenLeft();
    for (float zoom : {1.0f, 0.5f, 1.5f}) {
        ui_->updateZoom(zoom);
        for (auto [value, x] : {std::pair{0.0f, -30.0f}, std::pair{1.0f, 9970.0f}}) {
            layer_->getGameLayer()->setPositionX(-ui_->xPosFromValue(value));
            EXPECT_NEAR(ui_->levelPoint({left, 100}).x, x, 0.1f) << zoom;
            EXPECT_NEAR(ui_->valueFromXPos(layer_->getGameLayer()->getPositionX()), value, 1e-4f) << zoom;
        }
    }
}

// A paused test holds its players as play's pause does: the rolling ball
// stops turning and its dust stops moving until the test resumes.
TEST_F(EditorTouchTest, APausedTestHoldsTheBallAndItsDustStill) {
    game()->setGameVariable(gv::PlaytestMusic, false);
    layer_->getLevelSettings()->setStartMode(static_cast<int>(state::StartMode::Ball));
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    frames(30);
    gameplay::PlayerVisuals* ball = layer_->playtest().pictures().of(1);
    ASSERT_NE(ball, nullptr);
    const float rolling = ball->getRotation();
    frames(1);
    ASSERT_NE(ball->getRotation(), rolling) << "the ball rolls";

    tapNode(ui_->controls().playtest);  // while a test runs, the same button pauses it
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Paused);
    engine::ParticleSystem* dust = ball->particle(gameplay::PlayerParticle::GroundDrag);
    ASSERT_NE(dust, nullptr);
    const float held = ball->getRotation();
    const engine::Vec2 at = ball->getPosition();
    const unsigned motes = dust->getParticleCount();
    ASSERT_GT(motes, 0u);
    frames(45);
    EXPECT_EQ(ball->getRotation(), held);
    EXPECT_EQ(ball->getPosition(), at);
    EXPECT_EQ(dust->getParticleCount(), motes);

    tapNode(ui_->controls().playtest);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    frames(2);
    EXPECT_NE(ball->getRotation(), held) << "it rolls on";
}

// A spawn the player touches starts its group's colour trigger where it
// touched: the preview fades the background from there, not as though the
// fade had begun at the level's start.
TEST_F(EditorTouchTest, ASpawnedColourTriggerFadesFromWhereTheSpawnWasTouched) {
    game()->setGameVariable(gv::PlaytestMusic, false);
    game()->setGameVariable(gv::EditorColors, true);
    layer_->updateEditorMode();
    layer_->addObjectFromString("1,1268,2,600,3,15,11,1,51,3");  // a touch spawn of group 3
    // In group 3, waiting for a spawn: the background to red over a second.
    layer_->addObjectFromString("1,899,2,900,3,75,7,255,8,0,9,0,10,1,23,1000,62,1,57,3");
    const engine::Color3B red{255, 0, 0};
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    for (int i = 0; i < 600 && layer_->getPlayer()->motion().position.x < 600; ++i) frames(1);
    ASSERT_GE(layer_->getPlayer()->motion().position.x, 600);
    frames(9);  // 0.15 s of the fade, and the preview pass that shows it
    const engine::Color3B early = layer_->getBackground()->getColor();
    EXPECT_LT(early.r, 128) << "the fade has only begun";
    EXPECT_GT(early.b, 128);
    frames(60);
    EXPECT_EQ(layer_->getBackground()->getColor(), red);
    key(editor::keys::kEnter);
}

}  // namespace
}  // namespace editoruitest
