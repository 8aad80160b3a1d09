#pragma once
// The screen the own level page opens that lives in a later folder: the
// editor of the level. The application fills it once; left empty, the edit
// button does nothing.

#include <functional>

namespace engine {
class Scene;
}
namespace state {
class ZVGameLevel;
}

namespace online_screens {

struct OwnLevelLinks {
    std::function<engine::Scene*(state::ZVGameLevel* level)> editorScene;

    static OwnLevelLinks& get() {
        static OwnLevelLinks links;
        return links;
    }
};

}  // namespace online_screens
