/*
 * Gathers quads and triangles into shared vertex and index arrays and sends them to GL when the
 * state changes, the 16-bit index range would overflow, the clip changes or the frame ends. Each
 * draw resolves its state with stateFor, lets prepare flush an incompatible batch, and only then
 * takes room in the arrays. The applied fields mirror what GL was last told, so GL calls made
 * elsewhere must be followed by invalidateState. Drawing belongs between beginFrame, which
 * discards leftovers and sets the projection, and endFrame, which flushes.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/GL.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// A draw call's vertices are addressed by 16-bit indices.
constexpr std::size_t kMaxBatchVertices = 65532;
constexpr std::size_t kInitialQuadCapacity = 2048;
// Two triangles over bottom-left, bottom-right, top-left, top-right; they share the diagonal from
// bottom-right to top-left.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
}  // namespace

// Each corner is transformed by itself, so rotation and skew survive. The bottom corners get v1
// because v0 belongs to the top of the picture.
Quad makeQuad(const AffineTransform& t, const Rect& rect, Color4B color, float u0, float v0, float u1,
              float v1) {
    auto corner = [&](float x, float y, float u, float v) {
        Vertex out;
        out.x = t.a * x + t.c * y + t.tx;
        out.y = t.b * x + t.d * y + t.ty;
        out.color = color;
        out.u = u;
        out.v = v;
        return out;
    };
    float x0 = rect.getMinX(), y0 = rect.getMinY(), x1 = rect.getMaxX(), y1 = rect.getMaxY();
    return {corner(x0, y0, u0, v1), corner(x1, y0, u1, v1), corner(x0, y1, u0, v0), corner(x1, y1, u1, v0)};
}

RenderContext::RenderContext() {
    vertices_.resize(kInitialQuadCapacity * 4);
    indices_.resize(kInitialQuadCapacity * 6);
}

RenderContext::~RenderContext() {
    // The GL context must still be current here. After a context loss contextRecreated zeroes the
    // name, so that a number from the old context is not deleted in the new one.
    if (white_) glDeleteTextures(1, &white_);
}

// Made on first use, so the constructor needs no GL. Sampling white leaves the vertex colour
// unchanged in the default shader, which lets untextured shapes use the same program as sprites.
// The binding it changes does not matter, since flush binds its own texture.
uint32_t RenderContext::whiteTexture() {
    if (!white_) {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return white_;
}

void RenderContext::beginFrame(Size points, Size pixels) {
    points_ = points;
    pixels_ = pixels;
    stats_ = {};
    vertexCount_ = indexCount_ = 0;
    hasPending_ = false;
    pendingQuads_ = pendingTriangles_ = 0;
    scissors_.clear();
    // The projection is uploaded only when flush switches programs, so forgetting the applied
    // program is what gets this frame's matrix to GL.
    invalidateState();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    // Orthographic projection of [0, w] x [0, h] onto the view, column-major.
    std::fill(std::begin(projection_), std::end(projection_), 0.0f);
    float w = points.width > 0 ? points.width : 1, h = points.height > 0 ? points.height : 1;
    // Scales by 2 / w and shifts by -1: with w = 480, x = 0 lands on -1 and x = 480 on 1. Empty
    // sizes were replaced by 1 above, so there is no division by zero.
    projection_[0] = 2.0f / w;
    projection_[5] = 2.0f / h;
    projection_[10] = -1;
    projection_[12] = -1;
    projection_[13] = -1;
    projection_[15] = 1;
}

void RenderContext::endFrame() {
    flush();
}

void RenderContext::invalidateState() {
    // No program object is named 0 and 0xFFFF is no blend factor, so the next flush finds both
    // different and sets them again.
    appliedProgram_ = 0;
    appliedBlend_ = {0xFFFF, 0xFFFF};
    attribsEnabled_ = false;
}

RenderContext::State RenderContext::stateFor(const Texture2D* texture, BlendFunc blend,
                                             ShaderProgram* program) {
    State s;
    // The state keeps a bare GL name and a bare program pointer, so both objects must outlive the
    // pending batch.
    s.texture = texture && texture->getName() ? texture->getName() : whiteTexture();
    s.blend = blend;
    s.program = program ? program : ShaderProgram::defaultProgram();
    return s;
}

void RenderContext::prepare(const State& state, std::size_t vertexCount) {
    // Must run before room is taken, because a flush resets the counts. The limit holds exactly
    // 16383 quads, whose last index is 65531; one more quad starts a new batch.
    if (hasPending_ && (!(state == pending_) || vertexCount_ + vertexCount > kMaxBatchVertices)) flush();
    pending_ = state;
    hasPending_ = true;
}

void RenderContext::drawQuad(const Quad& quad, const Texture2D* texture, BlendFunc blend,
                             ShaderProgram* program) {
    drawQuads(&quad, 1, texture, blend, program);
}

namespace {
// The storage grows (to twice what is needed) and never shrinks.
template <class T>
T* take(std::vector<T>& storage, std::size_t& used, std::size_t count) {
    // Growing may move the storage, so a pointer from an earlier take is valid only until the next
    // one. With 8192 vertices used, 4 more resize it to 16392.
    if (used + count > storage.size()) storage.resize((used + count) * 2);
    T* out = storage.data() + used;
    used += count;
    return out;
}
}  // namespace

Vertex* RenderContext::takeVertices(std::size_t count) {
    return take(vertices_, vertexCount_, count);
}

uint16_t* RenderContext::takeIndices(std::size_t count) {
    return take(indices_, indexCount_, count);
}

Vertex* RenderContext::appendQuad(const State& state) {
    prepare(state, 4);
    // Read after prepare, which may have flushed and set the count back to 0.
    std::size_t base = vertexCount_;
    Vertex* vertices = takeVertices(4);
    uint16_t* out = takeIndices(std::size(kQuadIndices));
    for (uint16_t i : kQuadIndices) *out++ = static_cast<uint16_t>(base + i);
    ++pendingQuads_;
    return vertices;
}

Vertex* RenderContext::addQuad(const Texture2D* texture, BlendFunc blend, ShaderProgram* program) {
    return appendQuad(stateFor(texture, blend, program));
}

void RenderContext::drawQuads(const Quad* quads, std::size_t count, const Texture2D* texture, BlendFunc blend,
                              ShaderProgram* program) {
    if (count == 0) return;
    State state = stateFor(texture, blend, program);
    // Going quad by quad lets prepare split a long run wherever the vertex limit falls.
    for (std::size_t q = 0; q < count; ++q) {
        Vertex* out = appendQuad(state);
        const Quad& quad = quads[q];
        out[0] = quad.bl;
        out[1] = quad.br;
        out[2] = quad.tl;
        out[3] = quad.tr;
    }
}

void RenderContext::drawTriangles(const Vertex* vertices, std::size_t vertexCount, const uint16_t* indices,
                                  std::size_t indexCount, const Texture2D* texture, BlendFunc blend,
                                  ShaderProgram* program) {
    // A mesh is never split, so one with more vertices than a batch can hold is not drawn.
    // Checking first also keeps such a call from flushing the pending batch.
    if (vertexCount == 0 || indexCount < 3 || vertexCount > kMaxBatchVertices) return;
    prepare(stateFor(texture, blend, program), vertexCount);
    auto base = static_cast<uint16_t>(vertexCount_);
    // The data is copied, so the caller may reuse its arrays as soon as this returns.
    std::copy(vertices, vertices + vertexCount, takeVertices(vertexCount));
    uint16_t* out = takeIndices(indexCount);
    // Indices move from the mesh's own numbering to the batch's: after 8 pending vertices, index 2
    // becomes 10.
    for (std::size_t i = 0; i < indexCount; ++i) out[i] = static_cast<uint16_t>(base + indices[i]);
    pendingTriangles_ += static_cast<int>(indexCount / 3);
}

void RenderContext::flush() {
    if (!hasPending_ || indexCount_ == 0) {
        hasPending_ = false;
        return;
    }
    ShaderProgram* program = pending_.program;
    if (appliedProgram_ != program->getProgram()) {
        appliedProgram_ = program->getProgram();
        glUseProgram(appliedProgram_);
        // Uniform values belong to the program object, so a program that was not the last one
        // applied may still hold an older projection.
        glUniformMatrix4fv(program->getProjectionLocation(), 1, GL_FALSE, projection_);
        glUniform1i(program->getTextureLocation(), 0);
    }
    if (!(appliedBlend_ == pending_.blend)) {
        appliedBlend_ = pending_.blend;
        glBlendFunc(appliedBlend_.src, appliedBlend_.dst);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pending_.texture);
    // The pointers below are addresses in client memory; with a buffer bound, GL would read them
    // as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (!attribsEnabled_) {
        glEnableVertexAttribArray(kAttribPosition);
        glEnableVertexAttribArray(kAttribColor);
        glEnableVertexAttribArray(kAttribTexCoord);
        attribsEnabled_ = true;
    }
    // Taken anew for each draw because the vector may have moved while growing. GL reads client
    // arrays during glDrawElements, so the storage can be refilled straight afterwards.
    const auto* base = reinterpret_cast<const uint8_t*>(vertices_.data());
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          base + offsetof(Vertex, color));
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_SHORT, indices_.data());
    ++stats_.drawCalls;
    stats_.quads += pendingQuads_;
    stats_.triangles += pendingTriangles_;
    pendingQuads_ = pendingTriangles_ = 0;
    vertexCount_ = indexCount_ = 0;
    hasPending_ = false;
}

void RenderContext::pushScissor(const Rect& worldRect) {
    // What is already pending was queued under the old clip and has to be drawn before it changes.
    flush();
    Rect r = worldRect;
    if (r.size.width < 0) {
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    if (!scissors_.empty()) {
        // This reference points into the stack, so it must not be used after the push below.
        // Rectangles that do not overlap give a zero size: spans 0 to 10 and 20 to 30 meet as x0 =
        // 20, width 0, and nothing shows.
        const Rect& top = scissors_.back();
        float x0 = std::max(r.getMinX(), top.getMinX()), y0 = std::max(r.getMinY(), top.getMinY());
        float x1 = std::min(r.getMaxX(), top.getMaxX()), y1 = std::min(r.getMaxY(), top.getMaxY());
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    scissors_.push_back(r);
    applyScissor();
}

void RenderContext::popScissor() {
    if (scissors_.empty()) return;
    flush();
    // Each entry already holds its intersection with those below, so the new top can be applied as
    // it is.
    scissors_.pop_back();
    applyScissor();
}

void RenderContext::clearScissor() {
    flush();
    scissors_.clear();
    applyScissor();
}

void RenderContext::applyScissor() {
    if (scissors_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = scissors_.back();
    float sx = points_.width > 0 ? pixels_.width / points_.width : 1;
    float sy = points_.height > 0 ? pixels_.height / points_.height : 1;
    // Rounds the edges and not the size, so rectangles that touch in points also touch in pixels.
    // At scale 1.5 the span 1 to 3 becomes 2 to 5. GL counts scissor rows from the bottom, as the
    // world does, so y is not flipped.
    auto x0 = static_cast<GLint>(std::lround(r.getMinX() * sx)),
         y0 = static_cast<GLint>(std::lround(r.getMinY() * sy));
    auto x1 = static_cast<GLint>(std::lround(r.getMaxX() * sx)),
         y1 = static_cast<GLint>(std::lround(r.getMaxY() * sy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace engine
