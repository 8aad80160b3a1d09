#pragma once
// The level's time line in the editor: song time from x and x from song
// time over the speed portals whose guide is checked, and the song's
// guideline markers placed on it. Speed records are refreshed from their
// portals whenever the markers are brought up to date, so a moved portal
// keeps both conversions each other's inverse.

#include <string>
#include <string_view>
#include <vector>

#include "objects/records/SpeedObject.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/SpeedChange.h"

namespace editor {

// Splits on one separator, keeping empty pieces except one at the very end.
std::vector<std::string> splitStringToVector(std::string_view text, char separator);

struct TimeMarker {
    float x = 0;
    float kind = 0;  // 0.8 a tapped marker, 0.9 and 1.0 stronger ones
};

class TimeLine {
  public:
    // A tapped marker (kind 0) counts as this; weaker kinds are not shown.
    static constexpr float kTappedKind = 0.8f;

    void setSettings(state::LevelSettingsObject* settings) { settings_ = settings; }

    void addToSpeedObjects(objects::GameObject* portal);
    void removeFromSpeedObjects(objects::GameObject* portal);
    bool hasSpeedPortal(const objects::GameObject* portal) const;
    void sortSpeedObjects();
    void clear();

    float timeForXPos(float x) const;
    float xPosForTime(float t) const;

    void loadTimeMarkers(std::string_view guidelines);
    // Refreshes the speed records from their portals, sorts, reloads the markers.
    void updateTimeMarkers();
    bool getTimeNeedsUpdate() const { return timeNeedsUpdate_; }
    void setTimeNeedsUpdate(bool b) { timeNeedsUpdate_ = b; }
    const std::vector<TimeMarker>& markers() const { return markers_; }
    const std::vector<engine::Ref<objects::SpeedObject>>& speedObjects() const { return speedObjects_; }
    // Where the level's song starts, in seconds.
    float songOffset() const { return settings_ ? settings_->getSongOffset() : 0; }

  private:
    int startSpeed() const { return settings_ ? settings_->getStartSpeed() : 0; }

    engine::Weak<state::LevelSettingsObject> settings_;
    std::vector<objects::GameObject*> speedPortals_;  // owned by the level
    std::vector<engine::Ref<objects::SpeedObject>> speedObjects_;
    state::SpeedChanges changes_;  // of the speed records, sorted
    std::string guidelines_;
    std::vector<TimeMarker> markers_;
    bool timeNeedsUpdate_ = false;
};

}  // namespace editor
