#include "objects/kinds/AnimatedGameObject.h"

#include "objects/catalogue/ObjectToolbox.h"

namespace objects {

namespace {

struct MonsterOf {
    int id;
    engine::Size box;
    float radius;
    engine::Size editorBox;  // zero: the editor uses the hit box
};

constexpr MonsterOf kMonsters[] = {
    {918, {48, 48}, 24, {60, 60}},
    {919, {25, 6}, 0, {}},
    {1327, {8, 8}, 0, {30, 25}},
    {1328, {8, 15}, 0, {30, 50}},
};

const MonsterOf* monsterOf(int id) {
    for (const MonsterOf& m : kMonsters)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace

bool AnimatedGameObject::init(int id) {
    if (!monsterOf(id)) return false;
    if (!GameObject::init(ObjectToolbox::sharedState()->intKeyToFrame(id))) return false;
    objectKey_ = id;
    isAnimated_ = true;
    setupAnimatedSize();
    return true;
}

void AnimatedGameObject::customSetup() {
    GameObject::customSetup();
    setupAnimatedSize();
}

void AnimatedGameObject::setupAnimatedSize() {
    const MonsterOf* m = monsterOf(objectKey_);
    box().width = m->box.width * box().customScale;
    box().height = m->box.height * box().customScale;
    box().radius = m->radius;
    box().useCustomEditorHitbox = m->editorBox.width > 0;
    box().customHitBox = m->editorBox;
    setContentSize(m->box);
}

}  // namespace objects
