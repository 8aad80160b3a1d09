/*
 * Fills one list row from an achievement's dictionary. loadFromDict asks the achievement manager
 * whether the entry is earned, and the answer selects the picture, the description and the mark or
 * percentage; rowPicture does the picture part through parseRewardKey and rewardPicture. The
 * contents go on mainLayer_, the stripe colour is set separately on backgroundLayer_, and visit
 * draws the edge lines last.
 */
#include "screens/lists/AchievementCell.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Containers.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "screens/lists/RewardPicture.h"
#include "screens/lists/RowLines.h"
#include "screens/lists/RowText.h"
#include "state/achievements/AchievementManager.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/StripedRow.h"

namespace screens {

namespace {
constexpr float kPictureX = 35;
constexpr float kTextGap = 32;
constexpr float kProgressDrop = 25;
constexpr float kProgressScale = 0.6f;
constexpr int kProgressZ = 10;
constexpr float kCompletedInset = 40;
constexpr float kCompletedScale = 0.8f;
constexpr engine::Color3B kLockedTint{175, 175, 175};
constexpr engine::Color3B kNoRewardTint{75, 75, 75};
constexpr engine::Color3B kBadRewardTint{0, 0, 0};
constexpr uint8_t kPlaceholderOpacity = 100;
constexpr RowTextStyle kRowText{"goldFont.fnt", 190, 0};

// The child's position is in the parent's own space, which starts at its lower left corner, so
// half the content size is the middle whatever the parent's anchor.
void centreChild(engine::Sprite* parent, engine::Sprite* child) {
    engine::Size s = parent->getContentSize();
    child->setPosition(s.width / 2, s.height / 2);
    parent->addChild(child);
}

// The picture of an achievement's reward as the list shows it.
engine::Node* rowPicture(const std::string& icon, bool earned) {
    RewardKey key = parseRewardKey(icon);
    // rewardPicture has no picture for these kinds, so they are handled before it is called. Until
    // earned, the placeholder is dimmed: dark grey without a key, black with a malformed one.
    if (key.kind == RewardKind::None || key.kind == RewardKind::Malformed) {
        engine::Sprite* picture = ui::spriteNamed("gk-icon.png");
        if (!earned) {
            picture->setColor(key.kind == RewardKind::None ? kNoRewardTint : kBadRewardTint);
            picture->setOpacity(kPlaceholderOpacity);
        }
        return picture;
    }
    // A locked icon is replaced by a grey square with a lock, so the row does not reveal which
    // icon it is.
    if (key.kind == RewardKind::Icon && !earned) {
        engine::Sprite* square = ui::spriteNamed("playerSquare_001.png");
        square->setColor(kLockedTint);
        centreChild(square, ui::spriteNamed("ZV_lock_001.png"));
        return square;
    }
    // Earned icons, and colours and trails in either state, get here. The picture is not null,
    // because None and Malformed have already returned.
    engine::Node* picture = rewardPicture(key);
    // A locked colour or trail keeps its real picture under a lock. The cast is needed because
    // rewardPicture returns a plain Node, while centreChild takes a sprite.
    if (!earned)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(picture))
            centreChild(sprite, ui::spriteNamed("ZV_lockGray_001.png"));
    return picture;
}
}  // namespace

AchievementCell* AchievementCell::create(std::string_view identifier, float width, float height) {
    return engine::create<AchievementCell>(identifier, width, height);
}

// This adds children and removes none, so a second call on the same cell would lay a second set
// over the first.
void AchievementCell::loadFromDict(engine::Dictionary* achievement) {
    // Set before the null test, so a row without data still gets an opaque background.
    backgroundLayer_->setOpacity(255);
    if (!achievement) return;
    state::AchievementManager* manager = state::AchievementManager::sharedState();
    const std::string& id = achievement->valueForKey("identifier");
    const bool earned = manager->isAchievementEarned(id);
    const float h = getHeight();

    engine::Node* picture = rowPicture(achievement->valueForKey("icon"), earned);
    picture->setPosition(kPictureX, h / 2);
    mainLayer_->addChild(picture);

    engine::Node* text =
        makeRowText(achievement->valueForKey("title"),
                    achievement->valueForKey(earned ? "achievedDescription" : "unachievedDescription"),
                    kRowText)
            .node;
    text->setPosition(kPictureX + kTextGap, h / 2);
    mainLayer_->addChild(text);

    // An earned achievement gets the mark whatever its percentage; an unearned one at 0 gets
    // neither mark nor label.
    int percent = manager->percentForAchievement(id);
    if (earned) {
        engine::Sprite* done = ui::spriteNamed("ZV_completesIcon_001.png");
        done->setAnchorPoint({0, 0.5f});
        done->setScale(kCompletedScale);
        done->setPosition(getWidth() - kCompletedInset, h / 2);
        mainLayer_->addChild(done);
    } else if (percent > 0) {
        engine::LabelBMFont* progress =
            engine::LabelBMFont::create(fmt::format("{}%", percent), "goldFont.fnt");
        progress->setScale(kProgressScale);
        // The label sits below the picture's middle: in a row 60 high, at 30 - 25 = 5.
        progress->setPosition(kPictureX, h / 2 - kProgressDrop);
        mainLayer_->addChild(progress, kProgressZ);
    }
}

void AchievementCell::updateBGColor(int index) {
    backgroundLayer_->setColor(ui::stripeColor(index));
}

void AchievementCell::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    // The edge lines are drawn from here and not by a child node, so a hidden row has to stop
    // before them.
    if (!isVisible()) return;
    TableViewCell::visit(ctx, parentToWorld);
    // Drawn after the base visit so that the row's background does not cover the lines. The
    // combined transform lets them use the cell's own coordinates.
    drawRowEdgeLines(*this, ctx, parentToWorld.concat(nodeToParentTransform()));
}

}  // namespace screens
