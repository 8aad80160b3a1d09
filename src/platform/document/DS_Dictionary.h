#pragma once
// The saved-dictionary document: a property-list tree in which every manager
// and record is persisted and through which resource lists are read.
//
// Typed setters append a key and a value to the dictionary on top of a stack
// of open dictionaries; typed getters look a key up there. Zero, empty and
// false values are not written and read back as defaults. The game's own files
// use short tag names ("k", "i", ...); the engine-format resource lists use the
// long ones ("key", "integer", ...), chosen on load from the "zvver" attribute.

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/Containers.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace platform {

class DS_Dictionary : public engine::Coder {
  public:
    // Self-encoding records store their class code under this key.
    static constexpr std::string_view kClassCodeKey = "kCEK";
    // Marks a nested dictionary that holds an engine array under "k_0", "k_1", ...
    static constexpr std::string_view kArrayMarkerKey = "_isArr";
    // A saved file's previous copy is kept under its name with this suffix.
    static constexpr std::string_view kBackupSuffix = ".bak";
    // Deepest nesting of dictionaries (the root counts as one). Documents also
    // come from the online service, so a deeper one is refused on load, and
    // writing stops there (an engine dictionary that holds itself, for one).
    static constexpr std::size_t kMaxDepth = 64;

    DS_Dictionary();
    ~DS_Dictionary() override;
    DS_Dictionary(const DS_Dictionary&) = delete;
    DS_Dictionary& operator=(const DS_Dictionary&) = delete;

    // --- Setters: each appends to the open dictionary, in call order.
    void setIntegerForKey(std::string_view key, int value);              // nothing for 0
    void setFloatForKey(std::string_view key, float value);              // always written
    void setStringForKey(std::string_view key, std::string_view value);  // nothing for ""
    void setBoolForKey(std::string_view key, bool value);                // only true is written
    // These replace the first pair already under the key.
    void setVec2ForKey(std::string_view key, engine::Vec2 value);
    void setRectForKey(std::string_view key, const engine::Rect& value);
    void setStringArrayForKey(std::string_view key, const std::vector<std::string>& items);
    void setVec2ArrayForKey(std::string_view key, const std::vector<engine::Vec2>& items);
    void setRectArrayForKey(std::string_view key, const std::vector<engine::Rect>& items);
    // Appends an empty nested dictionary and, with stepIn, opens it. False (and
    // nothing written) when the nesting is already at its limit.
    bool setSubDictForKey(std::string_view key, bool stepIn = false);
    void setDictForKey(std::string_view key, const engine::Dictionary* dict);
    void setArrayForKey(std::string_view key, const engine::Array* array);
    // Strings, dictionaries, arrays and objects that can encode themselves;
    // anything else, and null, writes nothing.
    void setObjectForKey(std::string_view key, engine::Object* object);

    // --- Getters: the first pair under the key whose value has the wanted tag.
    int getIntegerForKey(std::string_view key) const;
    float getFloatForKey(std::string_view key) const;
    std::string getStringForKey(std::string_view key) const;
    bool getBoolForKey(std::string_view key) const;  // looks only at the first pair
    engine::Vec2 getVec2ForKey(std::string_view key) const;
    engine::Rect getRectForKey(std::string_view key) const;
    std::vector<std::string> getStringArrayForKey(std::string_view key) const;
    // Empty as soon as one item does not parse.
    std::vector<engine::Vec2> getVec2ArrayForKey(std::string_view key) const;
    std::vector<engine::Rect> getRectArrayForKey(std::string_view key) const;

    // Objects come back autoreleased. A nested dictionary reads as a decoded
    // record ("kCEK"), an array ("_isArr") or a dictionary; other values as strings.
    engine::Object* getObjectForKey(std::string_view key);
    // The dictionary under the key (empty when there is none); with alreadyInside
    // the caller has opened it already. Either way it is closed afterwards.
    engine::Dictionary* getDictForKey(std::string_view key, bool alreadyInside = false);
    // The open dictionary itself, left open.
    engine::Dictionary* getDictForKey();
    // Reading an array removes its "_isArr" marker from the document.
    engine::Array* getArrayForKey(std::string_view key, bool alreadyInside = false);
    // A classCode of -1 reads it from "kCEK"; null when no record is built.
    engine::Object* decodeObjectForKey(std::string_view key, bool alreadyInside, int classCode = -1);

    // --- Navigation of the open-dictionary stack.
    bool stepIntoSubDictWithKey(std::string_view key);
    void stepOutOfSubDict();  // the root is never closed
    void stepBackToRootSubDict();
    int getNumKeys() const;
    std::string getKey(int index) const;  // "" when out of range
    void removeKey(std::string_view key);
    void removeKey(int index);
    void removeAllKeys();

    // --- Text and file forms.
    std::string saveRootSubDictToString();
    bool loadRootSubDictFromString(std::string_view text);
    // A resource list: the resource folder first, then the writable folder.
    bool loadRootSubDictFromFile(const std::string& name);
    // The scrambled, compressed save file under the writable folder; the
    // previous file is kept as name + ".bak" unless keepPrevious is false
    // (the ".bak" then stays as it was). False, with both files as they were,
    // when the new file could not be written completely.
    bool saveRootSubDictToCompressedFile(const std::string& name, bool keepPrevious = true);
    // False when the file is missing, does not parse, or is a document
    // without the root dictionary of a save.
    bool loadRootSubDictFromCompressedFile(const std::string& name);
    // Both names relative to the writable folder.
    static bool copyFile(const std::string& from, const std::string& to);

    bool usesLongTags() const { return longTags_; }

  private:
    enum class Tag { Key, Integer, Real, String, True, Dict, Array };

    const char* tagName(Tag tag) const;
    bool is(pugi::xml_node node, Tag tag) const;
    pugi::xml_node top() const { return stack_.back(); }
    // The value element of the first pair under the key whose value has the
    // tag (any tag when null); a null node when there is none.
    pugi::xml_node findValue(std::string_view key, const Tag* tag) const;
    pugi::xml_node findValue(std::string_view key, Tag tag) const { return findValue(key, &tag); }
    pugi::xml_node appendPair(std::string_view key, Tag tag);
    engine::Object* objectForValue(std::string_view key, pugi::xml_node value);
    engine::Dictionary* readOpenDict();
    bool loadParsed(bool parsed);

    pugi::xml_document doc_;
    std::vector<pugi::xml_node> stack_;
    bool longTags_ = false;
};

}  // namespace platform
