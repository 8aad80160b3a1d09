/*
 * Gives the options popup its reader and toggler for game variables; both look up the game manager
 * at each call.
 */
#include "screens/options/OptionsLinks.h"
#include "state/manager/GameManager.h"
#include "ui/popups/ZVOptionsLayer.h"

namespace screens {

void connectGameVariables() {
    ui::ZVOptionsLayer::setVariableAccess(
        [](std::string_view key) { return state::GameManager::sharedState()->getGameVariable(key); },
        [](std::string_view key) { state::GameManager::sharedState()->toggleGameVariable(key); });
}

}  // namespace screens
