/*
 * Registers drive commands that carry level strings between files and the editor. `edit` and `own`
 * share one path: wait until loading is over, read the file, compress its text into a level, and
 * pass the resulting scene to showScene. `level` goes the other way and reads the string from the
 * editor layer the game manager holds, without changing the scene.
 */
#include "app/EditCommands.h"

#include "app/PlayCommands.h"

#include <string>

#include "editor/layer/LevelEditorLayer.h"
#include "host/drive/Json.h"
#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "online_screens/own/EditLevelLayer.h"
#include "platform/codec/Compression.h"
#include "platform/files/FileOperation.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace app {

void addEditCommands(host::DriveSession& session) {
    session.addCommand(
        "edit", "edit FILE: opens the plain level string in FILE in the editor as a new own level",
        [](host::DriveSession& session, std::string_view rest) {
            waitForLoading(session);
            std::optional<std::string> text = platform::FileOperation::readFile(std::string(rest));
            // Checked before a level is made, so an unreadable file leaves the running scene in
            // place.
            if (!text) return host::DriveReply::failure("cannot read the file");
            state::ZVGameLevel* level = state::ZVGameLevel::create();
            level->setLevelType(state::ZVLevelType::Own);
            // The file holds plain text while the level is given the compressed form, so the text
            // goes through the codec first.
            level->setLevelString(platform::compressString(*text, false, 0));
            return showScene(editor::LevelEditorLayer::scene(level));
        });
    session.addCommand(
        "own",
        "own FILE: adds the plain level string in FILE as the player's newest own level and opens its page",
        [](host::DriveSession& session, std::string_view rest) {
            waitForLoading(session);
            std::optional<std::string> text = platform::FileOperation::readFile(std::string(rest));
            if (!text) return host::DriveReply::failure("cannot read the file");
            // The saved levels make this one, where `edit` creates a free-standing level and sets
            // its type itself.
            state::ZVGameLevel* level = online::GameLevelManager::sharedState()->saved().createNewLevel();
            level->setLevelString(platform::compressString(*text, false, 0));
            return showScene(online_screens::EditLevelLayer::scene(level));
        });
    session.addCommand("level", "level: the editor's current plain level string, as a JSON string",
                       [](host::DriveSession&, std::string_view) {
                           // The cast gives null both when no editor layer is held and when the
                           // layer is of another class, so one check covers the two.
                           auto* layer = dynamic_cast<editor::LevelEditorLayer*>(
                               state::GameManager::sharedState()->getEditorLayer());
                           if (!layer) return host::DriveReply::failure("the editor is not open");
                           return host::DriveReply::success(host::jsonQuote(layer->getLevelString()));
                       });
}

}  // namespace app
