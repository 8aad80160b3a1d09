// One frame of 1,000 moving sprites drawn through the engine (scene graph,
// transforms, batching) against the same quads written and drawn with bare
// GL calls, on the same surface in the same run.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/Texture2D.h"
#include "support/OffscreenGL.h"

namespace {

using namespace engine;

// Draws the same 1,000 rotated, circling quads in two ways and compares the cost. setup() owns the
// surface, the texture and the engine's scene, which engineFrame() moves and renders; BareGL
// computes the same corners itself and issues one draw call on that surface with that texture.
// Both take positions from placeOf() and end with the same finish call, so a change to the picture
// on one side has to be made on the other. The last benchmark runs the two in turn and reports the
// engine's time divided by the bare one.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 1000;
constexpr int kSpriteSize = 16;

// Where sprite i is in frame f: a small circle around its home position.
Vec2 placeOf(int i, int frame) {
    // Homes lie in x 40 to 1239 and y 40 to 679, so a circle of radius 20 keeps every sprite
    // wholly on the surface. Sprite 100 has its home at (140, 220), as 3700 % 1200 is 100 and 5300
    // % 640 is 180. The phase grows by 0.05 radians a frame, about 126 frames to a turn.
    float phase = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
    return {static_cast<float>(40 + (i * 37) % (kWidth - 80)) + 20 * std::cos(phase),
            static_cast<float>(40 + (i * 53) % (kHeight - 80)) + 20 * std::sin(phase)};
}

struct Setup {
    // Declared first, so it is built before the texture and the renderer and destroyed after them.
    testsupport::OffscreenGL gl{kWidth, kHeight};
    Ref<Texture2D> texture;
    std::unique_ptr<GLRenderer> renderer;
    Ref<Node> root;
    // Plain pointers to the batch's children, usable as long as root holds the tree.
    std::vector<Sprite*> sprites;

    Setup() {
        Director* d = Director::get();
        d->setFrameSize({kWidth, kHeight});
        // The design size equals the frame size, so one unit is one pixel, as BareGL's projection
        // assumes.
        d->setDesignResolution({kWidth, kHeight}, ResolutionPolicy::FixedHeight);
        Image image(kSpriteSize, kSpriteSize);
        image.fill({255, 200, 0, 255});
        texture = createPlain<Texture2D>();
        texture->initWithImage(image, 1);
        renderer = std::make_unique<GLRenderer>();
        root = Node::create();
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, kSprites);
        root->addChild(batch);
        for (int i = 0; i < kSprites; ++i) {
            Sprite* s = Sprite::createWithTexture(texture);
            // BareGL::frame() repeats this i % 90; the two must stay equal for the pictures to
            // match.
            s->setRotation(static_cast<float>(i % 90));
            batch->addChild(s);
            sprites.push_back(s);
        }
        // Drained only now, when the batch hangs under root and the sprites under the batch.
        ReleasePool::get().drain();
    }
};

// The one Setup is built on the first call and shared by all the benchmarks here.
Setup& setup() {
    static Setup s;
    return s;
}

void engineFrame(int frame) {
    Setup& s = setup();
    for (int i = 0; i < kSprites; ++i) s.sprites[static_cast<std::size_t>(i)]->setPosition(placeOf(i, frame));
    s.renderer->renderNode(s.root);
    s.gl.finish();
}

// The same picture with nothing but GL: rotated quads written into one
// vertex array, one draw call.
struct BareGL {
    std::vector<Vertex> vertices = std::vector<Vertex>(kSprites * 4);
    std::vector<uint16_t> indices;
    float projection[16] = {};

    BareGL() {
        // Two triangles per quad share the edge between corners 1 and 2; quad 5 gives 20, 21, 22,
        // 22, 21, 23. The highest index is 3999, and 16 bits would allow up to 16,384 quads.
        for (int q = 0; q < kSprites; ++q)
            for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(q * 4 + k));
        // Column-major orthographic matrix with the origin at the bottom left: x = 0 maps to -1,
        // 640 to 0 and 1280 to 1.
        projection[0] = 2.0f / kWidth;
        projection[5] = 2.0f / kHeight;
        projection[10] = -1;
        projection[12] = projection[13] = -1;
        projection[15] = 1;
    }

    void frame(int f) {
        Setup& s = setup();
        const float half = kSpriteSize / 2.0f;
        for (int i = 0; i < kSprites; ++i) {
            Vec2 p = placeOf(i, f);
            // With y pointing up, the negated angle turns the quad clockwise.
            float r = -static_cast<float>(i % 90) * kDegToRad;
            float c = std::cos(r), sn = std::sin(r);
            const float corners[4][4] = {
                {-half, -half, 0, 1}, {half, -half, 1, 1}, {-half, half, 0, 0}, {half, half, 1, 0}};
            for (int k = 0; k < 4; ++k) {
                Vertex& v = vertices[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)];
                v.x = p.x + corners[k][0] * c - corners[k][1] * sn;
                v.y = p.y + corners[k][0] * sn + corners[k][1] * c;
                v.color = {255, 255, 255, 255};
                v.u = corners[k][2];
                v.v = corners[k][3];
            }
        }
        // All state is set again in each frame, because engine frames may run in between on the
        // same context.
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // This blend function expects colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        ShaderProgram* program = ShaderProgram::defaultProgram();
        glUseProgram(program->getProgram());
        glUniformMatrix4fv(program->getProjectionLocation(), 1, GL_FALSE, projection);
        glUniform1i(program->getTextureLocation(), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.texture->getName());
        // With no buffer bound, the attribute and index pointers below are addresses in client
        // memory; with one bound, GL would read them as offsets into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        for (GLuint a : {kAttribPosition, kAttribColor, kAttribTexCoord}) glEnableVertexAttribArray(a);
        const auto* base = reinterpret_cast<const uint8_t*>(vertices.data());
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              base + offsetof(Vertex, x));
        glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              base + offsetof(Vertex, color));
        glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              base + offsetof(Vertex, u));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
        s.gl.finish();
    }
};

void BM_EngineFrame(benchmark::State& state) {
    int frame = 0;
    for (auto _ : state) engineFrame(frame++);
    state.counters["draw_calls"] = setup().renderer->lastFrameStats().drawCalls;
    state.counters["quads"] = setup().renderer->lastFrameStats().quads;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_BareGLFrame(benchmark::State& state) {
    // Creates the GL surface before the loop, so that its cost is not timed.
    setup();
    BareGL bare;
    int frame = 0;
    for (auto _ : state) bare.frame(frame++);
}
BENCHMARK(BM_BareGLFrame)->Unit(benchmark::kMicrosecond);

// The CPU time of this thread in seconds: the GL driver rasterises on threads
// of its own, so the wall clock mostly measures the rasteriser.
double threadSeconds() {
    timespec t{};
    // This clock stands still while the thread sleeps or waits, so time blocked on the driver is
    // not counted.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ratio(double engine, double bare) {
    // A bare time of zero gives 0 instead of a division by zero.
    return bare > 0 ? engine / bare : 0;
}

// Both, interleaved, so that the ratios are measured under the same
// conditions: `ratio` of the wall clock, `cpu_ratio` of the main thread's CPU.
void BM_EngineOverBareGL(benchmark::State& state) {
    setup();
    BareGL bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, bareTime{};
    double engineCpu = 0, bareCpu = 0;
    int frame = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = threadSeconds();
        engineFrame(frame);
        // One stamp ends the engine's span and starts the bare one, so nothing falls between them.
        // Each wall span holds one threadSeconds() call, which burdens both sides alike.
        auto t1 = Clock::now();
        double c1 = threadSeconds();
        bare.frame(frame);
        auto t2 = Clock::now();
        double c2 = threadSeconds();
        engineTime += t1 - t0;
        bareTime += t2 - t1;
        engineCpu += c1 - c0;
        bareCpu += c2 - c1;
        ++frame;
    }
    // A ratio of the sums over all passes, not a mean of ratios: 30 ms against 20 ms gives 1.5.
    // The benchmark's own time covers both frames together.
    state.counters["ratio"] =
        ratio(static_cast<double>(engineTime.count()), static_cast<double>(bareTime.count()));
    state.counters["cpu_ratio"] = ratio(engineCpu, bareCpu);
}
BENCHMARK(BM_EngineOverBareGL)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main(), so nothing else linked into the program may define one.
BENCHMARK_MAIN();
