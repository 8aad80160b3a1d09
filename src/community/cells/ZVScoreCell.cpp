/*
 * Draws one player's row from a score record and sends a tap on the name to a profile or a level
 * list. Positions hang on the row's middle, and the statistics run left to right, each placed from
 * the measured width of the one before. The score type decides the layout and, together with the
 * account ID, whether the name can be tapped. The record is held weakly, so the methods that use
 * it later check it first. The own-row colour needs loadFromScore to have run before
 * updateBGColor.
 */
#include "community/cells/ZVScoreCell.h"

#include <fmt/format.h>

#include "community/flow/CreatorLevels.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/icons/IconKinds.h"
#include "gameplay/icons/SimplePlayer.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVSearchObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/StripedRow.h"

namespace community {

using engine::Vec2;

namespace {
constexpr float kIconX = 30;
constexpr float kIconRise = 7;
constexpr float kShipScale = 0.9f;
constexpr float kSearchIconDrop = 7;
constexpr float kRankDrop = 18;
constexpr float kRankWidth = 40;
constexpr float kRankScale = 0.65f;
// In a row 60 high the icon is first placed at (30, 37), so the name's left edge stands at (60,
// 44).
constexpr Vec2 kNameOffset{30, 7};  // from the icon's first place
constexpr float kNameWidth = 200;
constexpr float kNameScale = 0.9f;
constexpr float kStatsDrop = 13;
constexpr float kStatsX = 62;
constexpr float kStatIconScale = 0.7f;
constexpr float kStatIconGap = 10;
constexpr int kStatZ = 2;
constexpr int kGlowSpecial = 2;

// Largest width and scale of a number, and the distance from an icon's centre to the next number.
struct StatsSpacing {
    float width, scale, gap;
};
constexpr StatsSpacing kFiveStats{35, 0.45f, 19};
constexpr StatsSpacing kFourStats{50, 0.5f, 24};
}  // namespace

ZVScoreCell* ZVScoreCell::create(std::string_view identifier, float width, float height) {
    // Does the same as createRow, which this class cannot use because it derives from StripedCell
    // directly.
    auto* cell = engine::createPlain<ZVScoreCell>();
    if (!cell->init(identifier, width, height)) return nullptr;
    return cell;
}

void ZVScoreCell::updateBGColor(int index) {
    // The base class colours the stripe first; the own-row colour must come after it or it would
    // be overwritten.
    online_screens::StripedCell::updateBGColor(index);
    if (online::ZVUserScore* s = score_.get(); s && s->isCurrentUser())
        backgroundLayer_->setColor(kOwnRowColor);
}

void ZVScoreCell::loadFromScore(online::ZVUserScore* score) {
    mainLayer_->removeAllChildren();
    // The labels are children of the layer just emptied, so these plain pointers must be dropped
    // with them.
    stats_.clear();
    name_ = nullptr;
    score_ = score;
    if (!score) return;
    const float mid = getHeight() / 2;
    const bool search = score->getScoreType() == online::ZVScoreType::Search;

    auto* icon = gameplay::SimplePlayer::create(1);
    const Vec2 iconAt{kIconX, mid + kIconRise};
    icon->setPosition(iconAt);
    icon->setScale(score->getIconType() == 1 ? kShipScale : 1);
    icon->setColor(state::GameManager::colorForIdx(score->getColor1()));
    icon->setSecondColor(state::GameManager::colorForIdx(score->getColor2()));
    icon->setUseGlow(score->getSpecial() == kGlowSpecial);
    icon->updatePlayerFrame(score->getIcon(), static_cast<gameplay::IconKind>(score->getIconType()));
    icon->updateColors();
    mainLayer_->addChild(icon, 1);

    // Search results carry no rank label. The space below the icon stays free, and the icon is
    // lowered into it further down.
    if (!search) {
        engine::LabelBMFont* rank =
            engine::LabelBMFont::create(fmt::format("{}", score->getRank()), "goldFont.fnt");
        rank->setPosition(kIconX, mid - kRankDrop);
        rank->limitLabelWidth(kRankWidth, kRankScale, 0);
        mainLayer_->addChild(rank);
    }

    engine::LabelBMFont* nameText = engine::LabelBMFont::create(score->getUserName(), "goldFont.fnt");
    nameText->limitLabelWidth(kNameWidth, kNameScale, 0);
    name_ =
        ui::MenuItemSpriteExtra::create(nameText, nullptr, [this](engine::Object* s) { onViewProfile(s); });
    engine::Menu* menu = engine::Menu::createWithItems({name_});
    // With the menu at the origin, the button's position can be given in the row's own
    // coordinates.
    menu->setPosition(0, 0);
    const Vec2 nameAt = iconAt + kNameOffset;
    // Shifts the button right by half the name's scaled width so that names of any length start at
    // the same x: a width of 100 at scale 0.9 gives 60 + 45 = 105.
    name_->setPosition(nameAt.x + name_->getContentSize().width * nameText->getScale() / 2, nameAt.y);
    // Without an account there is no profile to open, so the name is recoloured and disabled.
    // Creator rows are exempt because onViewProfile has the level list for them; the two
    // conditions must stay in step.
    if (score->getAccountID() < 1 && score->getScoreType() != online::ZVScoreType::Creator) {
        nameText->setColor(kNoAccountColor);
        name_->setEnabled(false);
    }
    mainLayer_->addChild(menu);
    // Done after the name is placed from iconAt, so only the icon moves. It ends at mid + 7 - 7,
    // the exact middle of the row.
    if (search) icon->setPositionY(icon->getPositionY() - kSearchIconDrop);

    // A player with at least one level gets a fifth number, so the numbers are made smaller and
    // set closer together.
    const bool creator = score->getLevels() > 0;
    const StatsSpacing spacing = creator ? kFiveStats : kFourStats;
    struct Stat {
        int value;
        const char* icon;
    };
    std::vector<Stat> row{{score->getStars(), "ZV_starsIcon_001.png"},
                          {score->getCoins(), "ZV_coinsIcon_001.png"},
                          {score->getUserCoins(), "ZV_coinsIcon2_001.png"},
                          {score->getDemons(), "ZV_demonIcon_001.png"}};
    if (creator) row.push_back({score->getLevels(), "ZV_hammerIcon_001.png"});
    float x = kStatsX;
    const float y = mid - kStatsDrop;
    for (const Stat& stat : row) {
        engine::LabelBMFont* number =
            engine::LabelBMFont::create(fmt::format("{}", stat.value), "bigFont.fnt");
        number->setAnchorPoint({0, 0.5f});
        number->limitLabelWidth(spacing.width, spacing.scale, 0);
        number->setPosition(x, y);
        mainLayer_->addChild(number, kStatZ);
        stats_.push_back(number);
        engine::Sprite* picture = ui::spriteNamed(stat.icon);
        picture->setScale(kStatIconScale);
        // With four statistics, a first number 40 wide after scaling puts its icon at 62 + 40 + 10
        // = 112 and the next number at 112 + 24 = 136.
        const float iconX = x + number->getContentSize().width * number->getScale() + kStatIconGap;
        picture->setPosition(iconX, y);
        mainLayer_->addChild(picture, kStatZ);
        x = iconX + spacing.gap;
    }
}

void ZVScoreCell::onViewProfile(engine::Object*) {
    online::ZVUserScore* score = score_.get();
    if (!score) return;
    if (score->getAccountID() > 0) {
        online_screens::openProfile(score->getAccountID());
        return;
    }
    // Reached only without an account. The levels are then found by user ID, which is separate
    // from the account ID tested above.
    if (score->getScoreType() != online::ZVScoreType::Creator) return;
    openCreatorLevels(score->getUserID());
}

}  // namespace community
