/*
 * Builds one row of a statistics list from a StatsObject: a title at the left and its value at the
 * right. loadFromObject makes both labels, and getTitleFromKey supplies the title text. The stripe
 * colour depends on the row index given to updateBGColor, while visit adds the edge lines at draw
 * time.
 */
#include "screens/lists/StatsCell.h"

#include <array>

#include <fmt/format.h>

#include "engine/render/LabelBMFont.h"
#include "screens/lists/RowLines.h"
#include "state/stats/StatsObject.h"
#include "ui/widgets/StripedRow.h"

namespace screens {

namespace {
struct StatTitle {
    std::string_view key;
    const char* title;
};
constexpr std::array<StatTitle, 12> kStatTitles{{
    {"1", "Total Jumps:"},
    {"2", "Total Attempts:"},
    {"3", "Completed Levels:"},
    {"4", "Completed Online Levels:"},
    {"5", "Completed Demon Levels:"},
    {"6", "Collected Stars:"},
    {"7", "Completed Map Packs:"},
    {"8", "Collected Secret Coins:"},
    {"9", "Players destroyed:"},
    {"10", "Liked/Disliked Levels:"},
    {"11", "Rated Levels:"},
    {"12", "Collected User Coins:"},
}};
// The title starts at x 20 and may reach 220; the value ends at 330 and may start at 230. Widening
// either one eats into the 10 units between them.
constexpr float kTitleX = 20, kValueX = 330;
constexpr float kTitleWidth = 200, kValueWidth = 100;
constexpr float kMaxScale = 0.7f;
constexpr float kDrop = 1;
}  // namespace

StatsCell* StatsCell::create(std::string_view identifier, float width, float height) {
    return engine::create<StatsCell>(identifier, width, height);
}

std::string StatsCell::getTitleFromKey(const std::string& key) {
    for (const StatTitle& row : kStatTitles)
        if (row.key == key) return row.title;
    return key;
}

void StatsCell::loadFromObject(state::StatsObject* stat) {
    // Set before the null test, so a row without a statistic still shows its background.
    backgroundLayer_->setOpacity(255);
    if (!stat) return;
    const float y = getHeight() / 2 - kDrop;
    engine::LabelBMFont* title = engine::LabelBMFont::create(getTitleFromKey(stat->getKey()), "goldFont.fnt");
    title->limitLabelWidth(kTitleWidth, kMaxScale, 0);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(kTitleX, y);
    mainLayer_->addChild(title);
    engine::LabelBMFont* value =
        engine::LabelBMFont::create(fmt::format("{}", stat->getValue()), "goldFont.fnt");
    value->limitLabelWidth(kValueWidth, kMaxScale, 0);
    // Anchored at its right edge, so longer numbers grow to the left and the column stays aligned.
    value->setAnchorPoint({1, 0.5f});
    value->setPosition(kValueX, y);
    mainLayer_->addChild(value);
}

void StatsCell::updateBGColor(int index) {
    backgroundLayer_->setColor(ui::stripeColor(index));
}

void StatsCell::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    // The base class call does not cover the lines drawn below, so a hidden row has to leave here.
    if (!isVisible()) return;
    TableViewCell::visit(ctx, parentToWorld);
    drawRowEdgeLines(*this, ctx, parentToWorld.concat(nodeToParentTransform()));
}

}  // namespace screens
