#pragma once
// One row of the statistics list: a statistic's key and value.

#include <string>

#include "engine/base/Object.h"

namespace state {

class StatsObject : public engine::Object {
  public:
    static StatsObject* create(const std::string& key, int value) {
        return engine::create<StatsObject>(key, value);
    }
    bool init(const std::string& key, int value) {
        key_ = key;
        value_ = value;
        return true;
    }
    const std::string& getKey() const { return key_; }
    int getValue() const { return value_; }

  private:
    std::string key_;
    int value_ = 0;
};

}  // namespace state
