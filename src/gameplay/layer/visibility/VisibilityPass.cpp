/*
 * Decides each frame which objects are shown and how they look. `update` marks the previous
 * window's objects for hiding, clears the mark on those that stay in view, deactivates the rest,
 * then activates the shown ones and sets their colours, opacity, glow, enter offset and mirrored
 * place. The column window and the first-pass flag carry over between frames, so each update
 * starts from what the last one left. The returned result is a member that the next update
 * overwrites.
 */
#include "gameplay/layer/visibility/VisibilityPass.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "objects/kinds/AnimatedGameObject.h"
#include "objects/setup/ObjectTraits.h"
#include "platform/toolbox/GameToolbox.h"

namespace gameplay {

namespace {
// The two columns at each end of the window are tested against the view; the
// inner ones keep their active objects without a test.
constexpr int kEdgeColumns = 2;

// The rest level is also the zero point of custom audio scaling: at 0.1 an object has its minimum
// scale.
constexpr float kRestLevel = 0.1f, kPracticePlayerLevel = 0.5f;
constexpr int kDarkBackground = 150;  // r + g + b below this
// Invisible-mode objects: how they fade in near the screen's right edge,
// where the player stands on screen, and the clear span around it.
constexpr float kInvisibleRightFactor = 0.02f;
constexpr float kPlayerScreenInset = 75;
constexpr float kClearAhead = 110, kClearBehindInset = 30, kRightMargin = 90;
constexpr float kMinOpacity = 0.05f, kMinGlowOpacity = 0.15f;
constexpr float kBrightGlow = 0.8f, kGlowMixBase = 0.7f, kGlowMixSpan = 0.3f;

// Enter effects: objects come in over the outer part of the screen.
constexpr float kEnterFactor = 0.017f;
constexpr float kEnterDistance = 100;
constexpr float kShrinkFrom = 0.75f;
constexpr float kPi = 3.14159265358979f;
namespace EnterEffect {
// An object's effect of 0 means none is under way. The value 1 matches no case in
// `applyEnterEffect`, so it neither moves nor scales the object.
constexpr int Grow = 2, Shrink = 3, FromAbove = 4, FromBelow = 5, FromLeft = 6, FromRight = 7;
constexpr int AngledRight = 8, AngledLeft = 9, AngledRandom = 10, Vertical = 11, VerticalTurned = 12;
// The angled effects are recognised by this range, so their numbers must stay consecutive.
constexpr int FirstAngled = AngledRight, LastAngled = VerticalTurned;
}  // namespace EnterEffect
}  // namespace

VisibilityPass::Glow VisibilityPass::glowFor(engine::Color3B picture, engine::Color3B background,
                                             engine::Color3B light) {
    using platform::GameToolbox;
    Glow g;
    g.fromPicture = GameToolbox::transformColor(picture, 0, -0.3f, 0.4f);
    g.fromBackground = GameToolbox::transformColor(background, 0, -0.2f, 0.2f);
    g.light = light;
    // The channels are summed: (40, 40, 40) gives 120 and is dark, while (50, 50, 50) gives
    // exactly 150 and is not.
    g.darkBackground = background.r + background.g + background.b < kDarkBackground;
    return g;
}

// Opacity is lowest around the player's place on screen and rises with distance to either side.
// `near`, the fade at the screen's edges, caps both opacities.
VisibilityPass::Invisible VisibilityPass::invisibleLook(const VisibilityView& view, engine::Point p,
                                                        float near, const Glow& glow) {
    const float camX = view.camera.x;
    const float s = view.window.width / 2 - kPlayerScreenInset;
    float d, span;
    // With the camera at 0 and a window 570 wide, s is 210 and the clear span runs from 210 to
    // 320, where d is zero or less. At x = 120, d is 90 of a span of 180, so k is 0.5 and the
    // opacity about 134.
    if (p.x < camX + s + kClearAhead) {
        d = camX + s - p.x;
        span = s - kClearBehindInset;
    } else {
        d = p.x - camX - s - kClearAhead;
        span = view.screenRight - (s + kClearAhead) - kRightMargin;
    }
    // The lower bound of 1 keeps a narrow window from dividing by zero or by a negative span.
    const float k = std::clamp(d / std::max(1.0f, span), 0.0f, 1.0f);
    Invisible look;
    look.opacity = std::min(near * 255, (kMinOpacity + (1 - kMinOpacity) * k) * 255);
    look.glowOpacity = std::min(near * 255, (kMinGlowOpacity + (1 - kMinGlowOpacity) * k) * 255);
    look.glow = glow.fromBackground;
    const float o = look.opacity / 255;
    // Above 0.8 the glow colour is mixed: the mix value falls from 1 at opacity 0.8 to 0.7 at full
    // opacity.
    if (o > kBrightGlow) {
        engine::Color3B toward = glow.darkBackground ? glow.light : engine::colors::kWhite;
        look.glow = getMixedColor(glow.fromBackground, toward,
                                  kGlowMixBase + (1 - (o - kBrightGlow) / (1 - kBrightGlow)) * kGlowMixSpan);
    }
    return look;
}

// Runs after the enter effect and, during a turn, replaces the position that effect has set.
void VisibilityPass::placeForMirror(const VisibilityView& view, objects::GameObject& o, engine::Point real) {
    const objects::ObjectPlacement& p = o.placement();
    if (!view.mirrorTurning) {
        if (view.restoreFlips) {
            o.setFlipX(p.startFlipX);
            o.setFlipY(p.startFlipY);
            o.setRotation(p.startRotation);
            o.setPosition(real);
        }
        return;
    }
    // Sliding toward the mirrored place about the middle of the view.
    const float camX = view.camera.x;
    const float width = view.window.width;
    // Computed from the real position, so repeated frames do not add up. With the camera at 0 and
    // a width of 570, x = 100 moves to 285 at shift 0.5 and to 470 at shift 1.
    o.setPosition({real.x + (width - 2 * (real.x - camX)) * view.mirrorShift, real.y});
    // Objects scaled by the music slide across but are neither flipped nor turned.
    if (o.look().useAudioScale) return;
    const bool turned = view.mirrorPastMiddle;
    const float rotation = p.startRotation;
    // After a quarter turn the object's own y axis lies along the screen's x, so mirroring left to
    // right means flipping y.
    const bool quarterTurn = rotation == 90 || rotation == 270 || rotation == -90 || rotation == -270;
    if (quarterTurn)
        o.setFlipY(turned ? !p.startFlipY : p.startFlipY);
    else
        o.setFlipX(turned ? !p.startFlipX : p.startFlipX);
    // A slanted object also needs its angle negated, 30 becoming -30; for multiples of 90 the flip
    // is enough.
    if (std::fmod(rotation, 90.0f) != 0) o.setRotation(turned ? -rotation : rotation);
}

// An object takes on the view's effect when it is first found in the outer zone and keeps it until
// fully in, so a change of the view's effect does not disturb it halfway.
void VisibilityPass::applyEnterEffect(const VisibilityView& view, objects::GameObject& o,
                                      engine::Point real) {
    objects::ObjectLook& look = o.look();
    // Reaches 1 about 59 units inside either edge (1 / 0.017) and is 0 at the edge and beyond.
    const float mod = getRelativeMod(view, real, kEnterFactor, kEnterFactor, 0);
    if (look.enterEffect == 0) {
        if (mod == 1) {
            if (!(o.getPosition() == real)) o.setPosition(real);
            return;
        }
        look.enterEffect = view.enterEffect;
        const bool above = real.y > view.camera.y + view.window.height / 2;
        look.enterAngle = enterAngle(look.enterEffect, above);
    } else if (mod == 1) {
        // Falls through with no effect, so the code below puts the start scale and the real
        // position back once.
        look.enterEffect = 0;
    }
    const float k = 1 - mod;
    engine::Point at = real;
    switch (look.enterEffect) {
        case EnterEffect::Grow:
            scaleFromStart(o, mod);
            break;
        case EnterEffect::Shrink:
            // Starts at 1.75 times the size; at mod 0.5 the factor is 1.375.
            scaleFromStart(o, 1 + kShrinkFrom * k);
            break;
        case EnterEffect::FromAbove:
            at.y += kEnterDistance * k;
            break;
        case EnterEffect::FromBelow:
            at.y -= kEnterDistance * k;
            break;
        case EnterEffect::FromLeft:
            at.x -= kEnterDistance * k;
            break;
        case EnterEffect::FromRight:
            at.x += kEnterDistance * k;
            break;
        default:
            if (look.enterEffect >= EnterEffect::FirstAngled && look.enterEffect <= EnterEffect::LastAngled) {
                // Angle 180 becomes 90 degrees, an offset straight up; angle 0 becomes -90,
                // straight down; 45 points right and down.
                const float radians = (look.enterAngle - 90) * kPi / 180;
                at += engine::Vec2(std::cos(radians), std::sin(radians)) * (kEnterDistance * k);
            }
            break;
    }
    const bool scales = look.enterEffect == EnterEffect::Grow || look.enterEffect == EnterEffect::Shrink;
    // Undoes any scale left by an earlier growing or shrinking effect.
    if (!scales) scaleFromStart(o, 1);
    if (!(o.getPosition() == at)) o.setPosition(at);
    // At or beyond the edge the effect is dropped, so the next frame picks the view's current
    // effect and a new angle.
    if (mod == 0) look.enterEffect = 0;
}

// The factor applies to the start scale, so calls on successive frames do not compound. Objects
// scaled by the music are left out, as their scale is set in `update`.
void VisibilityPass::scaleFromStart(objects::GameObject& o, float factor) {
    if (o.look().useAudioScale) return;
    const objects::ObjectPlacement& place = o.placement();
    const float x = place.startScaleX * factor, y = place.startScaleY * factor;
    // Set only on a change: a new scale dirties the object's boxes.
    if (o.getRScaleX() != x * o.getCustomScale()) o.setRScaleX(x);
    if (o.getRScaleY() != y * o.getCustomScale()) o.setRScaleY(y);
}

float VisibilityPass::enterAngle(int effect, bool aboveMiddle) {
    switch (effect) {
        case EnterEffect::AngledRight:
            return aboveMiddle ? 135 : 45;
        case EnterEffect::AngledLeft:
            return aboveMiddle ? -135 : -45;
        case EnterEffect::AngledRandom:
            return static_cast<float>(engine::Random::unit() * 360 - 180);
        case EnterEffect::Vertical:
            return aboveMiddle ? 180 : 0;
        case EnterEffect::VerticalTurned:
            // The opposite side to `Vertical`: an object above the middle gets 360 and comes from
            // below.
            return (aboveMiddle ? 180 : 0) + 180;
        default:
            return 0;
    }
}

// Must follow the general fade in `update`, since for invisible-mode objects it overwrites the
// opacity set there.
void VisibilityPass::applyGlow(const VisibilityView& view, objects::GameObject& o, engine::Point fadePoint,
                               const Glow& glow) {
    o.setGlowColor(o.look().useSpecialLight ? glow.light : glow.fromBackground);
    // After a death invisible objects keep their edge fade.
    if (!o.look().invisibleMode || view.playerDead) return;
    const float near = getRelativeMod(view, fadePoint, kInvisibleRightFactor, kFadeFactor, 0);
    Invisible look = invisibleLook(view, fadePoint, near, glow);
    o.setOpacity(static_cast<uint8_t>(look.opacity));
    o.setGlowOpacity(static_cast<uint8_t>(look.glowOpacity));
    o.setGlowColor(look.glow);
}

// Gives 0 at the view's left and right edges and beyond, rising to 1 inward at the factor of that
// side. With the camera at 0, a width of 570 and a factor of 0.02, x = 560 is 10 units inside and
// gives 0.2; from 50 units inside it is 1. A positive offset makes the point count as nearer the
// centre.
float VisibilityPass::getRelativeMod(const VisibilityView& view, engine::Point p, float rightFactor,
                                     float leftFactor, float offset) {
    const float camX = view.camera.x;
    const float half = view.window.width / 2;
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

void VisibilityPass::deactivateWindow(const SectionIndex& sections) const {
    // Columns outside the index come back null and are skipped, so the window may start below 0 or
    // run past the last column.
    for (int i = first_; i <= last_; ++i)
        if (const auto* s = sections.section(i))
            for (LevelObject* e : *s) e->object()->deactivateObject(true);
}

void VisibilityPass::hide(LevelObject* entry, bool now) {
    objects::GameObject* o = entry->object();
    const bool wasActive = o->activation().isActive;
    o->deactivateObject(now);
    // Compared before and after the call, so only an object that really went from active to
    // inactive is reported.
    if (wasActive && !o->activation().isActive) result_.hidden.push_back(entry);
}

const VisibilityResult& VisibilityPass::update(const SectionIndex& sections, const VisibilityView& view) {
    result_.hidden.clear();
    // The music level: objects barely follow it in practice and players pulse at half strength.
    const float m = view.musicLevel;
    result_.playerAudioScale = view.practice ? kPracticePlayerLevel : m;
    result_.objectAudioLevel = view.practice ? kRestLevel : m;
    const engine::Point cam = view.camera;
    const engine::Size win = view.window;
    // One spare column on each side. A camera at 250 with a width of 570 gives columns 1 to 10, of
    // which 1, 2, 9 and 10 are edge columns.
    const int first = static_cast<int>(std::floor(cam.x / kSectionWidth)) - 1;
    const int last = static_cast<int>(std::ceil((cam.x + win.width) / kSectionWidth)) + 1;
    const engine::Rect shownRect(cam.x, cam.y, win.width, win.height);

    // Marks the whole old window first; the next loop clears the mark on what is still shown.
    // Objects in columns the window has left keep it.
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
            // Tested before everything else, so a disabled group hides even an object that ignores
            // the screen check.
            if (o->getGroupDisabled()) {
                a.shouldHide = true;
                continue;
            }
            bool shown = (!edge && a.isActive) || a.ignoreScreenCheck ||
                         shownRect.intersectsRect(o->getObjectTextureRect());
            if (shown) {
                a.shouldHide = false;
                visible_.push_back(e);
            } else {
                a.shouldHide = true;
            }
        }
    }

    if (!firstPass_) {
        // Walks the old window, which is why `first_` and `last_` change only at the end. The call
        // also reaches objects that stay shown, so the `shouldHide` marks must be settled by now.
        for (int i = first_; i <= last_; ++i)
            if (const auto* s = sections.section(i))
                for (LevelObject* e : *s) {
                    // Written out rather than through `hide`: this loop runs over the whole window.
                    objects::GameObject* o = e->object();
                    const bool wasActive = o->activation().isActive;
                    o->deactivateObject(false);
                    if (wasActive && !o->activation().isActive) result_.hidden.push_back(e);
                }
    }
    // A moved object may already be filed in a column outside both windows, where the loops above
    // cannot reach it, so it is hidden at once.
    for (LevelObject* e : view.movedOut) {
        int s = e->object()->placement().sectionIdx;
        if (s < first || s > last) hide(e, true);
    }
    result_.movedOutTaken = !view.movedOut.empty();

    const Glow glow = glowFor(view.backgroundPicture, view.background, view.light);

    for (LevelObject* e : visible_) {
        objects::GameObject* o = e->object();
        // Read before `activateObject`, so that only objects already showing are put back into
        // their parents after a channel change.
        const bool wasActive = o->activation().isActive;
        o->updateMainColor();
        if (o->hasSecondaryColor()) o->updateSecondaryColor();
        if (wasActive && !view.changedChannels.empty()) {
            const auto& changed = view.changedChannels;
            auto has = [&](int c) { return std::find(changed.begin(), changed.end(), c) != changed.end(); };
            if (has(o->getMainColorMode()) || has(o->getSecondaryColorMode())) {
                o->addMainSpriteToParent(true);
                o->addColorSpriteToParent(true);
            }
        }
        o->activateObject();
        o->updateSyncedAnimation(static_cast<float>(view.clock));
        // Only the animated kinds are asked for their type: the cast is dear for every object.
        if (!objects::AnimatedGameObject::animationType(o->getObjectKey()).empty())
            if (auto* animated = dynamic_cast<objects::AnimatedGameObject*>(o))
                animated->updateChildSpriteColor(glow.fromPicture);
        if (objects::traitsFor(o->getObjectKey()).type == objects::GameObjectType::Breakable)
            o->setGlowColor(glow.fromBackground);
        // Colours and activation are done by now; fade, enter effect and mirroring are skipped.
        if (o->look().dontTransform) continue;
        if (o->look().useAudioScale) {
            const objects::ObjectLook& look = o->look();
            // With a minimum of 0.5 and a maximum of 1.5, level 0.6 gives a scale of 1.
            const float level = result_.objectAudioLevel;
            o->setRScale(look.customAudioScale
                             ? look.minAudioScale +
                                   (level - kRestLevel) * (look.maxAudioScale - look.minAudioScale)
                             : level);
        }
        engine::Point real = o->getRealPosition();
        engine::Point fadePoint = real;
        const float towardCentre = o->box().fadeInPosOffset;
        // Shifts the fade point toward the centre on either side, so the object is opaque sooner:
        // with an offset of 30, one at x = 560 in a view from 0 to 570 fades as if at 530.
        if (towardCentre != 0) fadePoint.x += real.x > cam.x + win.width / 2 ? -towardCentre : towardCentre;
        float fade = getRelativeMod(view, fadePoint, kFadeFactor, kFadeFactor, 0);
        // Taken before `applyEnterEffect` can change it, so the fade goes by the effect the object
        // entered this frame with.
        const int ownEffect = o->look().enterEffect;
        // A tinted object that fades only while it blends keeps its fade in an additive batch.
        const bool fadesBlended = o->look().dontFadeTinted && o->colors().addedToBlend;
        bool full = o->ignoreFade() ||
                    (o->look().dontFade && !fadesBlended && ownEffect <= 1 && view.enterEffect == 1);
        o->setOpacity(static_cast<uint8_t>(full ? 255 : fade * 255));
        applyGlow(view, *o, fadePoint, glow);
        if (!o->look().dontApplyEffect) applyEnterEffect(view, *o, real);
        placeForMirror(view, *o, real);
    }
    result_.flipsRestored = view.restoreFlips;
    result_.channelsTaken = !view.changedChannels.empty();
    // The swap hands over this frame's list and keeps the old storage for reuse, once cleared.
    result_.shown.swap(visible_);
    visible_.clear();
    firstPass_ = false;
    first_ = first;
    last_ = last;
    return result_;
}

}  // namespace gameplay
