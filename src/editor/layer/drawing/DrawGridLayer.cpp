/*
 * Works out which grid lines, song markers, trigger lines and trails fall in the visible part of
 * the level, then strokes them. draw() measures the view and hands it to picture(), which fills
 * one point list per kind of line, and then gives each list its colour and width. update() keeps a
 * music clock between frames; draw() turns it into the x of the music line and clears its last
 * reading while the guide is off. The trigger list is sorted lazily, by the next picture that
 * shows trigger lines.
 */
#include "editor/layer/drawing/DrawGridLayer.h"

#include <algorithm>
#include <cmath>

#include "editor/layer/LevelEditorLayer.h"
#include "editor/layer/view/LevelView.h"
#include "engine/core/Director.h"
#include "engine/render/Primitives.h"
#include "gameplay/layer/corridor/Corridor.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace editor {

namespace {

// A song time this far from the last one read is a jump, not playback.
constexpr float kMusicJump = 100;

// Clips the line to the grid's height but leaves x to the caller: a view from -200 to 500 gives a
// line from -90 to 500.
void vertical(std::vector<engine::Vec2>& out, float x, const GridView& v) {
    out.emplace_back(x, std::max(v.bottom, kGridBottom));
    out.emplace_back(x, std::min(v.top, kGridTop));
}

void horizontal(std::vector<engine::Vec2>& out, float y, const GridView& v) {
    out.emplace_back(std::max(v.left, 0.0f), y);
    out.emplace_back(std::min(v.right, kLevelEndX), y);
}

// Keeps the list free of duplicates, which is why removeOne can stop after erasing one entry.
template <class T>
void addOnce(std::vector<T*>& list, T* o) {
    if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
}

template <class T>
void removeOne(std::vector<T*>& list, T* o) {
    auto it = std::find(list.begin(), list.end(), o);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Returns a half-open index range. With points at x 0, 50, 100, 150 and 200, left 90 and right
// 140, the points up to 60 are skipped and the result is {2, 4}: the points at 100 and 150.
std::pair<std::size_t, std::size_t> trailWindow(const std::vector<engine::Vec2>& trail, float left,
                                                float right) {
    constexpr float kTrailMargin = 30;
    std::size_t first = 0;
    while (first < trail.size() && trail[first].x <= left - kTrailMargin) ++first;
    std::size_t end = first;
    while (end < trail.size() && trail[end].x <= right) ++end;
    // The extra point lets the segment that crosses the right edge be drawn. The cap keeps the
    // range inside the trail when no point lies beyond `right`; an empty trail gives {0, 0}.
    return {first, std::min(end + 1, trail.size())};
}

// Uses the same Corridor placement as the playtest's animateInDualGround. Any type other than
// RollPortal gets the flying height.
Band getPortalMinMax(objects::GameObject* portal) {
    // The corridor the portal opens: the ball's, or the flying modes'.
    const float h = portal->getType() == objects::GameObjectType::RollPortal ? gameplay::kRollCorridor
                                                                             : gameplay::kFlyCorridor;
    gameplay::Corridor corridor;
    // The window's height places only the ground strips, which the guides do not draw.
    corridor.place(portal->getPositionY(), h, 0);
    return {corridor.bottom, corridor.top};
}

DrawGridLayer* DrawGridLayer::create(engine::Node* objectLayer, LevelEditorLayer* editor) {
    return engine::create<DrawGridLayer>(objectLayer, editor);
}

bool DrawGridLayer::init(engine::Node* objectLayer, LevelEditorLayer* editor) {
    if (!engine::Layer::init()) return false;
    objectLayer_ = objectLayer;
    editor_ = editor;
    scheduleUpdate();
    return true;
}

// The first reading after a reset (lastMusicTime_ at -1) copies the song time. While later
// readings stay within kMusicJump of each other, the guide advances by dt instead.
void DrawGridLayer::update(float dt) {
    if (!editor_ || !editor_->ui().getMusicGuideActive()) return;
    const float t = gameplay::MusicControl::get().getTime();
    if (lastMusicTime_ >= 0 && std::abs(t - lastMusicTime_) < kMusicJump)
        guideTime_ += dt;
    else
        guideTime_ = t;
    lastMusicTime_ = t;
}

void DrawGridLayer::addToEffects(objects::GameObject* t) {
    addOnce(effects_, t);
    effectSortDirty_ = true;
}
void DrawGridLayer::removeFromEffects(objects::GameObject* t) {
    removeOne(effects_, t);
    effectSortDirty_ = true;
}
void DrawGridLayer::addToGuides(objects::GameObject* p) {
    addOnce(guides_, p);
}
void DrawGridLayer::removeFromGuides(objects::GameObject* p) {
    removeOne(guides_, p);
}

// Each run is drawn as a separate polyline, so the gap between two stretches of dual mode is not
// bridged. The first point opens a run even without `newRun`, since back() needs one to exist.
void DrawGridLayer::addPlayer2Point(engine::Vec2 p, bool newRun) {
    if (newRun || trail2_.empty()) trail2_.emplace_back();
    trail2_.back().push_back(p);
}

void DrawGridLayer::clearPlayerPoints() {
    trail1_.clear();
    trail2_.clear();
}

// Touches no render state, but it is not const: it may reorder effects_ and clear the dirty flag.
GridPicture DrawGridLayer::picture(const GridView& v, bool showGrid, bool groundShown, bool effectLines) {
    GridPicture pic;
    // A size of zero would divide by zero below and leave the loops without a step, so anything
    // not positive falls back to 30.
    float g = gridSize_ > 0 ? gridSize_ : 30;
    // One budget for both directions. Vertical lines take from it first, and `++lines` stands last
    // in each condition, so only lines really added are counted.
    int lines = 0;
    // Starts at the grid line on or left of the view: left -45 with size 30 gives -60. At size 30
    // the values 0, 90, 1890 and 90000 are multiples of the step, so the exact comparisons meet
    // them.
    for (float x = std::floor(v.left / g) * g; x < v.right; x += g) {
        if (x == 0 || x == kLevelEndX)
            vertical(pic.edges, x, v);
        else if (showGrid && x > 0 && x < kLevelEndX && lines < kMaxGridLines && ++lines)
            vertical(pic.grid, x, v);
    }
    for (float y = std::floor(v.bottom / g) * g; y < v.top; y += g) {
        // The ceiling and floor lines do not depend on showGrid. With the ground shown, y 90 gets
        // no line at all, because the grid branch excludes it too.
        if (y == kGridTop || (y == kFloorLine && !groundShown))
            horizontal(pic.floorLines, y, v);
        else if (showGrid && y > kGridBottom && y < kGridTop && y != kFloorLine && lines < kMaxGridLines &&
                 ++lines)
            horizontal(pic.grid, y, v);
    }
    int orange = 0, yellow = 0, green = 0;
    static const std::vector<TimeMarker> kNoMarkers;
    const bool showMarkers = state::GameManager::sharedState()->getShowSongMarkers();
    // Leaving at the first marker right of the view relies on the markers being in ascending x.
    for (const TimeMarker& m : showMarkers ? timeLine_.markers() : kNoMarkers) {
        if (m.x < 0 || m.x < v.left) continue;
        if (m.x > v.right) break;
        // Each colour has its own cap: 49 yellow, 49 green and 199 for every other kind.
        if (m.kind == 0.9f) {
            if (yellow++ < kMaxStrongMarkers) vertical(pic.yellow, m.x, v);
        } else if (m.kind == 1.0f) {
            if (green++ < kMaxStrongMarkers) vertical(pic.green, m.x, v);
        } else if (orange++ < kMaxGridLines) {
            vertical(pic.orange, m.x, v);
        }
    }
    if (effectLines) {
        // Compares whole units only, so 100.2 and 100.9 tie and the stable sort keeps their order
        // in the list.
        if (effectSortDirty_) {
            effectSortDirty_ = false;
            std::stable_sort(
                effects_.begin(), effects_.end(), [](objects::GameObject* a, objects::GameObject* b) {
                    return static_cast<int>(a->spawnXPosition()) < static_cast<int>(b->spawnXPosition());
                });
        }
        float lastX = -1;
        int count = 0;
        for (objects::GameObject* t : effects_) {
            float x = t->spawnXPosition();
            if (x < v.left) continue;
            if (x > v.right) break;
            // Triggers sharing an x give one line: 300, 300 and 330 draw at 300 and 330.
            if (!t->activation().waitsForX() || x <= lastX) continue;
            lastX = x;
            if (count++ < kMaxGridLines) vertical(pic.effects, x, v);
        }
    }
    for (objects::GameObject* p : guides_) {
        Band b = getPortalMinMax(p);
        // The two edges are tested separately, so a band that reaches past the grid still shows
        // the edge inside it.
        for (float y : {b.min, b.max})
            if (y >= kGridBottom && y <= kGridTop) horizontal(pic.guides, y, v);
    }
    return pic;
}

void DrawGridLayer::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    if (!objectLayer_ || !editor_) return;
    state::GameManager* gm = state::GameManager::sharedState();
    const engine::Rect window = windowInLevel(objectLayer_);
    GridView v{window.getMinX(), window.getMaxX(), window.getMinY(), window.getMaxY()};
    const PlayerState state = editor_->getPlayerState();
    const bool playing = state == PlayerState::Playtesting;
    GridPicture pic = picture(v, gm->getGameVariable(state::GameVariable::EditorGrid),
                              gm->getGameVariable(state::GameVariable::EditorGround),
                              gm->getGameVariable(state::GameVariable::TriggerLines) && !playing);
    // Widths are in pixels of the screen, as at zoom 1, whatever the zoom.
    engine::Primitives draw(ctx, nodeToWorld);
    auto lines = [&](const std::vector<engine::Vec2>& points, engine::Color4B colour, float width) {
        if (points.empty()) return;
        draw.setColor(colour);
        draw.setScreenLineWidth(width);
        draw.drawLines(points.data(), points.size());
    };
    auto verticalAt = [&](float x, engine::Color4B colour, float width) {
        std::vector<engine::Vec2> line;
        vertical(line, x, v);
        lines(line, colour, width);
    };
    lines(pic.edges, {255, 255, 255, 150}, 1);
    lines(pic.floorLines, {255, 255, 255, 150}, 2);
    lines(pic.grid, {0, 0, 0, 150}, 1);
    lines(pic.orange, {255, 127, 0, 255}, 1);
    lines(pic.yellow, {255, 255, 0, 255}, 1);
    lines(pic.green, {127, 255, 0, 255}, 1);
    lines(pic.effects, {0, 255, 255, 150}, 1);
    if (!playing) lines(pic.guides, {0, 255, 255, 255}, 2);

    // The music line: where the song playing in the editor has got to.
    if (state != PlayerState::Editing) {
        lastMusicX_ = 0;
    } else {
        // While active, the offset is taken off first: guide time 12 with offset 2 gives the x of
        // time 10. When inactive, the line stays at its last x, paler and thinner, and the -1
        // makes update() start from the next song reading.
        const bool active = editor_->ui().getMusicGuideActive();
        if (active)
            lastMusicX_ = xPosForTime(guideTime_ - timeLine_.songOffset());
        else
            lastMusicTime_ = -1;
        if (lastMusicX_ >= v.left && lastMusicX_ <= v.right)
            verticalAt(lastMusicX_,
                       active ? engine::Color4B{50, 255, 50, 255} : engine::Color4B{50, 255, 50, 100},
                       active ? 5 : 3);
    }

    auto trail = [&](const std::vector<engine::Vec2>& points, engine::Color4B colour) {
        auto [first, end] = trailWindow(points, v.left, v.right);
        // A polyline needs two points; this also covers an empty trail.
        if (end - first < 2) return;
        draw.setColor(colour);
        draw.setScreenLineWidth(2);
        draw.drawPoly(points.data() + first, end - first, false);
    };
    trail(trail1_, {50, 255, 50, 255});
    for (const auto& run : trail2_) trail(run, {50, 255, 255, 255});

    // The x the colour preview shows.
    if (!playing && editor_->getPreviewMode())
        verticalAt(levelXAt(objectLayer_, engine::Director::get()->getWinSize().width / 2), {50, 50, 50, 50},
                   2);

    // The flying band of the playtest.
    if (state != PlayerState::Editing) {
        const gameplay::PlayerMotion& m = editor_->getPlayer()->motion();
        if (editor_->getDualMode() || m.isFlying() || m.rollMode) {
            std::vector<engine::Vec2> band;
            // A lower edge at the floor line is left out, so only the upper one is drawn.
            if (editor_->getMinPortalY() != kFloorLine) horizontal(band, editor_->getMinPortalY(), v);
            horizontal(band, editor_->getMaxPortalY(), v);
            lines(band, {255, 175, 50, 255}, 2);
        }
    }
}

}  // namespace editor
