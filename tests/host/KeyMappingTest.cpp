#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/KeyCodes.h"
#include "host/desktop/KeyMapping.h"

namespace {

TEST(KeyMappingTest, SdlKeysBecomeTheDispatchersCodes) {
    struct Case {
        SDL_Keycode sdl;
        int code;
    };
    const Case cases[] = {
        {SDLK_a, engine::KEY_A},
        {SDLK_z, engine::KEY_Z},
        {SDLK_0, engine::KEY_Zero},
        {SDLK_9, engine::KEY_Nine},
        {SDLK_KP_0, engine::KEY_NumPad0},
        {SDLK_KP_1, engine::KEY_NumPad0 + 1},
        {SDLK_KP_9, engine::KEY_NumPad9},
        {SDLK_F1, engine::KEY_F1},
        {SDLK_F12, engine::KEY_F1 + 11},
        {SDLK_F13, engine::KEY_F1 + 12},
        {SDLK_F24, engine::KEY_F24},
        {SDLK_ESCAPE, engine::KEY_Escape},
        {SDLK_RETURN, engine::KEY_Enter},
        {SDLK_KP_ENTER, engine::KEY_Enter},
        {SDLK_SPACE, engine::KEY_Space},
        {SDLK_BACKSPACE, engine::KEY_Backspace},
        // The arrows come as the usual codes, not the 283..286 of some keyboards.
        {SDLK_LEFT, engine::KEY_Left},
        {SDLK_UP, engine::KEY_Up},
        {SDLK_RIGHT, engine::KEY_Right},
        {SDLK_DOWN, engine::KEY_Down},
        // Either side's modifier is the one code the dispatcher ignores alone.
        {SDLK_LSHIFT, engine::KEY_Shift},
        {SDLK_RSHIFT, engine::KEY_Shift},
        {SDLK_RCTRL, engine::KEY_Control},
        {SDLK_LALT, engine::KEY_Alt},
        {SDLK_EQUALS, engine::KEY_OEMPlus},
        {SDLK_MINUS, engine::KEY_OEMMinus},
        {SDLK_COMMA, engine::KEY_OEMComma},
        {SDLK_PERIOD, engine::KEY_OEMPeriod},
        {SDLK_QUOTE, engine::KEY_OEM7},
        {SDLK_KP_MULTIPLY, engine::KEY_Multiply},
        {SDLK_DELETE, engine::KEY_Delete},
        {SDLK_UNKNOWN, 0},
        {SDLK_AC_BOOKMARKS + 1000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(host::engineKeyForSdl(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
}

TEST(KeyMappingTest, EveryMappedCodeHasANameTheDriverAccepts) {
    // The driver names keys as the engine does; a code without a name could not be sent.
    for (SDL_Keycode key :
         {SDLK_a, SDLK_5, SDLK_KP_3, SDLK_F20, SDLK_TAB, SDLK_HOME, SDLK_SEMICOLON, SDLK_LGUI})
        EXPECT_FALSE(engine::keyName(host::engineKeyForSdl(key)).empty()) << SDL_GetKeyName(key);
}

TEST(KeyMappingTest, EscapeDoesNotRepeatWhenHeld) {
    EXPECT_FALSE(host::repeatsWhenHeld(engine::KEY_Escape));
    EXPECT_TRUE(host::repeatsWhenHeld(engine::KEY_Backspace));
    EXPECT_TRUE(host::repeatsWhenHeld(engine::KEY_Left));
}

TEST(KeyMappingTest, TheWheelGivesVerticalFirstInPoints) {
    const float step = host::kWheelPointsPerNotch;
    // Towards the user: positive vertical (content moves up, the list shows what is below).
    EXPECT_EQ(host::scrollForWheel(0, -1, false), (host::ScrollAmount{step, 0}));
    EXPECT_EQ(host::scrollForWheel(0, 2, false), (host::ScrollAmount{-2 * step, 0}));
    EXPECT_EQ(host::scrollForWheel(1, 0, false), (host::ScrollAmount{0, -step}));
    // A flipped (natural) wheel reports the opposite sign; the result is the same motion.
    EXPECT_EQ(host::scrollForWheel(0, 1, true), host::scrollForWheel(0, -1, false));
    EXPECT_EQ(host::scrollForWheel(0.5f, 0, false), (host::ScrollAmount{0, -0.5f * step}));
}

}  // namespace
