/*
 * Decodes a form-encoded body into a map of names and values, then turns those texts into checked
 * values. Form::parse takes the whole body or nothing, while the Fields readers go on after a bad
 * field, return an empty or zero value and clear `ok_`. No reader sets `ok_` back, so a value can
 * be trusted only once ok() has been asked after the last read. The optional readers test has()
 * first and hand a present field to the required reader, so a malformed one still fails.
 */
#include "http/Form.h"

#include <limits>
#include <utility>

#include "http/Text.h"
#include "platform/codec/UrlDecode.h"

namespace zvserver {

namespace {

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            c = ' ';
        } else if (c == '%') {
            // Two digits must follow the "%": in "%4" i + 2 equals the size and the text is
            // refused, while "%41" just fits.
            if (i + 2 >= text.size() || !platform::hexToChar(text[i + 1], text[i + 2], c))
                return std::nullopt;
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::optional<Form> Form::parse(std::string_view body) {
    Form form;
    // An empty body is a valid form without fields, not a failure.
    if (body.empty()) return form;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        // An empty pair is accepted only at the very end: "a=1&" gives one field, "a=1&&b=2"
        // fails.
        if (pair.empty()) {
            if (end == body.size()) break;
            return std::nullopt;
        }
        const std::size_t eq = pair.find('=');
        // Split first and decoded after, so an escaped "&" or "=" stays inside its value. Only the
        // first "=" splits: "a=b=c" gives "b=c", and a bare "a" gives "".
        auto name = percentDecode(pair.substr(0, eq));
        auto value = eq == std::string_view::npos ? std::optional<std::string>("")
                                                  : percentDecode(pair.substr(eq + 1));
        if (!name || !value || name->empty()) return std::nullopt;
        if (hasControlCharacter(*name) || hasControlCharacter(*value)) return std::nullopt;
        const auto [at, added] = form.fields_.try_emplace(*name, *value);
        // A repeated name passes when both values agree: "a=1&a=1" is one field, "a=1&a=2" fails
        // the body.
        if (!added && at->second != *value) return std::nullopt;
        if (end == body.size()) break;
    }
    return form;
}

const std::string* Form::find(std::string_view name) const {
    const auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low, std::int64_t high) {
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    // Refuses "" and a lone "-". At most 18 digits, leading zeros included, keep the value below
    // 10^18, so the sum can't overflow 64 bits.
    if (i >= text.size() || text.size() - i > 18) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::string Fields::text(std::string_view name, std::size_t maxLength) {
    const std::string* value = form_.find(name);
    if (!value || value->size() > maxLength) {
        ok_ = false;
        return {};
    }
    return *value;
}

std::int64_t Fields::integer(std::string_view name, std::int64_t low, std::int64_t high) {
    const std::string* value = form_.find(name);
    const auto parsed = value ? parseInteger(*value, low, high) : std::nullopt;
    if (!parsed) {
        ok_ = false;
        return 0;
    }
    return *parsed;
}

// Only 0 and 1 are taken; 2 fails the reader and reads as false.
bool Fields::flag(std::string_view name) {
    return integer(name, 0, 1) != 0;
}

std::string Fields::optionalText(std::string_view name, std::size_t maxLength, std::string fallback) {
    return has(name) ? text(name, maxLength) : std::move(fallback);
}

std::int64_t Fields::optionalInteger(std::string_view name, std::int64_t low, std::int64_t high,
                                     std::int64_t fallback) {
    return has(name) ? integer(name, low, high) : fallback;
}

bool Fields::optionalFlag(std::string_view name) {
    return has(name) && flag(name);
}

std::string Fields::base64(std::string_view name, std::size_t maxLength) {
    std::string value = text(name, maxLength);
    if (!isBase64Url(value)) {
        ok_ = false;
        return {};
    }
    return value;
}

std::string Fields::optionalBase64(std::string_view name, std::size_t maxLength) {
    return has(name) ? base64(name, maxLength) : std::string();
}

std::vector<std::int64_t> Fields::intList(std::string_view name, std::size_t maxCount, bool optional) {
    if (!has(name)) {
        if (!optional) ok_ = false;
        return {};
    }
    // The dereference relies on the has() check above. A field that is present but empty gives an
    // empty list without failing, even when it is required.
    auto values = parseIntList(*form_.find(name), maxCount);
    if (!values) {
        ok_ = false;
        return {};
    }
    return std::move(*values);
}

std::optional<std::vector<std::int64_t>> parseIntList(std::string_view text, std::size_t maxCount) {
    std::vector<std::int64_t> out;
    // Brackets go only as a pair, so "(1,2" fails at its first piece, while "()" becomes empty and
    // gives no numbers.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(',', start);
        const auto piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const auto value = parseInteger(piece, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
        // Tested before adding, so exactly maxCount numbers pass. An empty piece, as after the
        // comma in "1,", is no integer and fails the whole list.
        if (!value || out.size() >= maxCount) return std::nullopt;
        out.push_back(*value);
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

}  // namespace zvserver
