#pragma once
// The key and value records of the effect state string and the colour
// channel string: pairs joined by "_", read back into a lookup in which a
// missing key reads as zero, false or empty.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gameplay {

// Builds "k_v_k_v": every element but the last followed by the separator.
class RecordWriter {
  public:
    void add(int key, int value);
    void add(int key, float value);  // as printf's "%g" writes it
    void add(int key, std::string_view value);
    void addFlag(int key) { add(key, 1); }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

class RecordReader {
  public:
    // Null for an odd number of pieces (no dictionary), as the toolbox reads records.
    static std::optional<RecordReader> parse(std::string_view text);

    int getInt(int key) const;
    float getFloat(int key) const;
    bool getFlag(int key) const;
    std::string getText(int key) const;

  private:
    const std::string* find(int key) const;
    std::map<std::string, std::string> values_;
};

}  // namespace gameplay
