#include "engine/render/Texture2D.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/GL.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

PixelFormat gDefaultFormat = PixelFormat::RGBA8888;

// Eight bits to four, to the nearest step.
uint16_t nibble(uint8_t v) {
    return static_cast<uint16_t>((v * 15 + 127) / 255);
}

uint8_t premultiplied(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

uint16_t packPixel(const uint8_t* p, bool premultiply) {
    uint8_t a = p[3];
    uint8_t r = premultiply ? premultiplied(p[0], a) : p[0];
    uint8_t g = premultiply ? premultiplied(p[1], a) : p[1];
    uint8_t b = premultiply ? premultiplied(p[2], a) : p[2];
    return static_cast<uint16_t>(nibble(r) << 12 | nibble(g) << 8 | nibble(b) << 4 | nibble(a));
}

// The 4-bit pixels are packed from the front of the image's own buffer into
// its first half: each pixel is read before its bytes, or any later
// pixel's, are written, so no second buffer is needed.
void packRGBA4444InPlace(Image& image, bool premultiply) {
    uint8_t* bytes = image.data();
    const std::size_t count = static_cast<std::size_t>(image.width()) * image.height();
    for (std::size_t i = 0; i < count; ++i) {
        uint16_t packed = packPixel(bytes + i * 4, premultiply);
        std::memcpy(bytes + i * 2, &packed, sizeof packed);
    }
}

std::vector<uint16_t> packRGBA4444(const Image& image, bool premultiply) {
    const uint8_t* p = image.data();
    std::vector<uint16_t> packed(static_cast<std::size_t>(image.width()) * image.height());
    for (uint16_t& out : packed) {
        out = packPixel(p, premultiply);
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
    scale_ = scale > 0 ? scale : 1;
    if (image.empty()) return false;
    // The caller keeps its pixels: 4-bit textures are packed straight from
    // them, full-depth ones need a copy only to premultiply.
    if (format_ == PixelFormat::RGBA4444) {
        std::vector<uint16_t> packed = packRGBA4444(image, !alreadyPremultiplied);
        uploadPixels(image.width(), image.height(), packed.data());
        return true;
    }
    if (alreadyPremultiplied) {
        uploadPixels(image.width(), image.height(), image.data());
        return true;
    }
    Image copy = image;
    return uploadOwned(copy, false);
}

bool Texture2D::uploadOwned(Image& image, bool alreadyPremultiplied) {
    if (image.empty()) return false;
    if (format_ == PixelFormat::RGBA4444) {
        packRGBA4444InPlace(image, !alreadyPremultiplied);
    } else if (!alreadyPremultiplied) {
        image.premultiply();
    }
    uploadPixels(image.width(), image.height(), image.data());
    return true;
}

void Texture2D::uploadPixels(int width, int height, const void* pixels) {
    if (!name_) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (format_ == PixelFormat::RGBA4444) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, pixels);
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    pixelsWide_ = width;
    pixelsHigh_ = height;
    applyParameters();
}

bool Texture2D::initWithFile(const std::string& path, float scale) {
    // The decoded file is this texture's alone: it is premultiplied (and
    // packed) in place and freed once uploaded, so no copy outlives the call.
    Image image;
    if (!image.loadPng(path)) return false;
    path_ = path;
    format_ = gDefaultFormat;
    scale_ = scale > 0 ? scale : 1;
    return uploadOwned(image, false);
}

bool Texture2D::reload() {
    if (path_.empty()) return false;
    name_ = 0;  // the old name died with the old context
    Image image;
    return image.loadPng(path_) && uploadOwned(image, false);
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
