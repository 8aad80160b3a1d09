/*
 * Runs through every id in the catalogue with the real sheets loaded. One test looks for frames
 * the sheets lack; the other builds each colliding object at both content scales and compares box,
 * radius and drawn size.
 */
#include <map>

#include "ObjectArt.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/setup/ObjectTraits.h"

using engine::Rect;
using objects::GameObject;
using objects::GameObjectType;
using objects::ObjectToolbox;
using objecttest::ObjectArtTest;

namespace {

// What the play layer collides with, as placed at (100, 100).
struct Collision {
    Rect rect;
    float radius;
    bool operator==(const Collision&) const = default;
};

std::string placed(int id) {
    return fmt::format("1,{},2,100,3,100", id);
}

bool collides(int id) {
    return objects::traitsFor(id).type != GameObjectType::Decoration;
}

}  // namespace

TEST_F(ObjectArtTest, EveryIdIsBuiltFromFramesTheSheetsHave) {
    loadArt(1);
    if (HasFatalFailure()) return;
    for (int id : ObjectToolbox::sharedState()->allKeys()) {
        // Cleared for each id so that a missing name is blamed on the object that asked for it.
        engine::MissingResources::clear();
        auto object = load(placed(id));
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(missing(), std::vector<std::string>()) << id;
    }
}

TEST_F(ObjectArtTest, HitBoxesAreTheSameAtBothContentScales) {
    std::map<int, Collision> atScale1;
    std::size_t colliding = 0;
    // Scale 1 has to come first, since it fills the map that scale 2 is compared with.
    for (float scale : {1.f, 2.f}) {
        loadArt(scale);
        if (HasFatalFailure()) return;
        for (int id : ObjectToolbox::sharedState()->allKeys()) {
            if (!collides(id)) continue;
            auto object = load(placed(id));
            ASSERT_NE(object, nullptr) << id;
            Collision c{object->getObjectRect(), object->getObjectRadius()};
            if (scale == 1) {
                atScale1[id] = c;
                ++colliding;
            } else {
                EXPECT_EQ(c, atScale1[id]) << id;
            }
            // The sheet's untrimmed frame is the table's size, to a pixel.
            engine::Size drawn = object->getContentSize(), table = object->frameSize();
            if (!object->getIsAnimated()) {
                // One pixel is 1 point at scale 1 and half a point at scale 2.
                EXPECT_NEAR(drawn.width, table.width, 1 / scale) << id;
                EXPECT_NEAR(drawn.height, table.height, 1 / scale) << id;
            }
        }
    }
    // Guards against a pass that skipped nearly everything; ids are counted at scale 1 only.
    EXPECT_GT(colliding, 185u);
}
