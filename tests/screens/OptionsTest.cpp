// The option popups through real touches: toggles write their game variable,
// pages turn, the offset field lives only on its page, the key bindings list
// pages its rows, the settings panel's volumes and vault door, and the video
// options' choices.

#include <algorithm>
#include <memory>

#include "ScreenFixture.h"
#include "engine/render/LayerColor.h"
#include "platform/activity/RecordingActivity.h"
#include "platform/audio/FMODAudioEngine.h"
#include "screens/options/KeybindingsLayer.h"
#include "screens/options/MoreOptionsLayer.h"
#include "screens/options/MoreVideoOptionsLayer.h"
#include "screens/options/OptionsLayer.h"
#include "screens/options/VideoOptionsLayer.h"
#include "screens/tutorial/TutorialLayer.h"
#include "state/manager/GameVariable.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Slider.h"

namespace screentest {
namespace {

namespace GV = state::GameVariable;
using engine::Vec2;

constexpr int kSettle = 60;  // frames for a popup's pop-in to finish

// Counts direct children only, and classes derived from T count too. A node nested deeper is not
// found.
template <class T>
int countChildren(engine::Node* parent) {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        if (dynamic_cast<T*>(child)) ++n;
    return n;
}

// The index counts togglers alone: among label, toggler, label, toggler, index 1 is the fourth
// object. seen grows only when the cast succeeds, because && stops before it otherwise. A page
// with too few togglers gives nullptr.
ui::MenuItemToggler* toggleOf(ui::ZVOptionsLayer* popup, int page, int index) {
    int seen = 0;
    for (engine::Node* node : popup->objectsForPage(page))
        if (auto* t = dynamic_cast<ui::MenuItemToggler*>(node); t && seen++ == index) return t;
    return nullptr;
}

class OptionsTest : public ScreenTest {};

TEST_F(OptionsTest, MoreOptionsTogglesWriteTheirVariableAndPagesTurn) {
    // Read before the popup exists. A lower number is the stronger priority here, so from the
    // fixture's -500 the popup is expected at -502.
    int prioBefore = dispatcher().getTargetPrio();
    screens::MoreOptionsLayer* popup = screens::MoreOptionsLayer::create();
    popup->show();
    frames(kSettle);
    EXPECT_EQ(dispatcher().getTargetPrio(), prioBefore - 2) << "the popup raises the forced priority";

    // Pages count from 0, so a last page of 1 means two pages, and the thirteen entries split into
    // 10 and 3.
    EXPECT_EQ(popup->getLastPage(), 1);
    EXPECT_EQ(popup->countForPage(0), 10);
    EXPECT_EQ(popup->countForPage(1), 3);
    EXPECT_FALSE(popup->getPrevArrow()->isVisible());
    EXPECT_TRUE(popup->getNextArrow()->isVisible());

    ui::MenuItemToggler* autoRetry = toggleOf(popup, 0, 0);
    ASSERT_TRUE(autoRetry);
    // The start value is read, not assumed, so the test holds whichever default the variable has.
    // Two taps bring it back.
    bool retry = game()->getGameVariable(GV::AutoRetry);
    EXPECT_EQ(autoRetry->getIsActive(), retry) << "the box shows the variable";
    tapNode(autoRetry);
    EXPECT_EQ(game()->getGameVariable(GV::AutoRetry), !retry);
    EXPECT_EQ(autoRetry->getIsActive(), !retry);
    tapNode(autoRetry);
    EXPECT_EQ(game()->getGameVariable(GV::AutoRetry), retry);

    // The eleventh toggle opens page 1 in the first toggle's place.
    ui::MenuItemToggler* eleventh = toggleOf(popup, 1, 0);
    ASSERT_TRUE(eleventh);
    EXPECT_FALSE(eleventh->isVisible());
    EXPECT_EQ(eleventh->getPosition(), autoRetry->getPosition());

    tapNode(popup->getNextArrow());
    EXPECT_EQ(popup->getCurrentPage(), 1);
    EXPECT_TRUE(eleventh->isVisible());
    EXPECT_FALSE(autoRetry->isVisible());
    EXPECT_TRUE(popup->getSongsButton()->isVisible());
    EXPECT_TRUE(popup->getOffsetInput()->isVisible());
    EXPECT_FALSE(popup->getNextArrow()->isVisible());
    // This toggle lies exactly where the auto retry toggle lies on page 0. The tap must change its
    // variable alone, and the last check shows that the hidden toggle below did not take the touch
    // as well.
    bool limited = game()->getGameVariable(GV::FixedPlayerOneSide);
    tapNode(eleventh);
    EXPECT_EQ(game()->getGameVariable(GV::FixedPlayerOneSide), !limited);
    EXPECT_EQ(game()->getGameVariable(GV::AutoRetry), retry);
}

TEST_F(OptionsTest, TheOffsetFieldTakesTouchesOnlyOnItsPage) {
    screens::MoreOptionsLayer* popup = screens::MoreOptionsLayer::create();
    popup->show();
    frames(kSettle);
    ui::TextInputNode* field = popup->getOffsetInput();
    // The point is taken once and used for both taps, so the page is the only thing that differs
    // between them.
    Vec2 fieldPoint = field->convertToWorldSpace({0, 0});
    // A touch where the field lies while page 0 shows does not open it.
    tap(fieldPoint);
    EXPECT_FALSE(field->isAttached());

    popup->goToPage(1);
    tap(fieldPoint);
    EXPECT_TRUE(field->isAttached());
    // The text reaches the audio engine through onClose(), which turns "-50" into the number -50.
    field->setString("-50");
    popup->onClose(nullptr);
    frames(1);
    EXPECT_EQ(platform::FMODAudioEngine::sharedEngine()->getTimeOffset(), -50);
}

TEST_F(OptionsTest, ClosingWithAnEmptyOffsetSetsZero) {
    // The offset must be set before create(), since the field is filled from it there. The popup
    // is never shown, so filling the field and writing it back do not depend on show().
    platform::FMODAudioEngine::sharedEngine()->setTimeOffset(120);
    screens::MoreOptionsLayer* popup = screens::MoreOptionsLayer::create();
    EXPECT_EQ(popup->getOffsetInput()->getString(), "120");
    popup->getOffsetInput()->setString("");
    popup->onClose(nullptr);
    EXPECT_EQ(platform::FMODAudioEngine::sharedEngine()->getTimeOffset(), 0);
}

TEST_F(OptionsTest, KeyBindingsPageSevenRowsWithTheEditorOnItsOwnPages) {
    screens::KeybindingsLayer* list = screens::KeybindingsLayer::create();
    list->show();
    frames(kSettle);
    // Six pages, 0 to 5: five rows on the first and seven on each of the others, 5 + 5 x 7 = 40
    // rows.
    EXPECT_EQ(list->getLastPage(), 5);
    EXPECT_EQ(list->countForPage(0), 5);
    for (int page = 1; page <= 5; ++page) EXPECT_EQ(list->countForPage(page), 7) << page;

    // Stripes follow the running row count: page 0 starts dark, page 1 light.
    auto firstStripe = [&](int page) {
        for (engine::Node* n : list->layerForPage(page)->getChildren())
            if (auto* c = dynamic_cast<engine::LayerColor*>(n)) return static_cast<int>(c->getOpacity());
        return -1;
    };
    // Row 0 is dark with 100. Page 0 holds five rows, so page 1 opens with row 5, an odd one,
    // which is light with 50. A count that began again on each page would give 100 twice.
    EXPECT_EQ(firstStripe(0), 100);
    EXPECT_EQ(firstStripe(1), 50);

    EXPECT_FALSE(list->getPrevArrow()->isVisible());
    // Five taps lead from page 0 to page 5, with the arrow tapped for real each time, so it has to
    // stay visible until the last page.
    for (int i = 0; i < 5; ++i) tapNode(list->getNextArrow());
    EXPECT_EQ(list->getCurrentPage(), 5);
    EXPECT_FALSE(list->getNextArrow()->isVisible());
    EXPECT_TRUE(list->layerForPage(5)->isVisible());
    EXPECT_FALSE(list->layerForPage(0)->isVisible());
}

TEST_F(OptionsTest, AdvancedVideoOptionsToggleTheSmoothing) {
    screens::MoreVideoOptionsLayer* popup = screens::MoreVideoOptionsLayer::create();
    popup->show();
    frames(kSettle);
    // With a single page the first is also the last, so neither arrow has anywhere to go.
    EXPECT_EQ(popup->getLastPage(), 0);
    EXPECT_FALSE(popup->getPrevArrow()->isVisible());
    EXPECT_FALSE(popup->getNextArrow()->isVisible());
    bool smooth = game()->getGameVariable(GV::SmoothFix);
    tapNode(toggleOf(popup, 0, 0));
    EXPECT_EQ(game()->getGameVariable(GV::SmoothFix), !smooth);
}

TEST_F(OptionsTest, VideoOptionsWrapAndRefuseAnEmptyApply) {
    // Both values are set before create(), so the popup starts from a windowed game with no
    // resolution chosen.
    game()->setResolution(screens::VideoOptionsLayer::kNoResolutionKey);
    game()->setGameVariable(GV::Windowed, true);
    screens::VideoOptionsLayer* popup = screens::VideoOptionsLayer::create();
    popup->show();
    frames(kSettle);
    EXPECT_EQ(popup->getResolutions(), std::vector<int>{screens::VideoOptionsLayer::kNoResolutionKey})
        << "a display smaller than every resolution";
    // Nothing was changed since the popup opened, so applying must be refused and not carried out.
    popup->onApply(nullptr);
    frames(kSettle);
    EXPECT_TRUE(popup->getParent()) << "the popup stays open";
    // The count is 2 because the cast also matches derived classes: the popup itself is one and
    // the alert the other.
    EXPECT_EQ(countChildren<ui::FLAlertLayer>(scene()), 2) << "and the no-changes alert shows over it";

    EXPECT_TRUE(popup->getResolutionArrow(false)->isEnabled());
    // Each call flips the choice. Fullscreen disables the resolution arrows and dims the label to
    // a red value of 166, and the second call enables the arrows again.
    popup->onFullscreen(nullptr);
    EXPECT_FALSE(popup->getResolutionArrow(false)->isEnabled());
    EXPECT_EQ(popup->getResolutionLabel()->getColor().r, 166);
    popup->onFullscreen(nullptr);
    EXPECT_TRUE(popup->getResolutionArrow(false)->isEnabled());

    // Quality 3 is the last choice, so one step forward wraps round to "Auto".
    popup->updateTextureQuality(3);
    popup->onTextureQualityNext(nullptr);
    EXPECT_EQ(popup->getQualityLabel()->getString(), "Auto");
}

TEST_F(OptionsTest, VolumesCutToSilenceAndTheVaultDoorCountsCoins) {
    // Nine is one coin short of the ten that open the door, so this tests the edge of the
    // condition.
    state::GameStatsManager::sharedState()->setStat(state::StatKey::UserCoins, 9);
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 100);
    options->showLayer(true);
    frames(2);
    // While locked, the door's image carries child nodes. With ten coins it has none, which is how
    // the two states are told apart.
    EXPECT_GT(options->getVaultDoor()->getNormalImage()->getChildrenCount(), 0u) << "grey lock with a price";

    // The test sets the slider and then calls the handler itself. A value as low as 0.02 must
    // become exactly 0, while 0.5 below passes through unchanged.
    options->getMusicSlider()->setValue(0.02f);
    options->musicSliderChanged(options->getMusicSlider());
    EXPECT_EQ(platform::FMODAudioEngine::sharedEngine()->getBackgroundMusicVolume(), 0);
    options->getSfxSlider()->setValue(0.5f);
    options->sfxSliderChanged(options->getSfxSlider());
    EXPECT_FLOAT_EQ(platform::FMODAudioEngine::sharedEngine()->getEffectsVolume(), 0.5f);

    // Kept for comparison, as entering the vault would replace the running scene.
    engine::Scene* before = director()->getRunningScene();
    tapNode(options->getVaultDoor());
    frames(kSettle);
    EXPECT_EQ(director()->getRunningScene(), before) << "nine coins open no vault";
    EXPECT_EQ(countChildren<ui::FLAlertLayer>(scene()), 1) << "the guard answers";
}

TEST_F(OptionsTest, HowToPlayOpensTheTutorialAndRateNeedsAStorePage) {
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 100);
    options->showLayer(true);
    frames(2);
    EXPECT_EQ(options->getTextButton("Rate"), nullptr) << "no store page to rate on";
    ui::MenuItemSpriteExtra* songs = options->getTextButton("Songs");
    ui::MenuItemSpriteExtra* help = options->getTextButton("Help");
    ASSERT_TRUE(songs && help);
    // With two buttons the row is centred when their x positions are opposite, for example -50 and
    // 50.
    EXPECT_FLOAT_EQ(songs->getPositionX(), -help->getPositionX()) << "the row's two share its middle";
    ASSERT_TRUE(options->getTextButton("How to play"));
    tapNode(options->getTextButton("How to play"));
    frames(kSettle);
    EXPECT_EQ(countChildren<screens::TutorialLayer>(scene()), 1);
    options->removeFromParent();

    // The activity has to be in place before the second panel is created, because the panel
    // decides then which buttons it gets.
    platform::Activity::setCurrent(std::make_unique<platform::RecordingActivity>());
    screens::OptionsLayer* withStore = screens::OptionsLayer::create();
    scene()->addChild(withStore, 100);
    withStore->showLayer(true);
    ui::MenuItemSpriteExtra* rate = withStore->getTextButton("Rate");
    ASSERT_NE(rate, nullptr);
    // With a third button the row is laid out anew: Rate takes the left place at -105 and Songs
    // moves to the middle at 0.
    EXPECT_FLOAT_EQ(rate->getPositionX(), -105);
    EXPECT_FLOAT_EQ(withStore->getTextButton("Songs")->getPositionX(), 0);
    // The current activity is global and the fixture's TearDown() leaves it alone, so it is
    // cleared here for later tests.
    platform::Activity::setCurrent(nullptr);
}

TEST_F(OptionsTest, TenUserCoinsOpenTheVault) {
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    while (stats->getStat(state::StatKey::UserCoins) < 10) stats->incrementStat(state::StatKey::UserCoins);
    // The count rises in single steps, so the loop should stop at exactly ten, the smallest number
    // that opens the door.
    ASSERT_EQ(stats->getStat(state::StatKey::UserCoins), 10);
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 100);
    options->showLayer(true);
    frames(2);
    EXPECT_EQ(options->getVaultDoor()->getNormalImage()->getChildrenCount(), 0u);
    tapNode(options->getVaultDoor());
    frames(kSettle);
    // scene() still returns the scene the fixture started with, so a different running scene means
    // that the vault was entered.
    EXPECT_NE(director()->getRunningScene(), scene());
}

}  // namespace
}  // namespace screentest
