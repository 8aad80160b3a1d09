/*
 * Exercises DS_Dictionary as writer, reader and cursor over nested dictionaries, mostly by setting
 * values, saving to text and loading that text into a second document. Objects that encode
 * themselves go out through TestRecord and come back through the shared ObjectDecoder, which
 * passes their class code to the fixture's TestDecoder. That decoder is process-wide state, so the
 * fixture installs its delegate before a test and takes it away afterwards. Engine objects made on
 * the way are autoreleased and stay alive until the pool is drained in TearDown.
 */
#include "platform/document/DS_Dictionary.h"

#include <gtest/gtest.h>

#include "engine/base/Containers.h"
#include "platform/document/ObjectDecoder.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Rect;
using engine::String;
using engine::Vec2;
using platform::DS_Dictionary;

// Saved text starts with exactly this and no line break follows, so the expected strings append
// the plist tag directly.
constexpr const char* kDeclaration = "<?xml version=\"1.0\"?>";

// A record that encodes itself under a class code, as the game's records do.
class TestRecord : public engine::Object {
  public:
    explicit TestRecord(int code = 4, std::string name = {}) : code_(code), name_(std::move(name)) {}
    // Answering true is what gets a record written through its own encodeWithCoder. The plain
    // engine::Object used further down cannot encode and is left out of the document.
    bool canEncode() const override { return true; }
    void encodeWithCoder(engine::Coder& coder) override {
        // The cast is to a reference, so a coder of another type throws std::bad_cast instead of
        // being passed over silently.
        auto& document = dynamic_cast<DS_Dictionary&>(coder);
        // This number comes back as the classCode argument of getDecodedObject; it is the only
        // thing by which a reader can choose the type to build.
        document.setIntegerForKey(DS_Dictionary::kClassCodeKey, code_);
        document.setStringForKey("name", name_);
        // Leaves an empty sub-dictionary for TestDecoder to step into. Without it that step would
        // find nothing and the cursor would not be put to the test.
        document.setSubDictForKey("nested");
    }
    const std::string& name() const { return name_; }

  private:
    int code_;
    std::string name_;
};

// Hands the first reference to the release pool, so the caller gets a borrowed pointer: it lives
// until the pool drains unless something else, such as a container, holds on to it.
TestRecord* makeRecord(int code, std::string name) {
    auto* record = new TestRecord(code, std::move(name));
    record->autorelease();
    return record;
}

// Builds records of class code 4 only, like the game's decoder for its level record.
class TestDecoder : public platform::ObjectDecoderDelegate {
  public:
    engine::Object* getDecodedObject(int classCode, DS_Dictionary& document) override {
        // Counted before the code is looked at, so refused records count too.
        ++calls;
        // Null means there is no record for this code; the reader then drops the entry from the
        // dictionary it is building.
        if (classCode != 4) return nullptr;
        // Wanders into a sub-dictionary and does not come back: the document must cope.
        TestRecord* record = makeRecord(4, document.getStringForKey("name"));
        document.stepIntoSubDictWithKey("nested");
        return record;
    }
    int calls = 0;
};

class DocumentTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::ObjectDecoder::sharedDecoder()->setDelegate(&decoder_); }
    void TearDown() override {
        // The shared decoder was given the address of a fixture member, so it must let go before
        // the fixture is destroyed at the end of the test.
        platform::ObjectDecoder::sharedDecoder()->setDelegate(nullptr);
        engine::ReleasePool::get().drain();
    }
    // Saved to text and loaded into a new document, as a save file would be.
    static std::unique_ptr<DS_Dictionary> reloaded(DS_Dictionary& document) {
        auto copy = std::make_unique<DS_Dictionary>();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // one to return.
        EXPECT_TRUE(copy->loadRootSubDictFromString(document.saveRootSubDictToString()));
        return copy;
    }
    TestDecoder decoder_;
};

// Pins the text byte for byte: short tag names, no white space between tags, keys in the order
// they were set, and a space before the slash of an empty tag.
TEST_F(DocumentTest, TextFormIsRawShortTaggedXml) {
    DS_Dictionary document;
    document.setIntegerForKey("a", 5);
    document.setBoolForKey("b", true);
    EXPECT_EQ(document.saveRootSubDictToString(),
              std::string(kDeclaration) +
                  "<plist version=\"1.0\" zvver=\"2.0\"><dict><k>a</k><i>5</i><k>b</k><t /></dict></plist>");
    // Saving again does not repeat the format attribute.
    auto copy = reloaded(document);
    EXPECT_EQ(copy->saveRootSubDictToString(), document.saveRootSubDictToString());
}

// An empty tag is saved with a space before its slash, but the same two characters also occur here
// in an attribute, in a CDATA section and in plain text. Those three must not gain a space. In
// plain text the closing bracket is escaped on saving, while the attribute and the CDATA section
// keep theirs as it was.
TEST_F(DocumentTest, OnlyTagEndsGainTheSpace) {
    DS_Dictionary document;
    ASSERT_TRUE(document.loadRootSubDictFromString(
        "<plist zvver=\"2.0\" note=\"a/>b\"><dict><k>c</k><s><![CDATA[x/>y]]></s><k>e</k><s>1/>2</s>"
        "<k>t</k><t/></dict></plist>"));
    EXPECT_EQ(
        document.saveRootSubDictToString(),
        std::string(kDeclaration) +
            "<plist zvver=\"2.0\" note=\"a/>b\"><dict><k>c</k><s><![CDATA[x/>y]]></s><k>e</k><s>1/&gt;2</s>"
            "<k>t</k><t /></dict></plist>");
    EXPECT_EQ(document.getStringForKey("c"), "x/>y");
}

TEST_F(DocumentTest, TypedValuesRoundTrip) {
    DS_Dictionary document;
    document.setIntegerForKey("int", -42);
    document.setFloatForKey("tenth", 0.1f);
    // Reals are written with six significant digits, so 1234567 becomes 1.23457e+06 and reads back
    // as 1234570. That is why the check below expects another number than the one set here.
    document.setFloatForKey("big", 1234567.0f);
    document.setFloatForKey("zero", 0.0f);
    // Holds the characters that XML reserves, plus one letter of two UTF-8 bytes; escaping on save
    // must be undone exactly on load.
    document.setStringForKey("text", "a <b> & \"c\" 'd' \xc3\xa9");
    // Text made only of white space is easily lost in XML parsing, so it gets a check of its own.
    document.setStringForKey("spaces", "   ");
    document.setBoolForKey("flag", true);
    document.setVec2ForKey("point", {1.5f, -2});
    document.setRectForKey("rect", Rect(0, 0, 10, 20));
    // An empty item inside an array has to keep its place, or "z" would move from index 2 to 1.
    // This differs from an empty string set under a key, which is not written.
    document.setStringArrayForKey("names", {"x", "", "z"});
    document.setVec2ArrayForKey("points", {{1, 2}, {3, 4}});
    document.setRectArrayForKey("rects", {Rect(1, 2, 3, 4)});

    std::string text = document.saveRootSubDictToString();
    EXPECT_NE(text.find("<r>0.1</r>"), std::string::npos);
    EXPECT_NE(text.find("<r>1.23457e+06</r>"), std::string::npos);
    EXPECT_NE(text.find("<k>zero</k><r>0</r>"), std::string::npos) << "a real is written even when 0";
    EXPECT_NE(text.find("<s>{1.5,-2}</s>"), std::string::npos);
    EXPECT_NE(text.find("<s>{{0,0},{10,20}}</s>"), std::string::npos);

    auto copy = reloaded(document);
    // The saved text carries zvver 2.0, and that makes the new document look for the short tag
    // names.
    EXPECT_FALSE(copy->usesLongTags());
    EXPECT_EQ(copy->getIntegerForKey("int"), -42);
    EXPECT_FLOAT_EQ(copy->getFloatForKey("tenth"), 0.1f);
    EXPECT_FLOAT_EQ(copy->getFloatForKey("big"), 1234570.0f);
    EXPECT_EQ(copy->getStringForKey("text"), "a <b> & \"c\" 'd' \xc3\xa9");
    EXPECT_EQ(copy->getStringForKey("spaces"), "   ");
    EXPECT_TRUE(copy->getBoolForKey("flag"));
    EXPECT_EQ(copy->getVec2ForKey("point"), Vec2(1.5f, -2));
    EXPECT_EQ(copy->getRectForKey("rect"), Rect(0, 0, 10, 20));
    EXPECT_EQ(copy->getStringArrayForKey("names"), (std::vector<std::string>{"x", "", "z"}));
    EXPECT_EQ(copy->getVec2ArrayForKey("points"), (std::vector<Vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(copy->getRectArrayForKey("rects"), (std::vector<Rect>{Rect(1, 2, 3, 4)}));
    // The tags must match: an integer is not a real.
    EXPECT_EQ(copy->getFloatForKey("int"), 0.0f);
    EXPECT_EQ(copy->getStringForKey("int"), "");
}

// The integer, string and bool setters skip 0, the empty text and false, because a missing key
// reads back as the same value. For a missing key the dictionary and array getters return empty
// objects, not null, so their results can be used without a check.
TEST_F(DocumentTest, DefaultValuesAreNotWrittenAndReadBack) {
    DS_Dictionary document;
    document.setIntegerForKey("int", 0);
    document.setStringForKey("text", "");
    document.setBoolForKey("flag", false);
    EXPECT_EQ(document.getNumKeys(), 0);
    auto copy = reloaded(document);
    EXPECT_EQ(copy->getIntegerForKey("int"), 0);
    EXPECT_EQ(copy->getStringForKey("text"), "");
    EXPECT_FALSE(copy->getBoolForKey("flag"));
    EXPECT_EQ(copy->getFloatForKey("none"), 0.0f);
    EXPECT_EQ(copy->getVec2ForKey("none"), Vec2());
    EXPECT_EQ(copy->getRectForKey("none"), Rect());
    EXPECT_TRUE(copy->getStringArrayForKey("none").empty());
    EXPECT_EQ(copy->getDictForKey("none")->count(), 0u);
    EXPECT_EQ(copy->getArrayForKey("none")->count(), 0u);
}

// The setters for points and string arrays remove an earlier pair with the same key, so four calls
// leave two keys.
TEST_F(DocumentTest, PointAndArraySettersReplaceTheOldPair) {
    DS_Dictionary document;
    document.setVec2ForKey("p", {1, 1});
    document.setVec2ForKey("p", {2, 2});
    document.setStringArrayForKey("list", {"a"});
    document.setStringArrayForKey("list", {"b"});
    EXPECT_EQ(document.getNumKeys(), 2);
    EXPECT_EQ(document.getVec2ForKey("p"), Vec2(2, 2));
    EXPECT_EQ(document.getStringArrayForKey("list"), std::vector<std::string>{"b"});
    // Other setters append, and the first pair wins.
    document.setIntegerForKey("n", 1);
    document.setIntegerForKey("n", 2);
    EXPECT_EQ(document.getIntegerForKey("n"), 1);
}

TEST_F(DocumentTest, PointsWithABadItemReadAsNothing) {
    DS_Dictionary document;
    // Point lists are stored as string arrays, so the string setter can plant a bad item. One bad
    // item voids the whole list: "{1,2}" is not returned alone, which would leave the caller with
    // a list of the wrong length.
    document.setStringArrayForKey("points", {"{1,2}", "{3}"});
    EXPECT_TRUE(document.getVec2ArrayForKey("points").empty());
}

TEST_F(DocumentTest, EngineContainersKeepOrderTypesAndNesting) {
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("1"), "one");
    inner->setObject(String::create("7"), 7L);  // an integer key comes back as its text
    Dictionary* root = Dictionary::create();
    root->setObject(String::create("z"), "zeta");
    root->setObject(Array::createWith(String::create("a"), String::create("b"), String::create("c")), "list");
    root->setObject(inner, "inner");
    root->setObject(String::create("m"), "mid");
    root->setObject(String::create(""), "empty");   // an empty string is not written
    root->setObject(String::create("z2"), "zeta");  // re-set: moves to the end

    DS_Dictionary document;
    document.setDictForKey("root", root);
    std::string text = document.saveRootSubDictToString();
    // An array is stored as a dictionary with the _isArr marker first and its items under k_0, k_1
    // and so on. The marker is what tells the reader to build an Array again.
    EXPECT_NE(
        text.find(
            "<k>list</k><d><k>_isArr</k><t /><k>k_0</k><s>a</s><k>k_1</k><s>b</s><k>k_2</k><s>c</s></d>"),
        std::string::npos)
        << text;

    auto copy = reloaded(document);
    Dictionary* read = copy->getDictForKey("root");
    // Keys were set in the order zeta, list, inner, mid, empty and zeta again. The second zeta
    // moves that key to the end and the empty text drops out, which leaves these four.
    EXPECT_EQ(read->allKeys(), (std::vector<std::string>{"list", "inner", "mid", "zeta"}));
    EXPECT_EQ(read->valueForKey("zeta"), "z2");
    Array* list = read->get<Array>("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->at<String>(2)->getString(), "c");
    Dictionary* readInner = read->get<Dictionary>("inner");
    ASSERT_NE(readInner, nullptr);
    EXPECT_EQ(readInner->allKeys(), (std::vector<std::string>{"one", "7"}));
    EXPECT_EQ(readInner->valueForKey("7"), "7");
}

// Reading changes the document here: getArrayForKey takes the marker out of the stored dictionary,
// so k_0 becomes its first key. Stepping into the list by hand shows what is left.
TEST_F(DocumentTest, ReadingAnArrayRemovesItsMarker) {
    DS_Dictionary document;
    document.setArrayForKey("list", Array::createWith(String::create("a")));
    EXPECT_EQ(document.getArrayForKey("list")->count(), 1u);
    ASSERT_TRUE(document.stepIntoSubDictWithKey("list"));
    EXPECT_FALSE(document.getBoolForKey(DS_Dictionary::kArrayMarkerKey));
    EXPECT_EQ(document.getKey(0), "k_0");
}

TEST_F(DocumentTest, SelfEncodingRecordsComeBackThroughTheDecoder) {
    Dictionary* root = Dictionary::create();
    root->setObject(makeRecord(4, "First"), "level");
    // Codes 5 and 9 are written just like 4. It is on reading that TestDecoder refuses them.
    root->setObject(makeRecord(5, "Base"), "base");
    root->setObject(makeRecord(9, "Unknown"), "other");
    root->setObject(engine::createPlain<engine::Object>(), "plain");  // cannot encode: not written

    DS_Dictionary document;
    document.setDictForKey("root", root);
    // Writes the same record a second time, now directly under a key of its own, to cover the path
    // that has no Dictionary around it.
    document.setObjectForKey("single", root->objectForKey("level"));
    auto copy = reloaded(document);

    Dictionary* read = copy->getDictForKey("root");
    EXPECT_EQ(read->allKeys(), std::vector<std::string>{"level"}) << "codes without a record are dropped";
    auto* level = read->get<TestRecord>("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "First");
    // One call for each of the three records under root. The plain object was not written, so the
    // decoder is not asked about it.
    EXPECT_EQ(decoder_.calls, 3);

    auto* single = dynamic_cast<TestRecord*>(copy->getObjectForKey("single"));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->name(), "First");
    auto* direct = dynamic_cast<TestRecord*>(copy->decodeObjectForKey("single", false));
    ASSERT_NE(direct, nullptr);
    // The decoder left the stack deeper than it found it; reading goes on at the root.
    EXPECT_TRUE(copy->stepIntoSubDictWithKey("root"));

    // With no delegate nobody can build a record, so "level" is dropped as well and the dictionary
    // comes back empty.
    platform::ObjectDecoder::sharedDecoder()->setDelegate(nullptr);
    EXPECT_EQ(copy->getDictForKey("root")->count(), 0u);
}

// A list without zvver, or with 1.0, is read by the long names such as key, integer and string;
// with 2.0 the short names apply. The line breaks, tabs and document type line in this text must
// not be taken for keys or values.
TEST_F(DocumentTest, LongTagListsReadWithTheirOwnNames) {
    const std::string list =
        std::string(kDeclaration) +
        "\n<!DOCTYPE plist>\n<plist version=\"1.0\">\n<dict>\n\t"
        "<key>n</key>\n\t<integer>12</integer>\n\t<key>f</key><real>2.5</real>\n"
        "<key>blank</key><dict>\n\t</dict>"
        "<key>s</key><string>hi</string><key>yes</key><true/><key>no</key><false/>"
        "<key>frames</key><dict><key>a.png</key><dict><key>w</key><integer>3</integer></dict></dict>"
        "<key>names</key><array><string>p</string><string>q</string></array>"
        "</dict></plist>";
    DS_Dictionary document;
    ASSERT_TRUE(document.loadRootSubDictFromString(list));
    EXPECT_TRUE(document.usesLongTags());
    EXPECT_EQ(document.getIntegerForKey("n"), 12);
    EXPECT_FLOAT_EQ(document.getFloatForKey("f"), 2.5f);
    EXPECT_TRUE(document.getBoolForKey("yes"));
    EXPECT_FALSE(document.getBoolForKey("no"));
    EXPECT_EQ(document.getStringArrayForKey("names"), (std::vector<std::string>{"p", "q"}));

    // Without a key the current dictionary itself is converted, here the root with n, f, blank, s,
    // yes, no, frames and names: eight entries.
    Dictionary* all = document.getDictForKey();
    EXPECT_EQ(all->count(), 8u);
    ASSERT_NE(all->get<Dictionary>("blank"), nullptr);
    // A dictionary with nothing but white space inside is an empty dictionary, not a missing one.
    EXPECT_EQ(all->get<Dictionary>("blank")->count(), 0u);
    // Booleans turn into strings in engine containers, "1" for true and the empty string for
    // false. The false entry keeps its key and is part of the eight.
    EXPECT_EQ(all->valueForKey("yes"), "1");
    EXPECT_EQ(all->valueForKey("no"), "");
    ASSERT_NE(all->get<Dictionary>("frames"), nullptr);
    EXPECT_EQ(all->get<Dictionary>("frames")->get<Dictionary>("a.png")->valueForKey("w"), "3");

    // An old save (format 1.0) is in the long tags too.
    ASSERT_TRUE(document.loadRootSubDictFromString(
        "<plist version=\"1.0\" zvver=\"1.0\"><dict><key>n</key><integer>3</integer></dict></plist>"));
    EXPECT_TRUE(document.usesLongTags());
    EXPECT_EQ(document.getIntegerForKey("n"), 3);
}

TEST_F(DocumentTest, NavigationAndKeyEditing) {
    DS_Dictionary document;
    document.setIntegerForKey("a", 1);
    // Passing true makes the new sub-dictionary the current one, so "inside" lands in it and not
    // at the root.
    ASSERT_TRUE(document.setSubDictForKey("sub", true));
    document.setIntegerForKey("inside", 2);
    document.stepBackToRootSubDict();
    // If this call left the root, "c" would be lost and the count below would not be 3.
    document.stepOutOfSubDict();  // at the root: nothing happens
    document.setIntegerForKey("c", 3);

    EXPECT_EQ(document.getNumKeys(), 3);
    EXPECT_EQ(document.getKey(1), "sub");
    // Three keys have the indexes 0 to 2; one past the end gives an empty string.
    EXPECT_EQ(document.getKey(3), "");
    // A step that fails leaves the position alone, so the next one still starts from the root.
    EXPECT_FALSE(document.stepIntoSubDictWithKey("a")) << "not a dictionary";
    ASSERT_TRUE(document.stepIntoSubDictWithKey("sub"));
    EXPECT_EQ(document.getIntegerForKey("inside"), 2);
    document.stepOutOfSubDict();

    // Removing index 0 takes out "a" and moves the later keys down by one, so "sub" is now first.
    document.removeKey(0);
    EXPECT_EQ(document.getKey(0), "sub");
    document.removeKey("sub");
    EXPECT_EQ(document.getNumKeys(), 1);
    document.removeAllKeys();
    EXPECT_EQ(document.getNumKeys(), 0);
}

TEST_F(DocumentTest, BadTextsLoadAsNothing) {
    DS_Dictionary document;
    document.setIntegerForKey("kept", 1);
    EXPECT_FALSE(document.loadRootSubDictFromString(""));
    EXPECT_FALSE(document.loadRootSubDictFromString("<plist><dict><k>a</k>"));
    // The failed loads also threw away what the document held before; it does not fall back to its
    // old contents.
    EXPECT_EQ(document.getIntegerForKey("kept"), 0);
    document.setIntegerForKey("lost", 1);  // writes go nowhere after a failed load
    EXPECT_EQ(document.getNumKeys(), 0);

    // A true result only says that the XML could be parsed. The read below shows that no
    // dictionary stands behind it.
    EXPECT_TRUE(document.loadRootSubDictFromString("<other/>")) << "well-formed, just not a list";
    EXPECT_EQ(document.getDictForKey()->count(), 0u);
}

// Builds the given number of dictionaries inside one another. The root counts as the first, hence
// the loops start at 1: with 3, the root dict holds two nested d levels. The innermost one holds
// an array, which shows that such a leaf still fits when the dictionaries are exactly at the cap.
std::string nestedDocument(std::size_t dictionaries) {
    std::string text = "<plist zvver=\"2.0\"><dict>";
    for (std::size_t i = 1; i < dictionaries; ++i) text += "<k>x</k><d>";
    text += "<k>leaf</k><a><s>v</s></a>";
    for (std::size_t i = 1; i < dictionaries; ++i) text += "</d>";
    return text + "</dict></plist>";
}

TEST_F(DocumentTest, NestingIsCapped) {
    DS_Dictionary document;
    EXPECT_TRUE(document.loadRootSubDictFromString(nestedDocument(DS_Dictionary::kMaxDepth)));
    EXPECT_EQ(document.getDictForKey()->count(), 1u);
    EXPECT_FALSE(document.loadRootSubDictFromString(nestedDocument(DS_Dictionary::kMaxDepth + 1)));
    // Far past the cap, the text has to be refused without a recursive walk through all its
    // levels, which could overflow the stack.
    EXPECT_FALSE(document.loadRootSubDictFromString(nestedDocument(100000)));

    // A dictionary that holds itself is written down to the cap and no further.
    engine::Ref<Dictionary> loop = Dictionary::create();
    loop->setObject(String::create("v"), "value");
    loop->setObject(loop.get(), "self");
    DS_Dictionary written;
    written.setDictForKey("loop", loop);
    // Loading applies the same cap, so success shows that the writer stopped at a depth the reader
    // accepts.
    EXPECT_TRUE(written.loadRootSubDictFromString(written.saveRootSubDictToString()));
    loop->removeAllObjects();  // break the cycle so the dictionary can die
}

}  // namespace
