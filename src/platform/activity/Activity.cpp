/*
 * Keeps the installed Activity in a function-local static that owns it; current() and setCurrent()
 * lend plain pointers.
 */
#include "platform/activity/Activity.h"

namespace platform {

namespace {
std::unique_ptr<Activity>& installed() {
    static std::unique_ptr<Activity> activity;
    return activity;
}
}  // namespace

Activity* Activity::current() {
    return installed().get();
}

Activity* Activity::setCurrent(std::unique_ptr<Activity> activity) {
    // The previous activity is destroyed here, so pointers to it must not be kept.
    installed() = std::move(activity);
    return installed().get();
}

}  // namespace platform
