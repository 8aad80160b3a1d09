#pragma once
// What the song screens open that lives in a later folder: the editor's
// guideline recorder for a level's settings. The application connects it;
// left empty, its button does nothing.

#include <functional>

namespace state {
class LevelSettingsObject;
}

namespace online_screens {

struct SongScreenLinks {
    std::function<void(state::LevelSettingsObject* settings)> openGuidelineRecorder;

    static SongScreenLinks& get() {
        static SongScreenLinks links;
        return links;
    }
};

}  // namespace online_screens
