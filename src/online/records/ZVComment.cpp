/*
 * Turns one listed record into a comment node, decoding its text and copying the numbered fields;
 * user name, level id and the deleted mark are not read here and keep their defaults.
 */
#include "online/records/ZVComment.h"

#include "online/records/RecordFields.h"
#include "state/levels/LevelTools.h"

namespace online {

ZVComment* ZVComment::create() {
    return engine::createPlain<ZVComment>();
}

ZVComment* ZVComment::create(const engine::Dictionary* record) {
    if (!record) return nullptr;
    using namespace fields;
    const engine::Dictionary& r = *record;
    ZVComment* comment = create();
    comment->comment_ = state::LevelTools::base64DecodeString(text(r, "2"));
    // Parsed directly because integer() would narrow the id to int.
    comment->commentID_ = platform::parseLong(text(r, "6"));
    comment->userID_ = integer(r, "3");
    comment->likes_ = integer(r, "4");
    comment->dislikes_ = integer(r, "5");
    comment->isHidden_ = flag(r, "7");
    comment->accountID_ = integer(r, "8");
    comment->commentDate_ = text(r, "9");
    return comment;
}

}  // namespace online
