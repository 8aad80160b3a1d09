#pragma once
// Moves, flips, turns and scales placed objects for the editor interface.
// Every move goes through moveObject, which keeps the object inside the
// level area and re-files it with the editor layer.

#include "editor/ui/EditorLayerHost.h"

namespace editor {

// An edit command: a button's tag and a key's action.
enum class EditCommand {
    None = 0,
    SmallLeft = 1,
    SmallRight,
    SmallUp,
    SmallDown,
    Left = 5,
    Right,
    Up,
    Down,
    BigLeft = 9,
    BigRight,
    BigUp,
    BigDown,
    TinyLeft = 13,
    TinyRight,
    TinyUp,
    TinyDown,
    FlipX = 17,
    FlipY = 18,
    RotateCW = 19,
    RotateCCW = 20,
    RotateCW45 = 21,
    RotateCCW45 = 22,
    FreeRotate = 23,
    RotateSnap = 24,
    Scale = 25,
};

class ObjectTransformer {
  public:
    void setHost(EditorLayerHost* host) { host_ = host; }

    static engine::Vec2 moveForCommand(EditCommand cmd, float gridStep);
    static float rotationForCommand(EditCommand cmd);

    void moveObject(objects::GameObject* obj, engine::Vec2 delta);
    void transformObject(objects::GameObject* obj, EditCommand cmd, bool keepOffset);
    void flipObjectsX(const ObjectPtrs& objs);
    void flipObjectsY(const ObjectPtrs& objs);
    static engine::Vec2 getGroupCenter(const ObjectPtrs& objs, bool ignoreParent);
    void rotateObjects(const ObjectPtrs& objs, float angle, engine::Vec2 centre);
    // False when any object would leave the scale range; nothing changes then.
    bool scaleObjects(const ObjectPtrs& objs, float scale, engine::Vec2 centre);
    void repositionObjectsToCenter(const ObjectPtrs& objs, engine::Vec2 target, bool ignoreParent);
    void applyOffset(objects::GameObject* obj);
    void removeOffset(objects::GameObject* obj);

    // Set when a speed portal moved: the time markers need a rebuild.
    bool speedChanged = false;
    // Set around a turn of a special-snap object: re-file it afterwards.
    bool refileAfterTransform = false;

  private:
    void flipObjects(const ObjectPtrs& objs, bool horizontal);
    EditorLayerHost* host_ = nullptr;  // the editor layer, which outlives the interface
};

// A turn brought back into (-360, 360), the sign kept.
float wrapRotation(float degrees);

}  // namespace editor
