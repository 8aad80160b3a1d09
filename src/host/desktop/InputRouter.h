#pragma once
// SDL's input events as the engine's: the left mouse button is touch 0, real
// fingers are touches from 1 up, keys carry their modifiers, text input is
// typed one character at a time, Ctrl+V pastes, and the wheel scrolls.

#include <SDL.h>

#include <map>

#include "host/desktop/GLSurface.h"
#include "host/desktop/HostInput.h"

namespace host {

inline constexpr int kMouseTouchId = 0;
inline constexpr int kFirstFingerTouchId = 1;

class InputRouter {
  public:
    explicit InputRouter(GLSurface& surface) : surface_(surface) {}
    // True when the event was input (and has been delivered).
    bool handle(const SDL_Event& event);
    // Forgets held buttons and fingers (their touches were cancelled).
    void releaseAll();

  private:
    engine::Vec2 designPoint(float windowX, float windowY) const;
    engine::Vec2 fingerPoint(float normalisedX, float normalisedY) const;
    void handleKey(const SDL_KeyboardEvent& key);
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void pasteClipboard();
    int touchIdForFinger(SDL_FingerID finger, bool create);

    GLSurface& surface_;
    HostInput input_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace host
