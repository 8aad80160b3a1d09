#pragma once
// The screens and layers our screens open that live in other folders or
// are not built yet: the play scene, the garage, the creator hub, the
// achievement and statistics lists, the songs list, profiles and the main
// menu's background run. The application fills these once; a link left empty
// makes its button do nothing (the background falls back to a still picture).

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace state {
class ZVGameLevel;
}

namespace screens {

struct ScreenLinks {
    using SceneMaker = std::function<engine::Scene*()>;
    // Adds a layer to `parent` at the given z and shows it.
    using LayerOpener = std::function<void(engine::Node* parent, int z)>;

    std::function<engine::Scene*(state::ZVGameLevel* level)> playScene;
    SceneMaker garageScene;
    SceneMaker creatorScene;
    LayerOpener openAchievements;
    LayerOpener openStats;
    LayerOpener openSongs;
    // The profile page of an account, shown over the running scene.
    std::function<void(int accountID)> openProfile;
    // The self-playing run behind the main menu.
    std::function<engine::Node*()> menuBackground;

    static ScreenLinks& get() {
        static ScreenLinks links;
        return links;
    }
};

}  // namespace screens
