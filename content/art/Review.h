#pragma once
// Review pictures: a contact sheet of every frame of a sheet with its name,
// and a specimen of a bitmap font set from its own page.

#include <string>

namespace art {

bool writeContactSheet(const std::string& plistPath, const std::string& outPng);
bool writeFontSpecimen(const std::string& fntPath, const std::string& outPng);

}  // namespace art
