/*
 * Turns a key press into an editor action by walking one constant table from top to bottom and
 * returning the first row whose key and modifier condition both hold. The order of the rows
 * decides between overlapping conditions, so for one key the stricter rows have to stand above the
 * looser ones.
 */
#include "editor/ui/shortcuts/EditorShortcuts.h"

namespace editor {
namespace {

enum class Mod { None, Shift, Control, ControlShift, Alt, Any };

struct Shortcut {
    int key;
    Mod mod;
    EditorAction action;
};

using A = EditorAction;
// In the order they are tried.
constexpr Shortcut kShortcuts[] = {
    {'Z', Mod::ControlShift, A::Redo},
    {'Z', Mod::Control, A::Undo},
    {'D', Mod::Alt, A::DeselectAll},
    {'D', Mod::Control, A::Duplicate},
    {'C', Mod::Control, A::Copy},
    {'V', Mod::Control, A::Paste},
    {'1', Mod::Any, A::BuildMode},
    {'2', Mod::Any, A::EditMode},
    {'3', Mod::Any, A::DeleteMode},
    {keys::kPlus, Mod::Shift, A::ZoomIn},
    {keys::kPlus, Mod::Any, A::ScrollDown},
    {keys::kMinus, Mod::Shift, A::ZoomOut},
    {keys::kMinus, Mod::Any, A::ScrollUp},
    {keys::kSpace, Mod::Any, A::HoldSpace},
    {keys::kBackspace, Mod::Any, A::DeleteSelected},
    {keys::kDelete, Mod::Any, A::DeleteSelected},
    {keys::kEscape, Mod::Any, A::Pause},
    {keys::kControllerStart, Mod::Any, A::Pause},
    {'Q', Mod::Alt, A::FlipX},
    {'Q', Mod::Any, A::RotateCCW},
    {'E', Mod::Alt, A::FlipY},
    {'E', Mod::Any, A::RotateCW},
    {'A', Mod::Shift, A::SmallLeft},
    {'A', Mod::Any, A::Left},
    {'D', Mod::Shift, A::SmallRight},
    {'D', Mod::Any, A::Right},
    {'W', Mod::Shift, A::SmallUp},
    {'W', Mod::Any, A::Up},
    {'S', Mod::Shift, A::SmallDown},
    {'S', Mod::Any, A::Down},
    {'R', Mod::Any, A::ToggleRotate},
    {'F', Mod::Any, A::ToggleFreeMove},
    {'T', Mod::Any, A::ToggleSwipe},
    {'G', Mod::Any, A::ToggleSnap},
    {keys::kEnter, Mod::Control, A::Playback},
    {keys::kEnter, Mod::Any, A::PlaytestOrStop},
    {keys::kControllerY, Mod::Any, A::PlaytestOrStop},
    {keys::kF1, Mod::Any, A::PreviousTab},
    {keys::kF2, Mod::Any, A::NextTab},
    {keys::kRight, Mod::Any, A::GroupUp},
    {keys::kLeft, Mod::Any, A::GroupDown},
};

// Shift, Control and Alt ask only for their own key and ignore the others, so several rows can
// match one press. With Control and Shift held, Z satisfies both of its rows and gives Redo only
// because that row stands first.
bool matches(Mod mod, KeyModifiers m) {
    switch (mod) {
        case Mod::Any:
            return true;
        case Mod::None:
            return !m.shift && !m.control && !m.alt;
        case Mod::Shift:
            return m.shift;
        case Mod::Control:
            return m.control;
        case Mod::ControlShift:
            return m.control && m.shift;
        case Mod::Alt:
            return m.alt;
    }
    return false;
}

}  // namespace

// Shift with D fails the Alt and Control rows and stops at SmallRight, while D alone goes on to
// Right.
EditorAction actionForKey(int key, KeyModifiers mods) {
    for (const Shortcut& s : kShortcuts)
        if (s.key == key && matches(s.mod, mods)) return s.action;
    // C without Control ends here, having no plain row.
    return EditorAction::None;
}

}  // namespace editor
