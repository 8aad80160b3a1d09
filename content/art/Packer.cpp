/*
 * Works through pointers sorted tallest first, so the caller's vector keeps its order while each
 * item receives its position. The width is fixed from the padded area before placing; the height
 * is whatever the shelves add up to.
 */
#include "Packer.h"

#include <algorithm>
#include <cmath>

namespace art {

PackSize packShelves(std::vector<PackItem>& items, int padding) {
    std::vector<PackItem*> order;
    double area = 0;
    int widest = 1;
    for (PackItem& it : items) {
        order.push_back(&it);
        int cw = it.w + 2 * padding, ch = it.h + 2 * padding;
        area += double(cw) * ch;
        widest = std::max(widest, cw);
    }
    std::stable_sort(order.begin(), order.end(), [](const PackItem* a, const PackItem* b) {
        return a->h != b->h ? a->h > b->h : a->w > b->w;
    });
    // A little wider than square: shelves waste the space above shorter items.
    int width = std::max(widest, int(std::ceil(std::sqrt(area * 1.2))));
    // Rounds up to a multiple of 4, so 101 becomes 104. The width never drops below the widest
    // padded item.
    width = (width + 3) / 4 * 4;
    int x = 0, y = 0, shelf = 0;
    for (PackItem* it : order) {
        int cw = it->w + 2 * padding, ch = it->h + 2 * padding;
        if (x + cw > width) x = 0, y += shelf, shelf = 0;
        it->x = x + padding;
        it->y = y + padding;
        x += cw;
        shelf = std::max(shelf, ch);
    }
    return PackSize{width, std::max(1, y + shelf)};
}

}  // namespace art
