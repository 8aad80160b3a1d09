#pragma once
// A GL texture with premultiplied alpha. Its scale is the content scale its
// pixels were made for (2 for an "-hd" file), so sizes in points are the
// same at either texture quality.

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Image;

// How a texture keeps its pixels on the GPU: full 8 bits a channel, or 16-bit
// RGBA with 4 bits a channel, which takes half the memory and bands gradients.
enum class PixelFormat { RGBA8888, RGBA4444 };

class Texture2D : public Object {
  public:
    ~Texture2D() override;

    // The format every texture made from now on takes (RGBA8888 at first);
    // a texture keeps its own format through a reload.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat defaultAlphaPixelFormat();

    // Uploads the pixels, premultiplying them first unless they already are.
    bool initWithImage(const Image& image, float scale, bool alreadyPremultiplied = false);
    // A PNG by full path; keeps the path for reloading.
    bool initWithFile(const std::string& path, float scale);
    // Uploads the file again (after the GL context was recreated).
    bool reload();

    uint32_t getName() const { return name_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    float getScale() const { return scale_; }
    Size getContentSize() const { return {pixelsWide_ / scale_, pixelsHigh_ / scale_}; }
    const std::string& getPath() const { return path_; }
    bool isPowerOfTwo() const;
    PixelFormat getPixelFormat() const { return format_; }

    // Texture rectangles larger than the texture repeat it; GL repeats only
    // power-of-two textures, so others stay clamped.
    void setRepeat(bool repeat);
    bool isRepeat() const { return repeat_; }
    // Nearest-pixel sampling instead of linear.
    void setAliased(bool aliased);

  private:
    void applyParameters() const;
    bool upload(const Image& image, bool alreadyPremultiplied);

    uint32_t name_ = 0;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    float scale_ = 1;
    std::string path_;
    bool repeat_ = false;
    bool aliased_ = false;
    PixelFormat format_ = PixelFormat::RGBA8888;
};

}  // namespace engine
