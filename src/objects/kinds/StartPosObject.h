#pragma once
// A start position: play may begin here with its own level settings, which
// its save string carries after the object keys.

#include <string>

#include "objects/kinds/EffectGameObject.h"

namespace objects {

class StartPosObject : public EffectGameObject {
  public:
    static StartPosObject* create() { return engine::create<StartPosObject>(); }
    bool init();

    void customObjectSetup(const ObjectKeys& keys) override;
    void writeSaveString(fmt::memory_buffer& out) override;

    // The level header pairs of the start settings ("kA2,1,kA3,0,..."), kept
    // as written until the level settings record reads them.
    const std::string& getSettingsString() const { return settings_; }
    void setSettingsString(std::string text) { settings_ = std::move(text); }

  private:
    std::string settings_;
};

}  // namespace objects
