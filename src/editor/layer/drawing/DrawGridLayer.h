#pragma once
// The layer over the editor's object layer that draws, in level units, what
// helps the builder: the grid, the level's ends, floor and ceiling, the
// song's guideline markers, a line at every trigger, the bands of checked
// portals, the playtest band and the player's trail. It owns the time line
// (song time and x). What it draws each frame is worked out apart from the
// drawing (`GridPicture`), so it is tested without GL.

#include <utility>
#include <vector>

#include "editor/layer/timeline/TimeLine.h"
#include "engine/nodes/Layer.h"
#include "objects/core/GameObject.h"

namespace editor {

class LevelEditorLayer;

// The level's extent the grid draws.
inline constexpr float kLevelEndX = 90000;
inline constexpr float kGridBottom = -90;
inline constexpr float kGridTop = 1890;
inline constexpr float kFloorLine = 90;
inline constexpr int kMaxGridLines = 199;
inline constexpr int kMaxStrongMarkers = 49;

// The part of a trail the view shows: from the first point right of
// `left` - 30 up to and including the first point right of `right`.
std::pair<std::size_t, std::size_t> trailWindow(const std::vector<engine::Vec2>& trail, float left,
                                                float right);

// A flying band (minimum and maximum y).
struct Band {
    float min = 0, max = 0;
};
Band getPortalMinMax(objects::GameObject* portal);

// One frame's lines, as pairs of points in level units.
struct GridPicture {
    std::vector<engine::Vec2> grid, edges, floorLines, orange, yellow, green, effects, guides;
};

struct GridView {
    float left = 0, right = 0, bottom = 0, top = 0;
};

class DrawGridLayer : public engine::Layer {
  public:
    static DrawGridLayer* create(engine::Node* objectLayer, LevelEditorLayer* editor);
    bool init(engine::Node* objectLayer, LevelEditorLayer* editor);

    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;
    // Follows the song while the interface's music guide plays it.
    void update(float dt) override;
    float getGuideMusicTime() const { return guideTime_; }
    // The lines of one view; the drawing draws exactly these.
    GridPicture picture(const GridView& view, bool showGrid, bool groundShown, bool effectLines);

    TimeLine& timeLine() { return timeLine_; }
    float timeForXPos(float x) const { return timeLine_.timeForXPos(x); }
    float xPosForTime(float t) const { return timeLine_.xPosForTime(t); }
    void loadTimeMarkers(std::string_view guidelines) { timeLine_.loadTimeMarkers(guidelines); }
    void updateTimeMarkers() { timeLine_.updateTimeMarkers(); }
    bool getTimeNeedsUpdate() const { return timeLine_.getTimeNeedsUpdate(); }

    void addToEffects(objects::GameObject* trigger);
    void removeFromEffects(objects::GameObject* trigger);
    void addToGuides(objects::GameObject* portal);
    void removeFromGuides(objects::GameObject* portal);
    void addToSpeedObjects(objects::GameObject* portal) { timeLine_.addToSpeedObjects(portal); }
    void removeFromSpeedObjects(objects::GameObject* portal) { timeLine_.removeFromSpeedObjects(portal); }
    const std::vector<objects::GameObject*>& effectTriggers() const { return effects_; }
    const std::vector<objects::GameObject*>& guidePortals() const { return guides_; }

    void addPlayerPoint(engine::Vec2 p) { trail1_.push_back(p); }
    void addPlayer2Point(engine::Vec2 p, bool newRun);
    void clearPlayerPoints();
    const std::vector<engine::Vec2>& playerTrail() const { return trail1_; }
    const std::vector<std::vector<engine::Vec2>>& player2Trail() const { return trail2_; }

    bool getEffectSortDirty() const { return effectSortDirty_; }
    void setEffectSortDirty(bool b) { effectSortDirty_ = b; }
    float getActiveGridNodeSize() const { return gridSize_; }
    void setActiveGridNodeSize(float size) { gridSize_ = size; }
    float getLastMusicX() const { return lastMusicX_; }
    void setLastMusicX(float x) { lastMusicX_ = x; }

  private:
    engine::Node* objectLayer_ = nullptr;
    LevelEditorLayer* editor_ = nullptr;
    TimeLine timeLine_;
    std::vector<objects::GameObject*> effects_, guides_;  // owned by the level
    std::vector<engine::Vec2> trail1_;
    std::vector<std::vector<engine::Vec2>> trail2_;
    float gridSize_ = 30;
    float lastMusicX_ = 0;
    float lastMusicTime_ = -1;  // the song time last read, -1 for none
    float guideTime_ = 0;
    bool effectSortDirty_ = false;
};

}  // namespace editor
