#include "engine/render/Texture2D.h"

#include "engine/render/GL.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}
}  // namespace

Texture2D::~Texture2D() {
    if (name_) glDeleteTextures(1, &name_);
}

bool Texture2D::initWithImage(const Image& image, float scale, bool alreadyPremultiplied) {
    if (image.empty()) return false;
    Image pixels = image;
    if (!alreadyPremultiplied) pixels.premultiply();
    if (!name_) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    pixelsWide_ = pixels.width();
    pixelsHigh_ = pixels.height();
    scale_ = scale > 0 ? scale : 1;
    applyParameters();
    return true;
}

bool Texture2D::initWithFile(const std::string& path, float scale) {
    Image image;
    if (!image.loadPng(path)) return false;
    path_ = path;
    return initWithImage(image, scale);
}

bool Texture2D::reload() {
    if (path_.empty()) return false;
    name_ = 0;  // the old name died with the old context
    return initWithFile(path_, scale_);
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
