#include "community/flow/ListRows.h"

#include "community/cells/ZVScoreCell.h"
#include "online/records/ZVUserScore.h"
#include "ui/lists/ListRowFactory.h"

namespace community {

void registerListRows() {
    ui::ListRowFactory scores;
    scores.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return ZVScoreCell::create(id, w, h);
    };
    scores.load = [](ui::TableViewCell* cell, engine::Object* entry, int index) {
        auto* row = static_cast<ZVScoreCell*>(cell);
        row->loadFromScore(dynamic_cast<online::ZVUserScore*>(entry));
        row->updateBGColor(index);
    };
    // The board opens at the player's own row.
    scores.isScrollTarget = [](engine::Object* entry) {
        auto* score = dynamic_cast<online::ZVUserScore*>(entry);
        return score && score->isCurrentUser();
    };
    ui::ListRowFactories::add(ui::VorlListType::Leaderboard, scores);
}

}  // namespace community
