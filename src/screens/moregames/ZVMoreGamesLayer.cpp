/*
 * Lists promotional pictures of other games, one per row. customSetup asks getMoreGamesList for
 * the product codes whose picture file exists, keeps them in gameCodes_ and stacks the sprites
 * downwards in the list layer. If no code survives, it puts one line of text in the middle of the
 * window instead. The destructor walks the same gameCodes_ to drop textures from the cache, so the
 * vector must stay unchanged while the layer lives.
 */
#include "screens/moregames/ZVMoreGamesLayer.h"
#include "ui/lists/ZVListLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "platform/activity/PlatformToolbox.h"
#include "ui/lists/ZVListLayer.h"

namespace screens {

namespace {
constexpr const char* kTitle = "Quillfen Games";
constexpr float kEmptyScale = 0.6f;
constexpr int kListZ = 6, kEmptyZ = 10;
// A third of the list's height, so exactly three rows fit without scrolling.
constexpr float kRowHeight = ui::kDropDownListHeight / 3;
constexpr float kRowInset = 8;
}  // namespace

ZVMoreGamesLayer* ZVMoreGamesLayer::create() {
    return engine::create<ZVMoreGamesLayer>(std::string_view(kTitle));
}

ZVMoreGamesLayer::~ZVMoreGamesLayer() {
    for (const std::string& code : gameCodes_)
        engine::TextureCache::get()->removeTextureForKey("promo_" + code + ".png");
}

std::string ZVMoreGamesLayer::pictureFor(const std::string& code) {
    return "promo_" + code + (platform::PlatformToolbox::isHD() ? "-hd.png" : ".png");
}

std::vector<std::string> ZVMoreGamesLayer::getMoreGamesList(std::string_view codes) {
    std::vector<std::string> found;
    std::size_t start = 0;
    // With "zv_lumo" the first pass cuts "zv" and moves start to 3; the second finds no separator,
    // cuts "lumo" and sets start to 8, past the size of 7, which ends the loop. Empty input yields
    // one empty piece, which is skipped.
    while (start <= codes.size()) {
        std::size_t end = codes.find('_', start);
        if (end == std::string_view::npos) end = codes.size();
        std::string code(codes.substr(start, end - start));
        start = end + 1;
        if (code.empty() || code == "zv" || code == "zvl") continue;
        if (platform::PlatformToolbox::doesFileExist(pictureFor(code))) found.push_back(code);
    }
    return found;
}

void ZVMoreGamesLayer::customSetup() {
    gameCodes_ = getMoreGamesList();
    engine::Node* list = getListLayer();
    // One row per game: its picture fitted into the row.
    float y = ui::kDropDownListHeight - kRowHeight / 2;
    for (const std::string& code : gameCodes_) {
        engine::Sprite* picture = engine::Sprite::create(pictureFor(code));
        engine::Size size = picture->getContentSize();
        // The smaller ratio keeps the proportions and fits both sides; an empty size would divide
        // by zero.
        if (size.width > 0 && size.height > 0) {
            picture->setScale(std::min((ui::kDropDownListWidth - 2 * kRowInset) / size.width,
                                       (kRowHeight - kRowInset) / size.height));
        }
        picture->setPosition(ui::kDropDownListWidth / 2, y);
        list->addChild(picture, kListZ);
        y -= kRowHeight;
    }
    if (!gameCodes_.empty()) return;
    engine::Size win = engine::Director::get()->getWinSize();
    engine::LabelBMFont* empty = engine::LabelBMFont::create(kEmptyText, "bigFont.fnt");
    empty->setScale(kEmptyScale);
    empty->setPosition(win.width / 2, win.height / 2);
    getInternalLayer()->addChild(empty, kEmptyZ);
}

}  // namespace screens
