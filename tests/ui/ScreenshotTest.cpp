// Every widget drawn into a picture on a hidden GL surface of the design
// size. Each picture must use only resources that exist and must show
// something; with ZV_UI_SHOTS set to a folder the pictures are written there
// as PNG files for a look.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/nodes/Menu.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "support/OffscreenGL.h"
#include "ui/bars/ListButtonBar.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/effects/CircleWave.h"
#include "ui/effects/Countdown.h"
#include "ui/effects/LightFlash.h"
#include "ui/effects/Lightning.h"
#include "ui/input/TextInputNode.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/ListRowFactory.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/overlays/BlockLayer.h"
#include "ui/overlays/BonusDropdown.h"
#include "ui/overlays/SlideInLayer.h"
#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/InfoAlertButton.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/popups/NumberInputLayer.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/FramedPopup.h"
#include "ui/widgets/ListBackdrop.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/StripedRow.h"
#include "ui/widgets/ToggleButtons.h"

namespace uitest {
namespace {

using engine::Vec2;

// The surface has the size of the scene, so one scene unit is one pixel and the positions in the
// tests can be read off the pictures.
constexpr int kWidth = 480, kHeight = 320;
// Doubles as the mark for "nothing drawn": shoot() counts the pixels that differ from it.
constexpr engine::Color4B kScreenColor{0, 60, 140, 255};

// A test adds its widgets to the scene, starts those that need it, and calls shoot() last. The GL
// surface is shared by the whole suite, while the renderer and the scene belong to one test.
class ScreenshotTest : public UiTest {
  protected:
    static void SetUpTestSuite() {
        // The check keeps the existing surface if the suite is set up a second time.
        if (!gl_) gl_ = new testsupport::OffscreenGL(kWidth, kHeight);
    }
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so without a surface
        // nothing tries to draw.
        ASSERT_TRUE(gl_->ok()) << gl_->error();
        // Textures made before the surface existed have no GL names.
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        // Frames, textures and fonts are all dropped before the fixture builds its scene, so
        // whatever is loaded from here on is made while the surface exists.
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        UiTest::SetUp();
        renderer_ = std::make_unique<engine::GLRenderer>();
        // The z order of -10 puts the backdrop beneath widgets added at the default 0. It must
        // cover the whole picture in exactly this colour, or bare background would count as drawn.
        scene()->addChild(engine::LayerColor::create(kScreenColor), -10);
    }
    void TearDown() override {
        // The row factories are registered globally by list type, so they would otherwise stay in
        // place for the tests that follow.
        ui::ListRowFactories::clear();
        renderer_.reset();
        UiTest::TearDown();
    }

    // Lets the widgets settle, draws the scene and checks the picture.
    void shoot(const std::string& name, int settleFrames = 60,
               const std::vector<std::string>& knownMissing = {}) {
        // Entrance animations need time to finish. A picture taken too early could catch a layer
        // that is still off the screen.
        frames(settleFrames);
        renderer_->renderScene(scene());
        engine::Image picture = renderer_->readPixels();
        // The lists must match exactly. An unexpected missing resource fails the test, and so does
        // a listed one that has since turned up, so an entry in knownMissing has to go once its
        // picture exists.
        EXPECT_EQ(engine::MissingResources::names(), knownMissing) << name;
        // Every second pixel of every second row is looked at, which makes 240 * 160 = 38400
        // samples. More than 200 of them must differ, about half a percent of the picture.
        int differing = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                engine::Color4B c = picture.pixel(x, y);
                if (c.r != kScreenColor.r || c.g != kScreenColor.g || c.b != kScreenColor.b) ++differing;
            }
        EXPECT_GT(differing, 200) << name << " shows almost nothing";
        // An unset variable and an empty one both mean that no file is written. The null test must
        // come first, as the second test reads through the pointer.
        if (const char* folder = std::getenv("ZV_UI_SHOTS"); folder && *folder) {
            // Makes parent folders as needed and accepts a folder that is already there, so each
            // test can call it.
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + ".png"));
        }
    }
    // The menu sits at the origin, so the positions given to its items are scene coordinates.
    engine::Menu* addMenu() {
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        scene()->addChild(menu);
        return menu;
    }

    static testsupport::OffscreenGL* gl_;
    // Made after the surface and the caches are ready, and released before the base fixture takes
    // down the rest.
    std::unique_ptr<engine::GLRenderer> renderer_;
};

testsupport::OffscreenGL* ScreenshotTest::gl_ = nullptr;

TEST_F(ScreenshotTest, Alerts) {
    ui::FLAlertLayer::create(nullptr, "Delete Level", "Are you sure you want to <cr>delete</c> this level?",
                             "Cancel", "Delete", 300)
        ->show();
    shoot("alert_two_buttons");
}

TEST_F(ScreenshotTest, AlertWithOneButtonAndLongText) {
    ui::FLAlertLayer::create(
        nullptr, "Info",
        "Create a <cl>copy</c> of this <cg>level</c>? The copy keeps the song, the objects and "
        "the settings, and appears among <cy>your own levels</c>.",
        "OK", nullptr, 400)
        ->show();
    shoot("alert_one_button");
}

TEST_F(ScreenshotTest, ScrollingAlert) {
    std::string text;
    for (int i = 1; i <= 12; ++i) text += "Line " + std::to_string(i) + " of the <cy>help</c> text\n";
    ui::FLAlertLayer::create(nullptr, "Help", text, "OK", nullptr, 420, true, 280)->show();
    shoot("alert_scrolling");
}

TEST_F(ScreenshotTest, Keypad) {
    ui::NumberInputLayer* pad = ui::NumberInputLayer::create();
    pad->setMaxNumbers(6);
    pad->show();
    // Three digits stay below the limit of six set above, so the limit turns none of them away.
    for (int d : {4, 2, 7}) pad->inputNumber(d);
    shoot("keypad");
}

TEST_F(ScreenshotTest, Buttons) {
    engine::Menu* menu = addMenu();
    // The six faces form two rows of three, with columns 150 apart and rows 70 apart. Their
    // callbacks are null because the buttons are only drawn and never pressed.
    struct Face {
        const char* caption;
        const char* texture;
        const char* font;
        Vec2 at;
    } faces[] = {{"Play", "ZV_button_01.png", "goldFont.fnt", {90, 270}},
                 {"Download", "ZV_button_02.png", "bigFont.fnt", {240, 270}},
                 {"Cancel", "ZV_button_03.png", "goldFont.fnt", {390, 270}},
                 {"Upload", "ZV_button_04.png", "bigFont.fnt", {90, 200}},
                 {"OK", "ZV_button_05.png", "goldFont.fnt", {240, 200}},
                 {"Delete", "ZV_button_06.png", "goldFont.fnt", {390, 200}}};
    for (const Face& f : faces) {
        auto* item = ui::MenuItemSpriteExtra::create(
            ui::ButtonSprite::create(f.caption, 120, 80, 0.8f, false, f.font, f.texture, 30), nullptr,
            nullptr);
        item->setPosition(f.at);
        menu->addChild(item);
    }
    auto* icon = ui::MenuItemSpriteExtra::create(
        ui::ButtonSprite::create(ui::spriteNamed("ZV_starsIcon_001.png")), nullptr, nullptr);
    icon->setPosition(90, 120);
    menu->addChild(icon);
    // Both states are drawn side by side, off at x 220 and on at x 300, so both check pictures
    // have to exist.
    for (bool on : {false, true}) {
        auto* toggler = ui::MenuItemToggler::create(ui::spriteNamed("ZV_checkOff_001.png"),
                                                    ui::spriteNamed("ZV_checkOn_001.png"), nullptr);
        toggler->toggle(on);
        toggler->setPosition(on ? 300 : 220, 120);
        menu->addChild(toggler);
    }
    auto* close = ui::makeSpriteButton("ZV_closeBtn_001.png", nullptr);
    close->setPosition(390, 120);
    menu->addChild(close);
    ui::InfoAlertButton* info = ui::InfoAlertButton::create("Info", "Text", 1);
    info->setPosition(240, 50);
    menu->addChild(info);
    shoot("buttons");
}

TEST_F(ScreenshotTest, TextAreas) {
    // The width applies before the node's scale: 600 at scale 0.6 takes up 360 of the 480 pixels.
    // The title's 9999 is far wider than its text, which therefore stays on one line.
    struct Block {
        const char* text;
        const char* font;
        float width;
        Vec2 at;
        float scale;
    } blocks[] = {
        {"Chat text in <cy>yellow</c>, <cg>green</c>, <cl>light blue</c>, <cr>red</c>, <cp>pink</c> and "
         "<co>orange</c> runs, wrapped over several lines at the width.",
         "chatFont.fnt",
         400,
         {240, 250},
         1},
        {"Big font, <cy>centred</c>", "bigFont.fnt", 600, {240, 150}, 0.6f},
        {"Gold title text", "goldFont.fnt", 9999, {240, 80}, 0.8f},
    };
    for (const Block& b : blocks) {
        ui::TextArea* area = ui::TextArea::create(b.text, b.font, 1, b.width, {0.5f, 0.5f}, 20, false);
        area->setAnchorPoint({0.5f, 0.5f});
        area->setScale(b.scale);
        area->setPosition(b.at);
        scene()->addChild(area);
    }
    shoot("text_areas");
}

TEST_F(ScreenshotTest, SliderAndFields) {
    ui::Slider* slider = ui::Slider::create(nullptr, 1);
    slider->setPosition(240, 270);
    slider->setValue(0.65f);
    scene()->addChild(slider);

    engine::Menu* menu = addMenu();
    ui::ToggleSpec spec;
    spec.label = "Show Percentage";
    spec.position = {260, 190};
    spec.labelWidth = 130;
    ui::createToggleButton(spec, menu, scene());

    ui::ProgressBarStyle style;
    style.showLabel = true;
    ui::ProgressBar* bar = ui::ProgressBar::create(style);
    bar->setPosition(240, 110);
    bar->setProgress(0.62f);
    scene()->addChild(bar);

    for (int i = 0; i < 4; ++i) {
        // Created fully transparent, so any colour a row shows has come from applyStripe().
        engine::LayerColor* row = engine::LayerColor::create({0, 0, 0, 0}, 356, 20);
        ui::applyStripe(row, i);
        // Centres the 356 wide rows, since (480 - 356) / 2 = 62. The four rows stack from y 10 up
        // to 90 and stay below the middle of the progress bar at 110.
        row->setPosition(62, 10 + 20 * i);
        scene()->addChild(row);
    }
    shoot("slider_fields");
}

TEST_F(ScreenshotTest, SpinnerAndListBackdrop) {
    scene()->addChild(ui::ListBackdrop::create([](engine::Object*) {}));
    // The test never adds the circle to the scene itself, as show() does that. The Ref holds it
    // until the picture is taken.
    engine::Ref<ui::LoadingCircle> circle = ui::LoadingCircle::create();
    circle->setDarkOverlay(true);
    circle->show();
    shoot("list_backdrop_spinner");
}

// The smallest popup that can be shown: it fills in a frame description and passes on the result
// of initFrame(), so a failure there is a failure of init().
class SamplePopup : public ui::FramedPopup {
  public:
    bool init() override {
        ui::PopupFrame frame;
        frame.size = {360, 240};
        frame.title = "Setup Opacity Effect";
        // Skips the entrance animation, so the popup is at its full size from the first frame.
        frame.showInstant = true;
        return initFrame(frame);
    }
};

TEST_F(ScreenshotTest, FramedPopup) {
    engine::create<SamplePopup>()->show();
    shoot("framed_popup");
}

TEST_F(ScreenshotTest, Effects) {
    ui::CircleWave* wave = ui::CircleWave::create(10, 120, 3, false, false);
    wave->setCircleMode(ui::CircleMode::Outline);
    wave->setLineWidth(4);
    wave->setColor({120, 255, 120});
    wave->setPosition(120, 160);
    scene()->addChild(wave);
    ui::CircleWave* disc = ui::CircleWave::create(5, 60, 3, false, false);
    disc->setPosition(360, 220);
    scene()->addChild(disc);

    ui::LightFlash* flash = ui::LightFlash::create();
    scene()->addChild(flash);
    ui::LightFlashSpec spec;
    spec.centre = {300, 120};  // beams spread to the left of it
    spec.color = {255, 255, 180};
    spec.length = 250;
    flash->playEffect(spec);

    ui::Lightning* bolt = ui::Lightning::lightningWithStrikePoint({-40, -150}, {60, -80}, 3);
    bolt->setSpilt(true);
    bolt->setLineWidth(4);
    // The two points given to the bolt are offsets from this position. The first, (-40,-150), lies
    // at (360,150) on the screen.
    bolt->setPosition(400, 300);
    scene()->addChild(bolt);

    ui::Countdown* countdown = ui::Countdown::create();
    countdown->setPosition(400, 60);
    scene()->addChild(countdown);
    countdown->startTimerWithSeconds(5, nullptr);
    // These effects change with time, so the number of frames decides what the picture shows.
    // Changing it gives another picture even when the widgets are the same.
    shoot("effects", 90);
}

TEST_F(ScreenshotTest, Overlays) {
    ui::SlideInLayer* slide = ui::SlideInLayer::create();
    scene()->addChild(slide, 100);
    // The layer starts hidden and only enterLayer() slides it in. Without this call the picture
    // would be bare background and fail the count in shoot().
    slide->enterLayer();
    shoot("slide_in_layer");
}

TEST_F(ScreenshotTest, DropDownLayer) {
    ui::ZVDropDownLayer* layer = ui::ZVDropDownLayer::create("Achievements");
    scene()->addChild(layer, 100);
    // A drop-down stays hidden until this call, even when it is already in the scene.
    layer->showLayer(false);
    // The interface sheet has no chain picture yet.
    shoot("drop_down_layer", 60, {"texture:chain_01_001.png"});
}

TEST_F(ScreenshotTest, BlockLayer) {
    engine::Menu* menu = addMenu();
    auto* under = ui::MenuItemSpriteExtra::create(ui::ButtonSprite::create("Beneath"), nullptr, nullptr);
    under->setPosition(240, 160);
    menu->addChild(under);
    ui::BlockLayer* block = ui::BlockLayer::create();
    // At z 105 the block layer is drawn over the menu, which was added at the default 0.
    scene()->addChild(block, 105);
    block->enterLayer();
    shoot("block_layer");
}

// A striped row with a name on the left and a number on the right.
class SampleRow : public ui::TableViewCell {
  public:
    // The stripe follows from the row's index, so neighbouring rows can be told apart wherever the
    // list places them.
    void updateBGColor(int index) override { ui::applyStripe(getBackgroundLayer(), index); }
    // Adds two new labels and removes none, so it is meant to run once for a cell. A second call
    // would draw over the first pair.
    void load(engine::Object* entry, int index) {
        // An entry that is not a String gives null here, and the row then shows an empty name but
        // still has its number.
        auto* name = dynamic_cast<engine::String*>(entry);
        engine::LabelBMFont* label =
            engine::LabelBMFont::create(name ? name->getString() : "", "bigFont.fnt");
        label->setAnchorPoint({0, 0.5f});
        label->limitLabelWidth(220, 0.6f, 0);
        label->setPosition(12, getHeight() / 2);
        getMainLayer()->addChild(label);
        // The number depends only on the index, so the pictures stay the same from run to run: row
        // 0 shows 125 and row 7 shows 1000.
        engine::LabelBMFont* value =
            engine::LabelBMFont::create(std::to_string((index + 1) * 125), "goldFont.fnt");
        value->setAnchorPoint({1, 0.5f});
        value->setScale(0.6f);
        // With the anchor on the right edge, the number ends 12 short of the row's end, at 344 in
        // a row 356 wide. Longer numbers grow to the left, towards the name.
        value->setPosition(getWidth() - 12, getHeight() / 2);
        getMainLayer()->addChild(value);
    }
};

// Ties the sample rows to a list type. Both list tests call it before they create a list of that
// type, so that the factory is there when the list needs cells.
void registerSampleRows(ui::VorlListType type) {
    ui::ListRowFactory factory;
    factory.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return engine::create<SampleRow>(id, w, h);
    };
    factory.load = [](ui::TableViewCell* cell, engine::Object* entry, int index) {
        // The static_cast holds because this factory's own make creates nothing but SampleRow.
        // Changing one of the two functions means changing the other.
        static_cast<SampleRow*>(cell)->load(entry, index);
    };
    ui::ListRowFactories::add(type, std::move(factory));
}

engine::Array* sampleNames(int count) {
    const char* names[] = {"Crystal Stairs", "Night Tram",     "Paper Rocket", "Volt Parade",
                           "Glass Orchard",  "Ember Steps",    "Tidebreaker",  "Static Bloom",
                           "Iron Lullaby",   "Saffron Circuit"};
    engine::Array* list = engine::Array::create();
    // The index wraps after ten names, so a count of 12 would repeat the first two.
    for (int i = 0; i < count; ++i) list->addObject(engine::String::create(names[i % 10]));
    return list;
}

TEST_F(ScreenshotTest, ListLayerWithRows) {
    registerSampleRows(ui::VorlListType::Songs);
    ui::CustomListView* list =
        ui::CustomListView::create(sampleNames(8), 220, 356, 0, ui::VorlListType::Songs);
    ui::ZVListLayer* panel = ui::ZVListLayer::create(list, "Saved Levels", ui::ZVListLayer::kBrown, 356, 220);
    // Centres the 356 by 220 panel and lowers it by 5, which gives (62,45). The float divisors
    // keep halves that integer division would drop.
    panel->setPosition((480 - 356) / 2.f, (320 - 220) / 2.f - 5);
    scene()->addChild(panel);
    shoot("list_layer_rows");
}

TEST_F(ScreenshotTest, DropDownWithItsList) {
    registerSampleRows(ui::VorlListType::Statistics);
    ui::ZVDropDownLayer* layer = ui::ZVDropDownLayer::create("Stats");
    ui::CustomListView* list =
        ui::CustomListView::create(sampleNames(7), 220, 356, 0, ui::VorlListType::Statistics);
    // The list goes into the drop-down's own list layer and so slides in with it. It gets the z
    // order and tag that ZVListLayer defines for its list view.
    layer->getListLayer()->addChild(list, ui::ZVListLayer::kListViewZ, ui::ZVListLayer::kListViewTag);
    scene()->addChild(layer, 100);
    layer->showLayer(false);
    shoot("drop_down_list", 60, {"texture:chain_01_001.png"});
}

TEST_F(ScreenshotTest, TextFields) {
    const char* texts[] = {"", "Crystal Stairs"};
    // The first pass leaves its field empty to draw the placeholder, and the second draws real
    // text. Each field sits in the middle of its box: box 0 spans y 190 to 230 and its field is at
    // 210, while box 1 starts at 110 and its field is at 130.
    for (int i = 0; i < 2; ++i) {
        engine::LayerColor* box = engine::LayerColor::create({0, 0, 0, 90}, 260, 40);
        box->setPosition(110, 190 - 80 * i);
        scene()->addChild(box);
        ui::TextInputNode* field =
            ui::TextInputNode::create(240, 30, "Level name", "Thonburi", 24, "bigFont.fnt");
        field->setMaxLabelWidth(230);
        field->setMaxLabelScale(0.7f);
        field->setLabelPlaceholderColor({120, 170, 255});
        field->setPosition(240, 210 - 80 * i);
        // An empty text is not set at all, so the first field is drawn just as create() left it.
        if (*texts[i]) field->setString(texts[i]);
        scene()->addChild(field);
    }
    shoot("text_fields");
}

TEST_F(ScreenshotTest, BonusBannerAndButtonBar) {
    ui::BonusDropdown* banner = ui::BonusDropdown::create("Daily Bonus", 250);
    // As with the alerts, show() puts the banner on the screen, so the test does not add it to the
    // scene.
    banner->show();
    std::vector<engine::MenuItem*> icons;
    for (int i = 0; i < 20; ++i) {
        auto* item = ui::makeSpriteButton("ZV_starsIcon_001.png", nullptr);
        item->setTag(i + 1);
        icons.push_back(item);
    }
    ui::ListButtonBarSpec spec;
    spec.grid = {{240, 130}, 6, 2, 14, 14, 36};
    spec.arrowDistance = 190;
    ui::ListButtonBar* bar = ui::ListButtonBar::create(icons, spec);
    scene()->addChild(bar);
    // The interface sheet has no coin picture yet.
    shoot("bonus_banner_button_bar", 70, {});
}

}  // namespace
}  // namespace uitest
