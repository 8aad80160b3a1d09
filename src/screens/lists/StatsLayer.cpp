/*
 * Fills a drop-down panel with statistic rows. statRows reads the current values from
 * GameStatsManager and wraps them as StatsObject entries, and customSetup hands that array to a
 * list view placed in the panel's list layer. The values are read once, when the rows are built.
 */
#include "screens/lists/StatsLayer.h"

#include "state/stats/GameStatsManager.h"
#include "state/stats/StatsObject.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/ZVListLayer.h"

namespace screens {

namespace {
constexpr const char* kTitle = "Stats";
constexpr const char* kRowKeys[] = {"1", "2", "6", "3", "4", "5", "8", "12", "7", "10", "11", "9"};
// Listed only once it counts something.
constexpr std::string_view kDestroyedPlayers = "9";
constexpr engine::Color3B kListColor{191, 114, 62};
constexpr int kListZ = 6;
}  // namespace

StatsLayer* StatsLayer::create() {
    return engine::create<StatsLayer>(std::string_view(kTitle));
}

engine::Array* StatsLayer::statRows() {
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    engine::Array* rows = engine::Array::create();
    for (const char* key : kRowKeys) {
        int value = stats->getStat(key);
        // The string_view makes this a comparison of text, not of pointers. A value of 0 or less
        // drops the row.
        if (key == kDestroyedPlayers && value <= 0) continue;
        rows->addObject(state::StatsObject::create(key, value));
    }
    return rows;
}

void StatsLayer::customSetup() {
    ui::ZVListLayer* list = getListLayer();
    ui::CustomListView* view = ui::CustomListView::create(
        statRows(), ui::kDropDownListHeight, ui::kDropDownListWidth, 0, ui::VorlListType::Statistics);
    if (view) list->addChild(view, kListZ);
    list->setColor(kListColor);
    list->setOpacity(255);
}

}  // namespace screens
