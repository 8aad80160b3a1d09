#pragma once
// The engine's dynamic containers, for data that is dynamic by nature (property
// lists, saved documents). Typed code uses std::vector<Ref<T>> instead.

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

// An immutable text value object; property lists keep numbers and flags as text.
class String : public Object {
  public:
    explicit String(std::string text = {}) : text_(std::move(text)) {}
    static String* create(std::string text);

    const std::string& getString() const { return text_; }
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    bool isEqual(const Object* other) const;

  private:
    std::string text_;
};

// An ordered list of objects with ordered and fast removal.
class Array : public Object {
  public:
    static Array* create();
    template <class... T>
    static Array* createWith(T*... items) {
        Array* a = create();
        (a->addObject(items), ...);
        return a;
    }

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Object* objectAtIndex(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
    template <class T>
    T* at(std::size_t i) const {
        return dynamic_cast<T*>(objectAtIndex(i));
    }
    Object* lastObject() const { return items_.empty() ? nullptr : items_.back().get(); }
    bool containsObject(const Object* o) const { return indexOfObject(o) >= 0; }
    long indexOfObject(const Object* o) const;

    void addObject(Object* o);
    void addObjectsFromArray(const Array* other);
    void insertObject(Object* o, std::size_t index);
    void setObject(Object* o, std::size_t index);
    void removeObjectAtIndex(std::size_t index);      // keeps order
    void removeObject(const Object* o);               // first occurrence, keeps order
    void fastRemoveObjectAtIndex(std::size_t index);  // the last item fills the hole
    void fastRemoveObject(const Object* o);
    void removeLastObject();
    void removeAllObjects() { items_.clear(); }
    void exchangeObjectAtIndex(std::size_t a, std::size_t b);
    void reverseObjects();

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::vector<Ref<Object>>& items() { return items_; }
    const std::vector<Ref<Object>>& items() const { return items_; }

  private:
    std::vector<Ref<Object>> items_;
};

// A dictionary with text or integer keys that keeps insertion order; storing
// an object under a present key moves that key to the end.
class Dictionary : public Object {
  public:
    using Key = std::variant<std::string, long>;

    static Dictionary* create();

    std::size_t count() const { return live_; }
    Object* objectForKey(std::string_view key) const;
    Object* objectForKey(long key) const;
    template <class T>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    // The value's text, or "" when the key is absent or not a text value.
    const std::string& valueForKey(std::string_view key) const;

    void setObject(Object* o, std::string_view key);
    void setObject(Object* o, long key);
    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(long key);
    void removeAllObjects();

    struct Entry {
        Key key;
        Ref<Object> value;
        const std::string& strKey() const { return std::get<std::string>(key); }
        long intKey() const { return std::get<long>(key); }
        bool isIntKey() const { return std::holds_alternative<long>(key); }
    };
    // Entries in insertion order (removed entries are skipped).
    std::vector<const Entry*> entries() const;
    std::vector<std::string> allKeys() const;

  private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    void put(Key key, Object* o);
    void erase(const Key& key);
    void compact();

    std::vector<Entry> entries_;  // insertion order, may hold tombstones (null value)
    std::unordered_map<Key, std::size_t, KeyHash> index_;
    std::size_t live_ = 0;
};

}  // namespace engine
