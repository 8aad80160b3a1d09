#pragma once
// What the toolkit asks of services that live elsewhere: the sound manager
// plays click and banner sounds, and the platform says whether a game
// controller is connected (for the button hints). The application connects
// them once; until then sounds are silent and no controller is seen.

#include <functional>
#include <string>

namespace ui {

struct EffectRequest {
    std::string file;
    float pitch = 1;
    float pan = 0;
    float volume = 1;
};

class UiServices {
  public:
    using EffectPlayer = std::function<void(const EffectRequest&)>;
    using ControllerProbe = std::function<bool()>;

    static void setEffectPlayer(EffectPlayer player) { effectPlayer() = std::move(player); }
    static void setControllerProbe(ControllerProbe probe) { controllerProbe() = std::move(probe); }

    static void playEffect(const std::string& file, float pitch, float pan, float volume) {
        if (effectPlayer()) effectPlayer()({file, pitch, pan, volume});
    }
    static bool isControllerConnected() { return controllerProbe() && controllerProbe()(); }

  private:
    static EffectPlayer& effectPlayer() {
        static EffectPlayer player;
        return player;
    }
    static ControllerProbe& controllerProbe() {
        static ControllerProbe probe;
        return probe;
    }
};

}  // namespace ui
