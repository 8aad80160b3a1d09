/*
 * Turns the text of a sync answer into a loaded game in two steps. parse splits the text at ';',
 * decodes the pieces and keeps them in a CloudSave; apply then feeds them to the shared game,
 * level and statistics managers. apply dereferences both documents without a check, so it may run
 * only on an object that parse returned.
 */
#include "online/accounts/CloudSave.h"

#include "online/records/AnswerText.h"
#include "platform/codec/Compression.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVMapPack.h"
#include "state/stats/GameStatsManager.h"

namespace online {

namespace {
constexpr std::size_t kPieces = 6;
// The star and map pack pieces carry 20 characters of padding at each end.
constexpr std::size_t kPadding = 20;

std::shared_ptr<platform::DS_Dictionary> decodeDocument(std::string_view piece) {
    auto document = std::make_shared<platform::DS_Dictionary>();
    if (piece.empty() || !document->loadRootSubDictFromString(platform::decompressString(piece, false, 0)))
        return nullptr;
    return document;
}
}  // namespace

std::string CloudSave::unwrapPiece(std::string_view piece) {
    // The sizes are unsigned, so the subtraction below needs this check first. With 45 characters,
    // substr(20, 5) keeps the five in the middle.
    if (piece.size() <= 2 * kPadding) return {};
    return platform::decompressString(piece.substr(kPadding, piece.size() - 2 * kPadding), false, 0);
}

std::optional<CloudSave> CloudSave::parse(std::string_view answer) {
    const auto pieces = answer::split(answer, ';');
    // Pieces 2 and 3 are counted here but not read.
    if (pieces.size() < kPieces) return std::nullopt;
    CloudSave save;
    save.game_ = decodeDocument(pieces[0]);
    save.ownLevels_ = decodeDocument(pieces[1]);
    if (!save.game_ || !save.ownLevels_) return std::nullopt;
    save.stars_ = unwrapPiece(pieces[4]);
    save.mapPacks_ = unwrapPiece(pieces[5]);
    return save;
}

void CloudSave::apply(const std::string& accountUserName) {
    state::AchievementManager* achievements = state::AchievementManager::sharedState();
    // Stays on for the whole load; a return added before the last line would leave it on.
    achievements->setDontNotifyAch(true);
    state::GameManager* game = state::GameManager::sharedState();
    game->dataLoaded(*game_);
    state::LocalLevelManager::sharedState()->dataLoaded(*ownLevels_);
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    for (const std::string& record : answer::split(mapPacks_, '|')) {
        state::ZVMapPack* pack = state::ZVMapPack::create(answer::responseToDict(record, false));
        if (!pack) continue;
        if (pack->hasCompletedMapPack()) stats->completedMapPack(pack);
        stats->setStarsForMapPack(pack->getPackID(), pack->getPackStars());
    }
    game->recountUserStats(stars_);
    stats->verifyUserCoins();
    // Set after dataLoaded, so the account's name stands whatever the loaded document brought.
    game->setPlayerName(accountUserName);
    achievements->setDontNotifyAch(false);
}

}  // namespace online
