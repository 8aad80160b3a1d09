#pragma once
// Appending key and value pairs to an object save string: ",key,value", with
// integers in decimal, flags as 1 and reals as printf's "%g".

#include <iterator>

#include <fmt/format.h>

namespace objects::save {

inline void appendInt(fmt::memory_buffer& out, int key, long long value) {
    fmt::format_to(std::back_inserter(out), ",{},{}", key, value);
}
inline void appendFlag(fmt::memory_buffer& out, int key) {
    fmt::format_to(std::back_inserter(out), ",{},1", key);
}
inline void appendReal(fmt::memory_buffer& out, int key, double value) {
    fmt::format_to(std::back_inserter(out), ",{},{:g}", key, value);
}
template <class Text>
inline void appendText(fmt::memory_buffer& out, int key, const Text& text) {
    fmt::format_to(std::back_inserter(out), ",{},{}", key, text);
}

}  // namespace objects::save
