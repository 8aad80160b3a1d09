// Particle pools lend and take back the same systems within their limit;
// one-off bursts show once per spot and attempt; the gravity sweeps run at
// most as many at once as there are bands.

#include "engine/render/ParticleSystem.h"
#include "gameplay/screenfx/GravitySweeps.h"
#include "gameplay/screenfx/ParticlePools.h"
#include "gameplay/screenfx/ScreenEffects.h"
#include "gameplay/support/PlayFixture.h"

namespace playtest {
namespace {

using gameplay::ParticlePools;

// The pools get their systems from this factory, so no particle list is read from disk. The file
// name is ignored, and each call asks for a new system of four particles.
engine::ParticleSystem* anySystem(const std::string&) {
    return engine::ParticleSystem::createWithTotalParticles(4);
}

class ScreenFxTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        layer_ = engine::Node::create();
        scene()->addChild(layer_);
    }
    engine::Node* layer_ = nullptr;
};

TEST_F(ScreenFxTest, PoolsLendAndTakeBackTheirSystemsWithinTheLimit) {
    ParticlePools pools(layer_, ParticlePools::kPoolLimit, anySystem);
    // The key is the four arguments written one after another: 10, the file name, 2 and 0 become
    // "10portal.plist20". Later claims and returns must use this same string to reach the pool
    // that createParticle fills.
    std::string key = ParticlePools::getParticleKey(10, "portal.plist", 2, 0);
    EXPECT_EQ(key, "10portal.plist20");
    for (int i = 0; i < 20; ++i) ASSERT_NE(pools.createParticle(10, "portal.plist", 2, 0), nullptr);
    EXPECT_EQ(pools.createParticle(10, "portal.plist", 2, 0), nullptr);  // the 21st portal gets none
    EXPECT_EQ(pools.freeCount(key), 20u);

    engine::ParticleSystem* lent = pools.claimParticle(key);
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->getParent(), layer_);
    EXPECT_TRUE(lent->isVisible());
    EXPECT_EQ(pools.lentCount(key), 1u);
    EXPECT_EQ(pools.claimedCount(), 1u);
    pools.unclaimParticle(key, lent);
    EXPECT_EQ(lent->getParent(), nullptr);
    EXPECT_EQ(pools.freeCount(key), 20u);
    EXPECT_EQ(pools.claimedCount(), 0u);
    // Twenty systems are free at this point, so getting this very one back shows that a returned
    // system goes to the end from which the next claim is served.
    EXPECT_EQ(pools.claimParticle(key), lent);  // the same system again
    EXPECT_EQ(pools.claimParticle("no such pool"), nullptr);

    game()->setPerformanceMode(true);
    // The 11 makes a new key whose pool is still empty, so the null comes from performance mode
    // and not from a full pool.
    EXPECT_EQ(pools.createParticle(11, "portal.plist", 2, 0), nullptr);
}

TEST_F(ScreenFxTest, BurstsShowOncePerSpotUntilTheNextAttempt) {
    ParticlePools pools(layer_, ParticlePools::kPoolLimit, anySystem);
    EXPECT_NE(pools.spawnParticle("coin.plist", 5, 0, {100, 100}), nullptr);
    // Ten units from the first burst still counts as the same spot, while the 30 units in the next
    // call do not.
    EXPECT_EQ(pools.spawnParticle("coin.plist", 5, 0, {110, 100}), nullptr);
    EXPECT_NE(pools.spawnParticle("coin.plist", 5, 0, {130, 100}), nullptr);
    // Used spots are kept apart by file, so another list may burst where the coin list already
    // has.
    EXPECT_NE(pools.spawnParticle("other.plist", 5, 0, {100, 100}), nullptr);
    pools.resetSpawnPoints();
    // This is the position refused above; forgetting the used spots is enough to let it through.
    EXPECT_NE(pools.spawnParticle("coin.plist", 5, 0, {110, 100}), nullptr);
    game()->setPerformanceMode(true);
    // The point lies far from each used spot, so performance mode alone explains the null.
    EXPECT_EQ(pools.spawnParticle("coin.plist", 5, 0, {500, 100}), nullptr);
}

TEST_F(ScreenFxTest, SpeedStreakFilesBySpeed) {
    EXPECT_EQ(gameplay::screenfx::speedEffectFile(0.7f), "speedEffect_slow.plist");
    EXPECT_EQ(gameplay::screenfx::speedEffectFile(1.1f), "speedEffect_fast.plist");
    EXPECT_EQ(gameplay::screenfx::speedEffectFile(1.3f), "speedEffect_vfast.plist");
    // 0.9 is the normal game speed, and the other three values each have a file of their own.
    EXPECT_EQ(gameplay::screenfx::speedEffectFile(0.9f), "speedEffect_normal.plist");
}

TEST_F(ScreenFxTest, FiveFlipsWithinASweepShowFourAndNoneInPerformanceMode) {
    gameplay::GravitySweeps sweeps(layer_, gameplay::GravitySweeps::kCount);
    int shown = 0;
    // The returned bool adds 1 for each sweep that was shown. No frame runs between the calls, so
    // no band is freed and the fifth call finds all four taken.
    for (int i = 0; i < 5; ++i) shown += sweeps.playGravityEffect(i % 2 == 0);
    EXPECT_EQ(shown, 4);
    frames(30);  // 0.5 s: every sweep has ended
    EXPECT_EQ(sweeps.getActiveCount(), 0);
    EXPECT_TRUE(sweeps.playGravityEffect(true));
    sweeps.reset();
    game()->setPerformanceMode(true);
    EXPECT_FALSE(sweeps.playGravityEffect(true));
}

}  // namespace
}  // namespace playtest
