// The window loop in process, on SDL's off-screen driver and a clock of the
// test's own: events are pushed to SDL's queue as the window would deliver
// them, and what each frame shows is read back from the picture.

#include "host/desktop/DesktopLoop.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "DriveFixture.h"
#include "engine/render/LayerColor.h"

namespace {

using hosttest::DriveTest;

// Turns the screen white in the first frame whose update finds that the
// test application's layer received a key.
struct PressShow : engine::LayerColor {
    hosttest::InputLayer* watched = nullptr;
    void update(float) override { setVisible(!watched->keys.empty()); }
};

class DesktopLoopTest : public DriveTest {
  protected:
    void SetUp() override {
        DriveTest::SetUp();
        show = engine::create<PressShow>();
        show->init(engine::Color4B{255, 255, 255, 255});
        show->watched = &layer();
        show->setVisible(false);
        show->scheduleUpdate();
        layer().getParent()->addChild(show, 100);
        loop = std::make_unique<host::DesktopLoop>(
            *launched, host::DesktopLoop::Clock{[this] { return now; }, [this](double s) { sleep(s); }});
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        loop.reset();
        DriveTest::TearDown();
    }

    // The loop's wait; a press due during it arrives a millisecond before it ends.
    void sleep(double seconds) {
        if (pressDuringWait) {
            now += seconds - kPressBeforeDeadline;
            push(key(SDL_KEYDOWN, SDLK_SPACE));
            pressedAt = now;
            pressDuringWait = false;
            now += kPressBeforeDeadline;
            return;
        }
        now += seconds;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.windowID = 0;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The middle of the picture of the frame just shown is white.
    bool white() {
        unsigned char p[4] = {0, 0, 0, 0};
        glReadPixels(480, 320, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }

    static constexpr double kPressBeforeDeadline = 0.001;
    double now = 100;
    bool pressDuringWait = false;
    double pressedAt = -1;
    engine::Ref<PressShow> show;
    std::unique_ptr<host::DesktopLoop> loop;
};

// A press that arrives while the loop waits for the frame's deadline is read
// after the wait and shows in the very next picture.
TEST_F(DesktopLoopTest, APressDuringTheWaitShowsInTheNextPicture) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop->step());
    ASSERT_FALSE(white());
    pressDuringWait = true;
    double shownAt = -1;
    for (int i = 0; i < 4 && shownAt < 0; ++i) {
        ASSERT_TRUE(loop->step());
        if (white()) shownAt = now;
    }
    ASSERT_GE(shownAt, 0) << "the press never showed";
    const double delayMs = (shownAt - pressedAt) * 1000;
    RecordProperty("press_to_picture_ms", std::to_string(delayMs));
    EXPECT_LT(delayMs, host::FramePacer::kFrameInterval * 1000)
        << "the press waited a frame: " << delayMs << " ms";
}

// F11 and Alt+Enter are the window's own: they switch fullscreen both ways
// and never reach the game; Enter alone does.
TEST_F(DesktopLoopTest, F11AndAltEnterSwitchFullscreen) {
    const std::pair<SDL_Keycode, Uint16> toggles[] = {
        {SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT}};
    for (const auto& [sym, mod] : toggles) {
        SCOPED_TRACE(SDL_GetKeyName(sym));
        const bool before = loop->isFullscreen();
        push(key(SDL_KEYDOWN, sym, mod));
        ASSERT_TRUE(loop->step());
        EXPECT_NE(loop->isFullscreen(), before);
        push(key(SDL_KEYDOWN, sym, mod));
        ASSERT_TRUE(loop->step());
        EXPECT_EQ(loop->isFullscreen(), before);
    }
    EXPECT_TRUE(layer().keys.empty());
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    ASSERT_TRUE(loop->step());
    EXPECT_FALSE(loop->isFullscreen());
    EXPECT_EQ(layer().keys.size(), 1u);
}

// The pause that the game makes when focus goes is on screen at once, before
// focus returns.
TEST_F(DesktopLoopTest, LosingFocusShowsWhatTheGameDrewOnPausing) {
    application().onBackground = [this] {
        show->unscheduleUpdate();
        show->setVisible(true);
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop->step());
    ASSERT_FALSE(white());
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    ASSERT_TRUE(loop->step());
    EXPECT_EQ(application().backgrounds, 1);
    EXPECT_TRUE(white());
}

}  // namespace
