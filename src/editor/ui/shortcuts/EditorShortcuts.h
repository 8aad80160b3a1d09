#pragma once
// The editor's keys: which action a key code with its modifiers asks for.
// Rows with modifiers are tried first; a key whose modifier rows do not
// match falls through to its plain row.

namespace editor {

enum class EditorAction {
    None,
    Undo,
    Redo,
    DeselectAll,
    Duplicate,
    Copy,
    Paste,
    BuildMode,
    EditMode,
    DeleteMode,
    ZoomIn,
    ZoomOut,
    ScrollDown,
    ScrollUp,
    HoldSpace,
    DeleteSelected,
    Pause,
    FlipX,
    FlipY,
    RotateCCW,
    RotateCW,
    SmallLeft,
    Left,
    SmallRight,
    Right,
    SmallUp,
    Up,
    SmallDown,
    Down,
    ToggleRotate,
    ToggleFreeMove,
    ToggleSwipe,
    ToggleSnap,
    Playback,
    PlaytestOrStop,
    PreviousTab,
    NextTab,
    GroupUp,
    GroupDown,
};

struct KeyModifiers {
    bool shift = false, control = false, alt = false;
};

namespace keys {
inline constexpr int kBackspace = 8, kEnter = 13, kEscape = 27, kSpace = 32, kLeft = 37, kRight = 39,
                     kDelete = 46, kF1 = 112, kF2 = 113, kPlus = 184, kMinus = 189;
inline constexpr int kControllerA = 1001, kControllerB = 1002, kControllerY = 1003, kControllerStart = 1005;
}  // namespace keys

EditorAction actionForKey(int key, KeyModifiers mods);

}  // namespace editor
