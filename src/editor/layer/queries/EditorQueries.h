#pragma once
// The editor layer's answers to the interface: which objects lie under a
// touch or inside a rectangle (by their editor rectangle, at least 15 by
// 15, or their turned box when turned off the right angles), the editor
// layer filter, the next free group id and colour channel, unused channels,
// and the paste state that carries colours and attributes between objects.

#include <optional>

#include "editor/layer/EditorUIHost.h"
#include "objects/hitbox/OBB2D.h"

namespace editor {

class LevelEditorLayer;

inline constexpr float kMinEditorSize = 15;
inline constexpr int kMaxCustomId = 999;

class EditorQueries {
  public:
    explicit EditorQueries(LevelEditorLayer& layer) : layer_(layer) {}

    engine::Rect getObjectRect(objects::GameObject* object, bool ignoreRotation);
    ObjectList objectsInRect(const engine::Rect& rect, bool ignoreFilter);
    ObjectList objectsAtPosition(engine::Vec2 p);
    objects::GameObject* objectAtPosition(engine::Vec2 p);
    bool typeExistsAtPosition(int key, engine::Vec2 p, bool flipX, bool flipY, float rotation);
    float rotationForSlopeNearObject(objects::GameObject* object);
    bool validGroup(const objects::GameObject* object) const;
    // The turned box of the object getObjectRect measured last, when it was turned off the right angles.
    const objects::OBB2D* lastTurnedBox() const { return lastRotated_ ? &objectBox_ : nullptr; }

    int getNextFreeGroupID();
    int getNextColorChannel();
    void resetUnusedColorChannels();

    void copyObjectState(objects::GameObject* object);
    bool canPasteState() const { return pasteState_.get() != nullptr; }
    void pasteColorState(objects::GameObject* object, const ObjectList& list);
    void pasteAtributeState(objects::GameObject* object, const ObjectList& list);

  private:
    // The query rectangle as an unturned box, for matching turned objects against it.
    const objects::OBB2D& updateOBB2(const engine::Rect& rect);
    // Whether the object matches the query box or rectangle (after getObjectRect).
    bool matches(objects::GameObject* object, const engine::Rect& rect, const objects::OBB2D& box);
    template <class F>
    void scan(float minX, float maxX, F&& f);
    std::vector<bool> usedChannels();

    LevelEditorLayer& layer_;
    objects::OBB2D objectBox_;
    objects::OBB2D queryBox_;
    bool lastRotated_ = false;
    engine::Ref<objects::GameObject> pasteState_;
};

}  // namespace editor
