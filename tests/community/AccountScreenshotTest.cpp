// The account settings drawn on a hidden surface at 480 x 320, 16:9
// (1280 x 720) and 4:3 (1024 x 768), one size per test program run (pick it
// with --gtest_filter). The picture must use only resources that exist and
// show something; with ZV_SCREEN_SHOTS set to a folder it is written there
// as a PNG file for a look.

#include "CommunityFixture.h"
#include "community/settings/ZVAccountSettingsLayer.h"
#include "support/Screenshots.h"

namespace communitytest {
namespace {

template <class W>
class AccountShots : public testsupport::ShotTest<CommunityTest, W> {
  protected:
    void openWindow(engine::Size window) override { this->setUpOnline(window); }
};

using Windows = ::testing::Types<testsupport::Small, testsupport::Wide, testsupport::Square>;
TYPED_TEST_SUITE(AccountShots, Windows);

TYPED_TEST(AccountShots, AccountSettings) {
    community::ZVAccountSettingsLayer::create(5)->show();
    this->shoot("account_settings");
}

}  // namespace
}  // namespace communitytest
