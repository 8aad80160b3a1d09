/*
 * Builds a request through `createPlain`, its fields at their in-class defaults.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    return createPlain<HttpRequest>();
}

}  // namespace engine
