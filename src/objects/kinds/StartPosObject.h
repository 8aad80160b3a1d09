#pragma once
// A start position: play may begin here with its own level settings (the
// vehicle, speed, size, dual mode and gravity to start with), which its save
// string carries after the object keys in the level header's limited form.

#include "engine/base/Object.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/levels/LevelSettingsObject.h"

namespace objects {

class StartPosObject : public EffectGameObject {
  public:
    static StartPosObject* create() { return engine::create<StartPosObject>(); }
    bool init() override;

    void customObjectSetup(const ObjectKeys& keys) override;
    void writeSaveString(fmt::memory_buffer& out) override;

    state::LevelSettingsObject* getSettings() const { return settings_.get(); }
    // Null drops the settings; the save string then carries none.
    void setSettings(state::LevelSettingsObject* settings) { settings_ = settings; }

  private:
    engine::Ref<state::LevelSettingsObject> settings_;
};

}  // namespace objects
