/*
 * Builds a one-toggle popup on top of ZVOptionsLayer: init hands the base class an adjusted
 * layout, setupOptions registers the smoothing variable, and onToggle passes a change of it on to
 * the platform.
 */
#include "screens/options/MoreVideoOptionsLayer.h"

#include "platform/activity/PlatformToolbox.h"
#include "state/manager/GameVariable.h"

namespace screens {

namespace GV = state::GameVariable;

MoreVideoOptionsLayer* MoreVideoOptionsLayer::create() {
    return engine::create<MoreVideoOptionsLayer>();
}

bool MoreVideoOptionsLayer::init() {
    ui::OptionsLayout layout = defaultLayout();
    layout.frame.size = {360, 260};
    layout.frame.title = "Advanced Video Options";
    layout.leftX = -135;
    layout.rightX = 35;
    layout.firstRowY = 60;
    layout.labelWidth = 110;
    layout.arrowInset = 24;
    return initOptions(layout);
}

void MoreVideoOptionsLayer::setupOptions() {
    addToggle("Smooth Fix", GV::SmoothFix,
              "Makes some assumptions that can reduce lag on fast systems. Disable if game speed becomes "
              "inconsistent.");
}

void MoreVideoOptionsLayer::onToggle(engine::Object* sender) {
    // The base class handles the toggle first, so readVariable below sees the value as that call
    // left it. The tag lookup keeps any other toggle from reaching the platform call.
    ZVOptionsLayer::onToggle(sender);
    if (keyForTag(static_cast<engine::Node*>(sender)->getTag()) == GV::SmoothFix)
        platform::PlatformToolbox::toggleSmoothFix(readVariable(GV::SmoothFix));
}

}  // namespace screens
