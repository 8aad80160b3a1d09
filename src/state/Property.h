#pragma once
// A field with a plain getter and setter, for the records and managers whose
// many settings other folders read and write one by one. Usage:
//   ZV_PROPERTY(int, LevelID, levelID_) = 0;
// declares `int levelID_`, `getLevelID()` and `setLevelID(int)`, and leaves the
// class in its private section.
#define ZV_PROPERTY(Type, Name, field) \
  public:                              \
    Type get##Name() const {           \
        return field;                  \
    }                                  \
    void set##Name(Type value) {       \
        field = value;                 \
    }                                  \
                                       \
  private:                             \
    Type field
