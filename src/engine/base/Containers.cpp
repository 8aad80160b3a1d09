/*
 * Holds text values, lists and dictionaries of objects, where a missing key, an index out of range
 * or text that is no number gives a default instead of an error. The dictionary pairs a vector of
 * entries in insertion order with a hash index from key to slot. Removing a key only empties its
 * slot, so the other slots keep their numbers until enough are empty for the vector to be rebuilt.
 * The index never names an empty slot, and the live count equals its size.
 */
#include "engine/base/Containers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <functional>

namespace engine {

String* String::create(std::string text) {
    auto* s = new String(std::move(text));
    s->autorelease();
    return s;
}

int String::intValue() const {
    // Parsing stops at the first character that does not fit: "12px" gives 12, "px" gives 0.
    return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10));
}

float String::floatValue() const {
    return static_cast<float>(doubleValue());
}

double String::doubleValue() const {
    // `from_chars` ignores the locale, so the decimal point is always a dot, but it takes neither
    // leading blanks nor a plus sign; the loop skips those first. Text that is no number leaves
    // this 0 in place.
    double value = 0;
    const char* begin = text_.c_str();
    while (*begin == ' ' || *begin == '+') ++begin;
    std::from_chars(begin, text_.c_str() + text_.size(), value);
    return value;
}

// The match is exact and case-sensitive, so "No" counts as true.
bool String::boolValue() const {
    if (text_.empty()) return false;
    if (text_ == "0" || text_ == "false" || text_ == "no") return false;
    return true;
}

bool String::isEqual(const Object* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->text_ == text_;
}

Array* Array::create() {
    return createPlain<Array>();
}

// Compares addresses, not contents: an equal text held by another object is not found.
long Array::indexOfObject(const Object* o) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == o) return static_cast<long>(i);
    return -1;
}

void Array::addObject(Object* o) {
    if (o) items_.emplace_back(o);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    for (const auto& item : other->items_) items_.push_back(item);
}

void Array::insertObject(Object* o, std::size_t index) {
    if (!o) return;
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<long>(index), Ref<Object>(o));
}

void Array::setObject(Object* o, std::size_t index) {
    if (o && index < items_.size()) items_[index] = o;
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<long>(index));
}

void Array::removeObject(const Object* o) {
    long i = indexOfObject(o);
    if (i >= 0) removeObjectAtIndex(static_cast<std::size_t>(i));
}

void Array::fastRemoveObjectAtIndex(std::size_t index) {
    if (index >= items_.size()) return;
    // Removing index 1 of [a, b, c, d] leaves [a, d, c]. The last item itself is just popped,
    // never moved onto itself.
    if (index + 1 != items_.size()) items_[index] = std::move(items_.back());
    items_.pop_back();
}

void Array::fastRemoveObject(const Object* o) {
    long i = indexOfObject(o);
    if (i >= 0) fastRemoveObjectAtIndex(static_cast<std::size_t>(i));
}

void Array::removeLastObject() {
    if (!items_.empty()) items_.pop_back();
}

void Array::exchangeObjectAtIndex(std::size_t a, std::size_t b) {
    if (a < items_.size() && b < items_.size()) std::swap(items_[a], items_[b]);
}

void Array::reverseObjects() {
    std::reverse(items_.begin(), items_.end());
}

// The variant keeps the text "5" and the integer 5 apart as two different keys.
std::size_t Dictionary::KeyHash::operator()(const Key& k) const {
    if (auto* s = std::get_if<std::string>(&k)) return std::hash<std::string>()(*s);
    return std::hash<long>()(std::get<long>(k)) * 31u + 7u;
}

Dictionary* Dictionary::create() {
    return createPlain<Dictionary>();
}

Object* Dictionary::objectForKey(std::string_view key) const {
    auto it = index_.find(Key(std::string(key)));
    return it == index_.end() ? nullptr : entries_[it->second].value.get();
}

Object* Dictionary::objectForKey(long key) const {
    auto it = index_.find(Key(key));
    return it == index_.end() ? nullptr : entries_[it->second].value.get();
}

const std::string& Dictionary::valueForKey(std::string_view key) const {
    // Static, so that the returned reference outlives the call. A reference to found text lasts
    // only as long as its String.
    static const std::string kEmpty;
    auto* s = dynamic_cast<String*>(objectForKey(key));
    return s ? s->getString() : kEmpty;
}

void Dictionary::put(Key key, Object* o) {
    if (!o) {
        erase(key);
        return;
    }
    // The same object again keeps its place; another one moves the key to the end.
    if (auto it = index_.find(key); it != index_.end() && entries_[it->second].value.get() == o) return;
    Ref<Object> keep(o);  // the old value may be the only owner of o
    erase(key);
    // The erase above may have compacted the vector, so the new entry's slot number must be read
    // after it.
    index_.emplace(key, entries_.size());
    entries_.push_back(Entry{std::move(key), std::move(keep)});
    ++live_;
}

void Dictionary::erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    entries_[it->second].value.reset();
    index_.erase(it);
    --live_;
    // With 17 slots, 8 live ones trigger this (16 < 17) and 9 do not (18). Small dictionaries keep
    // their empty slots.
    if (entries_.size() > 16 && live_ * 2 < entries_.size()) compact();
}

void Dictionary::compact() {
    std::vector<Entry> kept;
    kept.reserve(live_);
    // Slots shift as the empty ones drop out, so the index is built anew from positions in `kept`.
    index_.clear();
    for (auto& e : entries_) {
        if (!e.value) continue;
        index_.emplace(e.key, kept.size());
        kept.push_back(std::move(e));
    }
    entries_.swap(kept);
}

void Dictionary::setObject(Object* o, std::string_view key) {
    put(Key(std::string(key)), o);
}
void Dictionary::setObject(Object* o, long key) {
    put(Key(key), o);
}
void Dictionary::removeObjectForKey(std::string_view key) {
    erase(Key(std::string(key)));
}
void Dictionary::removeObjectForKey(long key) {
    erase(Key(key));
}

void Dictionary::removeAllObjects() {
    entries_.clear();
    index_.clear();
    live_ = 0;
}

// The pointers reach into `entries_`, so they are good only until the dictionary next changes.
std::vector<const Dictionary::Entry*> Dictionary::entries() const {
    std::vector<const Entry*> out;
    out.reserve(live_);
    for (const auto& e : entries_)
        if (e.value) out.push_back(&e);
    return out;
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> out;
    out.reserve(live_);
    for (const auto& e : entries_) {
        if (!e.value) continue;
        // Integer keys come out as decimal text, so 5 and "5" look alike in this list.
        if (e.isIntKey())
            out.push_back(std::to_string(e.intKey()));
        else
            out.push_back(e.strKey());
    }
    return out;
}

}  // namespace engine
