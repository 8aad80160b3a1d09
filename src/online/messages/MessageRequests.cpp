/*
 * Sends the private message requests and turns their answers into records, cache changes and
 * delegate calls. Page and message fetches are guarded by the fetch list, deletions and uploads by
 * the action list; a key already running there stops a second request. The same key comes back
 * with the answer, is released first, and for everything but pages is split to recover the ids the
 * request was about. Messages from pages and downloads meet in one dictionary by message id, while
 * finished pages go to the shared cache.
 */
#include "online/messages/MessageRequests.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/CreatorNames.h"
#include "online/records/AnswerText.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "state/levels/LevelTools.h"

namespace online {

namespace {
constexpr std::size_t kMinPageSections = 2;
// Stands in for the message id in the tag of a deletion that covers several messages. Stored
// messages have ids above zero, so it cannot be mistaken for one of them.
constexpr int kMultiple = -1;
}  // namespace

// The key holds the box and the page but not the total, so asking for the same page with another
// total is still refused while the first request runs.
void MessageRequests::getUserMessages(bool sent, int page, int total) {
    const std::string key = keys::getMessagesKey(sent, page);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetUserMessages);
    body.add("page", page).add("total", total).add("secret", m_.secretFor(ZVHttpType::GetUserMessages));
    if (sent) body.add("getSent", 1);
    m_.send(ZVHttpType::GetUserMessages, body, key);
}

void MessageRequests::onGetUserMessagesCompleted(const std::string& answer, const std::string& key) {
    // Released before any delegate is called, so a delegate may ask for the same page again from
    // within its callback.
    m_.fetches().finish(key);
    auto fail = [&](int code) {
        if (MessageListDelegate* delegate = m_.slots().messageList.get())
            delegate->loadMessagesFailed(key, code);
    };
    // The general failure answer is tested before the number check, so it is reported as Failed
    // even if it also reads as a negative number. Another answer such as "-12" is passed on as
    // code -12.
    if (answer == kFailAnswer) return fail(static_cast<int>(ZVErrorCode::Failed));
    if (answer::isNegativeNumber(answer)) return fail(answer::toInt(answer));
    // The records come before the first "#" and the page information after it. With no records in
    // front, the answer still counts as a success and yields an empty page.
    const auto sections = answer::splitWhole(answer, "#");
    if (sections.size() < kMinPageSections) return fail(static_cast<int>(ZVErrorCode::Failed));
    if (MessageListDelegate* delegate = m_.slots().messageList.get())
        delegate->setupPageInfo(sections[1], key);
    engine::Array* page = engine::Array::create();
    for (const std::string& record : answer::split(sections[0], '|')) {
        ZVUserMessage* message = ZVUserMessage::create(answer::responseToDict(record, false));
        // A record without a positive id is dropped here, before it can reach the page, the
        // dictionary or the stored names.
        if (!message || message->getMessageID() <= 0) continue;
        page->addObject(message);
        storeUserMessage(message);
        m_.names().storeUserName(message->getUserID(), message->getAccountID(), message->getUserName());
    }
    m_.cache().storeCommentsResult(page, sections[1], key);
    // The delegate is read from its slot again instead of being kept from the earlier call, since
    // setupPageInfo runs delegate code that may have changed the slot.
    if (MessageListDelegate* delegate = m_.slots().messageList.get())
        delegate->loadMessagesFinished(page, key);
}

// The key is built from the message id alone, so a sent and a received request for the same id
// block each other.
void MessageRequests::downloadUserMessage(int messageID, bool sent) {
    const std::string key = keys::getMessageKey(messageID);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::DownloadUserMessage);
    body.add("messageID", messageID).add("secret", m_.secretFor(ZVHttpType::DownloadUserMessage));
    if (sent) body.add("isSender", 1);
    m_.send(ZVHttpType::DownloadUserMessage, body, key);
}

void MessageRequests::onDownloadUserMessageCompleted(const std::string& answer, const std::string& key) {
    // The id comes from the key because a failed answer has no record to read it from, and the
    // failure callback needs it.
    const int messageID = keys::getSplitIntFromKey(key, 1);
    m_.fetches().finish(key);
    ZVUserMessage* message =
        answer == kFailAnswer ? nullptr : ZVUserMessage::create(answer::responseToDict(answer, false));
    if (!message || message->getMessageID() <= 0) {
        if (DownloadMessageDelegate* delegate = m_.slots().downloadMessage.get())
            delegate->downloadMessageFailed(messageID);
        return;
    }
    storeUserMessage(message);
    if (DownloadMessageDelegate* delegate = m_.slots().downloadMessage.get())
        delegate->downloadMessageFinished(message);
}

// Accepts one message or a list. A list of exactly one is treated as a single message and takes
// precedence over the message argument; otherwise a given message wins over the list. With
// neither, or with an empty list, it returns false and sends nothing.
bool MessageRequests::deleteUserMessages(ZVUserMessage* message, engine::Array* messages, bool sent) {
    if (messages && messages->count() == 1) {
        message = messages->at<ZVUserMessage>(0);
        messages = nullptr;
    }
    int id = 0;
    if (message) {
        id = message->getMessageID();
    } else if (messages && !messages->empty()) {
        id = kMultiple;
    } else {
        return false;
    }
    // The tag carries the id and the box, which the completion handler reads back from positions 1
    // and 2. Deletions of several messages in one box share a tag, so a second one is refused
    // until the first has finished.
    const std::string tag = keys::getDeleteMessageKey(id, sent);
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::DeleteUserMessages);
    body.add("secret", m_.secretFor(ZVHttpType::DeleteUserMessages));
    if (sent) body.add("isSender", 1);
    if (id != kMultiple) {
        body.add("messageID", id);
    } else {
        // Builds a comma list without a leading comma: ids 5, 8 and 13 become "5,8,13".
        std::string ids;
        for (engine::Object* item : *messages)
            ids += (ids.empty() ? "" : ",") +
                   fmt::format("{}", static_cast<ZVUserMessage*>(item)->getMessageID());
        body.add("messages", ids);
    }
    m_.send(ZVHttpType::DeleteUserMessages, body, tag);
    return true;
}

void MessageRequests::onDeleteUserMessagesCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int id = keys::getSplitIntFromKey(tag, 1);
    const bool sent = keys::getSplitIntFromKey(tag, 2) != 0;
    UploadActionDelegate* delegate = m_.slots().uploadAction.get();
    if (answer == kFailAnswer) {
        if (delegate) delegate->uploadActionFailed(id, ZVHttpType::DeleteUserMessages);
        return;
    }
    if (delegate) delegate->uploadActionFinished(id, ZVHttpType::DeleteUserMessages);
    // After a deletion of several messages the tag no longer tells which ones they were, so the
    // pages of that box are invalidated and the list is asked to reload. A single id can be taken
    // out of the cached pages instead.
    if (id == kMultiple) {
        invalidateMessages(sent, true);
    } else {
        messageWasRemoved(id, sent);
    }
}

// The recipient's account id forms the tag, so a second message to the same account is refused
// until the first is answered. Subject and body are encoded differently: the subject as plain
// base64, the body with the message key as well.
bool MessageRequests::uploadUserMessage(int accountID, const std::string& subject, const std::string& body) {
    const std::string tag = keys::getUploadMessageKey(accountID);
    if (!m_.actions().start(tag)) return false;
    FormBody form = m_.startBody(ZVHttpType::UploadUserMessage);
    form.add("toAccountID", accountID)
        .add("subject", state::LevelTools::base64EncodeString(subject))
        .add("body", platform::base64EncodeEnc(body, platform::online::kMessageKey))
        .add("secret", m_.secretFor(ZVHttpType::UploadUserMessage));
    m_.send(ZVHttpType::UploadUserMessage, form, tag);
    return true;
}

void MessageRequests::onUploadUserMessageCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    UploadMessageDelegate* delegate = m_.slots().uploadMessage.get();
    if (answer == kFailAnswer) {
        if (delegate) delegate->uploadMessageFailed(accountID);
        return;
    }
    // A new message changes the sent box, so the timer of its first page is reset. This happens on
    // success only and leaves the received pages alone.
    m_.cache().resetTimerForKey(keys::getMessagesKey(true, 0));
    if (delegate) delegate->uploadMessageFinished(accountID);
}

// A message with the same id replaces the stored one, so a download takes the place of the record
// that came with a page.
void MessageRequests::storeUserMessage(ZVUserMessage* message) {
    if (message) messageDict_[message->getMessageID()] = message;
}

// The dictionary owns the result. A caller that keeps it beyond a later store of the same id or
// forgetAll needs its own reference.
ZVUserMessage* MessageRequests::getStoredUserMessage(int messageID) const {
    const auto found = messageDict_.find(messageID);
    return found == messageDict_.end() ? nullptr : found->second.get();
}

void MessageRequests::storeUserMessageReply(int messageID, ZVUserMessage* reply) {
    if (reply) messageReplyDict_[messageID] = reply;
}

ZVUserMessage* MessageRequests::getStoredUserMessageReply(int messageID) const {
    const auto found = messageReplyDict_.find(messageID);
    return found == messageReplyDict_.end() ? nullptr : found->second.get();
}

void MessageRequests::messageWasRemoved(int messageID, bool sent) {
    // The cache gets three callbacks: one turns a page number into its key, one picks the record
    // by id, and one hands records to the list delegate through the same call that ends a page
    // fetch.
    m_.cache().removeFromPages<ZVUserMessage>(
        [sent](int page) { return keys::getMessagesKey(sent, page); },
        [messageID](ZVUserMessage* record) { return record->getMessageID() == messageID; },
        [this](engine::Array* records, const std::string& key) {
            if (MessageListDelegate* delegate = m_.slots().messageList.get())
                delegate->loadMessagesFinished(records, key);
        });
}

void MessageRequests::invalidateMessages(bool sent, bool notify) {
    m_.cache().removeFreshPages([sent](int page) { return keys::getMessagesKey(sent, page); });
    if (notify)
        if (MessageListDelegate* delegate = m_.slots().messageList.get()) delegate->forceReloadMessages(sent);
}

// The prefix is written out here, so a change to the format of the page keys has to be repeated in
// this line.
void MessageRequests::forgetAll() {
    messageDict_.clear();
    messageReplyDict_.clear();
    m_.cache().removeStoredWithPrefix("messages_");
}

}  // namespace online
