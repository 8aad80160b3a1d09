#pragma once
// Whether the game is being saved quickly: records then leave out their large
// texts (level strings of online levels, input records, song links). The game
// manager's quick save turns it on for the length of one save.

namespace state {

class QuickSave {
  public:
    static bool isOn() { return on(); }
    // Sets the flag for the life of the scope.
    class Scope {
      public:
        Scope() : previous_(on()) { on() = true; }
        ~Scope() { on() = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        bool previous_;
    };

  private:
    static bool& on() {
        static bool flag = false;
        return flag;
    }
};

}  // namespace state
