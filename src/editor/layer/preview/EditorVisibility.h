#pragma once
// Which objects the editor shows: every 0.05 s the sections around the view
// are put into their batches and those that left are taken out, at full
// opacity or dimmed when the editor layer filter hides them. The toggle
// preview disables the groups that the toggle triggers left of the
// reference x turn off, as they would be in play there.

#include <vector>

#include "objects/core/GameObject.h"

namespace editor {

class LevelEditorLayer;

inline constexpr float kViewMargin = 15;
inline constexpr uint8_t kFilteredOpacity = 50;
// A trigger this far right of the reference x is skipped without ending the walk.
inline constexpr float kTriggerLookAhead = 30;
// The child label that shows a trigger's target.
inline constexpr int kTriggerLabelTag = 999;
inline constexpr std::size_t kMaxTriggerBoxes = 49;

// How far a colour fade has come: 1 when it has no duration.
float colorProgress(float elapsed, float duration);

class EditorVisibility {
  public:
    explicit EditorVisibility(LevelEditorLayer& layer) : layer_(layer) {}

    void updateVisibility();
    void updateGameObjects();
    // The level's colours at the reference x, shown on the background, the
    // ground and (through the visibility pass) on the objects.
    void updateLevelColors();
    // Every visible object re-adds its sprites once on the next pass.
    void setFullRecolor() { fullRecolor_ = true; }
    // The hit boxes of the touch-triggered triggers and keys shown in the visible window, as
    // pairs of points in level units; at most kMaxTriggerBoxes boxes.
    std::vector<engine::Vec2> triggerBoxEdges();
    // After a move trigger or a reset refiled (or not) an object.
    void objectMovedTo(objects::GameObject* object, bool changedSection);
    // The x the preview shows the level at.
    float referenceX() const;
    // The part of the level the zoomed view shows, in level units, grown by `margin` on each side.
    engine::Rect viewRect(float margin) const;

    int firstSection() const { return first_; }
    int lastSection() const { return last_; }
    std::size_t visibleCount() const { return visibleCount_; }
    bool isTriggerActive(objects::GameObject* trigger, float x) const;

  private:
    // Each object of the groups takes the disabled state its groups now have: the groups the
    // toggles target (fast), or those and every other group that holds objects (full, after
    // the toggles themselves changed).
    void fastUpdateDisabledGroups(const std::vector<int>& groups);
    void fullUpdateDisabledGroups(std::vector<int> groups);
    void showPreviewColors(objects::GameObject* object);
    bool blendChanged(int channel) const;

    LevelEditorLayer& layer_;
    std::vector<objects::GameObject*> visible_, movedOut_;
    std::size_t visibleCount_ = 0;
    int first_ = 0, last_ = 0;
    bool firstPass_ = true;
    bool fullRecolor_ = false;
    // Channels that blend as of the last colour preview, and those whose blending it changed:
    // their objects move to the other batch on the next pass.
    std::vector<int> blending_, blendChanged_;
};

}  // namespace editor
