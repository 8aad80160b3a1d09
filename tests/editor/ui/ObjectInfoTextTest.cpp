// The text of the object info label over chosen selections.

#include "EditorUIFixture.h"
#include "editor/ui/info/ObjectInfoText.h"
#include "objects/colors/ZVSpriteColor.h"

namespace editoruitest {
namespace {

class ObjectInfoTextTest : public EditorUITest {
  protected:
    void SetUp() override {
        EditorUITest::SetUp();
        openEditor();
    }
    GameObject* block(std::vector<int> groups = {}, int layer1 = 0, int layer2 = 0) {
        GameObject* o = layer_->createObject(1, {105, 135}, true);
        for (int g : groups) o->addToGroup(g);
        o->editor().editorLayerID = layer1;
        o->editor().editorLayerID2 = layer2;
        return o;
    }
    // The line of the text that starts with `head`, without the line break; empty when there is none.
    static std::string line(const std::string& text, const std::string& head) {
        std::size_t at = text.find(head);
        if (at == std::string::npos) return {};
        return text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(ObjectInfoTextTest, LinesDescribeTheSelectionAndMarkWhatDiffers) {
    EXPECT_EQ(editor::objectInfoText({}), " ");

    struct LayerCase {
        int l1, l2;
        const char* line;
    } layers[] = {{0, 5, "EL: 5"}, {3, 0, "EL: 3"}, {2, 4, "EL: 2, 4"}, {0, 0, ""}};
    for (const LayerCase& c : layers)
        EXPECT_EQ(line(editor::objectInfoText({block({}, c.l1, c.l2)}), "EL:"), c.line)
            << c.l1 << "," << c.l2;
    EXPECT_EQ(line(editor::objectInfoText({block({}, 1, 0), block({}, 2, 0)}), "EL:"), "EL: ?");

    // Groups carried by only some of the selection go in parentheses; at most five are listed.
    EXPECT_EQ(line(editor::objectInfoText({block({1, 2}), block({2})}), "G:"), "G: (1),2");
    EXPECT_EQ(line(editor::objectInfoText({block({1, 2, 3, 4, 5, 6})}), "G:"), "G: 1,2,3,4,5...");
    EXPECT_EQ(line(editor::objectInfoText({block()}), "G:"), "");

    GameObject* a = block();
    GameObject* b = block();
    const std::string same = editor::objectInfoText({a, b});
    EXPECT_EQ(line(same, "Z:"), "Z: " + std::to_string(a->getObjectZOrder()));
    a->look().customObjectZ = a->getObjectZOrder() + 3;
    EXPECT_EQ(line(editor::objectInfoText({a, b}), "Z:"), "Z: ?");

    // A special main channel shows its short name.
    GameObject* special = block();
    ASSERT_NE(special->getRelativeSpriteColor(1), nullptr);
    special->getRelativeSpriteColor(1)->setCustomColorMode(1004);
    const std::string text = editor::objectInfoText({special});
    const std::string channels = special->getRelativeSpriteColor(2) ? line(text, "C1:") : line(text, "C:");
    EXPECT_NE(channels.find("Obj"), std::string::npos) << text;
}

}  // namespace
}  // namespace editoruitest
