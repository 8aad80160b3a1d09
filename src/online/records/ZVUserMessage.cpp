/*
 * Builds a private message from a numbered record, where the subject is plain base64 and the body
 * is decoded with the message key.
 */
#include "online/records/ZVUserMessage.h"

#include "online/records/RecordFields.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "state/levels/LevelTools.h"

namespace online {

ZVUserMessage* ZVUserMessage::create() {
    return engine::createPlain<ZVUserMessage>();
}

ZVUserMessage* ZVUserMessage::create(const engine::Dictionary* record) {
    if (!record) return nullptr;
    using namespace fields;
    const engine::Dictionary& r = *record;
    ZVUserMessage* message = create();
    message->messageID_ = integer(r, "1");
    message->accountID_ = integer(r, "2");
    message->userID_ = integer(r, "3");
    message->subject_ = state::LevelTools::base64DecodeString(text(r, "4"));
    const std::string& body = text(r, "5");
    // A record without text under 5 skips the decoder and leaves body_ empty while the other
    // fields are still filled, so an empty body does not mean a failed create.
    if (!body.empty()) message->body_ = platform::base64DecodeEnc(body, platform::online::kMessageKey);
    message->userName_ = text(r, "6");
    message->date_ = text(r, "7");
    message->isRead_ = flag(r, "8");
    message->isSender_ = flag(r, "9");
    return message;
}

}  // namespace online
