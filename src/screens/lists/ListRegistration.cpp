/*
 * Hands over functions that make rows, banners and screens, so that the code calling them later
 * need not know the concrete classes. A row factory pairs make, which creates a cell, with load,
 * which fills one from a list entry, and is registered under a list type.
 */
#include "screens/lists/ListRegistration.h"

#include "engine/base/Containers.h"
#include "screens/garage/ZVGarageLayer.h"
#include "screens/lists/AchievementBar.h"
#include "screens/lists/AchievementCell.h"
#include "screens/lists/AchievementsLayer.h"
#include "screens/lists/StatsCell.h"
#include "screens/lists/StatsLayer.h"
#include "screens/navigation/ScreenLinks.h"
#include "state/stats/StatsObject.h"
#include "ui/lists/ListRowFactory.h"
#include "ui/popups/AchievementNotifier.h"

namespace screens {

namespace {
// Layer must be a node type with a static create() and showLayer(bool). The layer joins its parent
// before it is shown; without a parent or a layer nothing opens.
template <class Layer>
void openDropDown(engine::Node* parent, int z) {
    Layer* layer = Layer::create();
    if (!layer || !parent) return;
    parent->addChild(layer, z);
    layer->showLayer(false);
}
}  // namespace

void registerListRows() {
    ui::ListRowFactory stats;
    stats.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return StatsCell::create(id, w, h);
    };
    // The static cast relies on load receiving cells from this factory's own make. The entry is
    // checked at run time and becomes null if it is of another type.
    stats.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<StatsCell*>(cell)->loadFromObject(dynamic_cast<state::StatsObject*>(entry));
    };
    ui::ListRowFactories::add(ui::VorlListType::Statistics, std::move(stats));

    ui::ListRowFactory achievements;
    achievements.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return AchievementCell::create(id, w, h);
    };
    // loadFromDict accepts a null dictionary, so an entry of another type gives a row without
    // contents.
    achievements.load = [](ui::TableViewCell* cell, engine::Object* entry, int) {
        static_cast<AchievementCell*>(cell)->loadFromDict(dynamic_cast<engine::Dictionary*>(entry));
    };
    ui::ListRowFactories::add(ui::VorlListType::Achievements, std::move(achievements));
}

void registerAchievementBar() {
    ui::AchievementNotifier::sharedState()->setBannerFactory(
        [](const std::string& title, const std::string& description,
           const std::string& icon) -> ui::AchievementBanner* {
            return AchievementBar::create(title, description, icon);
        });
}

void linkGarageAndLists(ScreenLinks& links) {
    links.garageScene = [] { return ZVGarageLayer::scene(); };
    // Each instantiation is a plain function of a parent and a z order, so the link captures no
    // state.
    links.openAchievements = openDropDown<AchievementsLayer>;
    links.openStats = openDropDown<StatsLayer>;
}

}  // namespace screens
