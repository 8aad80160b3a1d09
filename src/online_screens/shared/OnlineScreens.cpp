/*
 * Forwards each scene request to the layer class that builds it, so callers need none of those
 * headers.
 */
#include "online_screens/shared/OnlineScreens.h"

#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/hub/CreatorLayer.h"
#include "state/records/ZVSearchObject.h"

namespace online_screens {

engine::Scene* creatorScene() {
    return CreatorLayer::scene();
}
engine::Scene* ownLevelsScene() {
    return MyLevelsLayer::scene();
}
engine::Scene* savedLevelsScene() {
    return SavedLevelsLayer::scene();
}

engine::Scene* searchSceneForKey(const std::string& key) {
    state::ZVSearchObject* search = state::ZVSearchObject::createFromKey(key);
    // A key that yields no search stops here, so the browser is not opened on null.
    return search ? LevelBrowserLayer::scene(search) : nullptr;
}

}  // namespace online_screens
