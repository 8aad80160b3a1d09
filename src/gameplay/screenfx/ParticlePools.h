#pragma once
// Pools of stopped particle systems per effect, lent to objects while they
// are on screen, and the one-off bursts that show once per spot and attempt.
// Systems are made once per pool up to its limit and reused.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class ParticlePools {
  public:
    static constexpr int kPoolLimit = 20, kLowMemoryPoolLimit = 10;
    static constexpr float kSpawnSpacing = 15;

    using Factory = std::function<engine::ParticleSystem*(const std::string& file)>;

    // `gameLayer` receives claimed and spawned systems.
    ParticlePools(engine::Node* gameLayer, int limit, Factory factory = {});
    ~ParticlePools();

    static std::string getParticleKey(int objectKey, const std::string& file, int tag, int positionType);
    static std::string getParticleKey2(const std::string& key) { return key + "2"; }

    engine::ParticleSystem* createParticle(int objectKey, const std::string& file, int tag, int positionType);
    engine::ParticleSystem* claimParticle(const std::string& key);
    void unclaimParticle(const std::string& key, engine::ParticleSystem* system);
    // A burst that removes itself; none within 15 units of the first one of
    // its kind in this attempt.
    engine::ParticleSystem* spawnParticle(const std::string& file, int z, int positionType,
                                          engine::Vec2 point);
    // A new attempt: one-off effects show again.
    void resetSpawnPoints() { firstSpawnPoints_.clear(); }
    // The level is going: every pooled system, free or lent, stops its
    // actions and its updates, so that none runs on for an object that still
    // holds it.
    void cleanup();

    std::size_t freeCount(const std::string& key) const;
    std::size_t lentCount(const std::string& key) const;
    std::size_t claimedCount() const { return claimed_.size(); }

  private:
    engine::Weak<engine::Node> gameLayer_;
    int limit_;
    Factory factory_;
    std::map<std::string, std::vector<engine::Ref<engine::ParticleSystem>>>
        pools_;  // key: free, key+"2": lent
    std::vector<engine::Ref<engine::ParticleSystem>> claimed_;
    std::map<std::string, engine::Vec2> firstSpawnPoints_;
};

}  // namespace gameplay
