#pragma once
// What a frame draws into. Nodes hand it quads and triangles in world space
// (design points); it merges every run of consecutive draws that share a
// texture, a blend function and a program into one GL draw call, whether or
// not they sit in a batch node. Its buffers keep their capacity from frame to
// frame, so drawing allocates nothing once they have grown.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;
class ShaderProgram;

// One vertex: position in world points, premultiplied colour, texture coordinates.
struct Vertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

// A textured rectangle (any four corners) in the order bottom-left,
// bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

// A colour with the opacity applied to it, as premultiplied drawing needs it.
inline Color4B premultipliedColor(Color3B color, uint8_t opacity) {
    unsigned a = opacity;
    return {static_cast<uint8_t>(color.r * a / 255), static_cast<uint8_t>(color.g * a / 255),
            static_cast<uint8_t>(color.b * a / 255), opacity};
}
inline Color4B premultipliedColor(Color4F c) {
    // The value is never negative, so adding a half rounds to the nearest byte.
    auto byte = [](float v) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

// A rectangle of `rect` (in the space `t` maps to the world) in one colour,
// with texture coordinates spanning [u0, u1] x [v0, v1] (v0 at the top).
Quad makeQuad(const AffineTransform& t, const Rect& rect, Color4B color, float u0 = 0, float v0 = 0,
              float u1 = 0, float v1 = 0);

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int triangles = 0;  // drawn through meshes (shapes, streaks, radial progress)
};

class RenderContext {
  public:
    RenderContext();
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // Starts a frame: the view covers `points` (the design size) on a surface
    // of `pixels`. Clears the statistics of the frame.
    void beginFrame(Size points, Size pixels);
    // Draws what is still pending.
    void endFrame();
    // Draws what is pending now (before GL state is changed by hand).
    void flush();
    // Forgets the GL state this context believes is set (after outside GL calls).
    void invalidateState();
    // After the GL context was recreated: every GL object of the old one is gone.
    void contextRecreated() {
        white_ = 0;
        invalidateState();
    }

    // A null texture draws in plain vertex colour; a null program is the default.
    void drawQuad(const Quad& quad, const Texture2D* texture, BlendFunc blend,
                  ShaderProgram* program = nullptr);
    void drawQuads(const Quad* quads, std::size_t count, const Texture2D* texture, BlendFunc blend,
                   ShaderProgram* program = nullptr);
    // Room for one quad, drawn as drawQuad would draw it: the caller writes
    // its four vertices (bottom-left, bottom-right, top-left, top-right) into
    // the space returned before it draws anything else.
    Vertex* addQuad(const Texture2D* texture, BlendFunc blend, ShaderProgram* program = nullptr);
    // Indexed triangles; indices count from the first of `vertices`.
    void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const uint16_t* indices,
                       std::size_t indexCount, const Texture2D* texture, BlendFunc blend,
                       ShaderProgram* program = nullptr);

    // Scissor clipping to a rectangle in world points; nested rectangles
    // intersect. Popping the last one turns the scissor test off.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    // Turns scissoring off whatever was pushed (the clip stack is emptied).
    void clearScissor();
    bool isScissorActive() const { return !scissors_.empty(); }
    const Rect& currentScissor() const { return scissors_.back(); }

    const FrameStats& stats() const { return stats_; }
    Size pointsSize() const { return points_; }
    Size pixelsSize() const { return pixels_; }

  private:
    struct State {
        uint32_t texture = 0;
        BlendFunc blend;
        ShaderProgram* program = nullptr;
        bool operator==(const State&) const = default;
    };
    void prepare(const State& state, std::size_t vertexCount);
    Vertex* appendQuad(const State& state);
    Vertex* takeVertices(std::size_t count);
    uint16_t* takeIndices(std::size_t count);
    State stateFor(const Texture2D* texture, BlendFunc blend, ShaderProgram* program);
    void applyScissor();
    uint32_t whiteTexture();

    // The pending draw's vertices and indices are the first vertexCount_ and
    // indexCount_ of these.
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::size_t vertexCount_ = 0, indexCount_ = 0;
    State pending_;
    bool hasPending_ = false;
    int pendingQuads_ = 0, pendingTriangles_ = 0;

    // What GL has now, to skip redundant state changes.
    uint32_t appliedProgram_ = 0;
    BlendFunc appliedBlend_{0xFFFF, 0xFFFF};
    bool attribsEnabled_ = false;

    std::vector<Rect> scissors_;
    float projection_[16] = {};
    Size points_, pixels_;
    FrameStats stats_;
    uint32_t white_ = 0;
};

}  // namespace engine
