#pragma once
// An integer held in memory as the value plus a random offset beside the
// offset, so that a memory scanner does not find the plain value. Each set
// draws a new offset from 0 to 999; saved files hold the plain value.

#include "platform/toolbox/Random.h"

namespace state {

class MaskedInt {
  public:
    static constexpr int kMaxOffset = 1000;

    MaskedInt() = default;
    explicit MaskedInt(int value) { set(value); }
    void set(int value) {
        offset_ = static_cast<int>(platform::randomUnit() * kMaxOffset);
        masked_ = value + offset_;
    }
    int get() const { return masked_ - offset_; }
    int masked() const { return masked_; }
    int offset() const { return offset_; }

  private:
    int masked_ = 0;
    int offset_ = 0;
};

}  // namespace state
