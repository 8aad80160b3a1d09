/*
 * Writes pairs of key and value into one flat string and reads such a string back into a map. The
 * writer turns each number into text and passes it to the text overload of add; the reader looks a
 * key up in its decimal form and converts the value only when a getter asks for it.
 */
#include "gameplay/effects/EffectRecord.h"

#include <fmt/format.h>

#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"

namespace gameplay {

namespace {
constexpr std::string_view kSeparator = "_";
}

// A value must not contain the separator, or parse would take its parts for further keys and
// values.
void RecordWriter::add(int key, std::string_view value) {
    if (!text_.empty()) text_ += kSeparator;
    text_ += fmt::format("{}", key);
    text_ += kSeparator;
    text_ += value;
}

void RecordWriter::add(int key, int value) {
    add(key, std::string_view(fmt::format("{}", value)));
}

void RecordWriter::add(int key, float value) {
    add(key, std::string_view(platform::formatG(value)));
}

std::optional<RecordReader> RecordReader::parse(std::string_view text) {
    std::vector<std::string> pieces = platform::splitAtCharacters(text, kSeparator);
    if (pieces.size() % 2 != 0) return std::nullopt;
    RecordReader reader;
    // Keys stay text, so "07" is not found as 7, and a repeated key keeps its last value.
    for (std::size_t i = 0; i < pieces.size(); i += 2) reader.values_[pieces[i]] = pieces[i + 1];
    return reader;
}

const std::string* RecordReader::find(int key) const {
    auto it = values_.find(fmt::format("{}", key));
    return it == values_.end() ? nullptr : &it->second;
}

int RecordReader::getInt(int key) const {
    const std::string* value = find(key);
    return value ? static_cast<int>(platform::parseLong(*value)) : 0;
}

float RecordReader::getFloat(int key) const {
    const std::string* value = find(key);
    return value ? static_cast<float>(platform::parseDouble(*value)) : 0.0f;
}

bool RecordReader::getFlag(int key) const {
    const std::string* value = find(key);
    return value && platform::parseFlag(*value);
}

std::string RecordReader::getText(int key) const {
    const std::string* value = find(key);
    return value ? *value : std::string();
}

}  // namespace gameplay
