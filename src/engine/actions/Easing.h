#pragma once
// Easing curves as pure functions: each maps progress t in [0, 1] to eased
// progress. The ease actions wrap them, and game code that advances its own
// tweens calls them directly, so every curve is written once, here.

namespace engine::easing {

// The overshoot of the back curves, and the larger one their in-out form uses.
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kBackInOutOvershoot = 2.5949095f;  // kBackOvershoot x 1.525
// The period an elastic ease uses when none is given.
inline constexpr float kDefaultElasticPeriod = 0.3f;

float linear(float t);

// Polynomial curves of the given rate (2 is quadratic).
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// Elastic curves ring with the given period; they leave [0, 1] on the way.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

// The bouncing curve itself: four parabolas, each lower than the last.
float bounce(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// Back curves pull back before they start (or overshoot before they end).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

}  // namespace engine::easing
