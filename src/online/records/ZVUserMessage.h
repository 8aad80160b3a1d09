/*
 * Declares the message node, which the record factory fills in one go from a numbered record.
 */
#pragma once
// A private message between two accounts; the body arrives encoded under the
// message key.

#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"

namespace online {

class ZVUserMessage : public engine::Node {
  public:
    static ZVUserMessage* create();
    // Null for a null record.
    static ZVUserMessage* create(const engine::Dictionary* record);

  private:
    ZV_PROPERTY(int, MessageID, messageID_) = 0;
    ZV_PROPERTY(int, AccountID, accountID_) = 0;
    ZV_PROPERTY(int, UserID, userID_) = 0;
    ZV_PROPERTY(std::string, Subject, subject_);
    // Decoded text; empty when the record carried no body.
    ZV_PROPERTY(std::string, Body, body_);
    ZV_PROPERTY(std::string, UserName, userName_);
    ZV_PROPERTY(std::string, Date, date_);
    ZV_PROPERTY(bool, IsRead, isRead_) = false;
    ZV_PROPERTY(bool, IsSender, isSender_) = false;
    // Not read from the record, so a new message starts with false.
    ZV_PROPERTY(bool, IsToggled, isToggled_) = false;
};

}  // namespace online
