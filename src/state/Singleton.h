#pragma once
// The one instance of a manager that lives for the run. A manager derives
// from Singleton<Itself>: `sharedState` makes and initialises it on first use,
// `resetSharedState` drops it, so the next use (a test, the full reset of the
// saved game) starts afresh.

#include "engine/base/Object.h"

namespace state {

template <class T>
class Singleton {
  public:
    static T* sharedState() {
        engine::Ref<T>& slot = instance();
        if (!slot) {
            T* object = new T();
            // Stored before init, which may look the manager up again.
            slot = object;
            object->release();
            object->init();
        }
        return slot.get();
    }
    static void resetSharedState() { instance().reset(); }

  private:
    static engine::Ref<T>& instance() {
        static engine::Ref<T> object;
        return object;
    }
};

}  // namespace state
