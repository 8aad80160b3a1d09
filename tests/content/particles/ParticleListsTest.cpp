// The particle lists as the engine reads them: every list the game names is
// written, every key of a look reaches the reader, the written files find
// their textures, and one-shot effects end while the lent-out ones keep going.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ParticleLook.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/base/Object.h"
#include "engine/base/PropertyList.h"
#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "support/OffscreenGL.h"

namespace {

using engine::ParticleSystem;

// The game runs these once and removes them when they finish.
const std::set<std::string> kOneShot = {
    "explodeEffect",    "glassDestroy01",    "coinPickupEffect", "levelComplete01",
    "firework",         "starEffect",        "speedEffect_slow", "speedEffect_normal",
    "speedEffect_fast", "speedEffect_vfast", "landEffect",
};
// The game stops and resumes these, or lends them to objects while on screen.
const std::set<std::string> kContinuous = {
    "dragEffect",      "shipDragEffect",  "burstEffect",     "burstEffect2",    "glitterEffect",
    "portalEffect01",  "portalEffect02",  "portalEffect03",  "portalEffect04",  "portalEffect08",
    "portalEffect09",  "bumpEffect",      "ringEffect",      "coinEffect",      "keyEffect",
    "boost_01_effect", "boost_02_effect", "boost_03_effect", "boost_04_effect", "endEffectPortal",
};

// Goes through the plist text rather than copying fields, so a key that is misspelt or left out of
// the text shows up as a wrong value in the system. Text that does not parse gives null. The
// pointer comes back unowned: the release pool still holds the system, so callers put it in a Ref
// before anything drains the pool.
ParticleSystem* systemOf(const particles::ParticleLook& look) {
    engine::Ref<engine::Dictionary> dict = engine::PropertyList::parseDictionary(particles::plistText(look));
    return dict ? ParticleSystem::createWithDictionary(dict.get()) : nullptr;
}

// An environment variable that is set but empty counts as unset. The fallback is a relative path,
// so it depends on the directory the test is run from.
std::filesystem::path resourceFolder() {
    const char* dir = std::getenv("ZV_RESOURCES");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("resources");
}

// The systems and lists read here wait in the release pool; each test lets them go.
class ParticleLists : public ::testing::Test {
  protected:
    // A failed ASSERT returns from the test body before the drain at its end; this one still runs
    // then, after the body's own Refs are gone.
    void TearDown() override { engine::ReleasePool::get().drain(); }
};

// Comparing whole sets fails in both directions: a name without a look, and a look that no name
// asks for. A new effect therefore has to be added to one of the two sets above as well as to the
// table.
TEST_F(ParticleLists, TheTableHoldsExactlyTheListsTheGameNames) {
    std::set<std::string> named = kOneShot;
    named.insert(kContinuous.begin(), kContinuous.end());
    std::set<std::string> made;
    // A set swallows duplicates, so the comparison below could not see a name listed twice; the
    // result of the insert can.
    for (const particles::ParticleLook& look : particles::allLooks())
        EXPECT_TRUE(made.insert(look.name).second) << look.name << " twice";
    EXPECT_EQ(made, named);
}

// The numbers are compared exactly after a trip through text, so the plist must print enough
// digits for a float to come back unchanged.
TEST_F(ParticleLists, EveryKeyReachesTheReader) {
    // Two looks between them use both emitters, both blends and every kind of setting.
    const particles::ParticleLook* gravity = particles::findLook("shipDragEffect");
    const particles::ParticleLook* radius = particles::findLook("endEffectPortal");
    ASSERT_TRUE(gravity && radius);
    engine::Ref<ParticleSystem> g(systemOf(*gravity));
    engine::Ref<ParticleSystem> r(systemOf(*radius));
    ASSERT_TRUE(g && r);

    EXPECT_EQ(g->getTotalParticles(), static_cast<unsigned>(gravity->maxParticles));
    EXPECT_EQ(g->getEmissionRate(), gravity->emissionRate);
    EXPECT_EQ(g->getLife(), gravity->life.value);
    EXPECT_EQ(g->getLifeVar(), gravity->life.variance);
    EXPECT_EQ(g->getAngle(), gravity->angle.value);
    EXPECT_EQ(g->getAngleVar(), gravity->angle.variance);
    EXPECT_EQ(g->getPosVar().x, gravity->sourceVarianceX);
    EXPECT_EQ(g->getStartSize(), gravity->startSize.value);
    EXPECT_EQ(g->getEndSize(), gravity->finishSize.value);
    EXPECT_EQ(g->getStartColor().g, gravity->startColour.g);
    EXPECT_EQ(g->getEndColor().b, gravity->finishColour.b);
    EXPECT_EQ(g->getEndColor().a, gravity->finishColour.a);
    EXPECT_EQ(g->getGravity().x, gravity->gravityX);
    EXPECT_EQ(g->getGravity().y, gravity->gravityY);
    EXPECT_EQ(g->getSpeed(), gravity->speed.value);
    EXPECT_EQ(g->getSpeedVar(), gravity->speed.variance);
    EXPECT_EQ(g->getPositionType(), engine::ParticlePositionType::Grouped);
    EXPECT_EQ(g->getEmitterMode(), engine::ParticleEmitterMode::Gravity);
    // Additive light over premultiplied textures.
    EXPECT_EQ(g->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::kOne, engine::BlendFunc::kOne}));

    EXPECT_EQ(r->getEmitterMode(), engine::ParticleEmitterMode::Radius);
    // The radii cross over: particles start at the largest radius and end at the smallest, so they
    // are drawn inward.
    EXPECT_EQ(r->getStartRadius(), radius->maxRadius.value);
    EXPECT_EQ(r->getEndRadius(), radius->minRadius.value);

    const particles::ParticleLook* glass = particles::findLook("glassDestroy01");
    ASSERT_TRUE(glass);
    engine::Ref<ParticleSystem> n(systemOf(*glass));
    EXPECT_EQ(n->getBlendFunc(), engine::BlendFunc::premultiplied());
    EXPECT_EQ(n->getDuration(), glass->duration);
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

// Sixty steps of 1/60 make one second for any look; a one-shot then gets 240 more, so emission and
// the last particle's life must fit into five seconds in total.
TEST_F(ParticleLists, OneShotsFinishAndContinuousEffectsKeepEmitting) {
    constexpr float kStep = 1.0f / 60;
    for (const particles::ParticleLook& look : particles::allLooks()) {
        SCOPED_TRACE(look.name);
        engine::Ref<ParticleSystem> system(systemOf(look));
        ASSERT_TRUE(system);
        // The peak is kept, not the last count, because a short burst may already be fading when
        // the second ends.
        unsigned most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            system->update(kStep);
            most = std::max(most, system->getParticleCount());
        }
        EXPECT_GE(most, 5u) << "too few particles to read";
        // The expected kind comes from the name set, not from the look's duration, so a wrong
        // duration in the table fails instead of picking the other branch.
        bool oneShot = kOneShot.count(look.name) > 0;
        if (oneShot) {
            for (int frame = 0; frame < 240; ++frame) system->update(kStep);
            EXPECT_FALSE(system->isActive());
            // An inactive system has only stopped emitting; particles already out live on, so the
            // count is checked separately.
            EXPECT_EQ(system->getParticleCount(), 0u) << "a finished effect must leave nothing behind";
        } else {
            EXPECT_EQ(look.duration, ParticleSystem::kDurationInfinity);
            EXPECT_GT(system->getParticleCount(), 0u);
        }
    }
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

// Unlike the tests above, this one loads the built files from disk, and it needs a GL surface
// because loading them creates textures.
TEST_F(ParticleLists, WrittenListsFindTheirTextures) {
    std::filesystem::path folder = resourceFolder();
    ASSERT_TRUE(std::filesystem::exists(folder / "dragEffect.plist")) << "build zv_resources into " << folder;
    testsupport::OffscreenGL surface(16, 16);
    ASSERT_TRUE(surface.ok()) << surface.error();
    engine::FileUtils::get()->setSearchPaths({folder.string() + "/"});
    for (float scale : {1.0f, 2.0f}) {
        engine::Director::get()->setContentScaleFactor(scale);
        for (const particles::ParticleLook& look : particles::allLooks()) {
            SCOPED_TRACE(std::string(look.name) + " at scale " + std::to_string(scale));
            // Emptied before each load, so a name found afterwards belongs to the look and scale
            // in the trace.
            engine::MissingResources::clear();
            engine::Ref<ParticleSystem> system(ParticleSystem::create(std::string(look.name) + ".plist"));
            ASSERT_TRUE(system);
            // The file is compared with the table compiled into the test, so a resource folder
            // built from a different particle count is noticed.
            EXPECT_EQ(system->getTotalParticles(), static_cast<unsigned>(look.maxParticles));
            ASSERT_TRUE(system->getTexture());
            EXPECT_TRUE(engine::MissingResources::names().empty());
        }
        // Both caches are emptied between scales; otherwise the second pass could be served what
        // the first one loaded and would prove nothing about scale 2.
        engine::TextureCache::get()->removeAllTextures();
        ParticleSystem::purgeCachedLists();
    }
    // The director is shared by the whole process, so the scale is put back for the tests that
    // follow.
    engine::Director::get()->setContentScaleFactor(1);
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

}  // namespace
