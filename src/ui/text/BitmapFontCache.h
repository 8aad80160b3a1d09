#pragma once
// Keeps one FontObject per font file and scale for the life of the process,
// so that a font's description is parsed once however many texts use it.
// The game purges it when it reloads its graphics.

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "ui/text/FontObject.h"

namespace ui {

class BitmapFontCache : public engine::Object {
  public:
    static BitmapFontCache* sharedFontCache();
    static void purgeSharedFontCache();

    FontObject* fontWithConfigFile(std::string_view fontFile, float scale);
    // The key of a font: its file name followed by the scale as "%f" writes it.
    static std::string keyFor(std::string_view fontFile, float scale);
    std::size_t size() const { return fonts_.size(); }

  private:
    std::map<std::string, engine::Ref<FontObject>> fonts_;
};

}  // namespace ui
