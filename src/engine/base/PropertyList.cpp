/*
 * Converts between XML property lists and trees of Dictionary, Array and String. Reading parses
 * the text with pugixml, finds the first element under the plist root and descends through
 * readValue, which calls back into the dictionary and array readers for nested values. Writing
 * walks the tree the same way and picks the element by the dynamic type of each value. Scalars are
 * not typed on the way in, so a number or boolean that is read and written again comes out as a
 * string element.
 */
#include "engine/base/PropertyList.h"

#include <cstring>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/FileUtils.h"

namespace engine {

namespace {

Object* readValue(const pugi::xml_node& node);

// Pairs each key element with the element after it. Text and comments in between are passed over.
Dictionary* readDict(const pugi::xml_node& node) {
    Dictionary* dict = Dictionary::create();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "key") != 0) continue;
        pugi::xml_node value = child.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        // A key at the end with no value is dropped.
        if (!value) break;
        // A value of an unknown element type reads as null, and its key is then left out of the
        // dictionary.
        if (Object* o = readValue(value)) dict->setObject(o, child.child_value());
        // Moves on to the value itself, so that the loop's own step lands behind the pair.
        child = value;
    }
    return dict;
}

Array* readArray(const pugi::xml_node& node) {
    Array* array = Array::create();
    // Elements of an unknown type are skipped, so later items move up: a string, an unknown
    // element and a string give an array of two.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            if (Object* o = readValue(child)) array->addObject(o);
    return array;
}

Object* readValue(const pugi::xml_node& node) {
    std::string_view name = node.name();
    if (name == "dict") return readDict(node);
    if (name == "array") return readArray(node);
    if (name == "true") return String::create("1");
    if (name == "false") return String::create("0");
    // Dates and data keep their raw text too; data is not decoded from its base64 form. An empty
    // element gives an empty String, not null.
    if (name == "string" || name == "integer" || name == "real" || name == "date" || name == "data")
        return String::create(node.child_value());
    return nullptr;
}

void writeValue(pugi::xml_node parent, const Object* value) {
    // A null value matches none of the three casts and writes nothing.
    if (const auto* dict = dynamic_cast<const Dictionary*>(value)) {
        pugi::xml_node node = parent.append_child("dict");
        for (const Dictionary::Entry* e : dict->entries()) {
            // XML keys are text, so the integer key 7 is written as "7" and comes back as a string
            // key.
            std::string key = e->isIntKey() ? std::to_string(e->intKey()) : e->strKey();
            node.append_child("key").text().set(key.c_str());
            writeValue(node, e->value.get());
        }
    } else if (const auto* array = dynamic_cast<const Array*>(value)) {
        pugi::xml_node node = parent.append_child("array");
        for (const auto& item : *array) writeValue(node, item.get());
    } else if (const auto* text = dynamic_cast<const String*>(value)) {
        parent.append_child("string").text().set(text->getString().c_str());
    }
}

}  // namespace

Ref<Object> PropertyList::parse(std::string_view xml) {
    pugi::xml_document doc;
    // The load result converts to false on a parse error, so malformed text gives null, as does a
    // document without a plist root.
    if (!doc.load_buffer(xml.data(), xml.size())) return nullptr;
    pugi::xml_node plist = doc.child("plist");
    if (!plist) return nullptr;
    // Only the first element counts as the root value. The returned Ref takes its own reference,
    // so the tree outlives the next drain of the release pool.
    for (pugi::xml_node child = plist.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return Ref<Object>(readValue(child));
    return nullptr;
}

Ref<Dictionary> PropertyList::parseDictionary(std::string_view xml) {
    Ref<Object> root = parse(xml);
    // The cast gives null for an array or string root, and for a failed parse.
    return Ref<Dictionary>(dynamic_cast<Dictionary*>(root.get()));
}

Ref<Dictionary> PropertyList::readDictionaryFile(const std::string& path) {
    std::optional<std::string> data = FileUtils::get()->getFileData(path);
    if (!data) return nullptr;
    return parseDictionary(*data);
}

std::string PropertyList::write(const Object* root) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    // A null root still gives a well-formed document with an empty plist element, which parse
    // reads back as null.
    if (root) writeValue(plist, root);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

bool PropertyList::writeFile(const Object* root, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << write(root);
    // Closing flushes the buffer, so a full disk shows up in the stream state tested below.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace engine
