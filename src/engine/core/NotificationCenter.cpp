/*
 * Calls matching observers in the order they were added, and only marks removed entries while a
 * post runs, leaving the outermost post to sweep them so that the indexes its loop uses stay
 * valid.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const void* owner, const std::string& name, Handler handler) {
    observers_.push_back({owner, name, std::move(handler)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    for (auto& o : observers_)
        if (o.owner == owner && o.name == name) o.removed = true;
    if (posting_ == 0)
        observers_.erase(
            std::remove_if(observers_.begin(), observers_.end(), [](auto& o) { return o.removed; }),
            observers_.end());
}

void NotificationCenter::removeAllObservers(const void* owner) {
    for (auto& o : observers_)
        if (o.owner == owner) o.removed = true;
    if (posting_ == 0)
        observers_.erase(
            std::remove_if(observers_.begin(), observers_.end(), [](auto& o) { return o.removed; }),
            observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    ++posting_;
    // The size is read again each turn, so an observer added by a handler under this name is also
    // reached.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // Copied first, since the handler may add observers and reallocate the list that holds it.
        Handler h = observers_[i].handler;
        h(object);
    }
    --posting_;
    if (posting_ == 0)
        observers_.erase(
            std::remove_if(observers_.begin(), observers_.end(), [](auto& o) { return o.removed; }),
            observers_.end());
}

}  // namespace engine
