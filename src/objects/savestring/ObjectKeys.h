#pragma once
// The key and value pairs of one object save string, read in place: each
// value is a view into the string, found by its key number, so a level of
// thousands of objects builds no dictionary and no string per object.

#include <array>
#include <string_view>

#include "platform/text/NumberRange.h"
#include "platform/toolbox/HSVValue.h"

namespace objects {

class ObjectKeys {
  public:
    // Keys above this are no object keys and are skipped.
    static constexpr int kMaxKey = 127;

    // Splits at commas into key, value, key, value; a later duplicate wins, a
    // key without a value at the end is dropped, keys that are not numbers
    // (a start position's level settings) are left for whoever wants them.
    explicit ObjectKeys(std::string_view text);

    std::string_view text() const { return text_; }
    std::string_view get(int key) const {
        return key < 0 || key > kMaxKey ? std::string_view() : values_[key];
    }
    bool has(int key) const { return !get(key).empty(); }
    // atoi and strtod of the value; 0 when missing or not a number.
    int getInt(int key) const;
    double getDouble(int key) const;
    // A real setting within its range: a missing key still reads as 0 (kept
    // within the range), a value that is no number as the range's fallback.
    float getReal(int key, const platform::NumberRange& range) const { return range.clean(getDouble(key)); }
    bool getFlag(int key) const { return getInt(key) != 0; }
    platform::HSVValue getHSV(int key) const;

  private:
    std::string_view text_;
    std::array<std::string_view, kMaxKey + 1> values_{};
};

}  // namespace objects
