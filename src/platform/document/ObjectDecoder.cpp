/*
 * Passes each decode request on to the installed delegate; without a delegate, every class code
 * gives null.
 */
#include "platform/document/ObjectDecoder.h"

namespace platform {

ObjectDecoder* ObjectDecoder::sharedDecoder() {
    static ObjectDecoder decoder;
    return &decoder;
}

engine::Object* ObjectDecoder::getDecodedObject(int classCode, DS_Dictionary& document) {
    return delegate_ ? delegate_->getDecodedObject(classCode, document) : nullptr;
}

}  // namespace platform
