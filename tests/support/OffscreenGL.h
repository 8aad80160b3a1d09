#pragma once
// A hidden window with a GL ES 2 context for drawing tests and benchmarks,
// on SDL's off-screen video driver (Mesa's software renderer) unless the
// environment picks another.

#include <cstdint>
#include <string>

struct SDL_Window;

namespace testsupport {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class OffscreenGL {
  public:
    OffscreenGL(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixel at (x, y), counted from the lower-left corner as GL does.
    Pixel pixel(int x, int y) const;
    // Waits for drawing to finish (benchmarks).
    void finish() const;

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_, height_;
    std::string error_;
};

}  // namespace testsupport
