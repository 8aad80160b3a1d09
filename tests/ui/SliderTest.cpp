// The slider through real drags: values clamp at the ends, only drags that
// start on the thumb move it, and the owner hears moves only when live.

#include <vector>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/Slider.h"

namespace uitest {
namespace {

// Drives a slider at (240, 160) with touches sent through the dispatcher and collects in `heard`
// the values its callback reports. Setting a value in code moves the thumb without a report, while
// dragging the thumb reports. A drag runs one frame after its release, so the checks see a
// finished gesture.
class SliderTest : public UiTest {
  protected:
    ui::Slider* addSlider(float scale) {
        ui::Slider* slider = ui::Slider::create(
            [this](engine::Object* sender) {
                heard.push_back(static_cast<ui::SliderThumb*>(sender)->getValue());
            },
            scale);
        slider->setPosition(240, 160);
        scene()->addChild(slider);
        frames(1);
        return slider;
    }
    // Holds one touch id from press to release; the release falls on the last path point, or on
    // `from` when the path is empty.
    void drag(engine::Vec2 from, std::initializer_list<engine::Vec2> path) {
        dispatcher().touchesBegan({{1, from}});
        engine::Vec2 last = from;
        for (engine::Vec2 p : path) {
            dispatcher().touchesMoved({{1, p}});
            last = p;
        }
        dispatcher().touchesEnded({{1, last}});
        frames(1);
    }
    std::vector<float> heard;
};

TEST_F(SliderTest, SetValuePlacesTheThumbAndSizesTheBar) {
    ui::Slider* slider = addSlider(0.8f);
    slider->setValue(0.5f);
    EXPECT_EQ(slider->getThumb()->getPositionX(), 0);
    EXPECT_EQ(slider->getSliderBar()->getTextureRect().size.width, slider->getBarWidth() / 2);
    slider->setValue(1);
    EXPECT_EQ(slider->getThumb()->getPositionX(), 80);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, DraggingPastTheEndsHoldsExactlyZeroOrOne) {
    ui::Slider* slider = addSlider(1);
    slider->setValue(0.5f);
    // At scale 1 the thumb travels 200 points, so 60 points right of the centre give 0.5 + 60 /
    // 200 = 0.8.
    drag({240, 160}, {{300, 170}, {600, 160}});
    EXPECT_EQ(slider->getValue(), 1.0f);
    EXPECT_EQ(heard.size(), 3u);  // two moves and the release
    EXPECT_NEAR(heard[0], 0.8f, 1e-5f);
    // The thumb now rests at the right end, 240 + 100 = 340, so the next drag has to start there.
    drag({340, 160}, {{-100, 160}});
    EXPECT_EQ(slider->getValue(), 0.0f);
    EXPECT_EQ(slider->getSliderBar()->getTextureRect().size.width, 0);
}

TEST_F(SliderTest, ADragBesideTheThumbDoesNothing) {
    ui::Slider* slider = addSlider(1);
    slider->setValue(0);
    drag({300, 160}, {{320, 160}});
    EXPECT_EQ(slider->getValue(), 0.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, WithoutLiveDraggingOnlyTheReleaseIsHeard) {
    ui::Slider* slider = addSlider(1);
    slider->setLiveDragging(false);
    slider->setValue(0.5f);
    drag({240, 160}, {{250, 160}, {260, 160}});
    ASSERT_EQ(heard.size(), 1u);
    // The release is 20 points right of the centre: 0.5 + 20 / 200 = 0.6.
    EXPECT_NEAR(heard[0], 0.6f, 1e-5f);
}

TEST_F(SliderTest, AfterDisableTouchOnlySetValueMovesIt) {
    ui::Slider* slider = addSlider(1);
    slider->setValue(0.5f);
    slider->disableTouch();
    drag({240, 160}, {{300, 160}});
    EXPECT_EQ(slider->getValue(), 0.5f);
    slider->setValue(0.25f);
    EXPECT_EQ(slider->getValue(), 0.25f);
}

}  // namespace
}  // namespace uitest
