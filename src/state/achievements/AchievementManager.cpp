/*
 * Joins the achievement descriptions with their rewards and keeps the player's percentages as text
 * by identifier in reported_. init prepares the descriptions and the sorted list before it
 * triggers the game manager's load, which relies on them. A report goes through
 * reportAchievementWithID, which stores only a higher percentage, passes it to the platform
 * service and, at 100, shows the banner. The service and the banner are optional, and progress is
 * kept without them.
 */
#include "state/achievements/AchievementManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "platform/files/ContentManager.h"
#include "platform/text/NumberText.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/achievements/AchievementRewards.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"

namespace state {

namespace {
constexpr const char* kReportedKey = "reportedAchievements";
constexpr int kEarnedPercent = 100;

// Keys each reward by prefix plus name, the full identifier that init looks up for every
// description.
engine::Dictionary* getAchievementRewardDict() {
    engine::Dictionary* rewards = engine::Dictionary::create();
    for (const AchievementReward& row : kAchievementRewards)
        rewards->setObject(engine::String::create(std::string(row.reward)),
                           std::string(kAchievementPrefix) + std::string(row.name));
    return rewards;
}

// The cast is unchecked, so only dictionaries may be passed; getAllAchievementsSorted filters out
// everything else before sorting.
float orderOf(engine::Object* achievement) {
    auto* dict = static_cast<engine::Dictionary*>(achievement);
    return static_cast<float>(platform::parseDouble(dict->valueForKey("order")));
}

// The list ascends by "order".
bool achievementCompare(const engine::Ref<engine::Object>& a, const engine::Ref<engine::Object>& b) {
    return orderOf(a.get()) < orderOf(b.get());
}
}  // namespace

bool AchievementManager::init() {
    descriptions_ = platform::ContentManager::sharedManager()->addDict(kDescriptionFile);
    engine::Dictionary* rewards = getAchievementRewardDict();
    for (const auto* entry : descriptions_->entries()) {
        // The reward is written into the achievement's own dictionary, not the one being walked.
        // The banner and rewardFor read it back from "icon", and sorted_ shares these same
        // dictionaries.
        if (auto* achievement = dynamic_cast<engine::Dictionary*>(entry->value.get()))
            achievement->setObject(engine::String::create(rewards->valueForKey(entry->strKey())), "icon");
    }
    sorted_ = getAllAchievementsSorted();
    // The progress comes from the game manager's load, run now on a first use
    // before it; the load reads the list made above.
    GameManager::sharedState();
    return true;
}

// Starts with no progress, dropping whatever reported_ held.
void AchievementManager::firstSetup() {
    reported_ = engine::Dictionary::create();
}

void AchievementManager::encodeDataTo(platform::DS_Dictionary& document) {
    document.setDictForKey(kReportedKey, reported_.get());
}

// Progress already held when the load arrives is merged with the saved values instead of being
// replaced by them.
void AchievementManager::dataLoaded(platform::DS_Dictionary& document) {
    engine::Dictionary* loaded = document.getDictForKey(kReportedKey);
    if (reported_) {
        platform::GameToolbox::mergeDictsSaveLargestInt(reported_.get(), loaded);
    } else {
        reported_ = loaded;
    }
}

// Builds a new array on each call, while getAllAchievements returns the one made in init. The sort
// is stable, so achievements with equal "order" keep the order of the description dictionary.
engine::Array* AchievementManager::getAllAchievementsSorted() const {
    engine::Array* list = engine::Array::create();
    for (const auto* entry : descriptions_->entries())
        if (dynamic_cast<engine::Dictionary*>(entry->value.get())) list->addObject(entry->value.get());
    std::stable_sort(list->items().begin(), list->items().end(), achievementCompare);
    return list;
}

engine::Dictionary* AchievementManager::getAchievementsWithID(const std::string& identifier) const {
    return descriptions_ ? descriptions_->get<engine::Dictionary>(identifier) : nullptr;
}

// Gives 0 while no progress dictionary exists, so it can be asked before firstSetup or dataLoaded
// has run.
int AchievementManager::percentForAchievement(const std::string& identifier) const {
    return reported_ ? static_cast<int>(platform::parseLong(reported_->valueForKey(identifier))) : 0;
}

bool AchievementManager::isAchievementEarned(const std::string& identifier) const {
    return percentForAchievement(identifier) >= kEarnedPercent;
}

// True for an empty list. An element that is not a string counts as unearned and makes the whole
// answer false.
bool AchievementManager::areAchievementsEarned(const engine::Array* identifiers) const {
    for (engine::Object* id : *identifiers)
        if (auto* text = dynamic_cast<engine::String*>(id); !text || !isAchievementEarned(text->getString()))
            return false;
    return true;
}

// Rounds down so that 100 is not reached early: 199 of 200 is 99.5 and gives 99. A count beyond
// the total, such as 250 of 200, is held at 100.
int AchievementManager::percentageForCount(int count, int total) {
    float percent = std::floor(static_cast<float>(count) / static_cast<float>(total) * 100.0f);
    return percent >= 100.0f ? kEarnedPercent : static_cast<int>(percent);
}

void AchievementManager::reportAchievementWithID(const std::string& identifier, int percent,
                                                 bool skipNotification) {
    // Leaving here once 100 is stored keeps later reports from repeating the platform call or the
    // banner, until the achievement is reset.
    if (isAchievementEarned(identifier)) return;
    if (!reported_) reported_ = engine::Dictionary::create();
    // Progress only rises: with 40 stored, a report of 30 changes nothing, while 60 is stored and
    // passed on.
    if (percent > percentForAchievement(identifier)) {
        reported_->setObject(engine::String::create(fmt::format("{}", percent)), identifier);
        reportPlatformAchievementWithID(identifier, percent);
    }
    // skipNotification holds back only the banner; the percentage has already been stored and
    // sent.
    if (percent > kEarnedPercent - 1 && !skipNotification) notifyAchievementWithID(identifier);
}

// Does nothing for an identifier without a description or a "googleID", or when no platform
// service is set.
void AchievementManager::reportPlatformAchievementWithID(const std::string& identifier, int percent) {
    engine::Dictionary* achievement = getAchievementsWithID(identifier);
    if (!achievement) return;
    const std::string& platformID = achievement->valueForKey("googleID");
    if (platformID.empty()) return;
    if (PlatformServices* platform = GameServices::get().platform)
        platform->reportAchievement(platformID, percent);
}

void AchievementManager::notifyAchievementWithID(const std::string& identifier) {
    // Silences banners for every caller, unlike skipNotification, which applies to a single
    // report.
    if (dontNotifyAch_) return;
    engine::Dictionary* achievement = getAchievementsWithID(identifier);
    AchievementBanner* banner = GameServices::get().banner;
    if (!achievement || !banner) return;
    banner->notifyAchievement(achievement->valueForKey("title"),
                              achievement->valueForKey("achievedDescription"),
                              achievement->valueForKey("icon"));
}

// Clears the local progress only, without telling the platform service. The achievement can then
// be reported and announced again.
void AchievementManager::resetAchievement(const std::string& identifier) {
    if (reported_) reported_->removeObjectForKey(identifier);
}

void AchievementManager::resetAchievements() {
    if (reported_) reported_->removeAllObjects();
}

std::string AchievementManager::rewardFor(const std::string& identifier) const {
    engine::Dictionary* achievement = getAchievementsWithID(identifier);
    return achievement ? achievement->valueForKey("icon") : std::string();
}

}  // namespace state
