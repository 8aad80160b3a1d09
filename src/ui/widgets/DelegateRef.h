#pragma once
// A delegate slot for callback interfaces that are not engine objects
// themselves but are implemented by them (screens, cells, popups): when the
// implementer is an engine object that has died, the slot reads null.

#include "engine/base/Object.h"

namespace ui {

template <class Interface>
class DelegateRef {
  public:
    DelegateRef() = default;
    DelegateRef(Interface* d) { *this = d; }
    DelegateRef& operator=(Interface* d) {
        delegate_ = d;
        object_ = dynamic_cast<engine::Object*>(d);
        tracked_ = object_.get() != nullptr;
        return *this;
    }
    Interface* get() const { return tracked_ && !object_ ? nullptr : delegate_; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Interface* delegate_ = nullptr;
    engine::Weak<engine::Object> object_;
    bool tracked_ = false;
};

}  // namespace ui
