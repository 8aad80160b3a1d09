#pragma once
// A short MP3 tone, written when one of the game's songs has not been built,
// so that song downloads always have a real file to send.

#include <string>

namespace zvserver {

// False when the file cannot be written.
bool writeToneFile(const std::string& path, double frequency);

}  // namespace zvserver
