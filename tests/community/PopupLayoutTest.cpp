// Where the popups put what they build: buttons made while a page still
// pops in, the text of the message writer and of a profile update, and the
// account settings clear of their panel's rim at every window size.

#include "CommunityFixture.h"
#include "community/messages/ZVWriteMessagePopup.h"
#include "community/profile/ProfilePage.h"
#include "community/settings/ZVAccountSettingsLayer.h"
#include "engine/core/Director.h"
#include "online/GameLevelManager.h"
#include "online/records/ZVComment.h"
#include "online/scores/ScoreRequests.h"
#include "online_screens/comments/CommentCell.h"
#include "support/LayoutCheck.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/text/TextArea.h"

namespace communitytest {
namespace {

class PopupLayoutTest : public CommunityTest {
  protected:
    // Popups are laid out around the middle of the window, so positions are expected as offsets
    // from it: (240, 160) at the fixture's 480 x 320.
    engine::Vec2 centre() const {
        const engine::Size win = director()->getWinSize();
        return {win.width / 2, win.height / 2};
    }
};

// Buttons placed while the panel is still scaled down must end up where they belong once it has
// grown to full size.
TEST_F(PopupLayoutTest, AProfileThatArrivesWhileThePagePopsInPlacesItsButtons) {
    community::ProfilePage* page = community::ProfilePage::create(77, false);
    page->show();
    frames(3);  // the panel is still growing
    online::ZVUserScore* score = online::ZVUserScore::create();
    score->setAccountID(77);
    score->setUserName("late");
    // Hands the answer to the page directly, which fixes the moment it arrives. The score carries
    // the page's own account id, 77.
    page->getUserInfoFinished(score);
    frames(60);
    const engine::Vec2 levels = centreOf(page->getButton("accountBtn_myLevels_001.png"));
    // With the middle at (240, 160) the button is expected at (438, 37), within half a unit.
    EXPECT_NEAR(levels.x, centre().x + 198, 0.5f);
    EXPECT_NEAR(levels.y, centre().y - 123, 0.5f);
    settle();
}

TEST_F(PopupLayoutTest, TypedTextStartsAtTheLeftOfItsBox) {
    auto* writer = community::ZVWriteMessagePopup::create(5, 0);
    writer->show();
    frames(40);
    type(writer->getBodyField(), "Left");
    closeKeyboard(writer->getBodyField());
    frames(20);
    // The area's local origin is its left edge, expected at 240 - 179 = 61.
    const engine::Vec2 body = writer->getBodyArea()->convertToWorldSpace({0, 0});
    EXPECT_NEAR(body.x, centre().x - 179, 0.5f);

    online::ZVComment* comment = online::ZVComment::create();
    comment->setComment("An update");
    comment->setAccountID(5);
    auto* cell = online_screens::CommentCell::create("cell", 340, 90);
    cell->loadFromComment(comment);
    director()->getRunningScene()->addChild(cell);
    // Subtracting the cell's own origin leaves the text's offset inside the cell, wherever the
    // cell stands in the scene.
    const float left = cell->getText()->convertToWorldSpace({0, 0}).x - cell->convertToWorldSpace({0, 0}).x;
    EXPECT_GE(left, 0);
    EXPECT_LT(left, 20);
}

class AccountSettingsLayoutTest : public CommunityTest, public ::testing::WithParamInterface<engine::Size> {
  protected:
    // Replaces the base SetUp, so the list rows and the profile link it registers are not set up
    // here; these tests need only the window size.
    void SetUp() override { setUpOnline(GetParam()); }
};

TEST_P(AccountSettingsLayoutTest, NothingCrossesThePanelsRimOrAnotherControl) {
    community::ZVAccountSettingsLayer* settings = community::ZVAccountSettingsLayer::create(5);
    settings->show();
    frames(40);
    // Reports every fault without stopping, so one run lists them all for that window.
    for (const std::string& fault : testsupport::layoutFaults(settings))
        ADD_FAILURE() << GetParam().width << " x " << GetParam().height << ": " << fault;
}

// Makes one test per window size, with the size's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Windows, AccountSettingsLayoutTest, testsupport::layoutWindows(),
                         testsupport::windowName);

}  // namespace
}  // namespace communitytest
