#include "objects/kinds/StartPosObject.h"

#include "engine/base/Containers.h"
#include "objects/savestring/ObjectKeys.h"
#include "platform/toolbox/GameToolbox.h"

namespace objects {

namespace {
constexpr std::string_view kFrame = "edit_eStartPosBtn_001.png";
constexpr std::string_view kSeparator = ",";
}  // namespace

bool StartPosObject::init() {
    if (!EffectGameObject::init(kFrame)) return false;
    settings_ = state::LevelSettingsObject::create();
    if (settings_) settings_->setIsLimited(true);
    return true;
}

void StartPosObject::customObjectSetup(const ObjectKeys& keys) {
    readActivationKeys(keys);
    // Object keys are numbers and header keys begin with "k", so the whole
    // string read as one dictionary holds the settings without a clash.
    engine::Dictionary* dict = platform::GameToolbox::stringSetupToDict(keys.text(), kSeparator);
    settings_ = state::LevelSettingsObject::objectFromDict(dict);
}

void StartPosObject::writeSaveString(fmt::memory_buffer& out) {
    // The plain object keys and the settings; a start position writes no trigger keys.
    GameObject::writeSaveString(out);  // NOLINT(bugprone-parent-virtual-call)
    if (!settings_) return;
    std::string header = settings_->getSaveString();
    out.push_back(',');
    out.append(header.data(), header.data() + header.size());
}

}  // namespace objects
