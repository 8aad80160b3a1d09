#pragma once
// A dictionary iterated in the order its keys were stored. Storing under a
// key already present moves the key to the end unless the same value is
// stored again, which is how the effect runtime's dictionaries behave and
// what the effect state string's section order depends on.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gameplay {

template <class V>
class OrderedMap {
  public:
    bool contains(int key) const { return values_.count(key) != 0; }
    V* find(int key) {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    const V* find(int key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    // Stores a new value; the key goes to the end of the order.
    V& set(int key, V value) {
        auto it = values_.find(key);
        if (it != values_.end()) erase(key);
        order_.push_back(key);
        return values_.emplace(key, std::move(value)).first->second;
    }
    // The value under the key, created (at the end) when missing.
    V& getOrCreate(int key) {
        auto it = values_.find(key);
        if (it != values_.end()) return it->second;
        order_.push_back(key);
        return values_[key];
    }
    void erase(int key) {
        if (values_.erase(key) == 0) return;
        order_.erase(std::find(order_.begin(), order_.end(), key));
    }
    void clear() {
        values_.clear();
        order_.clear();
    }
    bool empty() const { return order_.empty(); }
    std::size_t size() const { return order_.size(); }
    // Keys in storing order.
    const std::vector<int>& keys() const { return order_; }

  private:
    std::unordered_map<int, V> values_;
    std::vector<int> order_;
};

}  // namespace gameplay
