/*
 * Turns a promotion code into a picture button and a download link. loadFromString empties the
 * row, checks the code, builds the link and then looks for the saved picture; a tap on the button
 * opens the stored link. The base address is shared by all rows and is read when a row is loaded,
 * so changing it leaves links already built as they are.
 */
#include "ui/lists/GameCell.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/Sprite.h"
#include "platform/OnlineSettings.h"
#include "platform/activity/PlatformToolbox.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/ListCell.h"

namespace ui {

namespace {
constexpr const char* kDownloadPath = "download/";
constexpr const char* kLinkSuffix = "0";
constexpr const char* kPicturePrefix = "promo_";
constexpr const char* kPictureSuffix = ".png";
constexpr float kQuadScale = 4;  // pictures are saved at half this scale
constexpr float kQuadPictureScale = 2;
constexpr uint8_t kEvenOpacity = 150;

std::string& promoBase() {
    // Built on first use, so it is ready however early another file asks for it.
    static std::string base(platform::online::kServiceUrl);
    return base;
}

// A sprite of a file the platform saved in the writable folder, or null.
engine::Sprite* savedPicture(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::get();
    // The name is appended without a separator, so the writable path has to end in one.
    std::string path = files->getWritablePath() + name;
    if (files->getWritablePath().empty() || !files->isFileExist(path)) return nullptr;
    return engine::Sprite::create(path);
}
}  // namespace

GameCell* GameCell::create(std::string_view identifier, float width, float height) {
    return engine::create<GameCell>(identifier, width, height);
}

void GameCell::setPromoBaseUrl(std::string url) {
    promoBase() = std::move(url);
}

const std::string& GameCell::getPromoBaseUrl() {
    return promoBase();
}

bool GameCell::isPlainCode(std::string_view code) {
    // An empty code is refused, since it would name no file or page. "abc-1" passes, while "a/b"
    // and "a.b" fail on the slash and the dot.
    if (code.empty()) return false;
    for (char c : code) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-';
        if (!plain) return false;
    }
    return true;
}

void GameCell::loadFromString(std::string_view code) {
    // Clears the old picture and link first, so a reused row keeps nothing from its previous code
    // when one of the returns below is taken.
    mainLayer_->removeAllChildren(true);
    promoLink_.clear();
    // The code comes from the service and names a file and a page: anything
    // but a plain name could point elsewhere.
    if (!isPlainCode(code)) return;
    // Code "abc" gives the base address followed by "download/abc0", and the picture
    // "promo_abc.png". The link is set even if that picture turns out not to exist.
    promoLink_ = promoBase() + kDownloadPath + std::string(code) + kLinkSuffix;
    engine::Sprite* picture = savedPicture(kPicturePrefix + std::string(code) + kPictureSuffix);
    if (!picture) return;
    if (engine::Director::get()->getContentScaleFactor() == kQuadScale) picture->setScale(kQuadPictureScale);
    MenuItemSpriteExtra* button =
        MenuItemSpriteExtra::create(picture, nullptr, [this](engine::Object* s) { onTouch(s); });
    button->setDarkenClick(true);
    button->setShouldAnimate(false);
    button->setScale(kButtonScale);
    button->setOriginalScale(kButtonScale);
    engine::Menu* menu = engine::Menu::createWithItems({button});
    menu->setPosition(getWidth() * 0.5f, getHeight() * 0.5f);
    mainLayer_->addChild(menu);
}

void GameCell::onTouch(engine::Object*) {
    if (!promoLink_.empty()) platform::PlatformToolbox::openURL(promoLink_);
}

void GameCell::updateBGColor(int index) {
    backgroundLayer_->setColor({0, 0, 0});
    // Rows alternate: even indexes get a half-dark black background, odd ones a fully transparent
    // one.
    backgroundLayer_->setOpacity(index % 2 == 0 ? kEvenOpacity : 0);
}

void GameCell::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    // The line is drawn outside the base visit, so without this check a hidden row would still
    // show it.
    if (!isVisible()) return;
    TableViewCell::visit(ctx, parentToWorld);
    drawRowTopLine(*this, ctx, parentToWorld.concat(nodeToParentTransform()), kLineColor);
}

}  // namespace ui
