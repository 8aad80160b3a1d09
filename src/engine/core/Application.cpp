/*
 * Holds the current application object and two host callbacks, one for opening addresses and one
 * for the mouse pointer. Requests made before the host installs a callback do nothing.
 */
#include "engine/core/Application.h"

namespace engine {

Application* Application::instance_ = nullptr;

namespace {
// Kept in a function so the callback exists whenever it is first asked for, independent of static
// initialisation order and of any Application object.
std::function<void(const std::string&)>& urlOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
std::function<void(bool)>& cursorControl() {
    static std::function<void(bool)> control;
    return control;
}
}  // namespace

void Application::setCursorShown(bool shown) {
    if (cursorControl()) cursorControl()(shown);
}

void Application::setCursorControl(std::function<void(bool shown)> control) {
    cursorControl() = std::move(control);
}

void Application::setURLOpener(std::function<void(const std::string&)> opener) {
    urlOpener() = std::move(opener);
}

Application::Application() {
    // The object constructed last becomes the current one.
    instance_ = this;
}

Application::~Application() {
    // Destroying an older application must not clear a newer one's registration.
    if (instance_ == this) instance_ = nullptr;
}

Application* Application::get() {
    return instance_;
}

void Application::openURL(const std::string& url) {
    if (!url.empty() && urlOpener()) urlOpener()(url);
}

}  // namespace engine
