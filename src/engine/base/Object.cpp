/*
 * Ends object lifetimes: directly when the count reaches zero, or later through a queue of
 * releases. A small control block outlives the object while weak handles still look at it.
 */
#include "engine/base/Object.h"

namespace engine {

Object::~Object() {
    // With weak handles left, the block stays and reads dead; the last Weak to let go deletes it.
    if (control_) {
        control_->alive = false;
        if (control_->weakCount == 0) delete control_;
    }
}

void Object::release() {
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::get().add(this);
    return this;
}

Object::Control* Object::weakControl() {
    if (!control_) control_ = new Control();
    return control_;
}

ReleasePool& ReleasePool::get() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    while (!pending_.empty()) {
        // Releasing can run destructors that queue more objects. Swapping the queue out first
        // keeps this loop's vector unchanged, and the outer loop picks up the newcomers.
        std::vector<Object*> batch;
        batch.swap(pending_);
        for (Object* object : batch) object->release();
    }
}

}  // namespace engine
