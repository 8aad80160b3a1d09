/*
 * Credits progress that the service reports back to the local levels and statistics. Two request
 * pairs run here: one restores official levels, coins, completed online levels and totals by
 * device id, the other refreshes the star ratings of saved online levels. A request first claims
 * its key in the shared fetch list and its completion handler releases that key before looking at
 * the answer. The parsed results go into the level store, the statistics manager and the saved
 * levels.
 */
#include "online/levels/ProgressRestore.h"

#include "online/GameLevelManager.h"
#include "online/accounts/CloudSave.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/SavedLevels.h"
#include "online/records/AnswerText.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/popups/FLAlertLayer.h"

namespace online {

namespace {
constexpr int kFullPercent = 100;
constexpr int kMaxCoins = 3;
constexpr int kMinStars = 1;
constexpr int kMaxStars = 10;
constexpr int kDemonStars = 10;
constexpr float kAlertWidth = 300;

void showAlert(const char* title, const char* text) {
    if (ui::FLAlertLayer* alert = ui::FLAlertLayer::create(nullptr, title, text, "OK", nullptr, kAlertWidth))
        alert->show();
}
}  // namespace

// Does nothing while an earlier restore still holds the key. The form begins empty instead of
// coming from startBody, so the device id and the secret are the only fields added here.
void ProgressRestore::restoreItems() {
    const std::string key(keys::kRestore);
    if (!m_.fetches().start(key)) return;
    FormBody body;
    body.add("udid", state::GameManager::sharedState()->getPlayerUDID())
        .add("secret", m_.secretFor(ZVHttpType::RestoreItems));
    m_.send(ZVHttpType::RestoreItems, body, key);
}

void ProgressRestore::onRestoreItemsCompleted(const std::string& answer) {
    // The key has to be released before the failure return, or restoreItems would be refused from
    // then on.
    m_.fetches().finish(std::string(keys::kRestore));
    if (answer == kFailAnswer) return showAlert("Error", "No restore data found.");
    showAlert("Data restored", "Your data has been restored.");
    parseRestoreData(answer);
}

void ProgressRestore::parseRestoreData(const std::string& answer) {
    // Achievement notices stay muted until the last line of this method. An early return added in
    // between would leave them muted.
    state::AchievementManager::sharedState()->setDontNotifyAch(true);
    engine::Dictionary* data = answer::responseToDict(answer, false);
    state::GameManager* game = state::GameManager::sharedState();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();

    // The position in the list is the level number, so empty entries must keep their place, which
    // splitWhole ensures. With "1,1,3;;1,0,0" level 2 is skipped for having too few fields and
    // level 3 is still credited as completed.
    const auto entries = answer::splitWhole(data->valueForKey("1"), ";");
    for (int n = 1; n <= static_cast<int>(entries.size()) && n <= kOfficialLevels; ++n) {
        const auto fields = answer::split(entries[static_cast<std::size_t>(n - 1)], ',');
        if (fields.size() < 3) continue;
        state::ZVGameLevel* level = m_.store().getMainLevel(n, false);
        if (answer::toInt(fields[0]) == 1) {
            level->setNormalPercent(kFullPercent);
            game->reportPercentageForLevel(n, kFullPercent, false);
            stats->completedLevel(level);
        }
        // A practice run sets only the practice best: it earns no stars.
        if (answer::toInt(fields[1]) == 1) {
            level->setPracticePercent(kFullPercent);
            game->reportPercentageForLevel(n, kFullPercent, true);
        }
        // The count is capped at kMaxCoins, so 5 is read as 3, and with zero or less the loop does
        // not run. Coins already held are passed over, so SecretCoins grows just by the newly
        // stored ones: a count of 3 with coin 1 held adds 2.
        const int coins = std::min(answer::toInt(fields[2]), kMaxCoins);
        for (int k = 1; k <= coins; ++k) {
            const std::string coin = level->getCoinKey(k);
            if (stats->hasUniqueItem(coin)) continue;
            stats->storeUniqueItem(coin);
            stats->incrementStat(state::StatKey::SecretCoins);
        }
    }

    const auto online = answer::split(data->valueForKey("6"), ',');
    for (const std::string& id : online) {
        const int levelID = answer::toInt(id);
        // The completion is recorded by id even when the level itself is not among the saved ones;
        // a saved copy also gets its percentage filled.
        stats->markLevelAsCompletedAndClaimed(levelID);
        if (state::ZVGameLevel* saved = m_.saved().getSavedLevel(levelID))
            saved->setNormalPercent(kFullPercent);
    }
    // The totals are raised rather than added, so restoring twice does not count them twice: a
    // local 500 against a restored 300 stays 500.
    stats->setStatIfHigher(state::StatKey::OnlineLevels, static_cast<int>(online.size()));
    stats->setStatIfHigher(state::StatKey::Stars, answer::toInt(data->valueForKey("2")));
    stats->setStatIfHigher(state::StatKey::Demons, answer::toInt(data->valueForKey("3")));
    stats->setStatIfHigher(state::StatKey::Jumps, answer::toInt(data->valueForKey("4")));
    stats->setStatIfHigher(state::StatKey::Attempts, answer::toInt(data->valueForKey("5")));
    state::AchievementManager::sharedState()->setDontNotifyAch(false);
}

void ProgressRestore::getLevelSaveData() {
    const std::string key(keys::kLevelSaveData);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetLevelSaveData);
    body.add("secret", m_.secretFor(ZVHttpType::GetLevelSaveData));
    m_.send(ZVHttpType::GetLevelSaveData, body, key);
}

void ProgressRestore::onGetLevelSaveDataCompleted(const std::string& answer) {
    m_.fetches().finish(std::string(keys::kLevelSaveData));
    if (answer == kFailAnswer) return;
    // The unwrapped text is a flat list of level id and stars in turn. From "128,5,200,10,77"
    // level 128 gets 5 stars, level 200 gets 10 and becomes a demon, and the unpaired 77 is
    // ignored.
    const auto pairs = answer::split(CloudSave::unwrapPiece(answer), ',');
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int stars = answer::toInt(pairs[i + 1]);
        if (stars < kMinStars || stars > kMaxStars) continue;
        state::ZVGameLevel* level = m_.saved().getSavedLevel(answer::toInt(pairs[i]));
        if (!level) continue;
        // Stars and the demon flag must be set before updateLevelRewards, which reads both to
        // decide what a completed level earns.
        level->setStars(stars);
        level->setDemon(stars == kDemonStars);
        m_.saved().verifyLevelState(level);
        m_.saved().updateLevelRewards(level);
    }
}

}  // namespace online
