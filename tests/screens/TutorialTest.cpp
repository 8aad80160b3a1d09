// The tutorial pages through real taps, the back key, and the picture kept
// in memory; the one-picture popup and its callback.

#include "ScreensFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/TextureCache.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialPopup.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace screenstest {
namespace {

using screens::TutorialLayer;

// Each test starts on an empty running scene, which gives show() somewhere to put its layer and
// lets find() report whether it has gone.
class TutorialTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        run(engine::Scene::create());
    }
    // Looks the picture up by name without loading it, so null means that the cache no longer
    // holds it.
    static bool pictureHeld(int page) {
        return engine::TextureCache::get()->textureForKey(TutorialLayer::pictureFor(page)) != nullptr;
    }
};

TEST_F(TutorialTest, NextPagesToTheLastWhereExitCloses) {
    TutorialLayer* tutorial = TutorialLayer::create();
    tutorial->show();
    frames(40);
    // Runs over every page but the last. With five pages that is four taps, from page 1 to page 5,
    // where Exit takes the place of Next.
    for (int page = 1; page < TutorialLayer::kPageCount; ++page) {
        EXPECT_EQ(tutorial->getPage(), page);
        EXPECT_TRUE(tutorial->getNextButton()->isVisible());
        EXPECT_FALSE(tutorial->getExitButton()->isVisible());
        EXPECT_TRUE(pictureHeld(page));
        tap(centreOf(tutorial->getNextButton()));
        EXPECT_FALSE(pictureHeld(page)) << "only the current picture stays";
    }
    EXPECT_EQ(tutorial->getPage(), 5);
    EXPECT_FALSE(tutorial->getNextButton()->isVisible());
    ASSERT_TRUE(tutorial->getExitButton()->isVisible());
    tap(centreOf(tutorial->getExitButton()));
    // The layer may be destroyed by now, so the checks go through the scene and the static picture
    // name, not the old pointer.
    EXPECT_EQ(find<TutorialLayer>(running()), nullptr);
    EXPECT_FALSE(pictureHeld(5));
}

TEST_F(TutorialTest, TheBackKeyClosesOnAnyPageAndFreesThePicture) {
    TutorialLayer* tutorial = TutorialLayer::create();
    tutorial->show();
    frames(40);
    tap(centreOf(tutorial->getNextButton()));
    // Makes sure page 2 was loaded, or the check after the key would prove nothing.
    ASSERT_TRUE(pictureHeld(2));
    key(engine::KEY_Escape);
    EXPECT_EQ(find<TutorialLayer>(running()), nullptr);
    EXPECT_FALSE(pictureHeld(2));
    // Page 6 is past the last one and must give an empty text, not a null pointer.
    EXPECT_STREQ(TutorialLayer::pageText(6).text, "");
}

TEST_F(TutorialTest, ThePopupsButtonComesAfterHalfASecondAndReportsTheClose) {
    auto* popup = screens::TutorialPopup::create("tutorial_01.png");
    int closed = 0;
    popup->registerForCallback([&](screens::TutorialPopup*) { ++closed; });
    popup->show();
    // Ten frames are a sixth of a second, too early for the button. The 60 that follow make 70,
    // past the half second of 30.
    frames(10);
    EXPECT_FALSE(popup->getNextButton()->isVisible());
    frames(60);
    ASSERT_TRUE(popup->getNextButton()->isVisible());
    tap(centreOf(popup->getNextButton()));
    // Exactly one: the callback must not run a second time as the popup is taken down.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(find<screens::TutorialPopup>(running()), nullptr);
}

}  // namespace
}  // namespace screenstest
