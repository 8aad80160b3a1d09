/*
 * Decodes or takes an image, premultiplies it if needed and uploads it as a GL texture. The init
 * methods and reload all end in upload, which makes the GL name, sends the pixels and then calls
 * applyParameters. The setters only change a flag and apply the parameters again.
 */
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <vector>

#include "engine/render/GL.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
// 64 & 63 is 0, while 96 & 95 leaves 64. The n > 0 test keeps out 0, which would pass the mask.
bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

PixelFormat gDefaultFormat = PixelFormat::RGBA8888;

// Eight bits to four, to the nearest step.
uint16_t nibble(uint8_t v) {
    // Adding 127 rounds instead of truncating: 8 gives 247 / 255 = 0, 9 gives 262 / 255 = 1, and
    // 255 gives 15.
    return static_cast<uint16_t>((v * 15 + 127) / 255);
}

std::vector<uint16_t> packRGBA4444(const Image& image) {
    const uint8_t* p = image.data();
    std::vector<uint16_t> packed(static_cast<std::size_t>(image.width()) * image.height());
    for (uint16_t& out : packed) {
        out =
            static_cast<uint16_t>(nibble(p[0]) << 12 | nibble(p[1]) << 8 | nibble(p[2]) << 4 | nibble(p[3]));
        p += 4;
    }
    return packed;
}
}  // namespace

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    gDefaultFormat = format;
}

PixelFormat Texture2D::defaultAlphaPixelFormat() {
    return gDefaultFormat;
}

Texture2D::~Texture2D() {
    if (name_) glDeleteTextures(1, &name_);
}

bool Texture2D::initWithImage(const Image& image, float scale, bool alreadyPremultiplied) {
    format_ = gDefaultFormat;
    // getContentSize divides by the scale, so zero and negative values become 1.
    scale_ = scale > 0 ? scale : 1;
    return upload(image, alreadyPremultiplied);
}

bool Texture2D::upload(const Image& image, bool alreadyPremultiplied) {
    if (image.empty()) return false;
    Image pixels = image;
    if (!alreadyPremultiplied) pixels.premultiply();
    if (!name_) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (format_ == PixelFormat::RGBA4444) {
        std::vector<uint16_t> packed = packRGBA4444(pixels);
        // A row takes 2 * width bytes. At width 3 that is 6, and GL would skip to 8 with an
        // alignment of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA,
                     GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    pixelsWide_ = pixels.width();
    pixelsHigh_ = pixels.height();
    // Needs the sizes set just above, because the wrap mode depends on them. It also replaces GL's
    // default mipmap filter; only level 0 is uploaded.
    applyParameters();
    return true;
}

bool Texture2D::initWithFile(const std::string& path, float scale) {
    Image image;
    if (!image.loadPng(path)) return false;
    path_ = path;
    return initWithImage(image, scale);
}

// Goes straight to upload, so format_ and scale_ stay as they were.
bool Texture2D::reload() {
    if (path_.empty()) return false;
    name_ = 0;  // the old name died with the old context
    Image image;
    return image.loadPng(path_) && upload(image, false);
}

bool Texture2D::isPowerOfTwo() const {
    return powerOfTwo(pixelsWide_) && powerOfTwo(pixelsHigh_);
}

void Texture2D::setRepeat(bool repeat) {
    repeat_ = repeat;
    applyParameters();
}

void Texture2D::setAliased(bool aliased) {
    aliased_ = aliased;
    applyParameters();
}

void Texture2D::applyParameters() const {
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint filter = aliased_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLint wrap = repeat_ && isPowerOfTwo() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
