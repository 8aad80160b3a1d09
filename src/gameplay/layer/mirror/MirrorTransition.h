#pragma once
// The mirror portals' transition: a value that runs from 0 (as placed) to 1
// (mirrored) over half a second, tweened by one of the play layer's actions.
// While it runs the objects slide toward their mirrored places; at its ends
// the view itself turns over (the sign) and the objects go back to their own
// places inside the turned view.

namespace gameplay {

class MirrorTransition {
  public:
    static constexpr float kSeconds = 0.5f, kEaseRate = 1.2f, kFinishDelay = 0.1f;

    // Toward mirrored or back; at once when instant. A transition that starts
    // from rest starts just off its end, so it counts as running at once; one
    // that runs turns around from where it is. The value to tween to.
    float toward(bool mirrored, bool instant);
    // The tween's value.
    void setValue(float value) { value_ = value; }
    // Once a frame with the camera: the sign follows the value at its ends;
    // true when it changed, so the objects take their own flips back.
    bool updateSign();
    void reset();

    float value() const { return value_; }
    float sign() const { return sign_; }
    bool isFlipping() const { return value_ != 0 && value_ != 1; }
    // How far the objects have slid toward their mirrored places, 0..1.
    float shift() const { return sign_ < 0 ? 1 - value_ : value_; }
    // Past the middle the objects show their turned flips and rotations.
    bool pastMiddle() const { return sign_ > 0 ? value_ >= 0.5f : value_ <= 0.5f; }
    // The backdrop's scroll direction: 1 as placed, -1 mirrored.
    float parallax() const { return 1 - 2 * value_; }

  private:
    float value_ = 0;
    float sign_ = 1;
};

}  // namespace gameplay
