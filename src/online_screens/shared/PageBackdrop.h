#pragma once
// The backdrop of the level pages: the tinted gradient stretched a little past
// the window, with the side art in both lower corners.

namespace engine {
class Node;
}

namespace online_screens {

void addPageBackdrop(engine::Node* page);

}  // namespace online_screens
