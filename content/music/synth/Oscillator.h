/*
 * Supplies the basic waveforms and the white noise for synthesis, one sample per call. An
 * oscillator carries only its phase from call to call and a noise generator only its 32-bit state,
 * so equal starts and equal calls give equal output.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zv::music {

enum class Wave { Saw, Square, Pulse, Triangle, Sine, Organ };

// Band-limited (polyBLEP) oscillator; the phase runs 0..1.
class Oscillator {
  public:
    void start(double phase) { phase_ = phase - std::floor(phase); }

    // The increment is frequency over sample rate, about 0.01 for 440 Hz at 44100, and may change
    // on each call. Width matters only for Pulse.
    double next(Wave wave, double increment, double width = 0.5) {
        double t = phase_;
        double out = 0.0;
        switch (wave) {
            case Wave::Saw:
                out = 2.0 * t - 1.0 - blep(t, increment);
                break;
            case Wave::Square:
            case Wave::Pulse: {
                double w = wave == Wave::Square ? 0.5 : width;
                // The second correction shifts the phase so that the falling edge at w sits at
                // zero.
                out = (t < w ? 1.0 : -1.0) + blep(t, increment) - blep(wrap(t - w + 1.0), increment);
                break;
            }
            case Wave::Triangle:
                // A triangle has corners but no jumps, so it goes uncorrected.
                out = 1.0 - 4.0 * std::fabs(t - 0.5);
                break;
            case Wave::Sine:
                out = std::sin(2.0 * std::numbers::pi * t);
                break;
            case Wave::Organ: {
                double a = 2.0 * std::numbers::pi * t;
                out = 0.6 * std::sin(a) + 0.3 * std::sin(2.0 * a) + 0.18 * std::sin(3.0 * a) +
                      0.1 * std::sin(4.0 * a);
                break;
            }
        }
        phase_ = wrap(phase_ + increment);
        return out;
    }

  private:
    static double wrap(double p) { return p - std::floor(p); }

    // Nonzero only within one increment of the wrap, where it rounds off the jump.
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    double phase_ = 0.0;
};

// Small deterministic generator, so every build renders the same bytes.
class Noise {
  public:
    // Zero is replaced because the shifts and xors would never leave it.
    explicit Noise(uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    uint32_t state_;
};

}  // namespace zv::music
