/*
 * Decodes PNG data into tightly packed 8-bit RGBA and offers pixel edits on the result. Loading
 * from a path only gathers the bytes and hands them to the in-memory decoder, so both ways in
 * share one conversion.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

bool Image::loadPng(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::vector<uint8_t> bytes;
    uint8_t buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(file);
    return loadPngData(bytes.data(), bytes.size());
}

// libpng's simplified interface converts every colour type and depth to RGBA.
bool Image::loadPngData(const void* data, std::size_t size) {
    png_image image;
    // libpng refuses a control structure that is not zeroed or lacks the version, so both are set
    // before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    image.format = PNG_FORMAT_RGBA;
    // The size macro depends on the format, which must therefore be set first: RGBA needs 4 bytes
    // per pixel.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // The members change only once decoding has succeeded, so a failed load keeps the previous
    // picture.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    return true;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr) != 0;
}

void Image::premultiply() {
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        unsigned a = pixels_[i + 3];
        // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division gives 100. A second call would darken translucent pixels again.
        for (int c = 0; c < 3; ++c) pixels_[i + c] = static_cast<uint8_t>((pixels_[i + c] * a + 127) / 255);
    }
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c) {
    // Writes outside the picture are dropped, just as reads outside it give transparent black.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(Color4B c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, c);
}

void Image::flipVertically() {
    std::size_t stride = std::size_t(width_) * 4;
    // Rows are swapped in pairs up to the middle; with an odd height the middle row stays put.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(pixels_.begin() + y * stride, pixels_.begin() + (y + 1) * stride,
                         pixels_.begin() + (height_ - 1 - y) * stride);
}

}  // namespace engine
