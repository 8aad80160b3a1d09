// Buttons through real touches: swelling while held, firing on release over
// the button only, toggles reporting the old state, and faces sizing themselves.

#include "UiFixture.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/Sprites.h"

namespace uitest {
namespace {

using ui::ButtonSprite;
using ui::MenuItemSpriteExtra;

class ButtonTest : public UiTest {
  protected:
    // The scene holds the item through its menu, so the returned pointer is good for as long as
    // the scene keeps that menu. The frame is run before callers measure where to touch.
    MenuItemSpriteExtra* addButton() {
        auto* item = MenuItemSpriteExtra::create(ButtonSprite::create("Press"), nullptr,
                                                 [this](engine::Object*) { ++fired; });
        scene()->addChild(engine::Menu::createWithItems({item}));
        frames(1);
        return item;
    }
    int fired = 0;
};

TEST_F(ButtonTest, SwellsWhileHeldAndFiresOnReleaseSnappingBack) {
    MenuItemSpriteExtra* item = addButton();
    engine::Vec2 p = centreOf(item);
    dispatcher().touchesBegan({{1, p}});
    // Half a second is enough for the swelling to come to rest near 1.26.
    frames(30);
    EXPECT_NEAR(item->getScale(), 1.26f, 0.01f);
    EXPECT_EQ(fired, 0);
    dispatcher().touchesEnded({{1, p}});
    // No frame runs between the release and this check, so the callback must be called from within
    // touchesEnded.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(item->getScale(), 1.0f);
    // The scale is exactly 1 and no action is left running, so the button jumps back instead of
    // shrinking over time.
    EXPECT_EQ(item->numberOfRunningActions(), 0u);
}

TEST_F(ButtonTest, DraggedOffItReturnsSlowlyAndCallsNothing) {
    MenuItemSpriteExtra* item = addButton();
    engine::Vec2 p = centreOf(item);
    dispatcher().touchesBegan({{1, p}});
    frames(30);
    // 150 points up is well outside the button, while the finger stays down.
    dispatcher().touchesMoved({{1, {p.x, p.y + 150}}});
    frames(6);
    EXPECT_GT(item->getScale(), 1.0f);  // still on its way back after 0.1 s
    // The release happens outside, so it must not count as a press even though the touch began on
    // the button.
    dispatcher().touchesEnded({{1, {p.x, p.y + 150}}});
    frames(30);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(item->getScale(), 1.0f, 0.001f);
}

TEST_F(ButtonTest, ADisabledButtonNeitherSwellsNorFires) {
    MenuItemSpriteExtra* item = addButton();
    item->setEnabled(false);
    dispatcher().touchesBegan({{1, centreOf(item)}});
    // A third of a second would show clear growth on an enabled button.
    frames(20);
    EXPECT_EQ(item->getScale(), 1.0f);
    dispatcher().touchesEnded({{1, centreOf(item)}});
    EXPECT_EQ(fired, 0);
}

TEST_F(ButtonTest, SizeMultiplierWidensTheTouchAreaAroundTheImage) {
    engine::Sprite* image = ui::spriteNamed("ZV_closeBtn_001.png");
    image->setScale(0.5f);
    auto* item = MenuItemSpriteExtra::create(image, nullptr, nullptr);
    engine::Size s = image->getContentSize();
    item->setSizeMult(2);
    // The touch area is the image's drawn size times the multiplier: 0.5 × 2 = 1, which gives back
    // the unscaled image size. The image is then centred in it.
    EXPECT_EQ(item->getContentSize(), engine::Size(s.width, s.height));
    EXPECT_EQ(image->getPosition(), engine::Vec2(s.width / 2, s.height / 2));
}

TEST_F(ButtonTest, TogglerReportsTheOldStateThenFlips) {
    std::vector<bool> seen;
    // Declared ahead of create because the callback captures the variable by reference. It reads
    // it only when tapped, after the assignment has been made.
    ui::MenuItemToggler* toggler = nullptr;
    toggler = ui::MenuItemToggler::create(ui::spriteNamed("ZV_checkOff_001.png"),
                                          ui::spriteNamed("ZV_checkOn_001.png"),
                                          [&](engine::Object*) { seen.push_back(toggler->getIsActive()); });
    scene()->addChild(engine::Menu::createWithItems({toggler}));
    frames(1);
    tap(centreOf(toggler));
    tap(centreOf(toggler));
    // Each tap reports the state before the flip: off on the first, on for the second. The toggler
    // is therefore off again after both.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggler->getIsActive());
    EXPECT_TRUE(toggler->getNormalButton()->isVisible());

    // With this set a tap still calls back, but the state changes only through an explicit toggle
    // call.
    toggler->setDontToggle(true);
    tap(centreOf(toggler));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(toggler->getIsActive());  // left to the owner
    toggler->toggle(true);
    EXPECT_TRUE(toggler->getSelectedButton()->isVisible());
    EXPECT_FALSE(toggler->getNormalButton()->isVisible());
}

TEST_F(ButtonTest, CaptionFacesFitTheirLimits) {
    ButtonSprite* wide = ButtonSprite::create("A very long caption indeed", 60, 0, 1.0f, false);
    // Content size ignores the label's own scale, so the drawn width is the product of the two.
    // The caption is shrunk to the limit of 60.
    EXPECT_NEAR(wide->getBtnLabel()->getContentSize().width * wide->getBtnLabel()->getScale(), 60, 0.01f);
    // The face is 16 wider than the caption limit: 60 + 16 = 76.
    EXPECT_NEAR(wide->getContentSize().width, 76, 0.01f);

    ButtonSprite* small = ButtonSprite::create("Hi", 200, 0, 0.8f, false);
    // The limit only shrinks. "Hi" fits within 200, so it keeps the requested 0.8 and is not
    // stretched.
    EXPECT_EQ(small->getBtnLabel()->getScale(), 0.8f);

    ButtonSprite* padded = ButtonSprite::create("Hi", 0, 120, 1.0f, false);
    // Here 120 is a fixed caption width, not a limit, so even a short caption gives 120 + 16 =
    // 136. The height comes from the label plus 4.
    EXPECT_EQ(padded->getContentSize().width, 136);
    EXPECT_EQ(padded->getContentSize().height, padded->getBtnLabel()->getContentSize().height + 4);

    ButtonSprite* fixed =
        ButtonSprite::create("OK", 30, 30, 1.0f, true, "bigFont.fnt", "ZV_button_01.png", 40);
    // The fixed caption width gives 30 + 16 = 46, and the last argument sets the height to 40
    // whatever the label measures.
    EXPECT_EQ(fixed->getContentSize(), engine::Size(46, 40));

    auto* item = MenuItemSpriteExtra::create(padded, nullptr, nullptr);
    // The item already wraps this face. Changing the caption must resize the item too and centre
    // the face in it again, or the touch area would keep the old size.
    padded->setString("A longer caption than before");
    EXPECT_EQ(item->getContentSize(), padded->getContentSize());
    EXPECT_EQ(padded->getPosition(),
              engine::Vec2(padded->getContentSize().width / 2, padded->getContentSize().height / 2));
}

TEST_F(ButtonTest, IconFacesAreAtLeastFortyHigh) {
    engine::Sprite* icon = ui::spriteNamed("ZV_closeBtn_001.png");
    // At this scale the icon alone would not call for a face 40 high, so the lower limit decides.
    icon->setScale(0.3f);
    ButtonSprite* face = ButtonSprite::create(icon);
    EXPECT_EQ(face->getContentSize().height, 40);
    EXPECT_EQ(face->getBGImage()->getContentSize(), face->getContentSize());
    // Changing the background must keep the size worked out for the icon and not take on that of
    // the new picture.
    face->updateBGImage("ZV_button_06.png");
    EXPECT_EQ(face->getContentSize().height, 40);
    // An empty list confirms that the icon and both backgrounds were found, so the sizes above
    // were not measured on missing pictures.
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

}  // namespace
}  // namespace uitest
