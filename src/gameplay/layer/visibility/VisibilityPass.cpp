#include "gameplay/layer/visibility/VisibilityPass.h"

#include <algorithm>
#include <cmath>

#include "gameplay/layer/PlayLayer.h"

namespace gameplay {

namespace {
// The two columns at each end of the window are tested against the view; the
// inner ones keep their active objects without a test.
constexpr int kEdgeColumns = 2;
}  // namespace

float VisibilityPass::getRelativeMod(engine::Point p, float rightFactor, float leftFactor,
                                     float offset) const {
    const float camX = layer_.camera_.pos.x;
    const float half = layer_.camera_.window().width / 2;
    const float centre = camX + half;
    float d, factor;
    if (p.x > centre) {
        d = p.x - offset - camX - half;
        factor = rightFactor;
    } else {
        d = centre - p.x - offset;
        factor = leftFactor;
    }
    return std::clamp((half - d) * factor, 0.0f, 1.0f);
}

void VisibilityPass::update() {
    const engine::Point cam = layer_.camera_.pos;
    const engine::Size win = layer_.camera_.window();
    const int first = static_cast<int>(std::floor(cam.x / kSectionWidth)) - 1;
    const int last = static_cast<int>(std::ceil((cam.x + win.width) / kSectionWidth)) + 1;
    const engine::Rect view(cam.x, cam.y, win.width, win.height);
    const SectionIndex& sections = layer_.sections_;

    for (int i = first_; i <= last_; ++i)
        if (const auto* s = sections.section(i))
            for (LevelObject* e : *s) e->object()->activation().shouldHide = true;

    for (int i = first; i <= last; ++i) {
        const auto* s = sections.section(i);
        if (!s) continue;
        const bool edge = i < first + kEdgeColumns || i > last - kEdgeColumns;
        for (LevelObject* e : *s) {
            objects::GameObject* o = e->object();
            objects::ObjectActivation& a = o->activation();
            if (o->getGroupDisabled()) {
                a.shouldHide = true;
                continue;
            }
            bool shown = (!edge && a.isActive) || a.ignoreScreenCheck ||
                         view.intersectsRect(o->getObjectTextureRect());
            if (shown) {
                a.shouldHide = false;
                visible_.push_back(e);
            } else {
                a.shouldHide = true;
            }
        }
    }

    if (!firstPass_) {
        for (int i = first_; i <= last_; ++i)
            if (const auto* s = sections.section(i))
                for (LevelObject* e : *s) e->object()->deactivateObject(false);
    }
    for (LevelObject* e : layer_.movedOutList_) {
        int s = e->object()->placement().sectionIdx;
        if (s < first || s > last) e->object()->deactivateObject(true);
    }
    layer_.movedOutList_.clear();

    for (LevelObject* e : visible_) {
        objects::GameObject* o = e->object();
        const bool wasActive = o->activation().isActive;
        o->updateMainColor();
        if (o->hasSecondaryColor()) o->updateSecondaryColor();
        if (wasActive && !layer_.changedChannels_.empty()) {
            const auto& changed = layer_.changedChannels_;
            auto has = [&](int c) { return std::find(changed.begin(), changed.end(), c) != changed.end(); };
            if (has(o->getMainColorMode()) || has(o->getSecondaryColorMode())) {
                o->addMainSpriteToParent(true);
                o->addColorSpriteToParent(true);
            }
        }
        o->activateObject();
        if (o->look().dontTransform) continue;
        engine::Point real = o->getRealPosition();
        engine::Point fadePoint = real;
        const float towardCentre = o->box().fadeInPosOffset;
        if (towardCentre != 0) fadePoint.x += real.x > cam.x + win.width / 2 ? -towardCentre : towardCentre;
        float fade = getRelativeMod(fadePoint, kFadeFactor, kFadeFactor, 0);
        bool full = o->ignoreFade() || (o->look().dontFade && layer_.activeEnterEffect_ == 1);
        o->setOpacity(static_cast<uint8_t>(full ? 255 : fade * 255));
        if (!(o->getPosition() == real)) o->setPosition(real);
    }
    lastVisible_.swap(visible_);
    visible_.clear();
    firstPass_ = false;
    first_ = first;
    last_ = last;
}

}  // namespace gameplay
