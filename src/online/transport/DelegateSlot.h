#pragma once
// One delegate slot of an online manager. Screens put themselves in just
// before they send; the slot holds them weakly, so an answer that arrives
// after the screen is gone reaches nobody instead of a dead object.

#include "engine/base/Object.h"

namespace online {

// `Interface` is a plain callback interface; what sits in the slot must also
// be an engine object (every screen is), or the slot reads empty.
template <class Interface>
class DelegateSlot {
  public:
    void set(Interface* delegate) {
        owner_ = dynamic_cast<engine::Object*>(delegate);
        target_ = owner_ ? delegate : nullptr;
    }
    Interface* get() const { return owner_ ? target_ : nullptr; }
    // Clears the slot only when it still holds this delegate.
    void clearIf(const Interface* delegate) {
        if (get() == delegate) set(nullptr);
    }

  private:
    engine::Weak<engine::Object> owner_;
    Interface* target_ = nullptr;
};

}  // namespace online
