#pragma once
// Where the level tests find the built level data and the level sources.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace zv::leveltest {

// The built resources folder: the one that holds the level data.
inline std::string resourcesDir() {
    std::string data = ZV_LEVEL_DATA;
    return data.substr(0, data.rfind('/'));
}

inline std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An official level's input script as stored beside its source ("NN.inputs").
inline std::optional<std::string> inputScriptText(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.inputs", id);
    return readText(std::string(ZV_LEVEL_SOURCES) + name);
}

}  // namespace zv::leveltest
