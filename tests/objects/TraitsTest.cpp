#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "objects/catalogue/CatalogueTable.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/GameObjectType.h"
#include "objects/setup/ObjectTraits.h"

using objects::GameObjectType;
using objects::IdTraits;
using objects::kMaxObjectId;
using objects::ObjectToolbox;
using objects::traitsFor;

// Ids the catalogue lacks whose objects are still made: the play layer's
// chain ball (37), portal back (38) and checkpoint marker (44), and the
// retired colour triggers that stored levels name.
constexpr int kMadeOutsideTheCatalogue[] = {37, 38, 44, 221, 717, 718, 743};

// Any other row for an id the catalogue lacks could never reach an object: a
// stale or mistyped id. And those objects lose their traits with their rows.
TEST(ObjectTraits, TraitsBelongToCatalogueIdsOrToObjectsMadeOutsideIt) {
    ObjectToolbox* toolbox = ObjectToolbox::sharedState();
    for (int id = 0; id <= kMaxObjectId; ++id) {
        if (traitsFor(id) != IdTraits{} && toolbox->intKeyToFrame(id).empty()) {
            EXPECT_NE(std::ranges::find(kMadeOutsideTheCatalogue, id), std::end(kMadeOutsideTheCatalogue))
                << id;
        }
    }
    for (int id : kMadeOutsideTheCatalogue) {
        EXPECT_EQ(toolbox->intKeyToFrame(id), "") << id;
        EXPECT_NE(traitsFor(id), IdTraits{}) << id;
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

// The guide portals are the ids that keep the editor's toggle less the speed
// portals: the same four the editor has always drawn a band for.
TEST(ObjectTraits, TheGuidePortalsAreTheModePortalsThatKeepTheEditorsToggle) {
    const std::vector<int> guides = {13, 47, 111, 660};
    const std::vector<int> speeds = {200, 201, 202, 203};
    std::vector<int> foundGuides, foundToggles;
    for (int id = -1; id <= kMaxObjectId + 1; ++id) {
        if (objects::isGuidePortal(id)) foundGuides.push_back(id);
        if (id >= 0 && id <= kMaxObjectId && traitsFor(id).has(objects::kEditorToggle))
            foundToggles.push_back(id);
    }
    EXPECT_EQ(foundGuides, guides);
    std::vector<int> toggles = guides;
    toggles.insert(toggles.end(), speeds.begin(), speeds.end());
    std::ranges::sort(toggles);
    EXPECT_EQ(foundToggles, toggles);
}
