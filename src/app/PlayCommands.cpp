#include "app/PlayCommands.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "gameplay/layer/PlayLayer.h"
#include "host/drive/Json.h"
#include "platform/codec/Compression.h"
#include "platform/files/FileOperation.h"
#include "state/levels/LevelTools.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace app {

namespace {

constexpr float kLevelFloor = 90;  // level y 0 of the save string

host::DriveReply runLevel(state::ZVGameLevel* level) {
    engine::Scene* scene = gameplay::PlayLayer::scene(level);
    engine::Director* director = engine::Director::get();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    return host::DriveReply::success();
}

gameplay::PlayLayer* currentPlayLayer() {
    return dynamic_cast<gameplay::PlayLayer*>(state::GameManager::sharedState()->getPlayLayer());
}

const char* modeName(const gameplay::PlayerMotion& m) {
    switch (m.mode()) {
        case gameplay::PlayerMode::Ship:
            return "ship";
        case gameplay::PlayerMode::Ball:
            return "ball";
        case gameplay::PlayerMode::Ufo:
            return "ufo";
        case gameplay::PlayerMode::Wave:
            return "wave";
        case gameplay::PlayerMode::Robot:
            return "robot";
        default:
            return "cube";
    }
}

}  // namespace

void addPlayCommands(host::DriveSession& session) {
    session.addCommand("play", "play FILE: plays the plain level string in FILE as an own level",
                       [](host::DriveSession&, std::string_view rest) {
                           std::optional<std::string> text =
                               platform::FileOperation::readFile(std::string(rest));
                           if (!text) return host::DriveReply::failure("cannot read the file");
                           state::ZVGameLevel* level = state::ZVGameLevel::create();
                           level->setLevelType(state::ZVLevelType::Own);
                           level->setLevelString(platform::compressString(*text, false, 0));
                           return runLevel(level);
                       });
    session.addCommand("official", "official N: plays official level N",
                       [](host::DriveSession&, std::string_view rest) {
                           int id = 0;
                           auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
                           if (ec != std::errc() || ptr != rest.data() + rest.size())
                               return host::DriveReply::failure("official wants a level number");
                           state::ZVGameLevel* level = state::LevelTools::getLevel(id, false);
                           if (!level) return host::DriveReply::failure("no such level");
                           return runLevel(level);
                       });
    session.addCommand("player", "player: player 1's x, y (level units), mode, dead, complete and attempt",
                       [](host::DriveSession&, std::string_view) {
                           gameplay::PlayLayer* layer = currentPlayLayer();
                           if (!layer) return host::DriveReply::failure("no level is playing");
                           const gameplay::PlayerMotion& m = layer->getPlayer()->motion();
                           return host::DriveReply::success(fmt::format(
                               R"({{"x":{},"y":{},"mode":{},"dead":{},"complete":{},"attempt":{}}})",
                               host::jsonNumber(m.position.x), host::jsonNumber(m.position.y - kLevelFloor),
                               host::jsonQuote(modeName(m)), m.isDead ? "true" : "false",
                               layer->getLevelCompleted() ? "true" : "false", layer->getAttempts()));
                       });
}

}  // namespace app
