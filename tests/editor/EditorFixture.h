#pragma once
// Editor layer tests: a layer opened on a plain level string, with the
// object text of every placed object for comparisons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/layer/LevelEditorLayer.h"
#include "engine/base/MissingResources.h"
#include "engine/base/Object.h"
#include "platform/codec/Compression.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace editortest {

inline constexpr float kFrame = 1.0f / 60;

class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::MissingResources::clear(); }
    void TearDown() override {
        layer.reset();
        engine::ReleasePool::get().drain();
    }
    static state::GameManager* gm() { return state::GameManager::sharedState(); }

    editor::LevelEditorLayer* open(const std::string& text) {
        record = state::ZVGameLevel::create();
        record->setLevelType(state::ZVLevelType::Own);
        record->setLevelString(platform::compressString(text, false, 0));
        layer = editor::LevelEditorLayer::create(record.get());
        return layer.get();
    }

    // Every object's save string, sorted: the level's content whatever the order.
    std::vector<std::string> contents() const {
        std::vector<std::string> all;
        for (const auto& o : layer->getAllObjects())
            if (!o->shouldNotSave()) all.push_back(o->getSaveString());
        std::sort(all.begin(), all.end());
        return all;
    }
    // The objects of a level string after its header.
    static std::vector<std::string> objectsOf(const std::string& text) {
        std::vector<std::string> pieces = editor::splitStringToVector(text, ';');
        std::vector<std::string> objects;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            if (!pieces[i].empty()) objects.push_back(pieces[i]);
        std::sort(objects.begin(), objects.end());
        return objects;
    }

    engine::Ref<state::ZVGameLevel> record;
    engine::Ref<editor::LevelEditorLayer> layer;
};

inline std::string level(const std::vector<std::string>& objects, const std::string& header = "kA2,0") {
    std::string text = header + ";";
    for (const std::string& o : objects) text += o + ";";
    return text;
}

}  // namespace editortest
