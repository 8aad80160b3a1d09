#pragma once
// What the host runs: told when launching has finished and around background
// periods. The game's application controller derives from it.

#include <functional>
#include <string>

namespace engine {

class Application {
  public:
    Application();
    virtual ~Application();
    static Application* get();

    // False ends the program before the first frame.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Opens an address in the platform's browser, through what the host installed.
    virtual void openURL(const std::string& url);
    static void setURLOpener(std::function<void(const std::string&)> opener);
    // Shows or hides the mouse pointer over the game, through what the host
    // installed (nothing where there is no pointer).
    static void setCursorShown(bool shown);
    static void setCursorControl(std::function<void(bool shown)> control);

  private:
    static Application* instance_;
};

}  // namespace engine
