/*
 * Computes each curve directly from t, with no stored state. The in-out forms scale t to two
 * halves that meet at 0.5, and several curves return their ends by a special case because the
 * formula only comes close to them.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine::easing {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2 * kPi;
constexpr float kHalfPi = kPi / 2;

// The bounce parabolas: their common steepness, where each one ends (in units
// of 1/2.75) and how high each later one starts.
constexpr float kBounceSteepness = 7.5625f;
constexpr float kBounceUnit = 2.75f;

// The exponential ease-in stops just short of 1; callers rely on its exact end.
constexpr float kExponentialInEndGap = 0.001f;

float exp2f(float x) {
    return std::pow(2.0f, x);
}

}  // namespace

float linear(float t) {
    return t;
}

float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    // The inverse of easeIn: at rate 2, t = 0.25 gives 0.5.
    return std::pow(t, 1 / rate);
}

float easeInOut(float t, float rate) {
    float u = t * 2;
    if (u < 1) return 0.5f * std::pow(u, rate);
    // The first half mirrored: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1.0f - 0.5f * std::pow(2 - u, rate);
}

float exponentialIn(float t) {
    if (t == 0) return 0;
    return exp2f(10 * (t - 1)) - kExponentialInEndGap;
}

float exponentialOut(float t) {
    // Without this case the end would be 1 - 2^-10, about 0.999.
    if (t == 1) return 1;
    return 1 - exp2f(-10 * t);
}

float exponentialInOut(float t) {
    float u = t * 2;
    if (u < 1) return 0.5f * exp2f(10 * (u - 1));
    return 0.5f * (2 - exp2f(-10 * (u - 1)));
}

float sineIn(float t) {
    return 1 - std::cos(t * kHalfPi);
}

float sineOut(float t) {
    return std::sin(t * kHalfPi);
}

float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float elasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    float s = period / 4;
    // Time runs from -1 to 0, so the swing grows towards the end.
    float u = t - 1;
    return -exp2f(10 * u) * std::sin((u - s) * kTwoPi / period);
}

float elasticOut(float t, float period) {
    // At t = 1 and period 0.3 the formula would give about 1.0005. The period must not be zero, as
    // it divides below.
    if (t == 0 || t == 1) return t;
    // A quarter period of shift puts the sine at -1 when t = 0, so the curve leaves from 0.
    float s = period / 4;
    return exp2f(-10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    float s = period / 4;
    float u = t * 2 - 1;
    if (u < 0) return -0.5f * exp2f(10 * u) * std::sin((u - s) * kTwoPi / period);
    return 0.5f * exp2f(-10 * u) * std::sin((u - s) * kTwoPi / period) + 1;
}

float bounce(float t) {
    if (t < 1 / kBounceUnit) return kBounceSteepness * t * t;
    if (t < 2 / kBounceUnit) {
        // Centred on the middle of its span, so it touches 1 at both ends and dips to 0.75
        // between; the later two dip to 0.9375 and 0.984375.
        float u = t - 1.5f / kBounceUnit;
        return kBounceSteepness * u * u + 0.75f;
    }
    if (t < 2.5f / kBounceUnit) {
        float u = t - 2.25f / kBounceUnit;
        return kBounceSteepness * u * u + 0.9375f;
    }
    float u = t - 2.625f / kBounceUnit;
    return kBounceSteepness * u * u + 0.984375f;
}

float bounceIn(float t) {
    // The bounce run backwards and upside down, so the small hops come first.
    return 1 - bounce(1 - t);
}

float bounceOut(float t) {
    return bounce(t);
}

float bounceInOut(float t) {
    if (t < 0.5f) return 0.5f * (1 - bounce(1 - t * 2));
    return 0.5f * bounce(t * 2 - 1) + 0.5f;
}

float backIn(float t) {
    const float o = kBackOvershoot;
    // Negative early on: t = 0.5 gives about -0.088.
    return t * t * ((o + 1) * t - o);
}

float backOut(float t) {
    const float o = kBackOvershoot;
    float w = t - 1;
    // backIn turned about the middle: t = 0.5 gives about 1.088.
    return w * w * ((o + 1) * w + o) + 1;
}

float backInOut(float t) {
    const float o = kBackInOutOvershoot;
    float u = t * 2;
    if (u < 1) return 0.5f * u * u * ((o + 1) * u - o);
    // Runs from -1 to 0 over the second half, where the curve passes 1 before it settles there.
    float w = u - 2;
    return 0.5f * w * w * ((o + 1) * w + o) + 1;
}

}  // namespace engine::easing
