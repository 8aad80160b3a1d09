#pragma once
// From SDL's keys and wheel to the engine's key codes and scroll amounts.

#include <SDL_keycode.h>

namespace host {

// The engine key code for an SDL key (layout-aware: the key that types "A"
// is A), or 0 for a key the engine has no code for. Both shift keys are
// Shift, both control keys Control, both alt keys Alt, as the dispatcher expects.
int engineKeyForSdl(SDL_Keycode key);

// Held keys repeat, except Escape: one press is one back event.
bool repeatsWhenHeld(int engineKey);

// The wheel in design points, vertical first as the screens read it.
// Turning the wheel towards the user (SDL's negative y) scrolls down a list,
// moving its content up, so the vertical amount is positive then; likewise
// turning it right moves content left (negative).
struct ScrollAmount {
    float vertical = 0;
    float horizontal = 0;
    bool operator==(const ScrollAmount&) const = default;
};
inline constexpr float kWheelPointsPerNotch = 24;
ScrollAmount scrollForWheel(float sdlX, float sdlY, bool flipped);

}  // namespace host
