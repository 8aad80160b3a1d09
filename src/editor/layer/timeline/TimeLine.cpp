/*
 * Converts between x and song time over the checked speed portals and places the guideline markers
 * by that. Portals and their speed records sit in two lists: timeForXPos reads the change list
 * built from the records, while xPosForTime walks the portals, so both must be sorted first.
 * Adding or removing a portal just raises a flag; updateTimeMarkers lowers it, sorts, and then
 * reloads the markers, whose x depends on the sorted portals.
 */
#include "editor/layer/timeline/TimeLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/layer/timeline/ObjectComparators.h"
#include "objects/core/GameObject.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "state/levels/LevelTools.h"

namespace editor {

std::vector<std::string> splitStringToVector(std::string_view text, char separator) {
    return platform::splitAtCharacters(text, std::string_view(&separator, 1));
}

void TimeLine::addToSpeedObjects(objects::GameObject* portal) {
    // A portal already listed, or one that yields no record, changes nothing, so the two lists
    // grow together.
    if (hasSpeedPortal(portal)) return;
    objects::SpeedObject* record = objects::SpeedObject::createForPortal(portal);
    if (!record) return;
    speedPortals_.push_back(portal);
    speedObjects_.emplace_back(record);
    timeNeedsUpdate_ = true;
}

void TimeLine::removeFromSpeedObjects(objects::GameObject* portal) {
    auto it = std::find(speedPortals_.begin(), speedPortals_.end(), portal);
    if (it == speedPortals_.end()) return;
    speedPortals_.erase(it);
    timeNeedsUpdate_ = true;
    for (auto s = speedObjects_.begin(); s != speedObjects_.end(); ++s)
        if ((*s)->getSource() == portal) {
            (*s)->setSource(nullptr);
            // Erasing invalidates the iterator, so the loop has to end here.
            speedObjects_.erase(s);
            break;
        }
}

bool TimeLine::hasSpeedPortal(const objects::GameObject* portal) const {
    return std::find(speedPortals_.begin(), speedPortals_.end(), portal) != speedPortals_.end();
}

void TimeLine::sortSpeedObjects() {
    // A portal that moved since its record was made would leave the record
    // behind and the two conversions apart: make the records anew.
    for (auto& s : speedObjects_)
        if (objects::GameObject* portal = s->getSource()) s = objects::SpeedObject::createForPortal(portal);
    insertionSort(speedPortals_, xPosCompare);
    insertionSort(speedObjects_,
                  [](const engine::Ref<objects::SpeedObject>& a, const engine::Ref<objects::SpeedObject>& b) {
                      return xPosCompare2(a.get(), b.get());
                  });
    // Rebuilt here and nowhere else: a portal added or removed does not show in timeForXPos until
    // the next sort.
    changes_.clear();
    for (const auto& s : speedObjects_) changes_.push_back({s->getXPos(), s->getSpeedMod()});
}

// The guideline text stays, so a later updateTimeMarkers places the same markers again.
void TimeLine::clear() {
    speedPortals_.clear();
    speedObjects_.clear();
    changes_.clear();
    markers_.clear();
}

float TimeLine::timeForXPos(float x) const {
    return state::LevelTools::timeForXPos(x, &changes_, startSpeed());
}

float TimeLine::xPosForTime(float t) const {
    float speed = state::LevelTools::unitsPerSecond(startSpeed());
    if (speedPortals_.empty()) return t * speed;
    float x0 = 0, t0 = 0;
    for (objects::GameObject* portal : speedPortals_) {
        // The same left edge that xPosCompare sorts by; the walk relies on these edges rising.
        float px = portal->getPositionX() - portal->getObjectRect().size.width / 2;
        float tp = t0 + (px - x0) / speed;
        // At 300 units a second with a portal at 600 that changes to 400, t = 3 passes the portal
        // at 2 seconds and ends at 600 + 1 * 400 = 1000.
        if (tp >= t) break;
        speed =
            state::LevelTools::unitsPerSecond(objects::SpeedObject::speedModOfPortal(portal->getObjectKey()));
        x0 = px;
        t0 = tp;
    }
    return x0 + (t - t0) * speed;
}

void TimeLine::loadTimeMarkers(std::string_view guidelines) {
    guidelines_ = std::string(guidelines);
    markers_.clear();
    std::vector<std::string> pieces = splitStringToVector(guidelines_, '~');
    // A shared level's string may hold "nan", "inf" or 1e300: a time that is
    // no number a float holds marks no moment, and such a kind is a plain tap.
    auto fits = [](double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
    // Pieces go in pairs of time and kind; an odd one at the end is ignored. Times count from the
    // song's start, so with an offset of 10 a marker at 12 stands where the level is 2 seconds in.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const double time = platform::parseDouble(pieces[i]), read = platform::parseDouble(pieces[i + 1]);
        if (!fits(time)) continue;
        float kind = fits(read) ? static_cast<float>(read) : 0;
        // Kind 0 becomes 0.8 and is kept, 0.5 is dropped, 0.9 passes unchanged.
        if (kind == 0) kind = kTappedKind;
        if (kind < kTappedKind) continue;
        // Kept to two decimals, as the guideline text is.
        float x = std::round(xPosForTime(static_cast<float>(time) - songOffset()) * 100) / 100;
        markers_.push_back({x, kind});
    }
}

void TimeLine::updateTimeMarkers() {
    timeNeedsUpdate_ = false;
    sortSpeedObjects();
    loadTimeMarkers(std::string(guidelines_));
}

}  // namespace editor
