/*
 * Decides which editor objects are on screen and how they are drawn, and previews the level's
 * toggles and colours at one reference x. updateVisibility drives it: in the preview it first
 * works out the disabled groups and the colours, then hides or shows objects by section and
 * recolours the visible ones. The section range kept from the last pass ties passes together: the
 * next one hides by it, objectMovedTo compares with it and triggerBoxEdges searches around it.
 * Channels whose blending flipped are gathered by the colour step and used up by the walk over the
 * visible objects, so the colours come first.
 */
#include "editor/layer/preview/EditorVisibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include "editor/layer/LevelEditorLayer.h"
#include "editor/layer/preview/ColorPreview.h"
#include "editor/layer/timeline/ObjectComparators.h"
#include "editor/layer/view/LevelView.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "objects/colors/ZVSpriteColor.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/AnimatedGameObject.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/ColorChannelData.h"
#include "state/manager/GameManager.h"

namespace editor {

namespace {
constexpr float kAnimatedSaturation = -0.2f, kAnimatedBrightness = 0.3f;
// Outside the preview, detail sprites and colour objects are drawn paler, so
// the editor's tints read as tints and not as the level's colours.
constexpr float kEditorPartDim = 0.7f;

// The product is cut, not rounded: 255 becomes 178.
uint8_t dimmed(uint8_t opacity) {
    return static_cast<uint8_t>(static_cast<float>(opacity) * kEditorPartDim);
}
}  // namespace

// A zero or negative duration counts as finished at once, which also avoids dividing by zero. Past
// the end the result stays at 1: with a duration of 2, an elapsed time of 0.5 gives 0.25 and 3
// gives 1.
float colorProgress(float elapsed, float duration) {
    if (duration <= 0) return 1;
    return std::min(elapsed / duration, 1.0f);
}

// The x the preview is judged at: the player's while a test runs, the music guide's last x while
// editing with the guide on and past 0, else the level x under the middle of the screen. The
// toggle walk and the colour step both ask here, so within a pass they agree.
float EditorVisibility::referenceX() const {
    if (layer_.getPlayerState() == PlayerState::Playtesting) return layer_.getPlayer()->motion().position.x;
    const float centre = levelXAt(layer_.getGameLayer(), engine::Director::get()->getWinSize().width / 2);
    DrawGridLayer* grid = layer_.getGridLayer();
    if (layer_.getPlayerState() == PlayerState::Editing && layer_.ui().getMusicGuideActive() &&
        grid->getLastMusicX() > 0)
        return grid->getLastMusicX();
    return centre;
}

engine::Rect EditorVisibility::viewRect(float margin) const {
    // The object layer scales about its centre.
    engine::Node* game = layer_.getGameLayer();
    float scale = game->getScale();
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Vec2 p = -(game->getPosition() / scale);
    // Scaling about the centre spreads the extra width evenly to both sides. At scale 0.5 and
    // position 0, a window 480 wide shows 960 units, from -240 to 720, with 240 still in the
    // middle.
    float w = win.width / scale, h = win.height / scale;
    return {p.x - (w - win.width) / 2 - margin, p.y - (h - win.height) / 2 - margin, w + 2 * margin,
            h + 2 * margin};
}

void EditorVisibility::updateVisibility() {
    bool playing = layer_.getPlayerState() == PlayerState::Playtesting;
    if (layer_.getPreviewMode() && !playing) updateGameObjects();
    const engine::Rect view = viewRect(kViewMargin);
    // Sections are 100 units wide and one more is taken on each side, so an object filed next door
    // but reaching into the view is still tested. A view from 250 to 830 gives sections 1 to 10.
    int first = static_cast<int>(std::floor(view.getMinX() / 100)) - 1;
    int last = static_cast<int>(std::ceil(view.getMaxX() / 100)) + 1;
    const EditorSections& sections = layer_.sections();

    // Everything in the last pass's range starts out hidden, and the next walk decides afresh for
    // the new range. What the view has left behind keeps the mark, so it is set when
    // deactivateObject is called on the old range below.
    sections.forRange(first_, last_, [](objects::GameObject* o) { o->activation().shouldHide = true; });
    visible_.clear();
    sections.forRange(first, last, [&](objects::GameObject* o) {
        // A selected object stays shown even when its group is switched off, so it can still be
        // edited; it must still touch the view.
        bool hide = (o->getGroupDisabled() && !o->editor().isSelected) ||
                    !layer_.getObjectRect(o, true).intersectsRect(view);
        o->activation().shouldHide = hide;
        if (!hide) visible_.push_back(o);
    });
    if (!firstPass_)
        sections.forRange(first_, last_, [](objects::GameObject* o) { o->deactivateObject(false); });
    // These left the old range between passes, so the walk over that range misses them. Those now
    // inside the new range were already judged above; only the rest are deactivated here.
    for (objects::GameObject* o : movedOut_) {
        int s = o->placement().sectionIdx;
        if (s < first || s > last) o->deactivateObject(true);
    }
    movedOut_.clear();
    const bool preview = layer_.getPreviewMode();
    // Animated objects' moving parts: a paler, brighter background in the preview, else white.
    const engine::Color3B animatedParts =
        preview ? platform::GameToolbox::transformColor(
                      layer_.effects().activeColorForIndex(state::ColorChannelID::Background), 0,
                      kAnimatedSaturation, kAnimatedBrightness)
                : engine::colors::kWhite;
    for (objects::GameObject* o : visible_) {
        // During a test the move triggers own the positions, so they are left alone; otherwise the
        // object is put back at its real position.
        if (!playing) {
            o->updateStartPos();
            o->setPosition(o->getRealPosition());
        }
        // Asked before activateObject, so only objects that were already active are put under
        // their parents again. An inactive one keeps its needsReorder mark for a later pass.
        if (o->activation().isActive) {
            const bool force = fullRecolor_ || o->editor().needsReorder;
            if (force || blendChanged(o->getMainColorMode()) ||
                (o->hasSecondaryColor() && blendChanged(o->getSecondaryColorMode()))) {
                o->addMainSpriteToParent(force);
                o->addColorSpriteToParent(force);
                o->editor().needsReorder = false;
            }
        }
        o->activateObject();
        const uint8_t shown = playing || layer_.validGroup(o) ? 255 : kFilteredOpacity;
        if (preview && !o->editor().isSelected) showPreviewColors(o);
        const uint8_t opacity = !preview && o->isColorObject() ? dimmed(shown) : shown;
        o->setOpacity(opacity);
        if (engine::Sprite* detail = o->getColorSprite();
            detail && !preview && !o->activation().forceTransparent) {
            detail->setOpacity(dimmed(shown));
            for (engine::Node* child : detail->getChildren()) child->setOpacity(dimmed(shown));
        }
        // A selected object keeps its mark outside the preview, so its editor colour is worked out
        // once it is deselected. In the preview the mark is dropped unused, and has to be set
        // again for the object to get its editor colour afterwards.
        if (!preview && !o->editor().isSelected && o->editor().needsUpdateColor) {
            o->updateObjectEditorColor();
            o->editor().needsUpdateColor = false;
        } else if (preview) {
            o->editor().needsUpdateColor = false;
        }
        if (engine::Node* label = o->getChildByTag(kTriggerLabelTag)) label->setOpacity(opacity);
        if (o->getIsAnimated() && (!preview || !o->editor().isSelected))
            if (auto* animated = dynamic_cast<objects::AnimatedGameObject*>(o))
                animated->updateChildSpriteColor(animatedParts);
    }
    fullRecolor_ = false;
    blendChanged_.clear();
    visibleCount_ = visible_.size();
    visible_.clear();
    firstPass_ = false;
    first_ = first;
    last_ = last;
}

// A plain search, because updateLevelColors appends to the list: each run it adds is sorted, but
// the whole need not be.
bool EditorVisibility::blendChanged(int channel) const {
    return !blendChanged_.empty() &&
           std::find(blendChanged_.begin(), blendChanged_.end(), channel) != blendChanged_.end();
}

// Gives line segments as pairs of points, eight points a box, for key objects and touch-triggered
// effect objects. It relies on the range and hide marks of the last updateVisibility, and stops
// adding at kMaxTriggerBoxes.
std::vector<engine::Vec2> EditorVisibility::triggerBoxEdges() {
    std::vector<engine::Vec2> edges;
    std::size_t boxes = 0;
    layer_.sections().forRange(first_ - 1, last_ + 1, [&](objects::GameObject* o) {
        if (boxes >= kMaxTriggerBoxes || o->activation().shouldHide || !layer_.validGroup(o)) return;
        const bool touchTrigger =
            o->activation().touchTriggered && dynamic_cast<objects::EffectGameObject*>(o) != nullptr;
        if (o->getObjectKey() != objects::ObjectId::KeyObject && !touchTrigger) return;
        const engine::Rect r = layer_.queries().getObjectRect(o, false);
        std::array<engine::Vec2, 4> c{engine::Vec2{r.getMinX(), r.getMinY()},
                                      {r.getMaxX(), r.getMinY()},
                                      {r.getMaxX(), r.getMaxY()},
                                      {r.getMinX(), r.getMaxY()}};
        // When the query just made yields a turned box, its corners replace the upright ones.
        if (const objects::OBB2D* turned = layer_.queries().lastTurnedBox()) c = turned->corners();
        for (std::size_t i = 0; i < c.size(); ++i) {
            edges.push_back(c[i]);
            edges.push_back(c[(i + 1) % c.size()]);
        }
        ++boxes;
    });
    return edges;
}

// Expects the object to be filed under its new section already. With a last range of 1 to 10, a
// move to section 14 hides the object and queues it once; the next updateVisibility then shows it
// if 14 has come into range, or deactivates it.
void EditorVisibility::objectMovedTo(objects::GameObject* o, bool changedSection) {
    if (!changedSection) return;
    int s = o->placement().sectionIdx;
    if (s < first_ || s > last_) {
        o->activation().shouldHide = true;
        if (std::find(movedOut_.begin(), movedOut_.end(), o) == movedOut_.end()) movedOut_.push_back(o);
    }
}

// A trigger that does not wait for x counts once it has been activated, wherever it stands. The
// others count from their spawn x on, that x included, unless their group is disabled.
bool EditorVisibility::isTriggerActive(objects::GameObject* t, float x) const {
    if (!t->activation().waitsForX()) return t->hasBeenActivated();
    return x >= t->spawnXPosition() && !t->getGroupDisabled();
}

void EditorVisibility::updateGameObjects() {
    gameplay::ZVEffectManager& fx = layer_.effects();
    fx.resetEffects();
    fx.resetToggledGroups();
    ObjectRegistry& reg = layer_.registry();
    auto& toggles = reg.list(TriggerList::Toggle);
    if (reg.isDirty(TriggerList::Toggle)) {
        sortBySpawnX(toggles);
        reg.setDirty(TriggerList::Toggle, false);
    }
    // After the toggles changed every group is looked at once: one a deleted toggle
    // switched off must come back.
    bool fullUpdate = false;
    if (layer_.getToggleDataDirty()) {
        layer_.generateToggleData(toggles);
        layer_.setToggleDataDirty(false);
        fullUpdate = true;
    }
    float x = referenceX();
    // One mark a group id, in the order the groups are first met.
    std::vector<bool> marked(kGroupSlots, false);
    std::vector<int> touchedGroups;
    auto touch = [&](int group) {
        // The id check comes first because the id indexes the marks.
        if (!ObjectRegistry::isGroupId(group) || marked[static_cast<std::size_t>(group)]) return;
        marked[static_cast<std::size_t>(group)] = true;
        touchedGroups.push_back(group);
    };
    // Every toggle's group may have changed; only those up to the view's x act.
    bool walking = true;
    for (objects::EffectGameObject* t : toggles) {
        touch(t->getTargetID());
        // The loop does not break here, since the groups of the remaining toggles must still be
        // touched. The list is sorted by x, so a later toggle overrides an earlier one: off at 100
        // and on at 300 leaves the group off at x 200 and on at 350.
        if (t->activation().waitsForX() && t->spawnXPosition() > x + kTriggerLookAhead) walking = false;
        if (walking && isTriggerActive(t, x)) fx.toggleGroup(t->getTargetID(), t->settings().enableGroup);
    }
    if (fullUpdate)
        fullUpdateDisabledGroups(touchedGroups);
    else
        fastUpdateDisabledGroups(touchedGroups);
    if (layer_.getPreviewMode()) updateLevelColors();
}

// Adds every non-empty group not yet listed to its own copy of the list. The ids passed in must be
// valid group ids, as they index the marks; updateGameObjects filters them.
void EditorVisibility::fullUpdateDisabledGroups(std::vector<int> groups) {
    std::vector<bool> listed(kGroupSlots, false);
    for (int group : groups) listed[static_cast<std::size_t>(group)] = true;
    for (int group = 0; group < kGroupSlots; ++group)
        if (!listed[static_cast<std::size_t>(group)] && !layer_.getGroup(group).empty())
            groups.push_back(group);
    fastUpdateDisabledGroups(groups);
}

void EditorVisibility::fastUpdateDisabledGroups(const std::vector<int>& groups) {
    gameplay::ZVEffectManager& fx = layer_.effects();
    std::unordered_set<objects::GameObject*> seen;
    for (int group : groups) {
        bool enabled = fx.isGroupEnabled(group);
        for (objects::GameObject* o : layer_.getGroup(group)) {
            // Reset only at the first meeting, or a later enabled group would undo an earlier
            // disabled one. An object in group 3 (off) and group 7 (on) is reset and disabled at
            // 3, and stays disabled at 7.
            if (seen.insert(o).second) o->resetGroupDisabled();
            if (!enabled) o->groupWasDisabled();
        }
    }
}

}  // namespace editor

namespace editor {

namespace {

namespace ch = state::ColorChannelID;
constexpr int kBlackChannel = 1010, kWhiteChannel = 1011, kLighterChannel = 1012;
// The lighter channel: the main colour paled and brightened.
const platform::HSVValue kLighterShift = [] {
    platform::HSVValue v;
    v.saturation = 0.65f;
    v.brightness = 0.15f;
    v.absoluteBrightness = true;
    return v;
}();

}  // namespace

void EditorVisibility::showPreviewColors(objects::GameObject* o) {
    gameplay::ZVEffectManager& fx = layer_.effects();
    auto colorFor = [&](int channel, engine::Color3B main, bool isMain) {
        if (channel < 1 || channel == kWhiteChannel) return engine::colors::kWhite;
        if (channel == kBlackChannel) return engine::colors::kBlack;
        // The main colour is looked up with white as its base, while the detail colour passes in
        // the finished main colour, after its pulses and HSV shift.
        if (channel == kLighterChannel) return gameplay::ZVEffectManager::colorForEffect(main, kLighterShift);
        return fx.activeColorForIndex(channel);
    };
    auto opacityFor = [&](int channel) {
        float f =
            channel < 1 || channel >= gameplay::kEffectTableSize ? 1 : fx.activeOpacityForIndex(channel);
        // The channel's opacity and those of all the object's groups multiply: a channel at 0.5
        // with groups at 0.5 and 1 gives 0.25.
        for (int i = 0; i < o->getGroupCount(); ++i) f *= fx.opacityModForGroup(o->getGroupID(i));
        return f;
    };
    int mainChannel = o->getMainColorMode();
    engine::Color3B main = colorFor(mainChannel, engine::colors::kWhite, true);
    // Each group's pulse works on the colour the group before it left, and the object's own HSV
    // shift comes last.
    for (int i = 0; i < o->getGroupCount(); ++i)
        main = fx.colorForGroupID(o->getGroupID(i), main, !o->colors().isDetailColorObject);
    if (objects::ZVSpriteColor* record = o->getRelativeSpriteColor(1)) {
        if (record->getEnableHSV())
            main = gameplay::ZVEffectManager::colorForEffect(main, record->getHSVValue());
        record->setCustomOpacityMod(opacityFor(mainChannel));
    }
    o->setObjectColor(main);
    if (!o->hasSecondaryColor()) return;
    int detailChannel = o->getSecondaryColorMode();
    engine::Color3B detail = colorFor(detailChannel, main, false);
    // The lighter channel is derived from a main colour that already carries the group pulses, so
    // running them again would apply them twice.
    if (detailChannel != kLighterChannel)
        for (int i = 0; i < o->getGroupCount(); ++i)
            detail = fx.colorForGroupID(o->getGroupID(i), detail, false);
    if (objects::ZVSpriteColor* record = o->getRelativeSpriteColor(2)) {
        if (record->getEnableHSV())
            detail = gameplay::ZVEffectManager::colorForEffect(detail, record->getHSVValue());
        record->setCustomOpacityMod(opacityFor(detailChannel));
    }
    o->setChildColor(detail);
}

void EditorVisibility::updateLevelColors() {
    ObjectRegistry& reg = layer_.registry();
    // Sorts only when the list is marked dirty. The order matters: the preview stops at the first
    // x trigger beyond the look-ahead.
    auto sorted = [&reg](TriggerList kind) -> std::vector<objects::EffectGameObject*>& {
        auto& list = reg.list(kind);
        if (reg.isDirty(kind)) {
            sortBySpawnX(list);
            reg.setDirty(kind, false);
        }
        return list;
    };
    // Pulses and fades are worked out afresh; the groups the toggle preview disabled stay so.
    gameplay::ZVEffectManager& fx = layer_.effects();
    // Copied before the reset so the groups can be switched off again after it. The reset itself
    // is needed because previewLevelColors expects to find no pulses or fades running.
    const std::vector<int> disabled = fx.getAllDisabledGroups();
    fx.resetEffects();
    for (int group : disabled) fx.toggleGroup(group, false);
    state::GameManager* gm = state::GameManager::sharedState();
    ColorPreviewInput in;
    in.triggers = &sorted(TriggerList::Color);
    in.pulses = &sorted(TriggerList::Pulse);
    in.alphas = &sorted(TriggerList::Alpha);
    in.referenceX = referenceX();
    in.timeForX = [this](float x) { return layer_.timeForXPos(x); };
    in.isActive = [this](objects::EffectGameObject* t, float x) { return isTriggerActive(t, x); };
    // Without level settings this is null, and the preview starts with only the two player
    // channels filled in.
    in.level = layer_.getLevelSettings() ? layer_.getLevelSettings()->getColorManager() : nullptr;
    // The player channels take player 1's glow colours, as in play.
    if (const gameplay::PlayerVisuals* p1 = layer_.playtest().pictures().of(1)) {
        in.player1 = p1->getGlowColor1();
        in.player2 = p1->getGlowColor2();
    } else {
        in.player1 = state::GameManager::colorForIdx(gm->getPlayerColor());
        in.player2 = state::GameManager::colorForIdx(gm->getPlayerColor2());
    }
    previewLevelColors(layer_.effects(), in);
    layer_.showPreviewScenery();

    std::vector<int> blending;
    for (const gameplay::ColorAction* a : fx.channels().getAllColorActions())
        if (fx.shouldBlend(a->channel)) blending.push_back(a->channel);
    std::sort(blending.begin(), blending.end());
    // Both lists must be sorted for this. With 1 and 5 blending before and 5 and 7 now, channels 1
    // and 7 are appended, and updateVisibility puts the active visible objects using them under
    // their parents again.
    std::set_symmetric_difference(blending.begin(), blending.end(), blending_.begin(), blending_.end(),
                                  std::back_inserter(blendChanged_));
    blending_ = std::move(blending);
}

}  // namespace editor
