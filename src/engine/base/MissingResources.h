#pragma once
// The record of every resource the game asked for and could not load: frames,
// textures, fonts, sounds. Loading fails softly (the caller gets a failure
// value and carries on); the record is what makes the gap visible to the
// driver's statistics and to tests, which fail when they meet one.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ResourceKind { Frame, Texture, Font, Sound, Animation, File };

struct MissingResource {
    ResourceKind kind;
    std::string name;
    bool operator==(const MissingResource&) const = default;
};

class MissingResources {
  public:
    // Notes a resource once; recording the same kind and name again changes
    // nothing, so a sound retried every frame stays one entry.
    static void record(ResourceKind kind, std::string_view name);
    // Every entry in the order it was first recorded.
    static std::vector<MissingResource> list();
    static void clear();
    static std::string_view kindName(ResourceKind kind);
};

}  // namespace engine
