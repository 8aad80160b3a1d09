#pragma once
// RGBA pixels in memory, read from and written to PNG files. Files hold
// straight alpha; `premultiply` turns the pixels into the form textures use.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Image {
  public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height * 4) {}

    // Any PNG (palette, grey, 16-bit, with or without alpha) as 8-bit RGBA.
    bool loadPng(const std::string& path);
    bool loadPngData(const void* data, std::size_t size);
    bool savePng(const std::string& path) const;

    void premultiply();
    // Rows are stored top first.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);
    void fill(Color4B c);
    void flipVertically();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* data() { return pixels_.data(); }

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
