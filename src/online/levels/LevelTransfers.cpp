/*
 * Moves single levels between the game and the server: download, version check, upload and delete.
 * Each request marks a level key as running, and its completion handler releases that key and
 * reads the level's number back from the tag. Downloads and update checks share the fetches set,
 * uploads and deletes the actions set. A good download or check is saved and time-stamped, which
 * is what isUpdateValid later reads. Results reach the screens through the delegate slots.
 */
#include "online/levels/LevelTransfers.h"

#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/LevelChecksums.h"
#include "online/levels/SavedLevels.h"
#include "online/records/AnswerText.h"
#include "online/transport/RandomText.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace online {

namespace {
constexpr std::size_t kSeedLength = 10;
constexpr double kUpdateWindow = 3600;  // a fresh download or check holds this long
constexpr const char* kSubmitAchievement = "zarvix.ach.submit";
constexpr int kAchieved = 100;
// Nine digits give at most 999999999, which still fits a 32-bit int.
constexpr std::size_t kMaxIdDigits = 9;

}  // namespace

void LevelTransfers::downloadLevel(int levelID) {
    const std::string key = keys::getLevelKey(levelID);
    // updateLevel uses the same key in the same set, so a download is not sent while a check of
    // that level is running, and the other way round.
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::DownloadLevel);
    body.add("levelID", levelID)
        .add("inc", !m_.saved().hasDownloadedLevel(levelID))
        .add("extras", 0)
        .add("secret", m_.secretFor(ZVHttpType::DownloadLevel));
    m_.send(ZVHttpType::DownloadLevel, body, key);
}

void LevelTransfers::onDownloadLevelCompleted(const std::string& answer, const std::string& tag) {
    const int levelID = answer::toInt(tag);
    m_.fetches().finish(keys::getLevelKey(levelID));
    // Reads the slot at the moment of failure; with no delegate set, the failure passes silently.
    auto fail = [&] {
        if (LevelDownloadDelegate* delegate = m_.slots().download.get())
            delegate->levelDownloadFailed(levelID);
    };
    const auto sections = answer::splitWhole(answer, "#");
    if (answer == kFailAnswer || sections.size() < kMinDownloadSections) return fail();
    state::ZVGameLevel* level = state::ZVGameLevel::create(answer::responseToDict(sections[0], false), true);
    if (!level || level->getLevelID() < 1) return fail();
    const std::string& answerChecksum = sections[1];
    // Compared before anything is marked, saved or stamped, so a damaged level string leaves the
    // stored state as it was.
    if (checksums::levelDownload(level->getLevelString()) != answerChecksum) return fail();
    m_.saved().markLevelAsDownloaded(levelID);
    m_.saved().saveLevel(level);
    // Starts the kUpdateWindow period, so a freshly downloaded level counts as checked.
    m_.cache().makeTimeStamp(keys::getLevelKey(levelID));
    if (LevelDownloadDelegate* delegate = m_.slots().download.get()) delegate->levelDownloadFinished(level);
}

bool LevelTransfers::isUpdateValid(int levelID) const {
    return m_.cache().isTimeValid(keys::getLevelKey(levelID), kUpdateWindow);
}

void LevelTransfers::updateLevel(state::ZVGameLevel* level) {
    if (!level) return;
    const std::string key = keys::getLevelKey(level->getLevelID());
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::UpdateLevel);
    body.add("levelID", level->getLevelID())
        .add("gameVersion", GameLevelManager::kGameVersion)
        .add("secret", m_.secretFor(ZVHttpType::UpdateLevel));
    m_.send(ZVHttpType::UpdateLevel, body, key);
}

void LevelTransfers::onUpdateLevelCompleted(const std::string& answer, const std::string& tag) {
    const int levelID = answer::toInt(tag);
    m_.fetches().finish(keys::getLevelKey(levelID));
    // The saved copy is needed for the version comparison, so a level no longer saved when the
    // answer arrives is reported as failed and not stored.
    state::ZVGameLevel* copy = m_.saved().getSavedLevel(levelID);
    state::ZVGameLevel* level = answer == kFailAnswer
                                    ? nullptr
                                    : state::ZVGameLevel::create(answer::responseToDict(answer, false), true);
    if (!level || level->getLevelID() < 1 || !copy) {
        if (LevelUpdateDelegate* delegate = m_.slots().update.get()) delegate->levelUpdateFailed(levelID);
        return;
    }
    // Decided before saveLevel, which may put the fetched record in the copy's place. Saved
    // version 2 against fetched version 3 gives Newer; 3 against 3 gives Current.
    const auto response =
        level->getLevelVersion() > copy->getLevelVersion() ? UpdateResponse::Newer : UpdateResponse::Current;
    m_.saved().saveLevel(level);
    m_.cache().makeTimeStamp(keys::getLevelKey(levelID));
    m_.saved().updateLevelRewards(level);
    if (LevelUpdateDelegate* delegate = m_.slots().update.get())
        delegate->levelUpdateFinished(level, response);
}

bool LevelTransfers::uploadLevel(state::ZVGameLevel* level) {
    if (!level) return false;
    state::GameManager* game = state::GameManager::sharedState();
    // Reported before the check for a running upload, so it does not depend on the request being
    // sent or succeeding.
    game->reportAchievementWithID(kSubmitAchievement, kAchieved, false);
    // The tag is not built from the server's level id, which is only set once an upload succeeds.
    // The completion handler passes the same number to getLocalLevel to find the level again.
    const std::string tag = keys::getLevelKey(level->getM_ID());
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::UploadLevel);
    // Free text is stripped of delimiter characters, since records are split at such characters
    // when they are read back.
    body.add("userName", answer::removeDelimiterChars(game->getPlayerName(), false))
        .add("levelID", level->getLevelID())
        .add("levelName", answer::removeDelimiterChars(level->getLevelName(), false))
        .add("levelDesc", answer::removeDelimiterChars(level->getLevelDesc(), false))
        .add("levelVersion", level->getLevelVersion())
        .add("levelLength", level->getLevelLength())
        .add("audioTrack", level->getAudioTrack())
        .add("auto", level->getAutoLevel())
        .add("password", level->getPassword())
        .add("original", level->getOriginalLevel())
        .add("twoPlayer", level->getTwoPlayerMode())
        .add("songID", level->getSongID())
        .add("objects", level->getObjectCount())
        .add("coins", level->getCoins())
        .add("requestedStars", level->getRequestedStars());
    if (!level->getCapacityString().empty()) body.add("extraString", level->getCapacityString());
    body.add("seed", gen_random(kSeedLength))
        .add("seed2", checksums::levelUploadSeed(level->getLevelString()))
        .add("levelString", level->getLevelString())
        .add("levelInfo", level->getRecordString())
        .add("secret", m_.secretFor(ZVHttpType::UploadLevel));
    m_.send(ZVHttpType::UploadLevel, body, tag);
    return true;
}

// Accepts plain digits only: "12345" gives 12345, while "-1", an empty answer, or a text of ten
// digits gives 0. The caller treats 0 as a failed upload, so an error text is never stored as an
// id.
int LevelTransfers::uploadedLevelID(const std::string& answer) {
    if (answer.empty() || answer.size() > kMaxIdDigits) return 0;
    for (char c : answer)
        if (c < '0' || c > '9') return 0;
    return answer::toInt(answer);
}

void LevelTransfers::onUploadLevelCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    // Looked up afresh because the level may be gone by the time the answer arrives; the delegate
    // then receives null, on success as well as on failure.
    state::ZVGameLevel* level = m_.saved().getLocalLevel(answer::toInt(tag));
    const int levelID = uploadedLevelID(answer);
    if (levelID < 1) {
        if (LevelUploadDelegate* delegate = m_.slots().upload.get()) delegate->levelUploadFailed(level);
        return;
    }
    if (level) {
        // The id is set before levelWasSubmitted, so that call already sees the level with its
        // server id.
        level->setLevelID(levelID);
        level->levelWasSubmitted();
    }
    if (LevelUploadDelegate* delegate = m_.slots().upload.get()) delegate->levelUploadFinished(level);
}

bool LevelTransfers::deleteServerLevel(int levelID) {
    const std::string tag = keys::getLevelKey(levelID);
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::DeleteServerLevel);
    body.add("levelID", levelID).add("secret", m_.secretFor(ZVHttpType::DeleteServerLevel));
    m_.send(ZVHttpType::DeleteServerLevel, body, tag);
    return true;
}

void LevelTransfers::onDeleteServerLevelCompleted(const std::string& answer, const std::string& tag) {
    // Released before the delegate check, so the level can be acted on again even when nobody
    // listens. The handler only reports the outcome and changes no saved level.
    m_.actions().finish(tag);
    const int levelID = answer::toInt(tag);
    LevelDeleteDelegate* delegate = m_.slots().levelDelete.get();
    if (!delegate) return;
    if (answer == kFailAnswer) {
        delegate->levelDeleteFailed(levelID);
    } else {
        delegate->levelDeleteFinished(levelID);
    }
}

}  // namespace online
