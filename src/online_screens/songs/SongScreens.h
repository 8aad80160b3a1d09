#pragma once
// Opening the song screens from elsewhere: the editor's level settings open
// the custom song popup on the level's settings.

namespace state {
class LevelSettingsObject;
}

namespace online_screens {

class CustomSongLayer;
class CustomSongLayerDelegate;

// Shows the custom song popup over the running scene; the delegate (may be
// none) hears when it closes. Null without settings.
CustomSongLayer* showCustomSongLayer(state::LevelSettingsObject* settings, CustomSongLayerDelegate* delegate);

}  // namespace online_screens
