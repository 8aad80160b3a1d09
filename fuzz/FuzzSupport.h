#pragma once
// What every fuzz target shares: a private data folder for the game's files,
// the end of a frame after each input, and a loud stop for a broken promise.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A fresh folder for this process, made on first use; the game's file
// operations read and write there. Removed at exit.
const std::string& dataFolder();

// Writes the bytes as a file of the data folder, without the safe-save dance.
void writeDataFile(const std::string& name, std::string_view bytes);
void removeDataFile(const std::string& name);

// What the director does after every frame: the objects that nothing retains go.
void endFrame();

// Prints what went wrong and aborts, which the fuzzer reports as a crash.
[[noreturn]] void fail(std::string_view what);

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
