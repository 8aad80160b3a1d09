// Every dialog drawn on a hidden surface at 480 x 320, at 16:9
// (1280 x 720) and at 4:3 (1024 x 768), one window size per suite, each on
// a mixed selection. Each picture must use only resources that exist and show something; with
// ZV_SCREEN_SHOTS set to a folder the pictures are written there for a look.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/HSVWidgetPopup.h"
#include "editor/dialogs/color/ZVColorSetupLayer.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/level/CreateGuidelinesLayer.h"
#include "editor/dialogs/level/LevelSettingsLayer.h"
#include "editor/dialogs/level/SelectArtLayer.h"
#include "editor/dialogs/level/SelectFontLayer.h"
#include "editor/dialogs/objects/CustomizeObjectLayer.h"
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "editor/dialogs/objects/SetIDLayer.h"
#include "editor/dialogs/triggers/EditTriggersPopup.h"
#include "editor/dialogs/triggers/SetupObjectTogglePopup.h"
#include "editor/dialogs/triggers/SetupOpacityPopup.h"
#include "editor/dialogs/triggers/SetupPulsePopup.h"
#include "editor/dialogs/triggers/SetupSpawnPopup.h"
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureCache.h"
#include "objects/colors/ZVSpriteColor.h"
#include "state/levels/LevelSettingsObject.h"
#include "support/Screenshots.h"

namespace dialogtest {
namespace {

using testsupport::Small;
using testsupport::Square;
using testsupport::Wide;

// Long enough for a popup that scales in to finish.
constexpr int kSettleFrames = 40;

// Draws one dialog per test, with W giving the window size and the end of the picture name. The GL
// surface belongs to the suite and is opened and closed once; the editor, the renderer and the
// selection are built anew for each test. A test prepares its objects and hands shoot a callable
// that brings the dialog up. shoot then lets frames run, renders the running scene and passes the
// pixels to checkPicture. shootShown and shootEdit both end in shoot, so a picture is checked the
// same way however its dialog was opened.
template <class W>
class DialogShot : public DialogTest {
  protected:
    // googletest calls this once before the first test of a suite and before that test's fixture
    // object exists, hence a static function and a surface kept outside the fixture. SetUp reads
    // it back through SuiteSurface<W>::gl, so open has to come first.
    static void SetUpTestSuite() { testsupport::SuiteSurface<W>::open(); }
    // Runs after the suite's last TearDown, which has already destroyed the renderer, so no
    // renderer outlives the surface it drew on.
    static void TearDownTestSuite() { testsupport::SuiteSurface<W>::close(); }
    // Does not call DialogTest::SetUp: the steps are spelled out so that the size from W reaches
    // setUpEditor. Their order counts: surface check, empty caches, editor setup, dialog opener,
    // renderer, and only then the open editor that the tests work on.
    void SetUp() override {
        testsupport::OffscreenGL* gl = testsupport::SuiteSurface<W>::gl;
        // A fatal failure here ends SetUp. googletest then skips the test body but still calls
        // TearDown, where resetting the empty renderer_ does nothing. The surface's own error text
        // goes into the message.
        ASSERT_TRUE(gl->ok()) << gl->error();
        // Comes before the editor and the renderer are built, so what they load for this test does
        // not come from pictures cached by an earlier test or under another suite's surface.
        testsupport::emptyPictureCaches();
        setUpEditor({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        // Has to be in place before a test presses an edit or settings button, because those
        // presses are expected to bring up real dialogs.
        editor::dialogs::DialogOpener::install();
        // Built only after the surface has passed its check, since a GL renderer has nothing to
        // work on without a context. It is replaced for each test and so carries no state from one
        // picture to the next.
        renderer_ = std::make_unique<engine::GLRenderer>();
        openEditor();
    }
    void TearDown() override {
        // The renderer goes first, while the suite's surface is still open and before the base
        // class takes down the editor. Left to the destructor, it would live on until after
        // DialogTest::TearDown.
        renderer_.reset();
        DialogTest::TearDown();
    }
    // Two triggers of an id that differ in what the dialog shows.
    void selectPair(int id) {
        // Both triggers share the id, so one edit dialog serves the pair. They stand at 100 and
        // 160, which keeps them apart in the editor behind the dialog.
        EffectGameObject* a = trigger(id, 100);
        EffectGameObject* b = trigger(id, 160);
        // The pair disagrees on purpose: targets 3 and 4, groups 2 and 7, and a duration set on
        // the first trigger alone. Equal values would leave the dialog with a single value to
        // show, and its mixed state would never be drawn.
        a->setTargetID(3);
        b->setTargetID(4);
        a->settings().effectDuration = 1;
        a->addToGroup(2);
        b->addToGroup(7);
        ui_->selectObjects({a, b});
        ui_->updateButtons();
    }
    // open does whatever brings the dialog up and returns whether it is there. A false result
    // fails the test under the dialog's name before a frame is run or a pixel read. The ASSERT
    // returns from this function only, so callers should have nothing left to do after shoot.
    void shoot(const std::string& what, std::function<bool()> open) {
        ASSERT_TRUE(open()) << what;
        // For example, "pulse_hsv" gives "dialog_pulse_hsv_" followed by W's name. Since what and
        // W::kName are the only varying parts, two tests of one suite must not pass the same what,
        // or they would share a picture name.
        std::string name = "dialog_" + what + "_" + W::kName;
        frames(kSettleFrames);
        // The whole running scene is rendered, not the dialog alone, so the editor behind it is
        // part of the picture. readPixels has to follow directly, before anything else draws on
        // the surface.
        renderer_->renderScene(director()->getRunningScene());
        testsupport::checkPicture(renderer_->readPixels(), name);
    }
    // A dialog shown on its own, over the editor.
    template <class Dialog>
    void shootShown(const std::string& what, Dialog* dialog) {
        // The dialog was created by the caller and only show is put off until shoot calls the
        // lambda; no frame runs in between. The pointer is captured by value and is not owned
        // here. A null from a failed create becomes false, which shoot reports by name instead of
        // calling show on it.
        shoot(what, [dialog] {
            if (!dialog) return false;
            dialog->show();
            return true;
        });
    }
    // Goes through the editor's own settings button and then looks the dialog up by type, so null
    // means that the press did not bring up a LevelSettingsLayer.
    editor::dialogs::LevelSettingsLayer* openSettings() {
        ui_->controls().settings->activate();
        return openDialog<editor::dialogs::LevelSettingsLayer>();
    }
    // Dialog is the type that editing a trigger of this id should open. pressEdit gives null when
    // no such dialog comes up, so each use also checks the pairing of id and dialog, as with 901
    // and ZVMoveCommandLayer.
    template <class Dialog>
    void shootEdit(const std::string& what, int id) {
        selectPair(id);
        shoot(what, [this] { return pressEdit<Dialog>() != nullptr; });
    }
    // Held by pointer because the fixture object is constructed before SetUp runs. This lets the
    // renderer wait for the surface check and lets TearDown destroy it early.
    std::unique_ptr<engine::GLRenderer> renderer_;
};

using SmallDialogShot = DialogShot<Small>;
using WideDialogShot = DialogShot<Wide>;
using SquareDialogShot = DialogShot<Square>;

// TEST_F pastes the suite name into a class name, so Suite has to be a plain identifier; the
// aliases above provide one for each size. The first six tests open the dialog that belongs to one
// trigger id. EditTriggers selects ids 901 and 1006 together, which leads to the shared popup
// instead of either trigger's own dialog, and Group uses two plain objects in groups 2 and 7. A //
// comment inside the body would swallow the lines after it, because the backslashes join them
// first.
#define DIALOG_SHOTS(Suite)                                                                   \
    TEST_F(Suite, Colour) {                                                                   \
        shootEdit<editor::dialogs::ColorSelectPopup>("colour", 899);                          \
    }                                                                                         \
    TEST_F(Suite, Move) {                                                                     \
        shootEdit<editor::dialogs::ZVMoveCommandLayer>("move", 901);                          \
    }                                                                                         \
    TEST_F(Suite, Opacity) {                                                                  \
        shootEdit<editor::dialogs::SetupOpacityPopup>("opacity", 1007);                       \
    }                                                                                         \
    TEST_F(Suite, Pulse) {                                                                    \
        shootEdit<editor::dialogs::SetupPulsePopup>("pulse", 1006);                           \
    }                                                                                         \
    TEST_F(Suite, Toggle) {                                                                   \
        shootEdit<editor::dialogs::SetupObjectTogglePopup>("toggle", 1049);                   \
    }                                                                                         \
    TEST_F(Suite, Spawn) {                                                                    \
        shootEdit<editor::dialogs::SetupSpawnPopup>("spawn", 1268);                           \
    }                                                                                         \
    TEST_F(Suite, EditTriggers) {                                                             \
        EffectGameObject* a = trigger(901, 100);                                              \
        EffectGameObject* b = trigger(1006, 160);                                             \
        ui_->selectObjects({a, b});                                                           \
        ui_->updateButtons();                                                                 \
        shoot("edittriggers",                                                                 \
              [this] { return pressEdit<editor::dialogs::EditTriggersPopup>() != nullptr; }); \
    }                                                                                         \
    TEST_F(Suite, Group) {                                                                    \
        objects::GameObject* a = layer_->createObject(1, {100, 200}, true);                   \
        objects::GameObject* b = layer_->createObject(1, {160, 200}, true);                   \
        a->addToGroup(2);                                                                     \
        b->addToGroup(7);                                                                     \
        ui_->selectObjects({a, b});                                                           \
        ui_->updateButtons();                                                                 \
        shoot("group", [this] {                                                               \
            ui_->controls().editGroup->activate();                                            \
            return openDialog<editor::dialogs::SetGroupIDLayer>() != nullptr;                 \
        });                                                                                   \
    }

// These tests reach states that need a step before or after opening. PulseHSVOnGroups changes both
// triggers before the edit press, and its static_cast holds because selectPair selected nothing
// but triggers. ColourChannelCopy and GuidelinesRecording press a control right after show, inside
// the callable, so the settle frames also cover its effect. CustomizeText checks for null before
// switching mode, so a dialog that did not open is a named failure and not a crash. Dialogs passed
// to shootShown are created directly, without the button that leads to them.
#define LEVEL_DIALOG_SHOTS(Suite)                                                                            \
    TEST_F(Suite, PulseHSVOnGroups) {                                                                        \
        selectPair(1006);                                                                                    \
        for (objects::GameObject * o : ui_->selection().listObjects()) {                                     \
            auto* t = static_cast<EffectGameObject*>(o);                                                     \
            t->settings().pulseMode = 1;                                                                     \
            t->settings().pulseTargetType = 1;                                                               \
        }                                                                                                    \
        shoot("pulse_hsv", [this] { return pressEdit<editor::dialogs::SetupPulsePopup>() != nullptr; });     \
    }                                                                                                        \
    TEST_F(Suite, ColourChannelCopy) {                                                                       \
        auto* d =                                                                                            \
            editor::dialogs::ColorSelectPopup::create(layer_->getLevelSettings()->getColorManager(), 1002);  \
        shoot("colour_channel", [d] {                                                                        \
            d->show();                                                                                       \
            d->pressCopyColor();                                                                             \
            return true;                                                                                     \
        });                                                                                                  \
    }                                                                                                        \
    TEST_F(Suite, Settings) {                                                                                \
        shoot("settings", [this] { return openSettings() != nullptr; });                                     \
    }                                                                                                        \
    TEST_F(Suite, StartPosSettings) {                                                                        \
        ui_->selectObject(layer_->createObject(31, {100, 200}, true));                                       \
        shoot("startpos", [this] { return pressEdit<editor::dialogs::LevelSettingsLayer>() != nullptr; });   \
    }                                                                                                        \
    TEST_F(Suite, ChannelPages) {                                                                            \
        shootShown("pages", editor::dialogs::ZVColorSetupLayer::create(layer_->getLevelSettings()));         \
    }                                                                                                        \
    TEST_F(Suite, GroundArt) {                                                                               \
        shootShown("ground",                                                                                 \
                   editor::dialogs::SelectArtLayer::create(editor::dialogs::SelectArtType::Ground));         \
    }                                                                                                        \
    TEST_F(Suite, Font) {                                                                                    \
        shootShown("font", editor::dialogs::SelectFontLayer::create(layer_->getLevelSettings()));            \
    }                                                                                                        \
    TEST_F(Suite, SpecialColour) {                                                                           \
        shootShown("special", editor::dialogs::ZVSpecialColorSelect::create(1003, nullptr));                 \
    }                                                                                                        \
    TEST_F(Suite, HSVPopup) {                                                                                \
        shootShown("hsv", editor::dialogs::HSVWidgetPopup::create(editor::dialogs::kMixedHSV, nullptr, "")); \
    }                                                                                                        \
    TEST_F(Suite, Guidelines) {                                                                              \
        shootShown("guidelines",                                                                             \
                   editor::dialogs::CreateGuidelinesLayer::create(layer_->getLevelSettings()));              \
    }                                                                                                        \
    TEST_F(Suite, GuidelinesRecording) {                                                                     \
        auto* d = editor::dialogs::CreateGuidelinesLayer::create(layer_->getLevelSettings());                \
        shoot("guidelines_recording", [d] {                                                                  \
            d->show();                                                                                       \
            d->onRecord();                                                                                   \
            return true;                                                                                     \
        });                                                                                                  \
    }                                                                                                        \
    TEST_F(Suite, Customize) {                                                                               \
        auto* a = layer_->createObject(1, {100, 200}, true);                                                 \
        a->getRelativeSpriteColor(1)->setCustomColorMode(12);                                                \
        ui_->selectObject(a);                                                                                \
        shoot("customize",                                                                                   \
              [this] { return pressEdit<editor::dialogs::CustomizeObjectLayer>() != nullptr; });             \
    }                                                                                                        \
    TEST_F(Suite, CustomizeText) {                                                                           \
        ui_->selectObject(layer_->createObject(914, {100, 200}, true));                                      \
        shoot("customize_text", [this] {                                                                     \
            auto* d = pressEdit<editor::dialogs::CustomizeObjectLayer>();                                    \
            if (d) d->onSelectMode(editor::dialogs::CustomizeObjectLayer::kText);                            \
            return d != nullptr;                                                                             \
        });                                                                                                  \
    }                                                                                                        \
    TEST_F(Suite, CoinID) {                                                                                  \
        ui_->selectObject(layer_->createObject(142, {100, 200}, true));                                      \
        shoot("coin", [this] { return pressEdit<editor::dialogs::SetIDLayer>() != nullptr; });               \
    }

// Both macros on one alias add to the same googletest suite, so their 8 and 14 tests share one
// surface and their test names must not clash. googletest runs a suite's tests together, so one
// size is finished and its surface closed before the next opens. A further size needs a W type, an
// alias and one line for each macro.
DIALOG_SHOTS(SmallDialogShot)
DIALOG_SHOTS(WideDialogShot)
DIALOG_SHOTS(SquareDialogShot)
LEVEL_DIALOG_SHOTS(SmallDialogShot)
LEVEL_DIALOG_SHOTS(WideDialogShot)
LEVEL_DIALOG_SHOTS(SquareDialogShot)

}  // namespace
}  // namespace dialogtest
