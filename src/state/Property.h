#pragma once
// A field with a plain getter and setter, for the records and managers whose
// many settings other folders read and write one by one. Usage:
//   ZV_PROPERTY(int, LevelID, levelID_) = 0;
// declares `int levelID_`, `getLevelID()` and `setLevelID(int)`, and leaves the
// class in its private section.

#include <utility>

// `field` is always a member's name, never an expression, so it takes no
// parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZV_PROPERTY(Type, Name, field) \
  public:                              \
    Type get##Name() const {           \
        return field;                  \
    }                                  \
    void set##Name(Type value) {       \
        field = std::move(value);      \
    }                                  \
                                       \
  private:                             \
    Type field
// NOLINTEND(bugprone-macro-parentheses)
