/*
 * Moves the linked account between memory and the save document, sealing the password on the way
 * out and opening it on the way in. The path of the sealing key is shared by the whole class and
 * is read again for each seal or open, so it has to be set before the first load.
 */
#include "state/online/AccountStore.h"

#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"
#include "state/manager/GameManager.h"

namespace state {

namespace {
constexpr const char* kUserNameKey = "ZVA_001";
constexpr const char* kPasswordKey = "ZVA_002";
constexpr const char* kAccountIDKey = "ZVA_003";

}  // namespace

bool AccountStore::init() {
    GameManager::sharedState();
    return true;
}

std::string& AccountStore::keyFilePath() {
    static std::string path;
    return path;
}

void AccountStore::setKeyFilePath(std::string path) {
    keyFilePath() = std::move(path);
}

SecretBox AccountStore::box() const {
    // An empty path means the default file. After a change of path, a password sealed under the
    // old key opens only if the key file moved along.
    const std::string& path = keyFilePath();
    return SecretBox(path.empty() ? platform::FileOperation::getFilePath() + kDefaultKeyFile : path);
}

void AccountStore::encodeDataTo(platform::DS_Dictionary& document) {
    document.setStringForKey(kUserNameKey, userName_);
    // Without a key to seal it under, the password is left out rather than written readable.
    document.setStringForKey(kPasswordKey, box().seal(password_).value_or(""));
    document.setIntegerForKey(kAccountIDKey, accountID_);
}

void AccountStore::dataLoaded(platform::DS_Dictionary& document) {
    userName_ = document.getStringForKey(kUserNameKey);
    // A text that does not open becomes an empty password, while the user name and id still load.
    password_ = box().open(document.getStringForKey(kPasswordKey)).value_or("");
    accountID_ = document.getIntegerForKey(kAccountIDKey);
}

void AccountStore::linkAccount(std::string userName, std::string password, int accountID) {
    userName_ = std::move(userName);
    password_ = std::move(password);
    accountID_ = accountID;
}

}  // namespace state
