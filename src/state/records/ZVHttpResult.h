#pragma once
// A finished request as the handlers see it: whether it succeeded, the answer
// body ("-1" for a failed transfer), its tag and its request type number.

#include <string>

#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace state {

class ZVHttpResult : public engine::Node {
  public:
    static ZVHttpResult* create(bool success, const std::string& result, const std::string& tag, int type) {
        auto* record = engine::create<ZVHttpResult>();
        record->success_ = success;
        record->result_ = result;
        record->requestTag_ = tag;
        record->type_ = type;
        return record;
    }

  private:
    ZV_PROPERTY(bool, Success, success_) = false;
    ZV_PROPERTY(std::string, Result, result_);
    ZV_PROPERTY(std::string, RequestTag, requestTag_);
    ZV_PROPERTY(int, Type, type_) = 0;
};

}  // namespace state
