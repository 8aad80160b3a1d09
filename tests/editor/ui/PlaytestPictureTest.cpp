// The editor's test run as drawn: a paused test shows the same picture frame
// after frame, and a colour fade a spawn starts shows from where the spawn was
// touched.

#include <cmath>

#include "EditorPictureFixture.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace editoruitest {
namespace {

namespace gv = state::GameVariable;

class PlaytestPictureTest : public EditorPictureTest<testsupport::Wide> {
  protected:
    void SetUp() override {
        EditorPictureTest::SetUp();
        game()->setGameVariable(gv::PlaytestMusic, false);
    }
    // How many pixels differ between two pictures of the same size.
    static int differing(const engine::Image& a, const engine::Image& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const engine::Color4B p = a.pixel(x, y), q = b.pixel(x, y);
                count += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return count;
    }
    // The drawn colour at a level point (a point between grid lines).
    engine::Color4B drawnAt(const engine::Image& picture, engine::Vec2 level) const {
        const float pixelsPerPoint = static_cast<float>(picture.height()) / director()->getWinSize().height;
        const engine::Vec2 screen = ui_->screenPoint(level);
        return picture.pixel(static_cast<int>(screen.x * pixelsPerPoint),
                             picture.height() - 1 - static_cast<int>(screen.y * pixelsPerPoint));
    }
};

// While paused nothing of the test moves: the rolling ball, its dust and its
// trail hold still until the test resumes.
TEST_F(PlaytestPictureTest, APausedTestDrawsTheSamePictureUntilItResumes) {
    layer_->getLevelSettings()->setStartMode(static_cast<int>(state::StartMode::Ball));
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    frames(30);
    const engine::Image rolling = picture();
    frames(1);
    ASSERT_GT(differing(rolling, picture()), 0) << "the running test moves";

    tapNode(ui_->controls().playtest);  // while a test runs, the same button pauses it
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Paused);
    frames(2);
    const engine::Image paused = picture();
    frames(45);
    EXPECT_EQ(differing(paused, picture()), 0);

    tapNode(ui_->controls().playtest);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    frames(2);
    EXPECT_GT(differing(paused, picture()), 0) << "it goes on";
}

// A touch spawn at x 600 starts its group's colour trigger, which turns the
// background red over a second: drawn, the fade has only begun just after the
// spawn and is whole a second later.
TEST_F(PlaytestPictureTest, ASpawnedBackgroundFadeIsDrawnFromTheSpawn) {
    game()->setGameVariable(gv::EditorColors, true);
    layer_->updateEditorMode();
    layer_->addObjectFromString("1,1268,2,600,3,15,11,1,51,3");
    layer_->addObjectFromString("1,899,2,900,3,75,7,255,8,0,9,0,10,1,23,1000,62,1,57,3");
    key(editor::keys::kEnter);
    ASSERT_EQ(layer_->getPlayerState(), editor::PlayerState::Playtesting);
    for (int i = 0; i < 600 && layer_->getPlayer()->motion().position.x < 600; ++i) frames(1);
    ASSERT_GE(layer_->getPlayer()->motion().position.x, 600);
    frames(9);
    // Above the player, halfway between grid lines.
    const auto sky = [&] {
        const float x = std::floor(layer_->getPlayer()->motion().position.x / 30) * 30 + 15;
        return drawnAt(picture(), {x, 255});
    };
    const engine::Color4B early = sky();
    EXPECT_LT(early.r, 128) << "the fade has only begun";
    EXPECT_GT(early.b, 128);
    frames(60);
    const engine::Color4B late = sky();
    EXPECT_GT(late.r, 200);
    EXPECT_LT(late.b, 60);
    key(editor::keys::kEnter);
}

}  // namespace
}  // namespace editoruitest
