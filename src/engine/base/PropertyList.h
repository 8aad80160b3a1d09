#pragma once
// XML property lists read into the engine's dynamic containers and written
// back. Dictionaries become Dictionary, arrays Array, and every scalar a
// String: numbers keep their text, <true/> is "1" and <false/> is "0".

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"

namespace engine {

class PropertyList {
  public:
    // The document's root value (dictionary, array or string), or null when
    // the text is not a property list.
    static Ref<Object> parse(std::string_view xml);
    // The root dictionary of a document, or null when the root is something else.
    static Ref<Dictionary> parseDictionary(std::string_view xml);
    // Reads a file by full path.
    static Ref<Dictionary> readDictionaryFile(const std::string& path);

    // The document for a value; strings are written as <string>.
    static std::string write(const Object* root);
    static bool writeFile(const Object* root, const std::string& path);
};

}  // namespace engine
