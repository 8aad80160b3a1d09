// GameObject: group membership and the group enable counter.

#include <algorithm>

#include "objects/core/GameObject.h"
#include "objects/core/ObjectHost.h"

namespace objects {

// Group ids index the effect runtime's tables, which hold ids 1..1100; a level
// string from another player may carry anything, so the rest is ignored.
void GameObject::addToGroup(int id) {
    if (id <= 0 || id > ObjectGroups::kMaxGroupId) return;
    if (groups_.groupCount >= ObjectGroups::kMaxGroups) return;
    auto used = groups_.ids.begin() + groups_.groupCount;
    // Only the used part is searched. A repeated id would take one of the ten slots and make
    // groupOpacityMod multiply that group's opacity in twice.
    if (std::find(groups_.ids.begin(), used, id) != used) return;
    // The range check above keeps the id within int16_t, so the cast loses nothing.
    groups_.ids[groups_.groupCount++] = static_cast<int16_t>(id);
}

void GameObject::removeFromGroup(int id) {
    auto used = groups_.ids.begin() + groups_.groupCount;
    auto it = std::find(groups_.ids.begin(), used, id);
    if (it == used) return;
    // Closes the gap without reordering, since groupColor applies groups in slot order: 5, 8, 9
    // without 8 becomes 5, 9, and the freed third slot is zeroed.
    std::move(it + 1, used, it);
    groups_.ids[--groups_.groupCount] = 0;
}

// Slots past groupCount are kept at 0, so 0 means no group here, as it does for an index out of
// range.
int GameObject::getGroupID(int index) const {
    if (index < 0 || index >= ObjectGroups::kMaxGroups) return 0;
    return groups_.ids[index];
}

void GameObject::copyGroups(GameObject* other) {
    for (int i = 0; i < other->groups_.groupCount; ++i) addToGroup(other->groups_.ids[i]);
}

void GameObject::duplicateAttributes(GameObject* other) {
    look_.customObjectZ = other->look_.customObjectZ;
    look_.customZLayer = other->look_.customZLayer;
    editor_.editorLayerID = other->editor_.editorLayerID;
    editor_.editorLayerID2 = other->editor_.editorLayerID2;
    look_.customDontFade = other->look_.customDontFade;
    // Clearing first makes this a replacement, so other must be a different object or its groups
    // are lost before the copy.
    groups_.ids.fill(0);
    groups_.groupCount = 0;
    resetGroupDisabled();
    copyGroups(other);
}

void GameObject::duplicateValues(GameObject* other) {
    setRotation(other->getRotation());
    setFlipX(other->isFlipX());
    setFlipY(other->isFlipY());
    duplicateColorMode(other);
    look_.customObjectZ = other->look_.customObjectZ;
    look_.customZLayer = other->look_.customZLayer;
    look_.customDontFade = other->look_.customDontFade;
    // Adds to the groups already held, up to the limit, and leaves the disable counter alone,
    // unlike duplicateAttributes.
    copyGroups(other);
    updateCustomScale(other->getCustomScale());
}

void GameObject::groupWasEnabled() {
    ++groups_.groupDisabledCount;
    groups_.groupDisabled = groups_.groupDisabledCount < 0;
}

// Disables and enables are counted against each other: from 0, two disables give -2, one enable
// gives -1 and the object stays disabled until a second brings it to 0.
void GameObject::groupWasDisabled() {
    --groups_.groupDisabledCount;
    groups_.groupDisabled = groups_.groupDisabledCount < 0;
}

void GameObject::resetGroupDisabled() {
    groups_.groupDisabledCount = 0;
    groups_.groupDisabled = false;
}

// Opacities multiply, so two groups at 0.5 give 0.25.
float GameObject::groupOpacityMod() {
    if (groups_.groupCount == 0) return 1;
    ObjectPlayHost* play = currentPlayHost();
    ObjectEffectHost* effects = play ? play->effects() : nullptr;
    if (!effects) return 1;
    float product = 1;
    for (int i = 0; i < groups_.groupCount; ++i) {
        product *= effects->opacityModForGroup(groups_.ids[i]);
        if (product <= 0) return 0;
    }
    return product;
}

engine::Color3B GameObject::groupColor(engine::Color3B color, bool mainPart) {
    ObjectPlayHost* play = currentPlayHost();
    ObjectEffectHost* effects = play ? play->effects() : nullptr;
    if (!effects) return color;
    // Each group receives the colour the previous one returned, so slot order can change the
    // result.
    for (int i = 0; i < groups_.groupCount; ++i)
        color = effects->colorForGroupID(groups_.ids[i], color, mainPart);
    return color;
}

}  // namespace objects
