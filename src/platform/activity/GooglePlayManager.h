#pragma once
// Tells the screens that show the game-service state when sign-in has
// completed. Two slots: the main menu and the more-options popup register
// themselves; a slot reads empty once its screen is gone.

#include "engine/base/Object.h"

namespace platform {

class GooglePlayDelegate {
  public:
    virtual ~GooglePlayDelegate() = default;
    virtual void googlePlaySignedIn() {}
};

class GooglePlayManager {
  public:
    static GooglePlayManager* sharedState();

    GooglePlayDelegate* getDelegate() const { return first_.get(); }
    void setDelegate(GooglePlayDelegate* delegate) { first_.set(delegate); }
    GooglePlayDelegate* getDelegate2() const { return second_.get(); }
    void setDelegate2(GooglePlayDelegate* delegate) { second_.set(delegate); }

    // The first delegate, then the second, each when set.
    void googlePlaySignedIn();

  private:
    // A delegate that is also an engine object is held weakly, so that a
    // screen destroyed without clearing its slot is not called.
    class Slot {
      public:
        void set(GooglePlayDelegate* delegate);
        GooglePlayDelegate* get() const;

      private:
        GooglePlayDelegate* delegate_ = nullptr;
        engine::Weak<engine::Object> owner_;
        bool owned_ = false;
    };

    Slot first_;
    Slot second_;
};

}  // namespace platform
