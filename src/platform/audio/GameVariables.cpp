/*
 * Holds one process-wide pointer to the settings source and answers each lookup through it, with
 * false while the pointer is null.
 */
#include "platform/audio/GameVariables.h"

namespace platform {

namespace {
const GameVariables*& installed() {
    static const GameVariables* variables = nullptr;
    return variables;
}
}  // namespace

void installGameVariables(const GameVariables* variables) {
    installed() = variables;
}

bool readGameVariable(const char* key) {
    const GameVariables* variables = installed();
    return variables && variables->getGameVariable(key);
}

}  // namespace platform
