// Level strings: the text (plain or compressed) of an own level is opened in
// the play layer and played for a second, with the button pressed and
// released along the way, a death's restart included.

#include "FuzzSupport.h"
#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "gameplay/layer/PlayLayer.h"
#include "state/levels/ZVGameLevel.h"

namespace {

constexpr int kFrames = 60;
constexpr float kFrame = 1.0f / 60;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::dataFolder();
    // Nothing the level does may reach the network.
    engine::Director::get()->shutdownHttpClient();
    engine::Director::get()->setFixedDeltaTime(kFrame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        engine::Ref<state::ZVGameLevel> level = state::ZVGameLevel::create();
        level->setLevelType(state::ZVLevelType::Own);
        level->setLevelString(std::string(fuzz::text(data, size)));
        engine::Ref<gameplay::PlayLayer> layer = gameplay::PlayLayer::create(level.get());
        if (layer) {
            // Run as the game runs it: the director's frames drive the layer's
            // update, its actions and its timers.
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(layer.get());
            engine::Director* director = engine::Director::get();
            director->runWithScene(scene);
            layer->startGame();  // no start delay: more of the input is played
            for (int frame = 0; frame < kFrames; ++frame) {
                if (frame % 30 == 10) layer->pushButton(1, true);
                if (frame % 30 == 20) layer->releaseButton(1, true);
                director->mainLoop();
            }
            director->reset();
        }
    }
    fuzz::endFrame();
    return 0;
}
