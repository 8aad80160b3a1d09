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

class Texture2D : public Object {
  public:
    ~Texture2D() override;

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

    // Texture rectangles larger than the texture repeat it; GL repeats only
    // power-of-two textures, so others stay clamped.
    void setRepeat(bool repeat);
    bool isRepeat() const { return repeat_; }
    // Nearest-pixel sampling instead of linear.
    void setAliased(bool aliased);

  private:
    void applyParameters() const;

    uint32_t name_ = 0;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    float scale_ = 1;
    std::string path_;
    bool repeat_ = false;
    bool aliased_ = false;
};

}  // namespace engine
