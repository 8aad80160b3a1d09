/*
 * Casts the game manager's play layer to PlayLayerHost, giving null on a mismatch.
 */
#include "gameplay/hud/PlayLayerHost.h"

#include "state/manager/GameManager.h"

namespace gameplay {

PlayLayerHost* currentPlayLayer() {
    return dynamic_cast<PlayLayerHost*>(state::GameManager::sharedState()->getPlayLayer());
}

}  // namespace gameplay
