#pragma once
// One group opacity fade; a fade that ends below full opacity keeps holding
// its group there.

#include <optional>
#include <string>
#include <string_view>

namespace gameplay {

struct OpacityEffectAction {
    float duration = 0;
    float fromOpacity = 1;
    float toOpacity = 1;
    bool finished = false;
    float elapsed = 0;
    int target = 0;
    float opacity = 1;

    static OpacityEffectAction create(float duration, float from, float to, int group);
    void step(float dt);

    std::string getSaveString() const;
    static std::optional<OpacityEffectAction> createFromString(std::string_view text);
};

}  // namespace gameplay
