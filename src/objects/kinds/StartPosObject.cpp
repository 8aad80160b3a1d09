#include "objects/kinds/StartPosObject.h"

#include "objects/savestring/ObjectKeys.h"

namespace objects {

namespace {
constexpr std::string_view kFrame = "edit_eStartPosBtn_001.png";
constexpr char kHeaderKeyMark = 'k';
}  // namespace

bool StartPosObject::init() {
    return EffectGameObject::init(kFrame);
}

void StartPosObject::customObjectSetup(const ObjectKeys& keys) {
    readActivationKeys(keys);
    // Header keys begin with "k", object keys are numbers, so the pairs whose
    // key begins with "k" are the settings.
    std::string_view text = keys.text();
    settings_.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t keyEnd = text.find(',', pos);
        if (keyEnd == std::string_view::npos) break;
        std::size_t valueEnd = text.find(',', keyEnd + 1);
        if (valueEnd == std::string_view::npos) valueEnd = text.size();
        if (text[pos] == kHeaderKeyMark) {
            if (!settings_.empty()) settings_ += ',';
            settings_.append(text.substr(pos, valueEnd - pos));
        }
        pos = valueEnd + 1;
    }
}

void StartPosObject::writeSaveString(fmt::memory_buffer& out) {
    GameObject::writeSaveString(out);
    if (!settings_.empty()) {
        out.push_back(',');
        out.append(settings_.data(), settings_.data() + settings_.size());
    }
}

}  // namespace objects
