#pragma once
// One colour channel's definition and its running fade: from and to colour
// and opacity over a duration, blending, a link to a player colour, and a
// copy of another channel shifted by an HSV value.

#include <string>
#include <string_view>

#include "engine/base/Types.h"
#include "platform/toolbox/HSVValue.h"

namespace gameplay {

class RecordReader;

// The player colour a definition's from colour follows.
enum class PlayerColorLink : int { None = -1, Player1 = 1, Player2 = 2 };

struct ColorAction {
    bool finished = false;
    engine::Color3B currentColor = engine::colors::kWhite;
    float currentOpacity = 1.0f;
    float elapsed = 0;
    engine::Color3B fromColor = engine::colors::kWhite;
    engine::Color3B toColor = engine::colors::kWhite;
    float duration = 0;
    bool blending = false;
    int playerLink = static_cast<int>(PlayerColorLink::None);
    int channel = 0;
    float fromOpacity = 1.0f;
    float toOpacity = 1.0f;
    platform::HSVValue hsv;
    int inheritColorIndex = 0;  // 0: copies nothing
    bool didProcess = false;
    bool copyOpacity = false;
    bool ignoreCopyColor = false;  // the copy link would close a cycle and was not made

    static ColorAction create(engine::Color3B from, engine::Color3B to, float duration, bool blending);
    static ColorAction create(engine::Color3B from, engine::Color3B to, float duration, bool blending,
                              int playerLink, float fromOpacity, float toOpacity);

    // Advances the fade; a finished fade holds its end values.
    void step(float dt);
    // Starts the fade again from its beginning.
    void resetAction() {
        elapsed = 0;
        finished = false;
    }
    void updateCustomColor(engine::Color3B player1, engine::Color3B player2);
    bool copiesChannel() const { return inheritColorIndex > 0; }

    // The colour channel string.
    std::string getSaveString() const;
    void setupFromString(std::string_view text);
    void setupFromDict(const RecordReader& record);
    // Whether the level's channel list must carry this definition.
    bool differsFromDefault() const;
};

}  // namespace gameplay
