#include "editor/layer/preview/EditorVisibility.h"

#include <algorithm>
#include <cmath>

#include "editor/layer/LevelEditorLayer.h"
#include "editor/layer/timeline/ObjectComparators.h"
#include "engine/core/Director.h"

namespace editor {

float colorProgress(float elapsed, float duration) {
    if (duration <= 0) return 1;
    return std::min(elapsed / duration, 1.0f);
}

float EditorVisibility::referenceX() const {
    if (layer_.getPlayerState() == PlayerState::Playtesting) return layer_.getPlayer()->motion().position.x;
    engine::Node* game = layer_.getGameLayer();
    float scale = game->getScale();
    engine::Size win = engine::Director::get()->getWinSize();
    float centre = (win.width / 2 - game->getPositionX()) / scale;
    DrawGridLayer* grid = layer_.getGridLayer();
    if (layer_.getPlayerState() == PlayerState::Editing && layer_.ui().getMusicGuideActive() &&
        grid->getLastMusicX() > 0)
        return grid->getLastMusicX();
    return centre;
}

void EditorVisibility::updateVisibility() {
    bool playing = layer_.getPlayerState() == PlayerState::Playtesting;
    if (layer_.getPreviewMode() && !playing) updateGameObjects();
    engine::Node* game = layer_.getGameLayer();
    float scale = game->getScale();
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Vec2 p = -(game->getPosition() / scale);
    float w = win.width / scale, h = win.height / scale;
    engine::Rect view{p.x - (w - win.width) / 2 - kViewMargin, p.y - (h - win.height) / 2 - kViewMargin,
                      w + 2 * kViewMargin, h + 2 * kViewMargin};
    int first = static_cast<int>(std::floor(view.getMinX() / 100)) - 1;
    int last = static_cast<int>(std::ceil(view.getMaxX() / 100)) + 1;
    const EditorSections& sections = layer_.sections();

    sections.forRange(first_, last_, [](objects::GameObject* o) { o->activation().shouldHide = true; });
    visible_.clear();
    sections.forRange(first, last, [&](objects::GameObject* o) {
        bool hide = (o->getGroupDisabled() && !o->editor().isSelected) ||
                    !layer_.getObjectRect(o, true).intersectsRect(view);
        o->activation().shouldHide = hide;
        if (!hide) visible_.push_back(o);
    });
    if (!firstPass_)
        sections.forRange(first_, last_, [](objects::GameObject* o) { o->deactivateObject(false); });
    for (objects::GameObject* o : movedOut_) {
        int s = o->placement().sectionIdx;
        if (s < first || s > last) o->deactivateObject(true);
    }
    movedOut_.clear();
    for (objects::GameObject* o : visible_) {
        if (!playing) {
            o->updateStartPos();
            o->setPosition(o->getRealPosition());
        }
        o->activateObject();
        uint8_t opacity = playing || layer_.validGroup(o) ? 255 : kFilteredOpacity;
        if (!layer_.getPreviewMode() && o->isColorObject())
            opacity = static_cast<uint8_t>(static_cast<float>(opacity) * 0.7f);
        o->setOpacity(opacity);
        if (!layer_.getPreviewMode() && !o->editor().isSelected && o->editor().needsUpdateColor) {
            o->updateObjectEditorColor();
            o->editor().needsUpdateColor = false;
        }
    }
    visibleCount_ = visible_.size();
    visible_.clear();
    firstPass_ = false;
    first_ = first;
    last_ = last;
}

void EditorVisibility::objectMovedTo(objects::GameObject* o, bool changedSection) {
    if (!changedSection) return;
    int s = o->placement().sectionIdx;
    if (s < first_ || s > last_) {
        o->activation().shouldHide = true;
        if (std::find(movedOut_.begin(), movedOut_.end(), o) == movedOut_.end()) movedOut_.push_back(o);
    }
}

bool EditorVisibility::isTriggerActive(objects::GameObject* t, float x) const {
    if (t->activation().touchTriggered || t->activation().spawnedByTrigger) return t->hasBeenActivated();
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
    if (layer_.getToggleDataDirty()) {
        layer_.generateToggleData(toggles);
        layer_.setToggleDataDirty(false);
    }
    float x = referenceX();
    std::vector<int> touchedGroups;
    for (objects::EffectGameObject* t : toggles) {
        bool waits = !t->activation().touchTriggered && !t->activation().spawnedByTrigger;
        if (waits && t->spawnXPosition() > x + kTriggerLookAhead) break;
        if (std::find(touchedGroups.begin(), touchedGroups.end(), t->getTargetID()) == touchedGroups.end())
            touchedGroups.push_back(t->getTargetID());
        if (isTriggerActive(t, x)) fx.toggleGroup(t->getTargetID(), t->settings().enableGroup);
    }
    std::vector<objects::GameObject*> seen;
    for (int group : touchedGroups) {
        bool enabled = fx.isGroupEnabled(group);
        for (objects::GameObject* o : layer_.getGroup(group)) {
            if (std::find(seen.begin(), seen.end(), o) == seen.end()) {
                seen.push_back(o);
                o->resetGroupDisabled();
            }
            if (!enabled) o->groupWasDisabled();
        }
    }
}

}  // namespace editor
