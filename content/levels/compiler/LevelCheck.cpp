#include "LevelCheck.h"

#include "engine/base/Object.h"
#include "objects/core/GameObject.h"
#include "state/levels/LevelSettingsObject.h"

namespace zv::levels {

std::vector<std::string> checkLevel(const CompiledLevel& level, const LevelLimits& limits) {
    std::vector<std::string> problems;
    std::string::size_type headerEnd = level.levelString.find(';');
    std::string header = level.levelString.substr(0, headerEnd);
    engine::Ref<state::LevelSettingsObject> settings = state::LevelSettingsObject::objectFromString(header);
    if (!settings || settings->getSaveString() != header)
        problems.push_back("the level header does not read back as written: " + header);

    for (const PlacedObject& placed : level.objects) {
        std::string text = objectSaveString(placed);
        engine::Ref<objects::GameObject> object = objects::GameObject::objectFromString(text);
        if (!object) {
            problems.push_back("line " + std::to_string(placed.sourceLine) + ": the game cannot create " +
                               text);
            continue;
        }
        std::string again = object->getSaveString();
        if (again != text)
            problems.push_back("line " + std::to_string(placed.sourceLine) + ": " + text + " reads back as " +
                               again);
    }
    if (level.coins != limits.coins)
        problems.push_back("the level has " + std::to_string(level.coins) + " secret coins, not " +
                           std::to_string(limits.coins));
    if (level.seconds < limits.minSeconds || level.seconds > limits.maxSeconds)
        problems.push_back("the level lasts " + formatFloat(level.seconds) + " s, outside " +
                           formatFloat(limits.minSeconds) + " to " + formatFloat(limits.maxSeconds) + " s");
    return problems;
}

}  // namespace zv::levels
