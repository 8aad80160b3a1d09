#pragma once
// Ease actions: they run an inner action over its own duration and hand it
// eased progress, from the curves in Easing.h. For example
//   create<EaseInOut>(create<MoveBy>(0.5f, Vec2(0, 40)), 2.0f)
//   create<EaseElasticOut>(create<ScaleTo>(0.5f, 1.0f), 0.6f)
// An eased container (a sequence, say) gets its time as progress allows; it
// never runs backwards when a curve dips, and the ease lasts until the
// container has ended (a zero delay at its end still takes its frame).

#include "engine/actions/Action.h"
#include "engine/actions/CompositeAction.h"
#include "engine/actions/Easing.h"

namespace engine {

class ActionEase : public ActionInterval {
  public:
    bool initWithAction(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

  protected:
    virtual float ease(float t) const = 0;

  private:
    Ref<ActionInterval> inner_;
    const CompositeAction* container_ = nullptr;  // inner_, when it keeps its own end
};

// A curve with no parameter.
template <float (*Curve)(float)>
class EaseCurve final : public ActionEase {
  public:
    bool init(ActionInterval* inner) { return initWithAction(inner); }

  protected:
    float ease(float t) const override { return Curve(t); }
};

// A curve with one parameter: the rate of the polynomial curves, the period
// of the elastic ones.
template <float (*Curve)(float, float), const float& kDefault>
class EaseCurveWith final : public ActionEase {
  public:
    bool init(ActionInterval* inner, float parameter = kDefault) {
        parameter_ = parameter;
        return initWithAction(inner);
    }
    float getParameter() const { return parameter_; }

  protected:
    float ease(float t) const override { return Curve(t, parameter_); }

  private:
    float parameter_ = kDefault;
};

namespace easing {
// The rate of the polynomial eases when none is given: quadratic.
inline constexpr float kDefaultRate = 2.0f;
}  // namespace easing

using EaseIn = EaseCurveWith<&easing::easeIn, easing::kDefaultRate>;
using EaseOut = EaseCurveWith<&easing::easeOut, easing::kDefaultRate>;
using EaseInOut = EaseCurveWith<&easing::easeInOut, easing::kDefaultRate>;
using EaseExponentialIn = EaseCurve<&easing::exponentialIn>;
using EaseExponentialOut = EaseCurve<&easing::exponentialOut>;
using EaseExponentialInOut = EaseCurve<&easing::exponentialInOut>;
using EaseSineIn = EaseCurve<&easing::sineIn>;
using EaseSineOut = EaseCurve<&easing::sineOut>;
using EaseSineInOut = EaseCurve<&easing::sineInOut>;
using EaseElasticIn = EaseCurveWith<&easing::elasticIn, easing::kDefaultElasticPeriod>;
using EaseElasticOut = EaseCurveWith<&easing::elasticOut, easing::kDefaultElasticPeriod>;
using EaseElasticInOut = EaseCurveWith<&easing::elasticInOut, easing::kDefaultElasticPeriod>;
using EaseBounceIn = EaseCurve<&easing::bounceIn>;
using EaseBounceOut = EaseCurve<&easing::bounceOut>;
using EaseBounceInOut = EaseCurve<&easing::bounceInOut>;
using EaseBackIn = EaseCurve<&easing::backIn>;
using EaseBackOut = EaseCurve<&easing::backOut>;
using EaseBackInOut = EaseCurve<&easing::backInOut>;

}  // namespace engine
