// The desktop's SDL events, fed to the router as the window would deliver them.

#include <SDL.h>

#include <cstring>

#include "DriveFixture.h"
#include "engine/input/Touch.h"
#include "host/desktop/InputRouter.h"
#include "host/desktop/KeyMapping.h"

namespace {

using hosttest::DriveTest;
using Log = std::vector<std::string>;

// Builds a left button event. SDL_Event is a union whose members all begin with the type, and the
// braces zero the fields that are not set here. The which argument names the device, so a test can
// pass SDL_TOUCH_MOUSEID to imitate a mouse event that SDL made from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Finger positions are fractions of the window, not pixels: 0.5, 0.5 is its centre.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The mod argument is the modifier state SDL reports along with the key, and repeat marks the
// further key-downs of a key that is held.
SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event textInput(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds. The event was zeroed, so the text stays
    // terminated even when it is cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

class InputRouterTest : public DriveTest {
  protected:
    void SetUp() override {
        // The base set-up must run first, because the router is built on the surface of the
        // launched program.
        DriveTest::SetUp();
        router = std::make_unique<host::InputRouter>(launched->surface());
    }
    void send(const SDL_Event& e) { router->handle(e); }
    std::unique_ptr<host::InputRouter> router;
};

TEST_F(InputRouterTest, TheMouseIsATouchInDesignPoints) {
    // Window pixel (480, 320), y down, is design point (240, 160): the button.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 320));
    // The press alone must already have made a touch under the fixed mouse id; the button answers
    // on release.
    EXPECT_NE(engine::Director::get()->getTouchDispatcher().touchForId(host::kMouseTouchId), nullptr);
    // The release lies two pixels off in each direction, one design point, and still counts as a
    // press of the same button.
    send(mouseButton(SDL_MOUSEBUTTONUP, 482, 318));
    EXPECT_EQ(presses.log, Log{"main:1"});
    // The tag 5 button of the top menu sits at (380, 60) points: pixel (760, 520).
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 760, 520));
    // With two pixels to a point and a window 640 pixels high, pixel (760, 520) is x = 760 / 2 =
    // 380 and y = (640 - 520) / 2 = 60.
    send(mouseButton(SDL_MOUSEBUTTONUP, 760, 520));
    EXPECT_EQ(presses.log, (Log{"main:1", "top:5"}));
    // SDL's mouse copies of finger events are not a second touch.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 320, SDL_TOUCH_MOUSEID));
    send(mouseButton(SDL_MOUSEBUTTONUP, 480, 320, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(presses.log, (Log{"main:1", "top:5"}));
}

TEST_F(InputRouterTest, FingersAreTouchesOfTheirOwn) {
    auto& touches = engine::Director::get()->getTouchDispatcher();
    // SDL's finger ids can be any numbers, so the router hands out its own in order of landing:
    // 9001 gets the first id and 77 the next.
    send(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    EXPECT_EQ(touches.activeTouchCount(), 2u);
    ASSERT_NE(touches.touchForId(host::kFirstFingerTouchId), nullptr);
    ASSERT_NE(touches.touchForId(host::kFirstFingerTouchId + 1), nullptr);
    EXPECT_EQ(touches.touchForId(host::kFirstFingerTouchId)->getLocation(), engine::Vec2(240, 160));
    // Lifting the first finger must end its own touch and leave the second one down.
    send(finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    EXPECT_EQ(presses.log, Log{"main:1"});
    send(finger(SDL_FINGERUP, 77, 0.1f, 0.1f));
    EXPECT_EQ(touches.activeTouchCount(), 0u);
    // A finger that was never down is ignored; a new one reuses the smallest free id.
    send(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 6, 0.9f, 0.9f));
    EXPECT_NE(touches.touchForId(host::kFirstFingerTouchId), nullptr);
}

TEST_F(InputRouterTest, HoldingEscapeIsOneBackEventWhileOtherKeysRepeat) {
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, true));
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, true));
    send(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_EQ(layer().backs, 1);
    send(keyEvent(SDL_KEYDOWN, SDLK_LEFT));
    send(keyEvent(SDL_KEYDOWN, SDLK_LEFT, KMOD_NONE, true));
    send(keyEvent(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT));  // a modifier alone is no key
    // Of the seven events sent so far, four are logged: the two Escape repeats and the lone shift
    // are dropped, while the repeat of Left comes through as a second down.
    EXPECT_EQ(layer().keys, (Log{"down:27", "up:27", "down:37", "down:37"}));
    // Shift is not logged as a key, but its state still has to reach the dispatcher.
    EXPECT_TRUE(engine::Director::get()->getKeyboardDispatcher().getShiftKeyPressed());
    send(keyEvent(SDL_KEYUP, SDLK_LSHIFT, KMOD_NONE));
    EXPECT_FALSE(engine::Director::get()->getKeyboardDispatcher().getShiftKeyPressed());
}

TEST_F(InputRouterTest, TextGoesToTheFieldCharacterByCharacterAndCtrlVPastesAtOnce) {
    hosttest::TextField field;
    engine::Director::get()->getIMEDispatcher().attach(&field);
    // The ñ takes two bytes in UTF-8, so the text must be split by character: three bytes give two
    // insertions.
    send(textInput("añ"));
    SDL_SetClipboardText("pasted text");
    send(keyEvent(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL));
    send(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    // Backspace repeats while held, so this second key-down deletes once more.
    send(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, KMOD_NONE, true));
    EXPECT_EQ(field.insertions, (Log{"a", "ñ", "pasted text"}));
    EXPECT_EQ(field.deletions, 2);
    // While a field is attached, the typing keys go to it and the layer sees none of them.
    EXPECT_TRUE(layer().keys.empty());
    // The dispatcher was given the address of a local object, so it must let go before the test
    // ends.
    engine::Director::get()->getIMEDispatcher().detach(&field);
}

TEST_F(InputRouterTest, EscapeWhileTypingPutsTheKeyboardAwayAndIsStillTheBackKey) {
    hosttest::TextField field;
    engine::IMEDispatcher& ime = engine::Director::get()->getIMEDispatcher();
    ime.attach(&field);
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    send(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    // Escape has already detached the field, so this test needs no detach of its own.
    EXPECT_FALSE(ime.isAttached());
    EXPECT_EQ(field.detaches, 1);
    EXPECT_EQ(layer().backs, 1);
    EXPECT_TRUE(field.insertions.empty());
}

TEST_F(InputRouterTest, TheWheelScrollsVerticalFirst) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    e.wheel.preciseY = -1;
    send(e);
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(layer().wheels.size(), 1u);
    // The pair holds the vertical amount first: one notch of -1 becomes a positive vertical step
    // and no horizontal one.
    EXPECT_EQ(layer().wheels[0], (std::pair<float, float>{host::kWheelPointsPerNotch, 0}));
}

}  // namespace
