#include "host/desktop/AppLifecycle.h"

#include "engine/core/Director.h"

namespace host {

bool AppLifecycle::enterBackground() {
    if (background_ || quit_) return false;
    background_ = true;
    // A finger or the mouse held down when focus went would never be released.
    engine::Director::get()->getTouchDispatcher().cancelAllTouches();
    app_.applicationDidEnterBackground();
    return true;
}

bool AppLifecycle::enterForeground() {
    if (!background_ || quit_) return false;
    background_ = false;
    app_.applicationWillEnterForeground();
    return true;
}

void AppLifecycle::quit() {
    if (quit_) return;
    enterBackground();
    quit_ = true;
    engine::Director::get()->shutdownHttpClient();
}

}  // namespace host
