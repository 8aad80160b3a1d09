/*
 * Tells two registered delegates about a completed sign-in, reading each slot just before its
 * call, so that a second screen destroyed during the first call is skipped.
 */
#include "platform/activity/GooglePlayManager.h"

namespace platform {

GooglePlayManager* GooglePlayManager::sharedState() {
    static GooglePlayManager manager;
    return &manager;
}

void GooglePlayManager::Slot::set(GooglePlayDelegate* delegate) {
    delegate_ = delegate;
    auto* object = dynamic_cast<engine::Object*>(delegate);
    owner_ = object;
    owned_ = object != nullptr;
}

GooglePlayDelegate* GooglePlayManager::Slot::get() const {
    // Once the object is gone, owned_ remains true and delegate_ would dangle.
    if (owned_ && !owner_) return nullptr;
    return delegate_;
}

void GooglePlayManager::googlePlaySignedIn() {
    if (GooglePlayDelegate* delegate = getDelegate()) delegate->googlePlaySignedIn();
    if (GooglePlayDelegate* delegate = getDelegate2()) delegate->googlePlaySignedIn();
}

}  // namespace platform
