#pragma once
// Named notifications posted to every observer that asked for them.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

class NotificationCenter {
  public:
    using Handler = std::function<void(Object*)>;
    // `owner` identifies the observer for removal.
    void addObserver(const void* owner, const std::string& name, Handler handler);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    void postNotification(const std::string& name, Object* object = nullptr);

  private:
    struct Observer {
        const void* owner;
        std::string name;
        Handler handler;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace engine
