#pragma once
// The text forms of answers: key and value records, page info, ages, and the
// rules that keep answer separators out of what the service stores.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvserver {

// Records keyed by numbers: "1:42:2:name" (or with "~" or "~|~").
class Record {
  public:
    explicit Record(std::string_view separator = ":") : separator_(separator) {}
    Record& add(int key, std::string_view value);
    Record& add(int key, std::int64_t value);
    Record& add(int key, int value) { return add(key, static_cast<std::int64_t>(value)); }
    const std::string& str() const { return text_; }

  private:
    std::string separator_;
    std::string text_;
};

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string joinInts(const std::vector<std::int64_t>& values, std::string_view separator);

// Answers of the service's lists are pages of this many entries.
inline constexpr int kPageSize = 10;
// "total:offset:count".
std::string pageInfo(std::int64_t total, int page);

// How long ago, as the game shows it after its own label: "5 minutes", "1 day".
std::string ageText(std::int64_t seconds);

// Removes the answer separators (":", "|", "#", "~") and control characters.
std::string stripSeparators(std::string_view text);
bool hasControlCharacter(std::string_view text);
// URL-safe base64 characters and "=" only ("" counts).
bool isBase64Url(std::string_view text);
// Letters, digits, "-" and "_" only.
bool isPlainWord(std::string_view text);
// One "@" with a name before it and a dotted domain after it; no spaces,
// control characters, answer separators or quotes.
bool isValidEmail(std::string_view email);

// The text as a literal inside a LIKE pattern with ESCAPE '\\'.
std::string escapeLike(std::string_view text);

}  // namespace zvserver
