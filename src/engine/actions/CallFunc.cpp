#include "engine/actions/CallFunc.h"

#include "engine/nodes/Node.h"

namespace engine {

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float t) {
    Ref<CallFunc> keep(this);  // the function may drop the last owner of this action
    if (function_) function_();
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallFuncN::update(float t) {
    Ref<CallFuncN> keepAction(this);
    Ref<Node> keepTarget(target_);
    if (function_) function_(keepTarget.get());
}

}  // namespace engine
