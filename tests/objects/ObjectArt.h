#pragma once
// Object tests with the real sheets: one hidden GL surface for the program,
// the built resources folder, and the object sheets loaded at a content
// scale (1 or 2), replacing whatever was loaded before.

#include "ObjectFixture.h"
#include "engine/render/SpriteFrame.h"

namespace objecttest {

// Room for a page of the contact sheet, one point a pixel.
inline constexpr int kSurfaceWidth = 1600, kSurfaceHeight = 1200;

// The name of the frame a sprite shows, "?" for none.
inline std::string frameOf(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    auto* frame = sprite ? dynamic_cast<engine::SpriteFrame*>(sprite->displayFrame()) : nullptr;
    return frame ? frame->getName() : "?";
}

class ObjectArtTest : public ObjectTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Empties the frame and texture caches and loads the object sheets at
    // `scale`; a failed assertion when the surface or a sheet is missing.
    void loadArt(float scale);
};

}  // namespace objecttest
