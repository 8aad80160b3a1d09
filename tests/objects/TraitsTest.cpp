#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "objects/catalogue/CatalogueTable.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/GameObjectType.h"
#include "objects/setup/ObjectTraits.h"

using objects::GameObjectType;
using objects::IdTraits;
using objects::kMaxObjectId;
using objects::ObjectToolbox;
using objects::traitsFor;

// A row for an id the catalogue lacks could never reach an object: it is a
// stale or mistyped id.
TEST(ObjectTraits, OnlyCatalogueIdsHaveTraitsOfTheirOwn) {
    ObjectToolbox* toolbox = ObjectToolbox::sharedState();
    for (int id = 0; id <= kMaxObjectId; ++id) {
        if (traitsFor(id) != IdTraits{}) {
            EXPECT_NE(toolbox->intKeyToFrame(id), "") << id;
        }
    }
}

TEST(ObjectTraits, IdsOutsideTheTableReadAsThePlainBlock) {
    EXPECT_TRUE(traitsFor(1).has(objects::kHasGlow));
    for (int id : {-1, kMaxObjectId + 1, 1 << 20}) EXPECT_EQ(traitsFor(id), traitsFor(1)) << id;
}

// Flags that only mean something on a trigger, and a trigger's own: one the
// play layer would collide with, or show, is a fault.
TEST(ObjectTraits, TriggerTraitsGoTogether) {
    struct Implies {
        objects::TraitFlag flag;
        objects::TraitFlag needs;
    };
    const Implies cases[] = {
        {objects::kSpawnableTrigger, objects::kIsTrigger},
        {objects::kColorTrigger, objects::kSpawnableTrigger},
        {objects::kTriggerLabel, objects::kIsTrigger},
        {objects::kIsTrigger, objects::kInvisibleInPlay},
        {objects::kInvisibleInPlay, objects::kIsTrigger},
        {objects::kCustomAudioScale, objects::kUseAudioScale},
    };
    int triggers = 0;
    for (int id : ObjectToolbox::sharedState()->allKeys()) {
        const IdTraits& t = traitsFor(id);
        for (const Implies& c : cases) {
            if (t.has(c.flag)) {
                EXPECT_TRUE(t.has(c.needs)) << id << " has " << c.flag << " without " << c.needs;
            }
        }
        if (!t.has(objects::kIsTrigger)) continue;
        ++triggers;
        EXPECT_EQ(t.type, GameObjectType::Modifier) << id;
    }
    EXPECT_GT(triggers, 0);
}

TEST(ObjectTraits, EveryParticleIsAmongTheResources) {
    const char* resources = std::getenv("ZV_RESOURCES");
    ASSERT_TRUE(resources && *resources) << "ZV_RESOURCES names no folder";
    int particles = 0;
    for (int id : ObjectToolbox::sharedState()->allKeys()) {
        const objects::ParticleTrait* p = traitsFor(id).particle;
        if (!p) continue;
        ++particles;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(resources) / std::string(p->plist)))
            << id << ": " << p->plist;
    }
    EXPECT_GT(particles, 0);
}
