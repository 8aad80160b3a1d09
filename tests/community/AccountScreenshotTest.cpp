// The account settings drawn on a hidden surface at 480 x 320, 16:9
// (1280 x 720) and 4:3 (1024 x 768), one size per test program run (pick it
// with --gtest_filter). The picture must use only resources that exist and
// show something; with ZV_SCREEN_SHOTS set to a folder it is written there
// as a PNG file for a look.

#include <memory>
#include <string>

#include "CommunityFixture.h"
#include "community/settings/ZVAccountSettingsLayer.h"
#include "engine/render/GLRenderer.h"
#include "support/Screenshots.h"

namespace communitytest {
namespace {

template <class W>
class AccountShots : public CommunityTest {
  protected:
    static void SetUpTestSuite() { testsupport::SuiteSurface<W>::open(); }
    static void TearDownTestSuite() { testsupport::SuiteSurface<W>::close(); }
    void SetUp() override {
        testsupport::OffscreenGL* gl = testsupport::SuiteSurface<W>::gl;
        ASSERT_TRUE(gl->ok()) << gl->error();
        testsupport::emptyPictureCaches();
        setUpOnline({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        renderer_ = std::make_unique<engine::GLRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        CommunityTest::TearDown();
    }
    void shoot(const std::string& screen) {
        frames(60);
        renderer_->renderScene(director()->getRunningScene());
        testsupport::checkPicture(renderer_->readPixels(), screen + "_" + W::kName);
    }
    std::unique_ptr<engine::GLRenderer> renderer_;
};

using Windows = ::testing::Types<testsupport::Small, testsupport::Wide, testsupport::Square>;
TYPED_TEST_SUITE(AccountShots, Windows);

TYPED_TEST(AccountShots, AccountSettings) {
    community::ZVAccountSettingsLayer::create(5)->show();
    this->shoot("account_settings");
}

}  // namespace
}  // namespace communitytest
