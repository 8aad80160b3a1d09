#pragma once
// The form-encoded body of a request, and a reader over its fields that keeps
// the first failure: handlers read every field they need and then ask `ok`
// once, so that a missing or malformed field answers "-1".

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvserver {

class Form {
  public:
    // Null for a body that is not a form: an empty name, a broken "%" escape,
    // a control character, or a name given twice (a value that smuggled an
    // unescaped "&" into the body must not add or replace a field).
    static std::optional<Form> parse(std::string_view body);

    const std::string* find(std::string_view name) const;

  private:
    std::map<std::string, std::string, std::less<>> fields_;
};

class Fields {
  public:
    explicit Fields(const Form& form) : form_(form) {}

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }
    bool has(std::string_view name) const { return form_.find(name) != nullptr; }

    // Required fields: a missing or malformed one fails the reader.
    std::string text(std::string_view name, std::size_t maxLength);
    std::int64_t integer(std::string_view name, std::int64_t low, std::int64_t high);
    bool flag(std::string_view name);
    // Optional fields: their default when absent; still checked when present.
    std::string optionalText(std::string_view name, std::size_t maxLength, std::string fallback = {});
    std::int64_t optionalInteger(std::string_view name, std::int64_t low, std::int64_t high,
                                 std::int64_t fallback = 0);
    bool optionalFlag(std::string_view name);
    // A text of URL-safe base64 characters ("" allowed).
    std::string base64(std::string_view name, std::size_t maxLength);
    std::string optionalBase64(std::string_view name, std::size_t maxLength);
    // Decimal integers joined by "," (optionally inside "(" and ")").
    std::vector<std::int64_t> intList(std::string_view name, std::size_t maxCount, bool optional);

  private:
    const Form& form_;
    bool ok_ = true;
};

// Decimal integers joined by "," (optionally inside "(" and ")"); "" gives none.
std::optional<std::vector<std::int64_t>> parseIntList(std::string_view text, std::size_t maxCount);

// Strict decimal integer: optional "-", digits only, inside the bounds.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low, std::int64_t high);

}  // namespace zvserver
