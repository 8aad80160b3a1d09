/*
 * Builds the form as one growing string, in which each field is joined by "&" to whatever is
 * already there and only its value is escaped, so names and appended fragments must arrive ready
 * for the form.
 */
#include "online/transport/FormBody.h"

#include <fmt/format.h>

namespace online {

namespace {
bool breaksForm(unsigned char c) {
    return c < ' ' || c == 0x7F || c == '&' || c == '%' || c == '+';
}
}  // namespace

std::string FormBody::encodeValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Where char is signed, a UTF-8 byte of 0x80 or more would be negative without this cast,
        // count as below the space and be escaped.
        const auto c = static_cast<unsigned char>(ch);
        if (breaksForm(c)) {
            out.push_back('%');
            // The high four bits come first: "&" is 0x26, so "a&b" becomes "a%26b".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

FormBody& FormBody::add(std::string_view name, std::string_view value) {
    if (!text_.empty()) text_.push_back('&');
    text_.append(name);
    text_.push_back('=');
    text_ += encodeValue(value);
    return *this;
}

FormBody& FormBody::add(std::string_view name, int value) {
    return add(name, std::string_view(fmt::format("{}", value)));
}

FormBody& FormBody::append(std::string_view encoded) {
    if (encoded.empty()) return *this;
    if (!text_.empty()) text_.push_back('&');
    text_.append(encoded);
    return *this;
}

}  // namespace online
