// The contact sheet of the assembled objects: every id drawn with the real
// art at content scale 2, its channels tinted with game colours, in pages of
// a grid. Every object must put something on its cell; with ZV_CONTACT_SHEET
// naming a folder the pages are written there for review.

#include <cstdlib>
#include <memory>

#include "ObjectArt.h"
#include "engine/core/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/LabelBMFont.h"
#include "objects/catalogue/ObjectToolbox.h"

using engine::Color3B;
using objects::GameObject;
using objecttest::kSurfaceHeight;
using objecttest::kSurfaceWidth;
using objecttest::ObjectArtTest;

namespace {

// The divisions round down, so a strip at the right or bottom edge too narrow for a whole cell
// stays unused.
constexpr int kCell = 80, kColumns = kSurfaceWidth / kCell, kRows = kSurfaceHeight / kCell;
constexpr float kRoom = 64;  // an object is shrunk to fit this
constexpr engine::Color4F kBackdrop{0.16f, 0.18f, 0.32f, 1};

struct ChannelTint {
    int channel;
    Color3B color;
};
// A level's worth of colours: objects pale blue, the players green and
// cyan, the custom channels warm.
constexpr ChannelTint kTints[] = {
    {1, {255, 90, 90}},     {2, {255, 200, 60}},     {3, {120, 255, 120}},    {4, {200, 120, 255}},
    {1003, {255, 255, 0}},  {1004, {200, 225, 255}}, {1005, {125, 255, 0}},   {1006, {0, 255, 255}},
    {1007, {60, 120, 255}}, {1010, {0, 0, 0}},       {1011, {255, 255, 255}}, {1012, {150, 180, 255}},
};

// A channel without an entry is drawn white, so an object on it still stands out from the
// backdrop.
Color3B tintOf(int channel) {
    for (const ChannelTint& t : kTints)
        if (t.channel == channel) return t.color;
    return engine::colors::kWhite;
}

// Tells whether a cell holds anything besides the backdrop. The pixel one in from the cell's top
// left corner serves as the backdrop sample, so that corner must stay empty.
bool differs(const engine::Image& image, int x0, int y0) {
    const uint8_t* base = image.data();
    auto at = [&](int x, int y) { return base + (std::size_t(y) * image.width() + x) * 4; };
    const uint8_t* ref = at(x0 + 1, y0 + 1);
    for (int y = y0 + 14; y < y0 + kCell; ++y)  // below the label strip
        for (int x = x0; x < x0 + kCell; ++x) {
            const uint8_t* p = at(x, y);
            // The differences of red, green and blue are added up and alpha is ignored. Three
            // differences of 8 make 24 and still count as backdrop, which absorbs small
            // variations.
            if (std::abs(p[0] - ref[0]) + std::abs(p[1] - ref[1]) + std::abs(p[2] - ref[2]) > 24) return true;
        }
    return false;
}

}  // namespace

TEST_F(ObjectArtTest, ContactSheetShowsEveryObject) {
    engine::Director* d = engine::Director::get();
    // Frame and design size both equal the surface, so one scene unit is one pixel and differs()
    // can use the layout's cell numbers directly.
    d->setFrameSize({float(kSurfaceWidth), float(kSurfaceHeight)});
    d->setDesignResolution({float(kSurfaceWidth), float(kSurfaceHeight)},
                           engine::ResolutionPolicy::FixedHeight);
    loadArt(2);
    // A fatal failure inside loadArt() only leaves that function, so the test has to stop itself.
    if (HasFatalFailure()) return;
    auto renderer = std::make_unique<engine::GLRenderer>();
    renderer->setClearColor(kBackdrop);
    const char* out = std::getenv("ZV_CONTACT_SHEET");

    const std::vector<int>& ids = objects::ObjectToolbox::sharedState()->allKeys();
    const std::size_t perPage = kColumns * kRows;
    std::vector<int> blank;
    // Pages count from 1 for the file names, and the last one may be partly filled.
    for (std::size_t first = 0, page = 1; first < ids.size(); first += perPage, ++page) {
        engine::Ref<engine::Node> root = engine::Node::create();
        // Keeps the objects alive through drawing and clean-up. They are stored in order, so
        // held[k] belongs to ids[first + k].
        std::vector<engine::Ref<GameObject>> held;
        for (std::size_t k = 0; k < perPage && first + k < ids.size(); ++k) {
            int id = ids[first + k];
            int col = static_cast<int>(k) % kColumns, row = static_cast<int>(k) / kColumns;
            // The scene's y axis points up, so rows are counted down from the top edge. The extra
            // 6 lowers the object to leave room for the label: row 0 is centred 46 below the top.
            float cx = col * kCell + kCell / 2.f, cy = kSurfaceHeight - (row * kCell + kCell / 2.f) - 6;
            engine::Ref<GameObject> object = load(fmt::format("1,{},2,0,3,0", id));
            ASSERT_NE(object, nullptr) << id;
            engine::Size size = object->getContentSize();
            // Objects are shrunk but not enlarged: a side of 128 gives 0.5, a side of 30 gives 1.
            // The 1 in the inner list prevents a division by zero for an empty size.
            float fit = std::min(1.f, kRoom / std::max({size.width, size.height, 1.f}));
            object->setRScale(fit);
            object->setPosition({cx, cy});
            object->setObjectColor(tintOf(object->getMainColorMode()));
            // The glow is not drawn by the object itself and has to be added to the page, behind
            // it.
            if (engine::Sprite* glow = object->colors().glowSprite.get()) root->addChild(glow, -1);
            root->addChild(object.get(), 0);
            if (engine::Sprite* color = object->getColorSprite()) {
                color->setColor(tintOf(object->getSecondaryColorMode()));
                // A detail sprite that already has a parent is drawn along with it. Only a loose
                // one is added here, above or below the object as its flag says.
                if (!color->getParent()) root->addChild(color, object->colors().colorOnTop ? 1 : -1);
            }
            // Labels are made only when pages are saved, as the check itself does not need them.
            if (out) {
                engine::LabelBMFont* label = engine::LabelBMFont::create(std::to_string(id), "chatFont.fnt");
                label->setScale(0.5f);
                label->setPosition({cx, cy + kCell / 2.f - 2});
                root->addChild(label, 2);
            }
            held.push_back(object);
        }
        renderer->renderNode(root.get());
        engine::Image image = renderer->readPixels();
        for (std::size_t k = 0; k < held.size(); ++k) {
            // Must match the cell computed during layout. Empty ids are collected instead of
            // failing at once, so one run names them all.
            int col = static_cast<int>(k) % kColumns, row = static_cast<int>(k) / kColumns;
            if (!differs(image, col * kCell, row * kCell)) blank.push_back(ids[first + k]);
        }
        if (out) image.savePng(fmt::format("{}/objects_{:02d}.png", out, page));
        // The objects still hold their glow and detail sprites, so these are taken off the page
        // before it is cleared. A detail sprite inside its object is left in place.
        for (auto& o : held) {
            if (o->colors().glowSprite) o->colors().glowSprite->removeFromParentAndCleanup(true);
            if (o->getColorSprite() && o->getColorSprite()->getParent() == root.get())
                o->getColorSprite()->removeFromParentAndCleanup(true);
        }
        root->removeAllChildren(true);
    }
    EXPECT_EQ(blank, std::vector<int>());
}
