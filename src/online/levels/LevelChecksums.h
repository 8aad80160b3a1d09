#pragma once
// The checksums that travel with levels: the SHA-1 (hex) of selected
// characters and numbers plus the level-data salt. Answers carry theirs
// plainly; the upload sends its own through the keyed codec.

#include <string>
#include <string_view>
#include <vector>

namespace online::checksums {

// Characters at `count` evenly spaced positions (step = length / count, cut
// toward zero); the whole text when it is shorter than `count`.
std::string sampleLevelString(std::string_view levelString, int count);
// The last section of a download answer: 40 samples.
std::string levelDownload(std::string_view levelString);
// The upload's "seed2": 50 samples, then the level upload codec.
std::string levelUploadSeed(std::string_view levelString);

// One record of a level or map pack page: its id and two numbers.
struct PageEntry {
    int id;
    int first;
    int second;
};
// The last section of a level search or map pack page.
std::string page(const std::vector<PageEntry>& entries);

}  // namespace online::checksums
