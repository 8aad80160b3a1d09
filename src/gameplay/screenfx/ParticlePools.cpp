/*
 * Keeps two lists per effect key, free and lent, and moves a system between them as it is claimed
 * and returned, while a separate list holds everything lent under whatever key. Pooled systems
 * must be created before they can be claimed, since claiming makes none. One-off bursts bypass the
 * lists: they are built on demand and held back only by the first point stored for their kind.
 */
#include "gameplay/screenfx/ParticlePools.h"

#include <algorithm>

#include "engine/nodes/Node.h"
#include "engine/render/ParticleSystem.h"
#include "state/manager/GameManager.h"

namespace gameplay {

namespace {
bool performanceMode() {
    return state::GameManager::sharedState()->getPerformanceMode();
}

void eraseOne(std::vector<engine::Ref<engine::ParticleSystem>>& list, engine::ParticleSystem* system) {
    auto it = std::find_if(list.begin(), list.end(), [system](const auto& p) { return p.get() == system; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

ParticlePools::ParticlePools(engine::Node* gameLayer, int limit, Factory factory)
    : gameLayer_(gameLayer), limit_(limit), factory_(std::move(factory)) {
    if (!factory_) factory_ = [](const std::string& file) { return engine::ParticleSystem::create(file); };
}

ParticlePools::~ParticlePools() = default;

std::string ParticlePools::getParticleKey(int objectKey, const std::string& file, int tag, int positionType) {
    // Object 5, file "a.plist", tag 3 and position type 0 give "5a.plist30", and its lent list is
    // "5a.plist302".
    return std::to_string(objectKey) + file + std::to_string(tag) + std::to_string(positionType);
}

engine::ParticleSystem* ParticlePools::createParticle(int objectKey, const std::string& file, int tag,
                                                      int positionType) {
    if (performanceMode()) return nullptr;
    std::string key = getParticleKey(objectKey, file, tag, positionType);
    auto& free = pools_[key];
    // Makes the lent list exist beside the free one. Inserting into a std::map leaves references
    // valid, so `free` can still be used below.
    pools_[getParticleKey2(key)];
    if (static_cast<int>(free.size()) >= limit_) return nullptr;
    engine::ParticleSystem* system = factory_(file);
    if (!system) return nullptr;
    system->setTag(tag);
    system->setPositionType(static_cast<engine::ParticlePositionType>(positionType));
    system->stopSystem();
    system->setVisible(false);
    free.emplace_back(system);
    return system;
}

engine::ParticleSystem* ParticlePools::claimParticle(const std::string& key) {
    auto it = pools_.find(key);
    if (it == pools_.end() || it->second.empty()) return nullptr;
    // This reference keeps the system alive between leaving the free list and joining the lent
    // one.
    engine::Ref<engine::ParticleSystem> system = it->second.back();
    it->second.pop_back();
    pools_[getParticleKey2(key)].push_back(system);
    // The tag given at creation doubles as the z order. The system is made visible but not started
    // or placed here; that is left to the caller.
    if (!system->getParent() && gameLayer_) gameLayer_->addChild(system, system->getTag());
    claimed_.push_back(system);
    system->setVisible(true);
    return system.get();
}

void ParticlePools::unclaimParticle(const std::string& key, engine::ParticleSystem* system) {
    auto it = pools_.find(key);
    if (!system || it == pools_.end()) return;
    // Holds the system through the list changes and the removal from its parent, whichever list
    // owned it before.
    engine::Ref<engine::ParticleSystem> keep(system);
    // A system that was never lent (an object hidden as it loads) is free already.
    auto& free = it->second;
    if (std::none_of(free.begin(), free.end(), [system](const auto& p) { return p.get() == system; }))
        free.push_back(keep);
    eraseOne(pools_[getParticleKey2(key)], system);
    eraseOne(claimed_, system);
    system->setVisible(false);
    system->removeFromParentAndCleanup(true);
}

engine::ParticleSystem* ParticlePools::spawnParticle(const std::string& file, int z, int positionType,
                                                     engine::Vec2 point) {
    if (performanceMode()) return nullptr;
    std::string key = getParticleKey(0, file, z, positionType);
    auto first = firstSpawnPoints_.find(key);
    if (first != firstSpawnPoints_.end()) {
        // The stored point stays the first one. After a burst at (100, 50), one at (110, 50) is
        // refused at distance 10, while one at (120, 50) shows and later bursts are still measured
        // from (100, 50).
        if (first->second.distance(point) <= kSpawnSpacing) return nullptr;
    } else {
        firstSpawnPoints_[key] = point;
    }
    engine::ParticleSystem* system = factory_(file);
    if (!system) return nullptr;
    system->setTag(z);
    system->setPositionType(static_cast<engine::ParticlePositionType>(positionType));
    system->setAutoRemoveOnFinish(true);
    system->setPosition(point);
    if (gameLayer_) gameLayer_->addChild(system, z);
    return system;
}

std::size_t ParticlePools::freeCount(const std::string& key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? 0 : it->second.size();
}

std::size_t ParticlePools::lentCount(const std::string& key) const {
    return freeCount(getParticleKey2(key));
}

}  // namespace gameplay
