#pragma once
// The colours of the official level pages: each page has its palette colour,
// and while the pages scroll the background blends from one to the next.

#include "engine/base/Types.h"

namespace screens {

// The palette colour of a page; pages past the ninth repeat the nine.
engine::Color3B colorForPage(int page);
// The blend from page `from` to page `to` at `fraction` of the way: the first
// fifth and the last third hold the end colours.
engine::Color3B getColorValue(int from, int to, float fraction);
// The colour of a scroll position in pages (any real, wrapped over `pageCount`).
engine::Color3B colorForScroll(float pages, int pageCount);
// The ground's two tints of a background colour.
engine::Color3B groundColor1(engine::Color3B background);
engine::Color3B groundColor2(engine::Color3B background);

}  // namespace screens
