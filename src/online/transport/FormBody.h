#pragma once
// A form-encoded request body built field by field, in order. Values are
// percent-encoded where they would otherwise change the form: a "&" in a
// level name must not add or replace a field of the request.

#include <string>
#include <string_view>

namespace online {

class FormBody {
  public:
    FormBody() = default;
    // Starts from text that is already form-encoded (the common head).
    explicit FormBody(std::string encoded) : text_(std::move(encoded)) {}

    FormBody& add(std::string_view name, std::string_view value);
    FormBody& add(std::string_view name, int value);
    FormBody& add(std::string_view name, bool value) { return add(name, value ? 1 : 0); }
    FormBody& add(std::string_view name, const char* value) { return add(name, std::string_view(value)); }
    FormBody& add(std::string_view name, const std::string& value) {
        return add(name, std::string_view(value));
    }
    // Appends already encoded fields (another body's text).
    FormBody& append(std::string_view encoded);

    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    // The value as it goes into a body: "&", "%", "+" (read back as a space)
    // and control bytes become "%" and two hex digits; the rest stays as it is,
    // so the bodies keep the shape the service documents.
    static std::string encodeValue(std::string_view value);

  private:
    std::string text_;
};

}  // namespace online
