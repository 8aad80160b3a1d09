// The editor interface's panels and small controls through real touches: the delete panel with its
// filter, the song button, the guide check of portals and the editor-layer arrows with their label.

#include "EditorUIFixture.h"
#include "editor/ui/palette/EditButtonBar.h"
#include "editor/ui/pause/EditorPauseLayer.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "online/songs/MusicDownloadManager.h"
#include "platform/codec/Compression.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"

namespace editoruitest {
namespace {

using editor::EditMode;
using engine::Vec2;
namespace gv = state::GameVariable;

// A song that only remembers what it was told.
struct Song {
    bool playing = false;
    std::vector<float> times;
};
class FakeMusic : public gameplay::MusicControl {
  public:
    explicit FakeMusic(Song& song) : song_(song) {}
    bool isPlaying() const override { return song_.playing; }
    void play(const std::string&, bool, bool) override { song_.playing = true; }
    void setTime(float s) override { song_.times.push_back(s); }
    float getTime() const override { return song_.times.empty() ? 0 : song_.times.back(); }
    void pause() override {}
    void resume() override {}
    void stop() override { song_.playing = false; }
    void rewind() override {}
    void fadeIn(float) override {}

  private:
    Song& song_;
};

class EditorPanelsTest : public EditorUITest {
  protected:
    void SetUp() override {
        EditorUITest::SetUp();
        gameplay::MusicControl::install(std::make_unique<FakeMusic>(song_));
        openEditor();
    }
    void TearDown() override {
        EditorUITest::TearDown();
        gameplay::MusicControl::install(nullptr);
    }
    int filter() const { return game()->getIntGameVariable(gv::DeleteFilter); }
    Song song_;
};

TEST_F(EditorPanelsTest, DeletePanelShowsInDeleteModeAndSetsTheFilter) {
    const editor::DeleteMenu& panel = ui_->deleteMenu();
    EXPECT_FALSE(panel.menu()->isVisible());
    tapNode(ui_->controls().remove);
    ASSERT_TRUE(panel.menu()->isVisible());
    EXPECT_FALSE(ui_->palette().currentBar()->isVisible());
    EXPECT_FALSE(panel.deleteTypeButton()->isEnabled());
    EXPECT_FALSE(panel.deleteSelectedButton()->isEnabled());

    tapNode(panel.filterButton(2));
    EXPECT_EQ(filter(), 2);
    tapNode(panel.filterButton(1));
    EXPECT_EQ(filter(), 1);
    // The one-id filter needs a selected object.
    EXPECT_FALSE(panel.filterButton(3)->isEnabled());

    // With one object selected it filters on that object's id, and shows its picture.
    GameObject* spike = layer_->createObject(8, {105, 135}, true);
    ui_->selectObject(spike);
    ui_->updateButtons();
    EXPECT_TRUE(panel.deleteTypeButton()->isEnabled());
    EXPECT_TRUE(panel.typeIcon()->isVisible());
    tapNode(panel.filterButton(3));
    EXPECT_EQ(filter(), 3);
    EXPECT_EQ(game()->getIntGameVariable(gv::DeleteFilterObject), 8);
    EXPECT_TRUE(panel.customIcon()->isVisible());
    ui_->deselectAll();
    EXPECT_TRUE(panel.filterButton(3)->isEnabled());  // the filter stays, with its id's picture
    EXPECT_TRUE(panel.customIcon()->isVisible());
    EXPECT_FALSE(panel.typeIcon()->isVisible());
    // Pressed again without a selected object it switches the filter off.
    tapNode(panel.filterButton(3));
    EXPECT_EQ(filter(), 0);
    EXPECT_FALSE(panel.customIcon()->isVisible());
    tapNode(ui_->controls().edit);
    EXPECT_FALSE(panel.menu()->isVisible());
}

TEST_F(EditorPanelsTest, DeletePanelRemovesStartPositionsAndEveryObjectOfTheSelectedId) {
    for (float x : {105.0f, 165.0f}) layer_->createObject(31, {x, 135}, true);
    GameObject* block = layer_->createObject(1, {225, 135}, true);
    layer_->createObject(1, {285, 165}, true);
    layer_->createObject(8, {345, 135}, true);
    tapNode(ui_->controls().remove);
    const std::size_t steps = undoSteps();
    tapNode(ui_->deleteMenu().deleteStartPositionsButton());
    EXPECT_EQ(objects().size(), 3u);
    ui_->selectObject(block);
    ui_->updateButtons();
    tapNode(ui_->deleteMenu().deleteTypeButton());
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects().front()->getObjectKey(), 8);
    EXPECT_EQ(undoSteps(), steps + 2);  // one step each
    tapNode(ui_->controls().undo);
    tapNode(ui_->controls().undo);
    EXPECT_EQ(objects().size(), 5u);
}

TEST_F(EditorPanelsTest, SongButtonPlaysFromTheViewAndIsDeadDuringAPlaytest) {
    ui_->moveGamelayer({-3000, 0});
    const float leftX = ui_->levelPoint({0, 0}).x;
    ASSERT_GT(leftX, 100);
    tapNode(ui_->controls().playback);
    ASSERT_TRUE(song_.playing);
    ASSERT_EQ(song_.times.size(), 1u);
    EXPECT_FLOAT_EQ(song_.times[0], layer_->timeForXPos(leftX));
    EXPECT_TRUE(ui_->getMusicGuideActive());
    tapNode(ui_->controls().playback);
    EXPECT_FALSE(song_.playing);
    EXPECT_FALSE(ui_->getMusicGuideActive());

    // Near the level's start the song starts at its beginning.
    ui_->moveGamelayer({5000, 0});
    tapNode(ui_->controls().playback);
    EXPECT_FLOAT_EQ(song_.times.back(), 0);
    // A song that ends by itself frees the button through the song manager's notice.
    song_.playing = false;
    frames(1);
    EXPECT_TRUE(ui_->getMusicGuideActive());
    online::MusicDownloadManager::sharedState()->songStateChanged();
    EXPECT_FALSE(ui_->getMusicGuideActive());

    tapNode(ui_->controls().playtest);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    song_.playing = false;
    ui_->onPlayback();
    EXPECT_FALSE(song_.playing);
    EXPECT_FALSE(ui_->controls().playback->getShouldAnimate());
}

TEST_F(EditorPanelsTest, GuideCheckShowsForPortalsAndTogglesTheirGuides) {
    GameObject* block = layer_->createObject(1, {105, 135}, true);
    GameObject* ship = layer_->createObject(13, {165, 165}, true);
    GameObject* speed = layer_->createObject(202, {600, 165}, true);
    ui_->toggleMode(EditMode::Edit);
    ui_->selectObject(block);
    ui_->updateButtons();
    ui::MenuItemToggler* guide = ui_->controls().guide;
    EXPECT_FALSE(guide->isVisible());

    ui_->selectObject(ship);
    ui_->updateButtons();
    ASSERT_TRUE(guide->isVisible());
    const bool before = ship->editor().editorSelected;
    const std::size_t guides = layer_->getGridLayer()->guidePortals().size();
    tapNode(guide);
    EXPECT_NE(ship->editor().editorSelected, before);
    EXPECT_EQ(guide->getIsActive(), ship->editor().editorSelected);
    EXPECT_EQ(layer_->getGridLayer()->guidePortals().size(), before ? guides - 1 : guides + 1);

    // A speed portal that counts changes the time line at once.
    ui_->selectObject(speed);
    ui_->updateButtons();
    const float far = layer_->timeForXPos(2000);
    if (!speed->editor().editorSelected) tapNode(guide);
    const float counted = layer_->timeForXPos(2000);
    tapNode(guide);
    EXPECT_FALSE(speed->editor().editorSelected);
    EXPECT_NE(counted, layer_->timeForXPos(2000));
    EXPECT_FLOAT_EQ(layer_->timeForXPos(2000), speed->editor().editorSelected ? counted : far);
}

TEST_F(EditorPanelsTest, PauseScreenUnchecksFlyingPortalsOnlyAndMovesTheGrid) {
    GameObject* ship = layer_->createObject(13, {165, 165}, true);
    GameObject* speed = layer_->createObject(202, {600, 165}, true);
    ship->editor().editorSelected = speed->editor().editorSelected = true;
    layer_->removeSpecial(ship);
    layer_->addSpecial(ship);
    ASSERT_EQ(layer_->getGridLayer()->guidePortals().size(), 1u);
    tapNode(ui_->controls().pause);
    editor::EditorPauseLayer* pause = nullptr;
    for (auto& child : layer_->getChildren())
        if (auto* p = dynamic_cast<editor::EditorPauseLayer*>(child.get())) pause = p;
    ASSERT_NE(pause, nullptr);
    pause->uncheckAllPortals();
    EXPECT_FALSE(ship->editor().editorSelected);
    EXPECT_TRUE(speed->editor().editorSelected);
    EXPECT_TRUE(layer_->getGridLayer()->guidePortals().empty());

    layer_->setGridOnTop(true);
    EXPECT_EQ(layer_->getGridLayer()->getZOrder(), 9);
    layer_->setGridOnTop(false);
    EXPECT_EQ(layer_->getGridLayer()->getZOrder(), -100);

    // The switches invert their variable and bring the editor along.
    const bool onTop = game()->getGameVariable(gv::GridOnTop);
    pause->toggleGridOnTop();
    EXPECT_EQ(game()->getGameVariable(gv::GridOnTop), !onTop);
    EXPECT_EQ(layer_->getGridLayer()->getZOrder(), onTop ? -100 : 9);
    const bool preview = game()->getGameVariable(gv::EditorColors);
    pause->toggleEditorColorMode();
    EXPECT_EQ(layer_->getPreviewMode(), !preview);
    const bool info = game()->getGameVariable(gv::ObjectInfo);
    pause->toggleShowObjectInfo();
    EXPECT_EQ(ui_->controls().objectInfo->isVisible(), !info);
}

// Going to the background may end the game; the level as it stands is in its record by then.
TEST_F(EditorPanelsTest, GoingToTheBackgroundKeepsTheUnsavedLevel) {
    auto saved = [this] { return platform::decompressString(level_->getLevelString(), false, 0); };
    layer_->createObject(1, {105, 135}, false);
    layer_->createObject(8, {165, 135}, false);
    tapNode(ui_->controls().playtest);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    ui_->zoomOut();
    layer_->keepWork();
    EXPECT_EQ(layer_->getPlayerState(), editor::PlayerState::Editing);
    EXPECT_EQ(saved(), layer_->getLevelString());
    EXPECT_EQ(level_->getObjectCount(), 2);
    EXPECT_FLOAT_EQ(level_->getLastEditorZoom(), layer_->getGameLayer()->getScale());

    // Once the player leaves (here after saving to play, which empties the editor), nothing is kept.
    tapNode(ui_->controls().pause);
    editor::EditorPauseLayer* pause = nullptr;
    for (auto& child : layer_->getChildren())
        if (auto* p = dynamic_cast<editor::EditorPauseLayer*>(child.get())) pause = p;
    ASSERT_NE(pause, nullptr);
    const std::string before = saved();
    pause->onSaveAndPlay();
    ASSERT_TRUE(layer_->getAllObjects().empty());
    layer_->keepWork();
    EXPECT_EQ(saved(), before);
}

TEST_F(EditorPanelsTest, LayerArrowsNameTheFilter) {
    engine::LabelBMFont* label = ui_->controls().groupLabel;
    EXPECT_EQ(label->getString(), "0");
    tapNode(ui_->controls().groupDown);
    EXPECT_EQ(label->getString(), "All");
    tapNode(ui_->controls().groupDown);
    EXPECT_EQ(layer_->getGroupIDFilter(), -1);
    tapNode(ui_->controls().groupUp);
    tapNode(ui_->controls().groupUp);
    EXPECT_EQ(label->getString(), "1");
}

}  // namespace
}  // namespace editoruitest
