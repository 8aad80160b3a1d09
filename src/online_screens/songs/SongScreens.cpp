/*
 * Creates the custom song popup and sets its delegate before showing it; if creation fails,
 * nothing is shown and null is returned.
 */
#include "online_screens/songs/SongScreens.h"

#include "online_screens/songs/CustomSongLayer.h"

namespace online_screens {

CustomSongLayer* showCustomSongLayer(state::LevelSettingsObject* settings,
                                     CustomSongLayerDelegate* delegate) {
    CustomSongLayer* popup = CustomSongLayer::create(settings);
    if (!popup) return nullptr;
    popup->setDelegate(delegate);
    popup->show();
    return popup;
}

}  // namespace online_screens
