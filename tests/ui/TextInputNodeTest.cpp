// Text input through the engine's input method and real touches: allowed
// characters, the limit, pastes, passwords, placeholders, clearing at zero,
// the word filter, and fields that leave the scene or are hidden.

#include "ui/input/TextInputNode.h"

#include <vector>

#include "FrameFixture.h"
#include "engine/input/Touch.h"
#include "ui/input/WordFilter.h"

namespace {

using engine::Vec2;
using ui::TextInputNode;

// Counts what a text field reports and can refuse to let it open. The tests type through the
// engine's input dispatcher, where a string sent in one call acts as a paste and a single
// character as a key. The field passes accepted text to its label and tells this listener about
// changes, opening and closing. The word filter is tested both through a closing field and by
// direct calls.
class Listener : public ui::TextInputDelegate {
  public:
    void textChanged(TextInputNode*) override { ++changed; }
    void textInputOpened(TextInputNode*) override { ++opened; }
    void textInputClosed(TextInputNode*) override { ++closed; }
    bool allowTextInput(TextInputNode*) override { return allow; }
    int changed = 0, opened = 0, closed = 0;
    bool allow = true;
};

class TextInputNodeTest : public uiframe::FrameTest {
  protected:
    // The scene must be running and the field added to it before touches and the keyboard can
    // reach it; the delegate is set first so that no event is missed.
    void SetUp() override {
        FrameTest::SetUp();
        scene_ = runScene();
        field_ = TextInputNode::create(200, 40, "Name", "Thonburi", 24, "missing.fnt");
        field_->setPosition(240, 160);
        field_->setDelegate(&listener_);
        scene_->addChild(field_);
        frames(1);
    }
    engine::IMEDispatcher& ime() { return director()->getIMEDispatcher(); }
    // Sends the whole string in one call with its length in bytes, so a letter outside ASCII
    // counts as several.
    void type(const std::string& text) { ime().insertText(text.data(), static_cast<int>(text.size())); }
    void tapField() {
        touchDown(Vec2(240, 160));
        touchUp(Vec2(240, 160));
    }

    // Every text a label under the node holds, shown or hidden.
    static void labelTexts(engine::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(node)) out.push_back(label->getString());
        for (const auto& child : node->getChildren()) labelTexts(child.get(), out);
    }
    // Looks for a part of the text, so a label that holds only some of it counts as well.
    static bool anyLabelHolds(engine::Node* node, const std::string& text) {
        std::vector<std::string> texts;
        labelTexts(node, texts);
        for (const std::string& t : texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    engine::Scene* scene_ = nullptr;
    TextInputNode* field_ = nullptr;
    Listener listener_;
};

TEST_F(TextInputNodeTest, ATouchInsideOpensTheKeyboardUnlessTheDelegateRefuses) {
    touchDown(Vec2(400, 160));
    EXPECT_FALSE(ime().isAttached());
    touchUp(Vec2(400, 160));
    // The refusal is asked for on opening, so the same tap works as soon as the listener allows
    // it.
    listener_.allow = false;
    tapField();
    EXPECT_FALSE(ime().isAttached());
    listener_.allow = true;
    tapField();
    EXPECT_TRUE(ime().isAttached());
    EXPECT_TRUE(field_->isAttached());
    EXPECT_EQ(listener_.opened, 1);
}

TEST_F(TextInputNodeTest, OnlyAllowedCharactersAreTypedUpToTheLimit) {
    field_->setCharLimit(20);
    tapField();
    type("!");
    type("a");
    EXPECT_EQ(field_->getString(), "a");
    // "a" already takes one place, so 19 of the 25 letters fit and the rest are dropped.
    for (int i = 0; i < 25; ++i) type("b");
    EXPECT_EQ(field_->getString().size(), 20u);
    type("\xC3\xA9");  // a letter outside the allowed set
    EXPECT_EQ(field_->getString().size(), 20u);
    type("\n");  // return closes the keyboard
    EXPECT_FALSE(ime().isAttached());
    EXPECT_EQ(listener_.closed, 1);
}

TEST_F(TextInputNodeTest, APasteReplacesTheTextOneShortOfTheLimitAndClosesTheKeyboard) {
    field_->setCharLimit(20);
    tapField();
    type("x");
    // Typing "x" has already been reported, so the count restarts to cover the paste alone.
    listener_.changed = 0;
    type("abcde fghij-klmno!pqrstuvwxyz0");  // 25 allowed characters, some not
    // The hyphen is dropped, "x" is gone, and the text is cut to 20 - 1 = 19 characters: five
    // letters, a space and thirteen letters.
    EXPECT_EQ(field_->getString(), "abcde fghijklmnopqr");
    EXPECT_EQ(field_->getString().size(), 19u);
    EXPECT_FALSE(ime().isAttached());
    EXPECT_EQ(listener_.changed, 2);  // one insertion, reported as a setString

    tapField();
    // Nothing in this paste is allowed, so it neither replaces the text nor closes the keyboard.
    type("!?#-");
    EXPECT_EQ(field_->getString(), "abcde fghijklmnopqr");
    EXPECT_TRUE(ime().isAttached());
}

TEST_F(TextInputNodeTest, SetStringReportsTwiceAndThePasswordShowsBullets) {
    field_->setString("hello");
    EXPECT_EQ(listener_.changed, 2);
    EXPECT_EQ(field_->getLabel()->getString(), "hello");
    field_->setIsPassword(true);
    field_->setString("abcde");
    // One bullet, three bytes in UTF-8, stands for each of the five letters.
    EXPECT_EQ(field_->getLabel()->getString(),
              "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    field_->setString("");
    // An empty password shows the placeholder as plain text, not as bullets.
    EXPECT_EQ(field_->getLabel()->getString(), "Name");
    field_->setLabelPlaceholderColor({100, 100, 100});
    EXPECT_EQ(field_->getLabel()->getColor(), (engine::Color3B{100, 100, 100}));
}

TEST_F(TextInputNodeTest, APasswordIsHeldByNoLabelWithOrWithoutABitmapFont) {
    // Without a bitmap font the text is drawn by another kind of label, which has to hide the
    // password too.
    TextInputNode* plain = TextInputNode::create(200, 40, "Password", "Thonburi", 24, nullptr);
    plain->setPosition(240, 80);
    scene_->addChild(plain);
    for (auto [field, kind] : {std::pair{field_, "bitmap label"}, {plain, "text field only"}}) {
        field->setIsPassword(true);
        field->setString("hunter2");
        EXPECT_EQ(field->getString(), "hunter2");
        // Searching for "hunter" instead of the full password also catches a label that lags one
        // or more keys behind.
        EXPECT_FALSE(anyLabelHolds(field, "hunter")) << kind;
        EXPECT_TRUE(anyLabelHolds(field, "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2")) << kind;
    }
    // Typed one key at a time, the text stays hidden as well.
    tapField();
    type("x");
    // Opening the field kept the old text, so the key is added to its end.
    EXPECT_EQ(field_->getString(), "hunter2x");
    EXPECT_FALSE(anyLabelHolds(field_, "hunter"));
    // Back to a plain field, the text shows again.
    field_->setIsPassword(false);
    // The text is set again after the mode change, so the label is refreshed from a plain field.
    field_->setString("visible");
    EXPECT_TRUE(anyLabelHolds(field_, "visible"));
}

TEST_F(TextInputNodeTest, ClearAtZeroEmptiesTextsThatAreNotAboveZeroWhenOpened) {
    field_->setClearAtZero(true);
    // "abc" is not a number above zero and is cleared like "0" and "-3", while "0.5" is above zero
    // and stays.
    for (auto [text, cleared] : {std::pair{"0", true}, {"-3", true}, {"abc", true}, {"0.5", false}}) {
        field_->setString(text);
        tapField();
        EXPECT_EQ(field_->getString().empty(), cleared) << text;
        // Clearing happens on opening, so the field is closed here to let the next tap open it
        // anew.
        field_->onClickTrackNode(false);
    }
    // A second tap on the open field keeps what is being typed.
    field_->setAllowedChars("0123456789.-");
    field_->setString("");
    tapField();
    // Both "-" and "-0" are not above zero, so a tap that counted as a new opening would wipe
    // them.
    for (const char* key : {"-", "0"}) {
        type(key);
        tapField();
    }
    EXPECT_EQ(field_->getString(), "-0");
    EXPECT_TRUE(ime().isAttached());
}

TEST_F(TextInputNodeTest, TappingTheOpenFieldAgainOpensNothingTwice) {
    tapField();
    type("a");
    tapField();
    type("b");
    // The second tap neither clears the text nor moves the typing elsewhere, and the listener
    // hears of one opening and no closing.
    EXPECT_EQ(field_->getString(), "ab");
    EXPECT_EQ(listener_.opened, 1);
    EXPECT_EQ(listener_.closed, 0);
}

TEST_F(TextInputNodeTest, TheWordFilterLowersAndReplacesListedWordsOnClose) {
    field_->setProfanityFilter(true);
    field_->setString("My Sh1t Lev3l");
    tapField();
    field_->onClickTrackNode(false);
    // On a match the whole text is lowered, digits that stand for letters are read as such, so
    // "Lev3l" becomes "level", and the listed word turns into a single "-".
    EXPECT_EQ(field_->getString(), "my - level");

    field_->setString("Level 42 GO");
    tapField();
    field_->onClickTrackNode(false);
    // Without a match the text is returned as it was, capitals and digits included.
    EXPECT_EQ(field_->getString(), "Level 42 GO");
}

TEST(WordFilterTest, CatchesListedWordsInsideOthersButLeavesOrdinaryNamesAlone) {
    std::string out;
    for (const char* name :
         {"Grape Drape", "Prickly Pear", "Pussycat Run", "The Therapist", "Fire Retardant", "Scrape 2"}) {
        EXPECT_FALSE(ui::filterWords(name, out)) << name;
    }
    ASSERT_TRUE(ui::filterWords("Bullsh1tter Cave", out));
    // A listed word is also found in the middle of another, and only that part is replaced.
    EXPECT_EQ(out, "bull-ter cave");  // words go in list order
    for (const std::string& word : ui::createProfanityWordList()) {
        EXPECT_GE(word.size(), 4u) << word;
        EXPECT_LE(word.size(), 13u) << word;
    }
}

TEST_F(TextInputNodeTest, AHiddenFieldTakesNoTouches) {
    field_->setVisible(false);
    tapField();
    EXPECT_FALSE(ime().isAttached());
    field_->setVisible(true);
    // Next the field itself is visible but its parent is not, which must block touches as well.
    engine::Node* holder = engine::Node::create();
    scene_->addChild(holder);
    // The extra reference keeps the field alive between the removal and the new parent; it is
    // given back once the holder has it.
    field_->retain();
    field_->removeFromParent();
    holder->addChild(field_);
    field_->release();
    holder->setVisible(false);
    frames(1);
    tapField();
    EXPECT_FALSE(ime().isAttached());
}

TEST_F(TextInputNodeTest, AFieldThatLeavesTheSceneGivesTheKeyboardUp) {
    tapField();
    ASSERT_TRUE(ime().isAttached());
    // The scene may have held the last reference, so `field_` is not used after this line. Leaving
    // the scene has to detach the keyboard and report one closing.
    field_->removeFromParent();
    EXPECT_FALSE(ime().isAttached());
    EXPECT_EQ(listener_.closed, 1);
    type("late");  // nothing is attached any more
}

}  // namespace
