#pragma once
// Shelf packing of rectangles, tallest first, for sheets and font pages.

#include <vector>

namespace art {

struct PackItem {
    int w = 0, h = 0;  // content size, without padding
    int x = 0, y = 0;  // placed top left of the content
};

struct PackSize {
    int w = 0, h = 0;
};

// Places every item with `padding` pixels free on each side; returns the texture size.
PackSize packShelves(std::vector<PackItem>& items, int padding);

}  // namespace art
