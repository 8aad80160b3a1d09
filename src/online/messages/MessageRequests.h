#pragma once
// Private messages: pages of received or sent messages, one message with its
// body, deleting one or several, sending, and the downloaded messages and
// saved replies kept in memory.

#include <string>
#include <unordered_map>

#include "engine/base/Containers.h"
#include "online/records/ZVUserMessage.h"

namespace online {

class GameLevelManager;

class MessageRequests {
  public:
    explicit MessageRequests(GameLevelManager& manager) : m_(manager) {}

    void getUserMessages(bool sent, int page, int total);
    void onGetUserMessagesCompleted(const std::string& answer, const std::string& key);
    void downloadUserMessage(int messageID, bool sent);
    void onDownloadUserMessageCompleted(const std::string& answer, const std::string& key);
    // Returns whether it was sent.
    bool deleteUserMessages(ZVUserMessage* message, engine::Array* messages, bool sent);
    void onDeleteUserMessagesCompleted(const std::string& answer, const std::string& tag);
    // Returns whether it was sent, so a screen never reports a dropped message as sent.
    bool uploadUserMessage(int accountID, const std::string& subject, const std::string& body);
    void onUploadUserMessageCompleted(const std::string& answer, const std::string& tag);

    void storeUserMessage(ZVUserMessage* message);
    ZVUserMessage* getStoredUserMessage(int messageID) const;
    void storeUserMessageReply(int messageID, ZVUserMessage* reply);
    ZVUserMessage* getStoredUserMessageReply(int messageID) const;
    void messageWasRemoved(int messageID, bool sent);
    void invalidateMessages(bool sent, bool notify);

    void forgetAll();

  private:
    GameLevelManager& m_;
    std::unordered_map<int, engine::Ref<ZVUserMessage>> messageDict_;
    std::unordered_map<int, engine::Ref<ZVUserMessage>> messageReplyDict_;
};

}  // namespace online
