#include "online_screens/shared/PageBackdrop.h"

#include "ui/widgets/ListBackdrop.h"

namespace online_screens {

namespace {
constexpr int kBackdropZ = -2;
}  // namespace

void addPageBackdrop(engine::Node* page) {
    // The list screens' backdrop without its back arrow: the page has its own.
    page->addChild(ui::ListBackdrop::create(nullptr), kBackdropZ);
}

}  // namespace online_screens
