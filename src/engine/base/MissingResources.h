#pragma once
// The record of every resource that was asked for and not found. A missing
// picture, font or sound never stops the game; tests fail when they meet one.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MissingResources {
  public:
    static void record(std::string_view kind, std::string_view name);
    // "kind:name" entries in the order they were first recorded, each once.
    static std::vector<std::string> list();
    static void clear();
};

}  // namespace engine
