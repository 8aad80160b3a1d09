/*
 * Translates SDL key codes and wheel movement into the engine's units by pure lookup and
 * arithmetic, with no state. A key is tried against the consecutive runs, then the keypad digits,
 * then the table of single keys, and 0 means that none matched.
 */
#include "host/desktop/KeyMapping.h"

#include "engine/input/KeyCodes.h"

namespace host {

namespace {

// One single-key translation. Several SDL keys may share an engine code, as Return, Return2 and
// keypad Enter do, so the table cannot be read backwards to one SDL key.
struct KeyPair {
    SDL_Keycode sdl;
    int engine;
};

// Keys outside the letter, digit, keypad-digit and function-key runs.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, engine::KEY_Backspace},
    {SDLK_TAB, engine::KEY_Tab},
    {SDLK_CLEAR, engine::KEY_Clear},
    {SDLK_RETURN, engine::KEY_Enter},
    {SDLK_RETURN2, engine::KEY_Enter},
    {SDLK_KP_ENTER, engine::KEY_Enter},
    {SDLK_LSHIFT, engine::KEY_Shift},
    {SDLK_RSHIFT, engine::KEY_Shift},
    {SDLK_LCTRL, engine::KEY_Control},
    {SDLK_RCTRL, engine::KEY_Control},
    {SDLK_LALT, engine::KEY_Alt},
    {SDLK_RALT, engine::KEY_Alt},
    {SDLK_PAUSE, engine::KEY_Pause},
    {SDLK_CAPSLOCK, engine::KEY_CapsLock},
    {SDLK_ESCAPE, engine::KEY_Escape},
    {SDLK_SPACE, engine::KEY_Space},
    {SDLK_PAGEUP, engine::KEY_PageUp},
    {SDLK_PAGEDOWN, engine::KEY_PageDown},
    {SDLK_END, engine::KEY_End},
    {SDLK_HOME, engine::KEY_Home},
    {SDLK_LEFT, engine::KEY_Left},
    {SDLK_UP, engine::KEY_Up},
    {SDLK_RIGHT, engine::KEY_Right},
    {SDLK_DOWN, engine::KEY_Down},
    {SDLK_SELECT, engine::KEY_Select},
    {SDLK_EXECUTE, engine::KEY_Execute},
    {SDLK_PRINTSCREEN, engine::KEY_PrintScreen},
    {SDLK_INSERT, engine::KEY_Insert},
    {SDLK_DELETE, engine::KEY_Delete},
    {SDLK_HELP, engine::KEY_Help},
    {SDLK_LGUI, engine::KEY_LeftWindowsKey},
    {SDLK_RGUI, engine::KEY_RightWindowsKey},
    {SDLK_APPLICATION, engine::KEY_ApplicationsKey},
    {SDLK_SLEEP, engine::KEY_Sleep},
    {SDLK_KP_MULTIPLY, engine::KEY_Multiply},
    {SDLK_KP_PLUS, engine::KEY_Add},
    {SDLK_KP_COMMA, engine::KEY_Separator},
    {SDLK_KP_MINUS, engine::KEY_Subtract},
    {SDLK_KP_PERIOD, engine::KEY_Decimal},
    {SDLK_KP_DIVIDE, engine::KEY_Divide},
    {SDLK_NUMLOCKCLEAR, engine::KEY_Numlock},
    {SDLK_SCROLLLOCK, engine::KEY_ScrollLock},
    {SDLK_EQUALS, engine::KEY_OEMPlus},
    {SDLK_PLUS, engine::KEY_OEMPlus},
    {SDLK_SEMICOLON, engine::KEY_OEM1},
    {SDLK_COMMA, engine::KEY_OEMComma},
    {SDLK_MINUS, engine::KEY_OEMMinus},
    {SDLK_PERIOD, engine::KEY_OEMPeriod},
    {SDLK_SLASH, engine::KEY_OEM2},
    {SDLK_BACKQUOTE, engine::KEY_OEM3},
    {SDLK_LEFTBRACKET, engine::KEY_OEM4},
    {SDLK_BACKSLASH, engine::KEY_OEM5},
    {SDLK_RIGHTBRACKET, engine::KEY_OEM6},
    {SDLK_QUOTE, engine::KEY_OEM7},
    {SDLK_AC_BACK, 166},
    {SDLK_AC_FORWARD, 167},
    {SDLK_AC_REFRESH, 168},
    {SDLK_AC_STOP, 169},
    {SDLK_AC_SEARCH, 170},
    {SDLK_AC_BOOKMARKS, 171},
    {SDLK_AC_HOME, 172},
    {SDLK_AUDIOMUTE, 173},
    {SDLK_VOLUMEDOWN, 174},
    {SDLK_VOLUMEUP, 175},
    {SDLK_AUDIONEXT, 176},
    {SDLK_AUDIOPREV, 177},
    {SDLK_AUDIOSTOP, 178},
    {SDLK_AUDIOPLAY, 179},
    {SDLK_MAIL, 180},
    {SDLK_MEDIASELECT, 181},
};

// Runs of consecutive keys on both sides.
struct KeyRun {
    // Both ends are included. The engine's codes must rise in step with SDL's over the whole run,
    // because only the offset from the first key is carried over.
    SDL_Keycode first, last;
    int engineFirst;
};
// SDL's function keys lie in two separate blocks, so F1 to F24 need two runs, although the
// engine's codes continue: F13 is KEY_F1 + 12.
constexpr KeyRun kRuns[] = {
    {SDLK_a, SDLK_z, engine::KEY_A},
    {SDLK_0, SDLK_9, engine::KEY_Zero},
    {SDLK_F1, SDLK_F12, engine::KEY_F1},
    {SDLK_F13, SDLK_F24, engine::KEY_F1 + 12},
};

// SDL numbers the keypad 1..9 then 0.
int keypadDigit(SDL_Keycode key) {
    // Zero needs its own case because SDL places it after 9, while the engine places it before 1.
    if (key == SDLK_KP_0) return engine::KEY_NumPad0;
    // Keypad 3 is two past keypad 1, giving KEY_NumPad0 + 1 + 2.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return engine::KEY_NumPad0 + 1 + (key - SDLK_KP_1);
    return 0;
}

}  // namespace

int engineKeyForSdl(SDL_Keycode key) {
    // The third letter, SDLK_c, has offset 2 and becomes KEY_A + 2.
    for (const KeyRun& run : kRuns)
        if (key >= run.first && key <= run.last) return run.engineFirst + (key - run.first);
    // Here 0 means "not a keypad digit", so the search goes on to the table.
    if (int digit = keypadDigit(key)) return digit;
    for (const KeyPair& pair : kKeys)
        if (pair.sdl == key) return pair.engine;
    return 0;
}

// Takes the engine's code, not SDL's, so a key must be translated before it is asked about.
bool repeatsWhenHeld(int engineKey) {
    return engineKey != engine::KEY_Escape;
}

ScrollAmount scrollForWheel(float sdlX, float sdlY, bool flipped) {
    // A flipped wheel reports both axes negated, and the sign undoes that. One notch towards the
    // user is y -1, giving 1 * 24 = 24 points; flipped, the same turn arrives as y 1 and still
    // gives 24. One notch right is x 1, giving -24.
    float sign = flipped ? -1.0f : 1.0f;
    return {-sdlY * sign * kWheelPointsPerNotch, -sdlX * sign * kWheelPointsPerNotch};
}

}  // namespace host
