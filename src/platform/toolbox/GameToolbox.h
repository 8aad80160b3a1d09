#pragma once
// Static helpers that screens, managers and objects share: colour adjustment
// by an HSV value, the text forms of HSV values and of key and value lists,
// the merge of integer dictionaries, a row layout of nodes, offsets in a
// turned and mirrored object's frame, and the end of a clipped draw.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Containers.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "platform/toolbox/HSVValue.h"

namespace engine {
struct HttpResponse;
class RenderContext;
class Sprite;
}  // namespace engine

namespace platform {

class GameToolbox {
  public:
    // The colour shifted in hue and scaled (or offset) in saturation and
    // brightness; the default value gives the colour back unchanged.
    static engine::Color3B transformColor(engine::Color3B color, const HSVValue& value);
    // The same with both amounts added rather than multiplied.
    static engine::Color3B transformColor(engine::Color3B color, float hue, float saturation,
                                          float brightness);
    // From a toward b by the factor, clamped to 0..1; channels truncated.
    static engine::Color3B multipliedColorValue(engine::Color3B a, engine::Color3B b, float factor);

    // Hue, saturation, brightness ("%g") and the two flags (0 or 1) joined by the separator.
    static std::string stringFromHSV(const HSVValue& value, std::string_view separator);
    // The default value for fewer than five pieces. Each number is kept within
    // what the HSV sliders can set; one that is no number takes the neutral value.
    static HSVValue hsvFromString(std::string_view text, std::string_view separators);

    // Pieces alternate key and value, stored as engine strings; null when the
    // count of pieces is odd.
    static engine::Dictionary* stringSetupToDict(std::string_view text, std::string_view separators);
    // The same into a map, without the odd-count rule: a value under an empty
    // key and a key without a value at the end are dropped, a later value wins.
    static std::map<std::string, std::string> stringSetupToMap(std::string_view text,
                                                               std::string_view separators);
    // The text of a service answer: the body, or "-1" (the service's own failure
    // answer) when there is no response, the transfer failed or the body is empty.
    static std::string getResponse(const engine::HttpResponse* response);

    // For every key of the source, the target keeps the larger integer of the two.
    static void mergeDictsSaveLargestInt(engine::Dictionary* target, const engine::Dictionary* source);

    // Places the nodes in one row, in order, `gap` apart at their scaled
    // widths, the row centred on `position`; a null entry ends the row and a
    // null array does nothing.
    static void alignItemsHorisontally(const engine::Array* nodes, float gap, engine::Vec2 position);
    static void alignItemsHorisontally(const std::vector<engine::Node*>& nodes, float gap,
                                       engine::Vec2 position);
    // The offset in the frame of an object turned by a multiple of 90 degrees
    // and mirrored by its flips; other turns keep the signs.
    static engine::Vec2 getRelativeOffset(const engine::Sprite* object, engine::Vec2 offset);
    // Ends a clipped draw: the scissor test goes off.
    static void postClipVisit(engine::RenderContext& ctx);
    // The game's page in the platform's store.
    static void openAppPage();
};

}  // namespace platform
