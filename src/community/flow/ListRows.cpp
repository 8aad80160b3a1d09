/*
 * Builds a factory for each row kind from one template and files it under its list type, so that
 * list views can create, fill and refresh rows without knowing the cell classes.
 */
#include "community/flow/ListRows.h"

#include "community/cells/ZVMessageCell.h"
#include "community/cells/ZVRequestCell.h"
#include "community/cells/ZVScoreCell.h"
#include "community/cells/ZVUserCell.h"
#include "online/records/ZVUserScore.h"
#include "ui/lists/ListRowFactory.h"

namespace community {

namespace {
// A factory for a row class filled from one record type.
template <class Cell, class Record, void (Cell::*Load)(Record*)>
ui::ListRowFactory rowsOf() {
    // The cell class, record class and loader are template arguments, so the lambdas capture
    // nothing. For the score rows, make calls ZVScoreCell::create and load calls
    // ZVScoreCell::loadFromScore.
    ui::ListRowFactory rows;
    rows.make = [](std::string_view id, float w, float h) -> ui::TableViewCell* {
        return Cell::create(id, w, h);
    };
    rows.load = [](ui::TableViewCell* cell, engine::Object* entry, int index) {
        // The unchecked cast relies on the cell coming from this same factory's make. The entry is
        // checked instead: one of another record type reaches the loader as null.
        auto* row = static_cast<Cell*>(cell);
        (row->*Load)(dynamic_cast<Record*>(entry));
        row->updateBGColor(index);
    };
    return rows;
}
}  // namespace

void registerListRows() {
    ui::ListRowFactory scores = rowsOf<ZVScoreCell, online::ZVUserScore, &ZVScoreCell::loadFromScore>();
    // The board opens at the player's own row.
    scores.isScrollTarget = [](engine::Object* entry) {
        // An entry that is no score record is simply not a target.
        auto* score = dynamic_cast<online::ZVUserScore*>(entry);
        return score && score->isCurrentUser();
    };
    ui::ListRowFactories::add(ui::VorlListType::Leaderboard, scores);

    // Friends and blocked users share one factory, as their rows load alike and have no toggle to
    // refresh.
    const ui::ListRowFactory users = rowsOf<ZVUserCell, online::ZVUserScore, &ZVUserCell::loadFromScore>();
    ui::ListRowFactories::add(ui::VorlListType::Friends, users);
    ui::ListRowFactories::add(ui::VorlListType::BlockedUsers, users);
    ui::ListRowFactory requests = rowsOf<ZVRequestCell, online::ZVUserScore, &ZVRequestCell::loadFromScore>();
    // A reload updates the toggle alone and does not load the record again.
    requests.reload = [](ui::TableViewCell* cell) { static_cast<ZVRequestCell*>(cell)->updateToggle(); };
    ui::ListRowFactories::add(ui::VorlListType::ReceivedRequests, requests);
    ui::ListRowFactory messages =
        rowsOf<ZVMessageCell, online::ZVUserMessage, &ZVMessageCell::loadFromMessage>();
    messages.reload = [](ui::TableViewCell* cell) { static_cast<ZVMessageCell*>(cell)->updateToggle(); };
    ui::ListRowFactories::add(ui::VorlListType::Messages, messages);
}

}  // namespace community
