/*
 * Keeps a dictionary as a run of sibling XML elements in which each key element is followed by its
 * value element. Setters and getters work on the node on top of stack_; opening a nested
 * dictionary pushes its node and closing pops it, so each successful step in needs one step out.
 * Engine objects are written recursively through setObjectForKey and rebuilt through
 * objectForValue, which picks a record, array, dictionary or string. The stack holds handles into
 * doc_, so whatever replaces the document must also reset the stack. Save files are this tree as
 * text, compressed and scrambled.
 */
#include "platform/document/DS_Dictionary.h"

#include <fmt/format.h>
#include <cstring>
#include <sstream>

#include "platform/codec/Compression.h"
#include "platform/document/GeometryText.h"
#include "platform/document/ObjectDecoder.h"
#include "platform/files/FileOperation.h"
#include "platform/text/NumberText.h"

namespace platform {

namespace {

struct TagNames {
    const char* shortName;
    const char* longName;
};

// Indexed by DS_Dictionary::Tag.
constexpr TagNames kTags[] = {
    {"k", "key"},  {"i", "integer"}, {"r", "real"},  {"s", "string"},
    {"t", "true"}, {"d", "dict"},    {"a", "array"},
};

constexpr const char* kRootElement = "plist";
constexpr const char* kRootDict = "dict";  // the root dictionary's name in both tag sets
constexpr const char* kVersionAttribute = "version";
constexpr const char* kVersion = "1.0";
constexpr const char* kFormatAttribute = "zvver";
constexpr const char* kFormatVersion = "2.0";
constexpr long kFirstShortTagFormat = 2;
constexpr const char* kDeclaration = "<?xml version=\"1.0\"?>";
// The library's defaults, but a value of nothing but spaces is kept rather
// than read back as an empty string.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Element depth allowed in a loaded document: "plist", the dictionaries, and
// an array with its items in the deepest one.
constexpr std::size_t kMaxElementDepth = DS_Dictionary::kMaxDepth + 3;

// Steps over text and other non-element nodes, so stray text between a key and its value does not
// break the pairing. Gives a null node at the end.
pugi::xml_node nextElement(pugi::xml_node node) {
    do node = node.next_sibling();
    while (node && node.type() != pugi::node_element);
    return node;
}

// A null parent gives a null node, because pugixml calls on empty handles do nothing. Loops that
// start here therefore run zero times when no dictionary is open.
pugi::xml_node firstElement(pugi::xml_node parent) {
    pugi::xml_node node = parent.first_child();
    return !node || node.type() == pugi::node_element ? node : nextElement(node);
}

// Walks the tree without recursion, so a hostile document cannot exhaust the stack here.
bool withinDepth(const pugi::xml_document& doc) {
    std::size_t depth = 0;
    pugi::xml_node node = doc.first_child();
    while (node) {
        // depth counts the steps below the document, so an element here is at level depth + 1. The
        // limit is 64 + 3 = 67: "plist" is level 1, the root dictionary 2, the 64th nested
        // dictionary 65, an array in it 66 and its items 67. Text nodes are not counted.
        if (node.type() == pugi::node_element && depth + 1 > kMaxElementDepth) return false;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs out of finished subtrees until a node has a sibling left to visit, lowering depth
        // with each step. Arriving at the document itself means the whole tree has been seen.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == doc) return true;
        }
        if (node) node = node.next_sibling();
    }
    return true;
}

// The raw writer closes an empty element with "/>"; the saved form has " />".
// Only a "/>" that ends a tag changes: not one in an attribute value or a
// CDATA section of a loaded document.
std::string withSpacedEmptyTags(std::string_view xml) {
    constexpr std::string_view kCdataOpen = "<![CDATA[", kCdataClose = "]]>";
    std::string out;
    out.reserve(xml.size() + xml.size() / 16);
    bool inTag = false, inQuotes = false;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        char c = xml[i];
        // Copied in one piece, since a "<" or a quote inside the section would otherwise upset the
        // two flags.
        if (!inTag && xml.substr(i, kCdataOpen.size()) == kCdataOpen) {
            std::size_t close = xml.find(kCdataClose, i);
            std::size_t end = close == std::string_view::npos ? xml.size() : close + kCdataClose.size();
            out.append(xml.substr(i, end - i));
            // The loop's own increment then lands on the first character after the section.
            i = end - 1;
            continue;
        }
        if (!inTag) {
            inTag = c == '<';
        } else if (c == '"') {
            // A plain toggle is enough because the writer puts attribute values in double quotes
            // and escapes the double quotes inside them.
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == '/' && i + 1 < xml.size() && xml[i + 1] == '>') {
            // "<t/>" becomes "<t />"; the extra step skips the ">" that has just been written.
            out += " />";
            ++i;
            inTag = false;
            continue;
        } else if (!inQuotes && c == '>') {
            inTag = false;
        }
        out += c;
    }
    return out;
}

// Restores the open-dictionary stack after a record's own code has used it.
class StackDepthGuard {
  public:
    explicit StackDepthGuard(std::vector<pugi::xml_node>& stack) : stack_(stack), depth_(stack.size()) {}
    // Runs on every way out of the scope, an exception included. Dictionaries the record left open
    // are dropped, so the caller's next step out closes the one it means to close.
    ~StackDepthGuard() { stack_.resize(depth_); }

  private:
    std::vector<pugi::xml_node>& stack_;
    std::size_t depth_;
};

}  // namespace

// A new document is usable without a load: the empty root dictionary is already open, and
// longTags_ is false, so it is written with the short names.
DS_Dictionary::DS_Dictionary() {
    pugi::xml_node plist = doc_.append_child(kRootElement);
    plist.append_attribute(kVersionAttribute).set_value(kVersion);
    stack_.push_back(plist.append_child(kRootDict));
}

DS_Dictionary::~DS_Dictionary() = default;

const char* DS_Dictionary::tagName(Tag tag) const {
    // The enum value is the index, so a new Tag must be added at the same position in kTags.
    const TagNames& names = kTags[static_cast<int>(tag)];
    return longTags_ ? names.longName : names.shortName;
}

bool DS_Dictionary::is(pugi::xml_node node, Tag tag) const {
    return node && std::strcmp(node.name(), tagName(tag)) == 0;
}

// A linear scan in document order. With a tag given, a pair of another type is passed over: if a
// key holds integer 5 and then string "x", the string getter finds "x" and the integer getter 5.
// Without a tag the first pair decides, even when its value is missing.
pugi::xml_node DS_Dictionary::findValue(std::string_view key, const Tag* tag) const {
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node)) {
        if (!is(node, Tag::Key) || std::string_view(node.child_value()) != key) continue;
        pugi::xml_node value = nextElement(node);
        if (!tag || is(value, *tag)) return value;
    }
    return {};
}

// Makes no check for an existing pair. Setting integer 3 and then 5 under one key leaves both in
// the document, and the getter returns the earlier one, 3; call removeKey first to replace a
// value.
pugi::xml_node DS_Dictionary::appendPair(std::string_view key, Tag tag) {
    pugi::xml_node keyNode = top().append_child(tagName(Tag::Key));
    // The length is passed along because a string_view need not end in a zero byte.
    keyNode.append_child(pugi::node_pcdata).set_value(key.data(), key.size());
    return top().append_child(tagName(tag));
}

// --- Setters

void DS_Dictionary::setIntegerForKey(std::string_view key, int value) {
    // Since nothing is written, a 0 does not clear an earlier pair: after 5 and then 0 the getter
    // still returns 5.
    if (value == 0) return;
    std::string text = fmt::format("{}", value);
    appendPair(key, Tag::Integer).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void DS_Dictionary::setFloatForKey(std::string_view key, float value) {
    std::string text = formatG(value);
    appendPair(key, Tag::Real).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void DS_Dictionary::setStringForKey(std::string_view key, std::string_view value) {
    if (value.empty()) return;
    appendPair(key, Tag::String).append_child(pugi::node_pcdata).set_value(value.data(), value.size());
}

void DS_Dictionary::setBoolForKey(std::string_view key, bool value) {
    if (value) appendPair(key, Tag::True);
}

void DS_Dictionary::setVec2ForKey(std::string_view key, engine::Vec2 value) {
    // The new pair goes to the end of the dictionary, so the index that getKey and removeKey(int)
    // use for it can change.
    removeKey(key);
    std::string text = stringFromVec2(value);
    appendPair(key, Tag::String).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void DS_Dictionary::setRectForKey(std::string_view key, const engine::Rect& value) {
    removeKey(key);
    std::string text = stringFromRect(value);
    appendPair(key, Tag::String).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void DS_Dictionary::setStringArrayForKey(std::string_view key, const std::vector<std::string>& items) {
    removeKey(key);
    // Written for an empty list too, so the key then exists with an empty array.
    pugi::xml_node array = appendPair(key, Tag::Array);
    for (const std::string& item : items)
        array.append_child(tagName(Tag::String)).append_child(pugi::node_pcdata).set_value(item.c_str());
}

void DS_Dictionary::setVec2ArrayForKey(std::string_view key, const std::vector<engine::Vec2>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (engine::Vec2 item : items) texts.push_back(stringFromVec2(item));
    // The older pair is removed in this call, so it need not be removed here.
    setStringArrayForKey(key, texts);
}

void DS_Dictionary::setRectArrayForKey(std::string_view key, const std::vector<engine::Rect>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const engine::Rect& item : items) texts.push_back(stringFromRect(item));
    setStringArrayForKey(key, texts);
}

bool DS_Dictionary::setSubDictForKey(std::string_view key, bool stepIn) {
    // The stack size is the current depth with the root counted. At 63 the new dictionary becomes
    // the 64th and is allowed; at 64 it is refused, whether or not it would be opened.
    if (stack_.size() >= kMaxDepth) return false;
    pugi::xml_node dict = appendPair(key, Tag::Dict);
    if (stepIn) stack_.push_back(dict);
    return true;
}

void DS_Dictionary::setDictForKey(std::string_view key, const engine::Dictionary* dict) {
    // A refusal at the depth limit is also what ends the recursion with setObjectForKey when a
    // dictionary contains itself.
    if (!dict || !setSubDictForKey(key, true)) return;
    for (const engine::Dictionary::Entry* entry : dict->entries()) {
        // Integer keys are stored as decimal text and come back as text keys: 7 becomes "7".
        std::string entryKey = entry->isIntKey() ? std::to_string(entry->intKey()) : entry->strKey();
        setObjectForKey(entryKey, entry->value.get());
    }
    stepOutOfSubDict();
}

void DS_Dictionary::setArrayForKey(std::string_view key, const engine::Array* array) {
    if (!array || !setSubDictForKey(key, true)) return;
    // Tells objectForValue to rebuild an array. The reader takes items in document order and
    // ignores the numbers in their keys, so an item that writes nothing is left out: "x", "", "y"
    // is stored as "k_0" and "k_2" and reads back as two items.
    setBoolForKey(kArrayMarkerKey, true);
    for (std::size_t i = 0; i < array->count(); ++i)
        setObjectForKey(fmt::format("k_{}", i), array->objectAtIndex(i));
    stepOutOfSubDict();
}

void DS_Dictionary::setObjectForKey(std::string_view key, engine::Object* object) {
    if (!object) return;
    // The built-in types are tested before canEncode, so they keep their own forms whatever that
    // call answers for them.
    if (auto* text = dynamic_cast<engine::String*>(object)) {
        setStringForKey(key, text->getString());
    } else if (auto* dict = dynamic_cast<engine::Dictionary*>(object)) {
        setDictForKey(key, dict);
    } else if (auto* array = dynamic_cast<engine::Array*>(object)) {
        setArrayForKey(key, array);
    } else if (object->canEncode()) {
        // Created before the dictionary is opened, so restoring the depth closes that dictionary
        // too and no step out is needed.
        StackDepthGuard guard(stack_);
        // The class code is not written here. The record's encodeWithCoder has to store it, or the
        // dictionary reads back as a plain one.
        if (setSubDictForKey(key, true)) object->encodeWithCoder(*this);
    }
}

// --- Getters

int DS_Dictionary::getIntegerForKey(std::string_view key) const {
    pugi::xml_node value = findValue(key, Tag::Integer);
    return value ? static_cast<int>(parseLong(value.child_value())) : 0;
}

float DS_Dictionary::getFloatForKey(std::string_view key) const {
    pugi::xml_node value = findValue(key, Tag::Real);
    return value ? static_cast<float>(parseDouble(value.child_value())) : 0.0f;
}

std::string DS_Dictionary::getStringForKey(std::string_view key) const {
    pugi::xml_node value = findValue(key, Tag::String);
    return value ? value.child_value() : "";
}

bool DS_Dictionary::getBoolForKey(std::string_view key) const {
    // A missing key gives a null node, which matches no tag and so reads as false; an integer 1
    // reads as false too.
    return is(findValue(key, nullptr), Tag::True);
}

engine::Vec2 DS_Dictionary::getVec2ForKey(std::string_view key) const {
    engine::Vec2 point;
    pugi::xml_node value = findValue(key, Tag::String);
    if (value) vec2FromString(value.child_value(), point);
    return point;
}

engine::Rect DS_Dictionary::getRectForKey(std::string_view key) const {
    engine::Rect rect;
    pugi::xml_node value = findValue(key, Tag::String);
    // Whatever a failed parse left in rect is discarded, so the caller gets either a complete
    // rectangle or the default one.
    if (value && !rectFromString(value.child_value(), rect)) rect = {};
    return rect;
}

std::vector<std::string> DS_Dictionary::getStringArrayForKey(std::string_view key) const {
    std::vector<std::string> items;
    // A missing key gives a null node, so the loop does not run and the list is empty. The items'
    // own tags are not checked.
    pugi::xml_node array = findValue(key, Tag::Array);
    for (pugi::xml_node item = firstElement(array); item; item = nextElement(item))
        items.emplace_back(item.child_value());
    return items;
}

std::vector<engine::Vec2> DS_Dictionary::getVec2ArrayForKey(std::string_view key) const {
    std::vector<engine::Vec2> points;
    for (const std::string& text : getStringArrayForKey(key)) {
        // Each text is parsed into the slot just added. One failure gives up the whole list, so
        // positions in a returned list match those in the document.
        if (!vec2FromString(text, points.emplace_back())) return {};
    }
    return points;
}

std::vector<engine::Rect> DS_Dictionary::getRectArrayForKey(std::string_view key) const {
    std::vector<engine::Rect> rects;
    for (const std::string& text : getStringArrayForKey(key)) {
        if (!rectFromString(text, rects.emplace_back())) return {};
    }
    return rects;
}

// The value must belong to the open dictionary. A nested dictionary is pushed here and popped by
// whichever of the three readers below is called, so the stack is level again on return.
engine::Object* DS_Dictionary::objectForValue(std::string_view key, pugi::xml_node value) {
    if (!is(value, Tag::Dict))
        return engine::String::create(is(value, Tag::True) ? "1" : value.child_value());
    stack_.push_back(value);
    bool isArray = getBoolForKey(kArrayMarkerKey);
    int classCode = getIntegerForKey(kClassCodeKey);
    // A code of 0 means none is stored, because zeros are not written. The class code is tested
    // before the array marker, so a dictionary with both is decoded as a record.
    if (classCode != 0) return decodeObjectForKey(key, true, classCode);
    if (isArray) return getArrayForKey(key, true);
    return getDictForKey(key, true);
}

engine::Object* DS_Dictionary::getObjectForKey(std::string_view key) {
    pugi::xml_node value = findValue(key, nullptr);
    return value ? objectForValue(key, value) : nullptr;
}

engine::Dictionary* DS_Dictionary::readOpenDict() {
    engine::Dictionary* dict = engine::Dictionary::create();
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node)) {
        if (!is(node, Tag::Key)) continue;
        pugi::xml_node value = nextElement(node);
        // A last key without a value ends the reading; the pairs before it are kept.
        if (!value) break;
        std::string key = node.child_value();
        if (engine::Object* object = objectForValue(key, value)) dict->setObject(object, key);
        // Moves onto the value, so the loop's own step goes to the next key.
        node = value;
    }
    return dict;
}

engine::Dictionary* DS_Dictionary::getDictForKey(std::string_view key, bool alreadyInside) {
    // A failed step in has pushed nothing, so this path must return without the step out below.
    if (!alreadyInside && !stepIntoSubDictWithKey(key)) return engine::Dictionary::create();
    engine::Dictionary* dict = readOpenDict();
    stepOutOfSubDict();
    return dict;
}

engine::Dictionary* DS_Dictionary::getDictForKey() {
    // No step out here: the caller opened this dictionary and may go on using it. On a fresh load
    // this reads the root.
    return readOpenDict();
}

engine::Array* DS_Dictionary::getArrayForKey(std::string_view key, bool alreadyInside) {
    if (!alreadyInside && !stepIntoSubDictWithKey(key)) return engine::Array::create();
    // Must come before the loop, or the marker would be read as an item, the string "1". Once it
    // is gone, getObjectForKey on the same pair builds a dictionary instead of an array.
    removeKey(kArrayMarkerKey);
    engine::Array* array = engine::Array::create();
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node)) {
        if (!is(node, Tag::Key)) continue;
        pugi::xml_node value = nextElement(node);
        if (!value) break;
        array->addObject(objectForValue(node.child_value(), value));
        node = value;
    }
    stepOutOfSubDict();
    return array;
}

engine::Object* DS_Dictionary::decodeObjectForKey(std::string_view key, bool alreadyInside, int classCode) {
    if (!alreadyInside && !stepIntoSubDictWithKey(key)) return nullptr;
    engine::Object* object;
    {
        // The inner block matters: the guard has to restore the depth before the step out below.
        // Were it to live until the return, it would bring back the level just closed.
        StackDepthGuard guard(stack_);
        if (classCode == -1) classCode = getIntegerForKey(kClassCodeKey);
        object = ObjectDecoder::sharedDecoder()->getDecodedObject(classCode, *this);
    }
    stepOutOfSubDict();
    return object;
}

// --- Navigation

bool DS_Dictionary::stepIntoSubDictWithKey(std::string_view key) {
    // On failure the stack is unchanged, so callers step out only after a true result.
    pugi::xml_node dict = findValue(key, Tag::Dict);
    if (!dict) return false;
    stack_.push_back(dict);
    return true;
}

void DS_Dictionary::stepOutOfSubDict() {
    // The last entry stays because top() reads the back of the stack, which must not be empty.
    if (stack_.size() > 1) stack_.pop_back();
}

void DS_Dictionary::stepBackToRootSubDict() {
    if (stack_.size() > 1) stack_.resize(1);
}

int DS_Dictionary::getNumKeys() const {
    int elements = 0;
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node)) ++elements;
    // Keys and values alternate, so four elements make two keys.
    return elements / 2;
}

std::string DS_Dictionary::getKey(int index) const {
    int seen = 0;
    // The counter moves only on key elements, since the tag test comes first. Indexes start at 0,
    // and each call walks from the start of the dictionary.
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node))
        if (is(node, Tag::Key) && seen++ == index) return node.child_value();
    return "";
}

void DS_Dictionary::removeKey(std::string_view key) {
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node)) {
        if (!is(node, Tag::Key) || std::string_view(node.child_value()) != key) continue;
        // The value goes first because it is found through the key node, which is unusable once
        // removed.
        if (pugi::xml_node value = nextElement(node)) top().remove_child(value);
        top().remove_child(node);
        // The loop cannot step on from a removed node, so the search ends here. Later pairs under
        // the same key stay and become visible to the getters.
        return;
    }
}

void DS_Dictionary::removeKey(int index) {
    int seen = 0;
    for (pugi::xml_node node = firstElement(top()); node; node = nextElement(node)) {
        // As in getKey, the tag test shields the counter from value elements.
        if (!is(node, Tag::Key) || seen++ != index) continue;
        if (pugi::xml_node value = nextElement(node)) top().remove_child(value);
        top().remove_child(node);
        return;
    }
}

void DS_Dictionary::removeAllKeys() {
    // Empties the open dictionary, not the whole document, and leaves it open.
    top().remove_children();
}

// --- Text and file forms

std::string DS_Dictionary::saveRootSubDictToString() {
    // Starts from the document, not the stack, so the whole tree is written whichever dictionary
    // is open.
    pugi::xml_node plist = doc_.child(kRootElement);
    if (plist) {
        // Set rather than appended: a reloaded document already carries it.
        pugi::xml_attribute format = plist.attribute(kFormatAttribute);
        if (!format) format = plist.append_attribute(kFormatAttribute);
        format.set_value(kFormatVersion);
    }
    std::ostringstream out;
    // The library's own declaration is left out because kDeclaration goes in front. Raw output
    // adds no indentation or line breaks.
    doc_.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return kDeclaration + withSpacedEmptyTags(out.str());
}

bool DS_Dictionary::loadParsed(bool parsed) {
    if (!parsed || !withinDepth(doc_)) {
        doc_.reset();
        // One null node keeps top() valid: after a failed load the getters find nothing and return
        // their defaults.
        stack_.assign(1, pugi::xml_node());
        return false;
    }
    pugi::xml_node plist = doc_.child(kRootElement);
    // A document without these elements still counts as loaded, with a null node as its root. The
    // save file loader tests for that itself.
    stack_.assign(1, plist.child(kRootDict));
    // Every tag comparison depends on this, so it is set before any lookup. The "2.0" written on
    // saving reads as 2, which is not below the limit, and selects the short names.
    longTags_ = parseLong(plist.attribute(kFormatAttribute).value()) < kFirstShortTagFormat;
    return true;
}

bool DS_Dictionary::loadRootSubDictFromString(std::string_view text) {
    // Returns before anything is touched, so an empty text leaves the current document in place,
    // while a text that fails to parse clears it.
    if (text.empty()) return false;
    // Drops the old handles before the parser frees the nodes they refer to. The parser works on
    // its own copy, so the text need not outlive the call.
    stack_.assign(1, pugi::xml_node());
    return loadParsed(static_cast<bool>(doc_.load_buffer(text.data(), text.size(), kParseOptions)));
}

bool DS_Dictionary::loadRootSubDictFromFile(const std::string& name) {
    std::optional<std::string> bytes = FileOperation::readFile(FileOperation::getResourcePath() + name);
    // A resource file that is present but does not parse also falls through to the writable
    // folder.
    if (bytes && loadRootSubDictFromString(*bytes)) return true;
    bytes = FileOperation::readFile(FileOperation::getFilePath() + name);
    return bytes && loadRootSubDictFromString(*bytes);
}

bool DS_Dictionary::saveRootSubDictToCompressedFile(const std::string& name, bool keepPrevious) {
    const std::string path = FileOperation::getFilePath() + name;
    const std::string backup = path + std::string(kBackupSuffix);
    // The loader must use the same key and scramble flag as this call.
    std::string data = compressString(saveRootSubDictToString(), true, kSaveScrambleKey);
    return FileOperation::writeFileSafely(path, data, keepPrevious ? &backup : nullptr);
}

bool DS_Dictionary::loadRootSubDictFromCompressedFile(const std::string& name) {
    // Done before the file is read, so that after a missing or empty file the getters return
    // defaults rather than values of the document loaded before.
    stack_.assign(1, pugi::xml_node());
    std::optional<std::string> bytes = FileOperation::readFile(FileOperation::getFilePath() + name);
    if (!bytes || bytes->empty()) return false;
    std::string text = decompressString2(reinterpret_cast<const unsigned char*>(bytes->data()), true,
                                         bytes->size(), kSaveScrambleKey);
    if (!loadRootSubDictFromString(text)) return false;
    // Well-formed XML is not yet a save: loading one without the root
    // dictionary would start an empty game in place of the ".bak" copy.
    if (stack_.front()) return true;
    // The stack holds just a null node at this point, so no handle into the freed tree remains.
    doc_.reset();
    return false;
}

bool DS_Dictionary::copyFile(const std::string& from, const std::string& to) {
    return FileOperation::copyFile(FileOperation::getFilePath() + from, FileOperation::getFilePath() + to);
}

}  // namespace platform
