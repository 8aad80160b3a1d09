/*
 * Sends key events through the keyboard dispatcher or the director and checks which layer hears
 * them. Layers ask for keys with the enable calls and are registered while they are in the running
 * scene, so adding and removing them is what changes the listeners. Several tests make such
 * changes from inside a key handler, where they must not disturb the event in progress. The last
 * ones cover the back key, text input and the names of key codes.
 */
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Layer.h"

namespace {

using enginetest::EngineTest;

struct KeyLayer : engine::Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Runs after the key is logged, so a handler that removes its own layer still leaves a trace
    // of the event.
    std::function<void(int)> onKey;
    // The log is borrowed and must outlive the layer.
    bool init(std::vector<std::string>* l, std::string n) {
        log = l;
        name = std::move(n);
        return Layer::init();
    }
    void keyDown(int key) override {
        log->push_back(name + ":" + std::to_string(key));
        if (onKey) onKey(key);
    }
};

struct BackLayer : engine::Layer {
    int backs = 0;
    void keyBackClicked() override { ++backs; }
};

using KeyboardTest = EngineTest;

TEST_F(KeyboardTest, OnlyTheNewestDelegateHearsAKeyAndChangesWaitForTheEvent) {
    engine::Scene* scene = runScene();
    std::vector<std::string> log;
    auto* a = engine::create<KeyLayer>(&log, std::string("a"));
    auto* b = engine::create<KeyLayer>(&log, std::string("b"));
    a->setKeyboardEnabled(true);
    b->setKeyboardEnabled(true);
    scene->addChild(a);
    // Added last, b is the newest delegate and hears the keys before a does.
    scene->addChild(b);
    auto& d = director()->getKeyboardDispatcher();
    EXPECT_TRUE(d.dispatchKeyboardMSG(engine::KEY_Space, true));
    // Shift is not passed on: the call returns false and the log gains no entry.
    EXPECT_FALSE(d.dispatchKeyboardMSG(engine::KEY_Shift, true));
    EXPECT_TRUE(d.dispatchKeyboardMSG(engine::KEY_ArrowUp, true));  // arrives as Up
    EXPECT_EQ(log, (std::vector<std::string>{"b:32", "b:38"}));

    // b leaves from inside its own handler: it still finishes this event.
    b->onKey = [b](int) { b->removeFromParent(); };
    // The first press goes to b, which removes itself while handling it; the second then falls to
    // a.
    d.dispatchKeyboardMSG(engine::KEY_A, true);
    d.dispatchKeyboardMSG(engine::KEY_A, true);
    EXPECT_EQ(log, (std::vector<std::string>{"b:32", "b:38", "b:65", "a:65"}));
}

TEST_F(KeyboardTest, ALayerThatCameAndWentDuringAnEventHearsNoMoreKeys) {
    engine::Scene* scene = runScene();
    std::vector<std::string> log;
    auto* a = engine::create<KeyLayer>(&log, std::string("a"));
    a->setKeyboardEnabled(true);
    a->setKeypadEnabled(true);
    scene->addChild(a);
    // The Ref keeps the popup alive outside the scene, so it can be added and removed inside the
    // handler.
    engine::Ref<KeyLayer> popup = engine::create<KeyLayer>(&log, std::string("popup"));
    popup->setKeyboardEnabled(true);
    popup->setKeypadEnabled(true);
    // A key shows a popup and takes it away again before the event is over.
    a->onKey = [&](int key) {
        // Any other key passes without showing the popup, so the Z below tells who is still
        // listening.
        if (key != engine::KEY_A) return;
        scene->addChild(popup);
        popup->removeFromParent();
    };
    auto& keys = director()->getKeyboardDispatcher();
    keys.dispatchKeyboardMSG(engine::KEY_A, true);
    keys.dispatchKeyboardMSG(engine::KEY_Z, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:65", "a:90"}));
    // The popup's arrival and departure cancel out, which leaves a as the one delegate for
    // keyboard and back key alike.
    EXPECT_EQ(keys.delegateCount(), 1u);
    EXPECT_EQ(director()->getKeypadDispatcher().delegateCount(), 1u);
    // One that went and came back within an event is registered once.
    a->onKey = [&](int key) {
        if (key != engine::KEY_A) return;
        a->removeFromParent();
        scene->addChild(a);
    };
    keys.dispatchKeyboardMSG(engine::KEY_A, true);
    EXPECT_EQ(keys.delegateCount(), 1u);
}

TEST_F(KeyboardTest, EscapeIsExactlyOneBackKeyForTheNewestBackLayer) {
    engine::Scene* scene = runScene();
    std::vector<std::string> log;
    auto* screen = engine::create<KeyLayer>(&log, std::string("screen"));
    screen->setKeyboardEnabled(true);
    scene->addChild(screen);
    // A popup that enabled the back key but no keyboard.
    auto* popup = engine::create<BackLayer>();
    popup->setKeypadEnabled(true);
    scene->addChild(popup);

    // Leaves keyDown as Layer defines it, unlike KeyLayer, which replaces it.
    struct PassThrough : engine::Layer {};
    auto* base = engine::create<PassThrough>();
    base->setKeyboardEnabled(true);
    scene->addChild(base);  // newest keyboard delegate, default keyDown
    // Escape could reach the popup both through the default keyDown and through the director; a
    // count of 1 shows that it arrives once. The screen's log stays empty because a newer keyboard
    // delegate stands before it.
    director()->dispatchKey(engine::KEY_Escape, true);
    EXPECT_EQ(popup->backs, 1);
    EXPECT_TRUE(log.empty());

    // No keyboard delegate at all: Escape still reaches the back key.
    screen->removeFromParent();
    base->removeFromParent();
    director()->dispatchKey(engine::KEY_Escape, true);
    EXPECT_EQ(popup->backs, 2);
}

TEST_F(KeyboardTest, AttachedTextFieldKeepsKeysFromTheScreens) {
    engine::Scene* scene = runScene();
    std::vector<std::string> log;
    auto* screen = engine::create<KeyLayer>(&log, std::string("s"));
    screen->setKeyboardEnabled(true);
    scene->addChild(screen);
    struct Field : engine::IMEDelegate {
        std::string text;
        // Takes the length from the caller instead of looking for a terminator.
        void insertText(const char* t, int n) override { text.append(t, static_cast<std::size_t>(n)); }
    } field;
    auto& ime = director()->getIMEDispatcher();
    ime.attach(&field);
    // While the field is attached, this key neither reaches the screen nor turns into text: the
    // field gains its letters from insertText alone.
    director()->dispatchKey(engine::KEY_A, true);
    ime.insertText("hello", 5);
    // From here keys go to the screens again, so the one logged entry comes from the second press.
    ime.detach(&field);
    director()->dispatchKey(engine::KEY_A, true);
    EXPECT_EQ(field.text, "hello");
    EXPECT_EQ(log, std::vector<std::string>{"s:65"});
}

TEST(KeyCodes, NamesRoundTrip) {
    for (int code : {8, 13, 27, 32, 48, 65, 90, 96, 112, 135, 188, 283, 1001, 1014}) {
        std::string name(engine::keyName(code));
        ASSERT_FALSE(name.empty()) << code;
        EXPECT_EQ(engine::keyCodeForName(name), code) << name;
    }
    // A code without a name gives an empty string.
    EXPECT_EQ(engine::keyName(3), "");
    EXPECT_EQ(engine::keyCodeForName("space"), 32);
}

}  // namespace
