/*
 * Answers drive commands with JSON about the level on screen, whether it is played or edited. Both
 * handlers ask the game manager for a play layer first and turn to the editor layer when there is
 * none, so play wins if both are held. `objects` gathers drawn objects from either source into one
 * list and prints them the same way. `player` shares its motion fields between the two and adds
 * the attempt's state in play. Nothing here changes the level.
 */
#include "app/ViewCommands.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "editor/layer/LevelEditorLayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/visibility/DrawnObjects.h"
#include "host/drive/Json.h"
#include "state/manager/GameManager.h"

namespace app {

namespace {

// Taken off the y of the player and the camera before they are reported: a player at y 105 in the
// layer is given as 15.
constexpr float kLevelFloor = 90;  // level y 0 of the save string

gameplay::PlayLayer* currentPlayLayer() {
    return dynamic_cast<gameplay::PlayLayer*>(state::GameManager::sharedState()->getPlayLayer());
}

editor::LevelEditorLayer* currentEditor() {
    return dynamic_cast<editor::LevelEditorLayer*>(state::GameManager::sharedState()->getEditorLayer());
}

const char* jsonBool(bool value) {
    return value ? "true" : "false";
}

// Doubled braces are how fmt writes a literal brace; the single pairs take the values in the order
// listed.
std::string objectJson(const gameplay::DrawnObject& d) {
    return fmt::format(
        R"({{"id":{},"x":{},"y":{},"flip_x":{},"flip_y":{},"rotation":{},"scale":{},"opacity":{},"color":[{},{},{}],"visible":{}}})",
        d.id, host::jsonNumber(d.x), host::jsonNumber(d.y), jsonBool(d.flipX), jsonBool(d.flipY),
        host::jsonNumber(d.rotation), host::jsonNumber(d.scale), d.opacity, d.color.r, d.color.g, d.color.b,
        jsonBool(d.visible));
}

// The editor's objects that stand in its zoomed view and are in its batches.
std::vector<gameplay::DrawnObject> editorObjectsInView(editor::LevelEditorLayer& layer) {
    const engine::Rect view = layer.visibility().viewRect(0);
    std::vector<gameplay::DrawnObject> drawn;
    layer.sections().forEach([&](objects::GameObject* o) {
        // Overlap is enough, so an object partly outside the view is listed too; an inactive one
        // is left out even if its place is in view.
        if (o->activation().isActive && layer.getObjectRect(o, true).intersectsRect(view))
            drawn.push_back(gameplay::drawnObject(*o, layer.getGameLayer()));
    });
    return drawn;
}

host::DriveReply objects(host::DriveSession&, std::string_view) {
    std::vector<gameplay::DrawnObject> drawn;
    if (gameplay::PlayLayer* play = currentPlayLayer())
        drawn = gameplay::drawnObjectsInView(*play);
    else if (editor::LevelEditorLayer* editor = currentEditor())
        drawn = editorObjectsInView(*editor);
    else
        return host::DriveReply::failure("no level is open");
    std::string json = "[";
    for (const gameplay::DrawnObject& d : drawn) {
        // More than the opening bracket means an object came before, so a comma is due. With no
        // objects the answer is "[]", which is a success.
        if (json.size() > 1) json += ',';
        json += objectJson(d);
    }
    return host::DriveReply::success(json + "]");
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
        // Covers the cube and also a mode without a case above, so the answer has a name in either
        // case.
        default:
            return "cube";
    }
}

// The fields every player answer has: the motion of the last frame and the
// view's lower left, in level units.
std::string motionFields(const gameplay::PlayerObject& player, engine::Point camera) {
    const gameplay::PlayerMotion& m = player.motion();
    // Speeds are the step from this last position to the present one, in units per frame. The
    // floor cancels out in the difference: from y 100 to y 105 gives "y" 15 and "vy" 5.
    const engine::Point last = player.getLastP();
    return fmt::format(
        R"("x":{},"y":{},"vx":{},"vy":{},"mode":{},"flipped":{},"mini":{},"dead":{},"camera":[{},{}])",
        host::jsonNumber(m.position.x), host::jsonNumber(m.position.y - kLevelFloor),
        host::jsonNumber(m.position.x - last.x), host::jsonNumber(m.position.y - last.y),
        host::jsonQuote(modeName(m)), jsonBool(m.gravityFlipped), jsonBool(m.isMini()), jsonBool(m.isDead),
        host::jsonNumber(camera.x), host::jsonNumber(camera.y - kLevelFloor));
}

host::DriveReply player(host::DriveSession&, std::string_view rest) {
    if (!rest.empty() && rest != "1" && rest != "2") return host::DriveReply::failure("usage: player [1|2]");
    // An empty argument and "1" both mean the first player.
    const bool second = rest == "2";
    if (gameplay::PlayLayer* layer = currentPlayLayer()) {
        gameplay::PlayerObject* p = second ? layer->getPlayer2() : layer->getPlayer();
        // Outside dual mode the second player is not reported, even if its object exists; clearing
        // the pointer leads to the same failure as having none.
        if (second && !layer->getDualMode()) p = nullptr;
        if (!p) return host::DriveReply::failure("there is no player 2");
        return host::DriveReply::success(
            fmt::format(R"({{{},"complete":{},"attempt":{}}})", motionFields(*p, layer->getCameraPos()),
                        jsonBool(layer->getLevelCompleted()), layer->getAttempts()));
    }
    editor::LevelEditorLayer* editor = currentEditor();
    // An open editor counts as playing only while its player state is something other than
    // Editing; otherwise the answer is the same as with no level at all.
    if (!editor || editor->getPlayerState() == editor::PlayerState::Editing)
        return host::DriveReply::failure("no level is playing");
    gameplay::PlayerObject* p = second ? editor->getPlayer2() : editor->getPlayer();
    if (second && !editor->getDualMode()) p = nullptr;
    if (!p) return host::DriveReply::failure("there is no player 2");
    // The editor's answer leaves out `complete` and `attempt`, and takes the camera from the lower
    // left of the view rectangle, as the object list does for its overlap test.
    return host::DriveReply::success("{" + motionFields(*p, editor->visibility().viewRect(0).origin) + "}");
}

}  // namespace

void addViewCommands(host::DriveSession& session) {
    session.addCommand("objects",
                       "objects: every placed object in view as drawn: id, x, y, flip_x, flip_y, rotation, "
                       "scale, opacity, color, visible",
                       objects);
    session.addCommand("player",
                       "player [1|2]: a player's x, y, vx, vy, mode, flipped, mini, dead and the camera; in "
                       "play also complete and attempt",
                       player);
}

}  // namespace app
