/*
 * Builds the scrolled game layer and its sprite batches, picks the batch a sprite goes into, and
 * works out which toggle and alpha triggers already apply at a given x. setupLayers has to run
 * first, because the text batches, the capacity calls and parentForZLayer use the nodes it
 * creates. generateToggleData condenses the x-sorted toggle triggers into toggleTable_, which
 * isGroupDisabledForObject reads for quick answers; the Full variant walks the raw list and so
 * doesn't need the table. The chains given to the process methods belong to the caller and carry
 * state from one trigger to the next.
 */
#include "gameplay/layer/ZVBaseGameLayer.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "gameplay/player/PlayerObject.h"
#include "state/manager/GameManager.h"

namespace gameplay {

namespace {

constexpr const char* kMainSheet = "ZV_GameSheet.png";
constexpr const char* kPlayerSheet = "ZV_GameSheet02.png";
constexpr const char* kGlowSheet = "ZV_GameSheetGlow.png";
constexpr const char* kFireSheet = "FireSheet_01.png";
constexpr const char* kTextSheet = "bigFont.png";

// GL_SRC_ALPHA, GL_ONE: additive batches.
constexpr engine::BlendFunc kAdditive{0x0302, 1};

// One row for each Batch value, index for index, since batch() uses the enum as an index: row 3 is
// the player sheet because Batch::Player is 3. The z sorts the batch among the children of
// gameLayer_.
struct BatchRow {
    const char* texture;
    bool additive;
    int z;
};
// Row order is creation order and the capacity string's order.
constexpr BatchRow kBatchRows[kBatchCount] = {
    {kMainSheet, true, 6},   {kMainSheet, false, 5}, {kMainSheet, true, 4},   {kPlayerSheet, false, 3},
    {kPlayerSheet, true, 2}, {kMainSheet, true, 1},  {kMainSheet, false, -1}, {kMainSheet, true, -2},
    {kFireSheet, false, -5}, {kFireSheet, true, -6}, {kMainSheet, false, -7}, {kMainSheet, true, -8},
    {kGlowSheet, true, 4},   {kGlowSheet, true, 1},  {kGlowSheet, true, -2},  {kGlowSheet, true, -8},
};
// Text sits between the effect batches at -5 and -6 and the bottom batches, which start at -2.
constexpr int kTextZ = -4;
constexpr int kAddTextZ = -3;

constexpr int kLegacyMinimum = 100;
constexpr int kLegacyPlayerCapacity = 50;
// Must not be less than kBatchCount: updateLayerCapacity indexes the pieces by batch once it has
// this many.
constexpr int kCapacityPieces = 16;
constexpr int kLegacyPieces = 4;

// Toggle triggers up to this far right of an object are passed over, not ended on.
constexpr float kToggleLookAhead = 30;

// A piece of the capacity string: at most 999, whatever a downloaded level says.
int capacityPiece(std::string_view piece) {
    int value = 0;
    std::size_t digits = 0;
    while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') ++digits;
    // With a zero, raiseCapacity leaves the batch as it is.
    if (digits == 0) return 0;
    // Tested before the conversion, so a long run of digits can't overflow value. Leading zeros
    // count as digits: 012 gives 12, but 0012 gives 999.
    if (digits > 3) return kMaxSavedCapacity;
    std::from_chars(piece.data(), piece.data() + digits, value);
    return std::min(value, kMaxSavedCapacity);
}

}  // namespace

LevelBatch* LevelBatch::create(std::string_view file) {
    return engine::create<LevelBatch>(engine::TextureCache::get()->addImage(file), kDefaultCapacity);
}

void LevelBatch::raiseCapacity(int n) {
    // The sign test comes first because a negative n cast to unsigned would become a huge
    // capacity.
    if (n > 0 && capacity_ < static_cast<unsigned>(n)) capacity_ = static_cast<unsigned>(n);
}

// Defined here because the header only forward-declares PlayerObject, while releasing player1_ and
// player2_ needs the full type.
ZVBaseGameLayer::~ZVBaseGameLayer() = default;

void ZVBaseGameLayer::setupLayers() {
    gameLayer_ = engine::Layer::create();
    addChild(gameLayer_.get(), 1);
    for (int i = 0; i < kBatchCount; ++i) {
        LevelBatch* b = LevelBatch::create(kBatchRows[i].texture);
        if (kBatchRows[i].additive) b->setBlendFunc(kAdditive);
        gameLayer_->addChild(b, kBatchRows[i].z);
        batches_[static_cast<std::size_t>(i)] = b;
    }
}

// Can be called again: the old pair leaves gameLayer_ before the members are overwritten,
// otherwise the replaced batches would stay in the scene as its children.
void ZVBaseGameLayer::createTextLayers() {
    if (textBatch_) textBatch_->removeFromParent();
    if (addTextBatch_) addTextBatch_->removeFromParent();
    textBatch_ = engine::SpriteBatchNode::create(kTextSheet);
    addTextBatch_ = engine::SpriteBatchNode::create(kTextSheet);
    addTextBatch_->setBlendFunc(kAdditive);
    gameLayer_->addChild(textBatch_.get(), kTextZ);
    gameLayer_->addChild(addTextBatch_.get(), kAddTextZ);
}

// Sixteen or more pieces map one to one onto the batches, and extra ones are ignored. Four to
// fifteen are read as the legacy form, using just the first four. Fewer than four change nothing.
void ZVBaseGameLayer::updateLayerCapacity(std::string_view capacity) {
    if (capacity.empty()) return;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= capacity.size()) {
        std::size_t end = capacity.find('_', start);
        if (end == std::string_view::npos) end = capacity.size();
        // An empty piece after a final separator does not count.
        if (!(end == capacity.size() && start == end && !pieces.empty()))
            pieces.push_back(capacity.substr(start, end - start));
        if (end == capacity.size()) break;
        start = end + 1;
        if (pieces.size() >= kCapacityPieces) break;
    }
    if (static_cast<int>(pieces.size()) < kLegacyPieces) return;
    if (static_cast<int>(pieces.size()) >= kCapacityPieces) {
        for (int i = 0; i < kBatchCount; ++i)
            batches_[static_cast<std::size_t>(i)]->raiseCapacity(
                capacityPiece(pieces[static_cast<std::size_t>(i)]));
        return;
    }
    updateLegacyLayerCapacity(capacityPiece(pieces[0]), capacityPiece(pieces[1]), capacityPiece(pieces[2]),
                              capacityPiece(pieces[3]));
}

// Spreads four numbers over the batches, with half of b and d for the glows. For 50, 300, 80, 120:
// Main 100, Add 300, both Bottom batches 100, both AddBottom batches 120, AddGlow 150 and the two
// bottom glows 60. AddTop, AddMid, AddMidGlow and the effect batches keep their capacity.
void ZVBaseGameLayer::updateLegacyLayerCapacity(int a, int b, int c, int d) {
    a = std::max(a, kLegacyMinimum);
    b = std::max(b, kLegacyMinimum);
    c = std::max(c, kLegacyMinimum);
    d = std::max(d, kLegacyMinimum);
    batch(Batch::Main)->raiseCapacity(a);
    batch(Batch::Add)->raiseCapacity(b);
    batch(Batch::Player)->raiseCapacity(kLegacyPlayerCapacity);
    batch(Batch::AddPlayer)->raiseCapacity(kLegacyPlayerCapacity);
    batch(Batch::Bottom)->raiseCapacity(c);
    batch(Batch::Bottom2)->raiseCapacity(c);
    batch(Batch::AddBottom)->raiseCapacity(d);
    batch(Batch::AddBottom2)->raiseCapacity(d);
    batch(Batch::AddGlow)->raiseCapacity(b / 2);
    batch(Batch::AddBottomGlow)->raiseCapacity(d / 2);
    batch(Batch::AddBottom2Glow)->raiseCapacity(d / 2);
}

// Writes sixteen numbers joined by underscores, the form updateLayerCapacity reads back one to
// one. The cap keeps each number within the three digits capacityPiece accepts.
std::string ZVBaseGameLayer::getCapacityString() const {
    fmt::memory_buffer out;
    for (int i = 0; i < kBatchCount; ++i) {
        if (i) out.push_back('_');
        unsigned c = batches_[static_cast<std::size_t>(i)]->getCapacity();
        fmt::format_to(std::back_inserter(out), "{}", std::min<unsigned>(c, kMaxSavedCapacity));
    }
    return fmt::to_string(out);
}

// The parent mode decides first; only modes without a case of their own fall through to the
// sorting by draw layer. Glow ignores blend, as its batches are all additive. Text needs
// createTextLayers to have run.
engine::Node* ZVBaseGameLayer::parentForZLayer(int zLayer, bool blend, int parentMode) {
    switch (parentMode) {
        case ParentMode::Glow:
            if (zLayer <= 1) return batch(Batch::AddBottom2Glow);
            if (zLayer <= 3) return batch(Batch::AddBottomGlow);
            if (zLayer == 4) return batch(Batch::AddMidGlow);
            return batch(Batch::AddGlow);
        case ParentMode::Player:
            return blend ? batch(Batch::AddPlayer) : batch(Batch::Player);
        case ParentMode::Text:
            return blend ? addTextBatch_.get() : textBatch_.get();
        case ParentMode::Effect:
            return blend ? batch(Batch::EffectAdd) : batch(Batch::Effect);
        case ParentMode::Plain:
            return gameLayer_.get();
        default:
            break;
    }
    if (blend) {
        if (zLayer <= 1) return batch(Batch::AddBottom2);
        if (zLayer <= 3) return batch(Batch::AddBottom);
        if (zLayer == 4) return batch(Batch::AddMid);
        if (zLayer == 5) return batch(Batch::Add);
        return batch(Batch::AddTop);
    }
    if (zLayer <= 1) return batch(Batch::Bottom2);
    if (zLayer == 3) return batch(Batch::Bottom);
    return batch(Batch::Main);
}

void ZVBaseGameLayer::generateToggleData(const std::vector<objects::EffectGameObject*>& toggles) {
    // Empties the lists but keeps the map's keys, so a group that no longer has a counting trigger
    // reads as enabled.
    for (auto& [group, list] : toggleTable_) list.clear();
    for (objects::EffectGameObject* t : toggles) {
        // A trigger fired by position counts unless its own groups are switched off where it
        // stands; one fired in another way counts only once it has been activated. The Full test
        // is used because the table is still being filled.
        bool counts =
            t->activation().waitsForX() ? !isGroupDisabledForObjectFull(t, &toggles) : t->hasBeenActivated();
        if (!counts) continue;
        auto& list = toggleTable_[t->getTargetID()];
        // A trigger that repeats the state before it adds nothing. Off at 100, off at 200 and on
        // at 300 leaves just 100 and 300.
        if (!list.empty() && list.back()->settings().enableGroup == t->settings().enableGroup) continue;
        list.push_back(t);
    }
    toggleDataDirty_ = false;
}

// For each group the last listed trigger at or left of the object decides, and one disabled group
// is enough. With off at 100 and on at 300, an object at 250 is disabled and one at 300 is
// enabled. The early break relies on the lists being in x order.
bool ZVBaseGameLayer::isGroupDisabledForObject(objects::GameObject* object) {
    if (object->getGroupCount() == 0) return false;
    float x = object->spawnXPosition();
    for (int i = 0; i < object->getGroupCount(); ++i) {
        auto it = toggleTable_.find(object->getGroupID(i));
        if (it == toggleTable_.end()) continue;
        bool enabled = true;
        for (objects::EffectGameObject* t : it->second) {
            if (t->spawnXPosition() > x) break;
            enabled = t->settings().enableGroup;
        }
        if (!enabled) return true;
    }
    return false;
}

bool ZVBaseGameLayer::isGroupDisabledForObjectFull(objects::GameObject* object,
                                                   const std::vector<objects::EffectGameObject*>* toggles) {
    if (!toggles) return false;
    std::vector<const objects::GameObject*> deciding;
    return isDisabledFull(object, *toggles, deciding);
}

// Answers from the raw trigger list, recursing into each position trigger to learn whether that
// trigger is itself disabled. deciding is the stack of objects being worked on; each call must pop
// what it pushed, so the loops end through their conditions and not by returning.
bool ZVBaseGameLayer::isDisabledFull(objects::GameObject* object,
                                     const std::vector<objects::EffectGameObject*>& toggles,
                                     std::vector<const objects::GameObject*>& deciding) {
    // A trigger still being decided higher up counts as enabled: this ends
    // toggle cycles (a trigger in its own group, or triggers toggling each other).
    if (std::find(deciding.begin(), deciding.end(), object) != deciding.end()) return false;
    deciding.push_back(object);
    float x = object->spawnXPosition();
    bool disabled = false;
    for (int i = 0; i < object->getGroupCount() && !disabled; ++i) {
        int group = object->getGroupID(i);
        bool enabled = true;
        for (objects::EffectGameObject* t : toggles) {
            float tx = t->spawnXPosition();
            if (!t->activation().waitsForX() || tx <= x) {
                // The group is tested in here and not at the top of the loop, so a position
                // trigger aimed at another group can still end the walk.
                if (t->getTargetID() != group) continue;
                if (!t->activation().waitsForX()) {
                    if (t->hasBeenActivated()) enabled = t->settings().enableGroup;
                } else if (!isDisabledFull(t, toggles, deciding)) {
                    enabled = t->settings().enableGroup;
                }
            } else if (tx - kToggleLookAhead > x) {
                // For an object at 100, a position trigger at 130 is passed over and one at 131
                // stops the walk.
                break;
            }
        }
        if (!enabled) disabled = true;
    }
    deciding.pop_back();
    return disabled;
}

// Triggers must arrive in x order, since each one is linked as the successor of the last in its
// chain. No colour is computed here.
void ZVBaseGameLayer::processColorObject(objects::EffectGameObject* trigger, int channel, ColorChains& chains,
                                         float, ZVEffectManager&) {
    std::vector<objects::EffectGameObject*>& chain = chains.getOrCreate(channel);
    if (!chain.empty()) chain.back()->work().nextObject = trigger;
    chain.push_back(trigger);
}

// The trigger passed in is only stored, not replayed. The last one of each group therefore stays
// in chains until the caller runs calculateOpacityValues for it.
void ZVBaseGameLayer::processOpacityObject(objects::EffectGameObject* trigger, OpacityChains& chains,
                                           float time, ZVEffectManager& manager) {
    const int group = trigger->getTargetID();
    if (objects::EffectGameObject** previous = chains.find(group))
        calculateOpacityValues(*previous, trigger, time, manager);
    chains.getOrCreate(group) = trigger;
}

void ZVBaseGameLayer::calculateOpacityValues(objects::EffectGameObject* trigger,
                                             objects::EffectGameObject* next, float time,
                                             ZVEffectManager& manager) {
    const objects::TriggerSettings& s = trigger->settings();
    const float start = timeForXPos(trigger->placement().spawnXPos);
    float end = time;
    if (next) end = std::min(end, timeForXPos(next->placement().spawnXPos));
    // Capped so that a finished fade isn't stepped past its end. A 1.5 s fade starting at 2 s,
    // with time at 5 s, advances 1.5 s, or 1 s if the next trigger comes at 3 s.
    const float elapsed = std::min(end - start, s.effectDuration);
    if (OpacityEffectAction* fade =
            manager.runOpacityActionOnGroup(s.targetID, s.effectDuration, s.targetOpacity))
        fade->step(elapsed);
    // The group reads as where the fade got to, so that the next trigger starts from there.
    manager.updateActiveOpacityEffects();
}

}  // namespace gameplay
