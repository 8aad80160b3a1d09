/*
 * Holds one map pack: descriptive fields filled from a server dictionary, the parsed level list,
 * and progress queries computed on demand from the global statistics.
 */
#pragma once
// A map pack from a server answer: a named list of levels with its rewards
// and colours.

#include <string>

#include "engine/base/Containers.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace state {

class ZVMapPack : public engine::Node {
  public:
    static ZVMapPack* create();
    // Gives null for a null dictionary, so callers must check the result.
    static ZVMapPack* create(const engine::Dictionary* server);
    bool init() override;

    void parsePackLevels(const std::string& text);
    void parsePackColors(const std::string& text1, const std::string& text2);
    int totalMaps() const;
    int completedMaps() const;
    bool hasCompletedMapPack() const;
    engine::Array* getLevels() const { return levels_.get(); }
    // The local serial number given by init, unrelated to the server's PackID, which is the id
    // that completion marks use.
    int getM_ID() const { return mID_; }

  private:
    // Null until parsePackLevels has run; the counting methods then answer 0.
    engine::Ref<engine::Array> levels_;
    ZV_PROPERTY(int, PackID, packID_) = 0;
    ZV_PROPERTY(int, PackDifficulty, packDifficulty_) = 0;
    ZV_PROPERTY(int, PackStars, packStars_) = 0;
    ZV_PROPERTY(int, PackCoins, packCoins_) = 0;
    ZV_PROPERTY(std::string, PackName, packName_);
    // The comma-separated ids as received, the source of levels_.
    ZV_PROPERTY(std::string, PackLevels, packLevels_);
    ZV_PROPERTY(engine::Color3B, Color1, color1_);
    ZV_PROPERTY(engine::Color3B, Color2, color2_);
    int mID_ = 0;
};

}  // namespace state
