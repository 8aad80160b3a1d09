#pragma once
// The layer the play layer and the editor layer share: the game layer that
// the camera scrolls, the sixteen sprite batches (and two text batches) that
// every object sprite is sorted into by draw layer, blending and kind, the
// record of how large those batches grew (the capacity string), the per-group
// table of toggle triggers that decides which objects start disabled, and
// three hooks the two subclasses fill.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/render/SpriteBatchNode.h"
#include "gameplay/effects/OrderedMap.h"
#include "objects/core/ObjectHost.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/levels/LevelSettingsObject.h"

namespace gameplay {

class PlayerObject;
class ZVEffectManager;
struct ColorActionSprite;

// The colour triggers a start position passed, chained by channel in x order.
using ColorChains = OrderedMap<std::vector<objects::EffectGameObject*>>;
// The latest alpha trigger a start position passed, by its target group.
using OpacityChains = OrderedMap<objects::EffectGameObject*>;

// A batch whose capacity a level's saved record can raise before any sprite arrives.
class LevelBatch : public engine::SpriteBatchNode {
  public:
    static LevelBatch* create(std::string_view file);
    // Grows the capacity to n; never lowers it.
    void raiseCapacity(int n);
};

// The batches in the order of the capacity string.
enum class Batch : int {
    AddTop,
    Main,
    Add,
    Player,
    AddPlayer,
    AddMid,
    Bottom,
    AddBottom,
    Effect,
    EffectAdd,
    Bottom2,
    AddBottom2,
    AddGlow,
    AddMidGlow,
    AddBottomGlow,
    AddBottom2Glow,
};
inline constexpr int kBatchCount = 16;
// Each saved capacity is at most this.
inline constexpr int kMaxSavedCapacity = 999;

// Parent modes of `parentForZLayer`.
namespace ParentMode {
inline constexpr int Player = 1;
inline constexpr int Text = 2;
inline constexpr int Effect = 3;
inline constexpr int Plain = 4;
inline constexpr int Glow = 5;
}  // namespace ParentMode

class ZVBaseGameLayer : public engine::Layer, public objects::ObjectBatchHost {
  public:
    ~ZVBaseGameLayer() override;

    void setupLayers();
    void createTextLayers();
    void updateLayerCapacity(std::string_view capacity);
    void updateLegacyLayerCapacity(int a, int b, int c, int d);
    std::string getCapacityString() const;
    engine::Node* parentForZLayer(int zLayer, bool blend, int parentMode) override;

    // --- toggle table
    // The level's toggle triggers, sorted by x.
    void generateToggleData(const std::vector<objects::EffectGameObject*>& toggles);
    bool isGroupDisabledForObject(objects::GameObject* object);
    bool isGroupDisabledForObjectFull(objects::GameObject* object,
                                      const std::vector<objects::EffectGameObject*>* toggles);
    bool getToggleDataDirty() const { return toggleDataDirty_; }
    void setToggleDataDirty(bool dirty) { toggleDataDirty_ = dirty; }

    // --- triggers before a start position
    // Links the trigger to the channel's chain: the one before it leads on to it.
    void processColorObject(objects::EffectGameObject* trigger, int channel, ColorChains& chains, float time,
                            ZVEffectManager& manager);
    // Replays the group's previous alpha trigger up to this one, which then
    // becomes the group's latest.
    void processOpacityObject(objects::EffectGameObject* trigger, OpacityChains& chains, float time,
                              ZVEffectManager& manager);
    // Starts the trigger's fade and advances it to where it stands at `time`,
    // or at the next trigger of its group when that comes first.
    void calculateOpacityValues(objects::EffectGameObject* trigger, objects::EffectGameObject* next,
                                float time, ZVEffectManager& manager);

    // --- the subclass hooks
    // The third flag means "instant" (no flip effect).
    virtual void flipGravity(PlayerObject* player, bool flipped, bool instant) {}
    virtual float timeForXPos(float x) { return 0; }
    // Applies a colour trigger that lies before the start: its change of the
    // channel as it stands at `time`, or when the channel's next trigger fires.
    virtual void calculateColorValues(objects::EffectGameObject* trigger, objects::EffectGameObject* next,
                                      int channel, float time, ColorActionSprite* sprite,
                                      ZVEffectManager& manager) {}

    engine::Node* getGameLayer() const { return gameLayer_.get(); }
    LevelBatch* batch(Batch b) const { return batches_[static_cast<std::size_t>(b)].get(); }
    // The additive batch the players' glows draw in.
    LevelBatch* getBatchNodeAddPlayer() const { return batch(Batch::AddPlayer); }
    engine::SpriteBatchNode* getBatchNodeText() const { return textBatch_.get(); }
    engine::SpriteBatchNode* getBatchNodeAddText() const { return addTextBatch_.get(); }
    PlayerObject* getPlayer() const { return player1_.get(); }
    PlayerObject* getPlayer2() const { return player2_.get(); }
    state::LevelSettingsObject* getLevelSettings() const { return levelSettings_.get(); }

  protected:
    engine::Ref<engine::Layer> gameLayer_;
    std::array<engine::Ref<LevelBatch>, kBatchCount> batches_;
    engine::Ref<engine::SpriteBatchNode> textBatch_, addTextBatch_;
    engine::Ref<PlayerObject> player1_, player2_;
    engine::Ref<state::LevelSettingsObject> levelSettings_;

  private:
    bool isDisabledFull(objects::GameObject* object, const std::vector<objects::EffectGameObject*>& toggles,
                        std::vector<const objects::GameObject*>& deciding);

    // Group id -> the toggle triggers that change it, alternating enable and disable.
    std::unordered_map<int, std::vector<objects::EffectGameObject*>> toggleTable_;
    bool toggleDataDirty_ = false;
};

}  // namespace gameplay
