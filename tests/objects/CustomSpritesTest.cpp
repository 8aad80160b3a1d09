#include "ObjectArt.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"

using engine::Sprite;
using objecttest::frameOf;
using objecttest::ObjectArtTest;

namespace {

// The pieces under a sprite, in order: frame, mirrors, rotation, opacity and
// tint where they are not plain.
std::vector<std::string> pieces(const engine::Node* parent) {
    std::vector<std::string> out;
    for (const auto& child : parent->getChildren()) {
        std::string s = frameOf(child.get());
        if (child->getScaleX() < 0 && child->getScaleY() < 0)
            s += " mxy";
        else if (child->getScaleX() < 0)
            s += " mx";
        else if (child->getScaleY() < 0)
            s += " my";
        if (child->getRotation() != 0) s += fmt::format(" r{}", child->getRotation());
        if (child->getOpacity() != 255) s += fmt::format(" op{}", child->getOpacity());
        if (child->getColor() == engine::colors::kBlack) s += " black";
        out.push_back(s);
    }
    return out;
}

using Pieces = std::vector<std::string>;

}  // namespace

TEST_F(ObjectArtTest, RecipesLayTheirPiecesInOrder) {
    loadArt(1);
    if (HasFatalFailure()) return;
    auto wall = load("1,1237,2,0,3,0");
    EXPECT_EQ(pieces(wall.get()), (Pieces{"block010_piece_03_001.png", "block010_piece_04_001.png mx",
                                          "block010_piece_04_001.png my", "block010_piece_03_001.png mxy"}));
    auto corner = load("1,1171,2,0,3,0");
    EXPECT_EQ(frameOf(corner->getColorSprite()), "block006_color_04_001.png");
    EXPECT_EQ(pieces(corner->getColorSprite()), (Pieces{"block006_color_01_001.png r90"}));
    // The 009c shades are black at 0.3 and keep it; the lines follow the colour.
    auto shaded = load("1,1278,2,0,3,0");
    EXPECT_EQ(pieces(shaded.get()),
              (Pieces{"block009c_line_01_001.png my", "block009c_color_02_001.png my op76 black"}));
    EXPECT_EQ(shaded->colors().childOpacityFactor, 0.3f);
    EXPECT_TRUE(shaded->colors().childrenKeepColor);
    EXPECT_EQ(shaded->getChildren()[0]->getTag(), 997);
}

TEST_F(ObjectArtTest, DarkenedBlocksLayABlackBackgroundThenTheirTwin) {
    loadArt(1);
    if (HasFatalFailure()) return;
    struct Case {
        int id;
        int opacity;
    } cases[] = {{809, 127}, {810, 178}};
    for (const Case& c : cases) {
        auto dark = load(fmt::format("1,{},2,0,3,0", c.id));
        EXPECT_EQ(pieces(dark.get()),
                  (Pieces{fmt::format("block007_bgcolor_003_001.png op{} black", c.opacity)}))
            << c.id;
        EXPECT_EQ(dark->getColor(), engine::colors::kBlack);
        EXPECT_TRUE(dark->colors().colorLocked && dark->colors().childrenKeepColor);
        // Then exactly as 1083.
        EXPECT_EQ(frameOf(dark->getColorSprite()), "block007_color_002_001.png");
        EXPECT_EQ(pieces(dark->getColorSprite()), (Pieces{"block007_color_002_001.png r-90"}));
    }
    // Setting a colour does not lift the lock.
    auto dark = load("1,807,2,0,3,0");
    dark->setObjectColor({255, 0, 0});
    EXPECT_EQ(dark->getColor(), engine::colors::kBlack);
}

TEST_F(ObjectArtTest, RuledPiecesDependOnEditorAndScreen) {
    loadArt(1);
    if (HasFatalFailure()) return;
    // The toggle trigger's marker exists only in the editor.
    EXPECT_TRUE(load("1,1049,2,0,3,0")->getChildren().empty());
    gm()->setEditMode(true);
    auto marker = load("1,1049,2,0,3,0");
    gm()->setEditMode(false);
    ASSERT_EQ(marker->getChildren().size(), 1u);
    EXPECT_EQ(marker->getChildren()[0]->getTag(), 998);
    EXPECT_FALSE(marker->look().hasCustomChildren);
    // The flower's shine sits above its colour part.
    auto flower = load("1,939,2,0,3,0");
    ASSERT_TRUE(flower->getColorSprite());
    EXPECT_EQ(pieces(flower->getColorSprite()), (Pieces{"d_flower01_01_shine_001.png"}));
    // A wave draws its own quad and the piece a hair lower, except on sharp screens.
    auto wave = load("1,1050,2,0,3,0");
    EXPECT_FALSE(wave->getDontDraw());
    EXPECT_FLOAT_EQ(wave->getChildByTag(1)->getPositionY(), wave->getContentSize().height / 2 - 0.22f);
    // (The sheets have no scale 4; the piece's place is what counts here.)
    engine::Director::get()->setContentScaleFactor(4);
    auto sharp = load("1,1050,2,0,3,0");
    engine::Director::get()->setContentScaleFactor(1);
    EXPECT_TRUE(sharp->getDontDraw());
    EXPECT_FLOAT_EQ(sharp->getChildByTag(1)->getPositionY(), sharp->getContentSize().height / 2);
}

TEST_F(ObjectArtTest, ThickOutlinesAndThe009PerspectiveVariants) {
    loadArt(1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(pieces(load("1,1204,2,0,3,0").get()),
              (Pieces{"blockOutlineThick_02_001.png mx r-90", "blockOutlineThick_02_001.png r90"}));
    EXPECT_EQ(pieces(load("1,1222,2,0,3,0").get()),
              (Pieces{"blockOutlineThickb_02_001.png mx r-90", "blockOutlineThickb_02_001.png r90"}));
    EXPECT_EQ(pieces(load("1,1208,2,0,3,0").get()),
              (Pieces{"blockOutlineThick_07_001.png r90", "blockOutlineThick_07_001.png r180",
                      "blockOutlineThick_07_001.png r270"}));
    // Pieces of the 009 blocks with a variant frame of their own.
    EXPECT_EQ(pieces(load("1,1064,2,0,3,0").get()),
              (Pieces{"persp_block009_01b_001.png", "persp_block009_01_001.png"}));
    EXPECT_EQ(pieces(load("1,1070,2,0,3,0").get()),
              (Pieces{"persp_block009_05_001.png", "persp_block009_05b_001.png", "persp_block009_05_001.png",
                      "persp_block009_05b_001.png"}));
    EXPECT_EQ(
        pieces(load("1,1071,2,0,3,0").get()),
        (Pieces{"persp_block009_04_001.png", "persp_block009_04b_001.png", "persp_block009_04_001.png"}));
    // The same place in another family keeps the plain pieces.
    EXPECT_EQ(pieces(load("1,1032,2,0,3,0").get())[1], "persp_block005b_04_001.png");
    // This colour block stands in one cell.
    auto cell = load("1,1304,2,0,3,0");
    EXPECT_EQ(cell->getObjectRect().size, engine::Size(30, 30));
    EXPECT_TRUE(cell->box().useCustomContentSize);
}
