#pragma once
// The animation definitions of every animated object type, read once from
// "objectDefinitions.plist". The root maps a type name to its definition;
// "GlobalAnimations" holds animation entries that types copy by name, and
// type names containing "xyz" are templates that other types instantiate
// with a "replaceTag".

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"

namespace ui {

inline constexpr std::string_view kObjectDefinitionsFile = "objectDefinitions.plist";
inline constexpr std::string_view kGlobalAnimations = "GlobalAnimations";
inline constexpr std::string_view kTemplateMarker = "xyz";

class ObjectManager {
  public:
    // Created and read on first use.
    static ObjectManager* instance();
    static void purgeObjectManager();

    // The type's definition, or null.
    engine::Dictionary* getDefinition(std::string_view type) const;
    // Builds the animations of every type but the shared entries and templates.
    void setup();
    void setLoaded(std::string_view type) { loadedTypes_.emplace(type); }
    bool animLoaded(std::string_view type) const { return loadedTypes_.count(std::string(type)) > 0; }
    engine::Dictionary* getGlobalAnimCopy(std::string_view name) const;

    // A new deep copy with every occurrence of `from` in keys and string
    // values replaced by `to`.
    static engine::Ref<engine::Dictionary> replaceAllOccurencesOfString(std::string_view from,
                                                                        std::string_view to,
                                                                        const engine::Dictionary* dict);

  private:
    ObjectManager() = default;
    void init();
    void loadCopiedAnimations();
    void loadCopiedSets();

    engine::Ref<engine::Dictionary> definitions_;
    std::set<std::string, std::less<>> loadedTypes_;
};

}  // namespace ui
