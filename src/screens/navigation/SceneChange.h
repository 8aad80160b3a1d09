#pragma once
// The two things every screen of ours does alike: replace the running scene
// with the half-second fade, and scale a full-screen background.

namespace engine {
class Scene;
}

namespace screens {

inline constexpr float kSceneFadeSeconds = 0.5f;

// Nothing happens for a null scene.
void replaceWithFade(engine::Scene* scene);
// The application controller's background scale, or the director's largest
// scale factor where no controller runs.
float backgroundScale();

}  // namespace screens
