/*
 * Runs the paged popup by rebuilding one page layer in place. init sets up the frame, the title
 * and the two buttons once, then loadPage swaps the picture and text and decides which button
 * shows. page_ names the page whose texture is cached, so the old texture has to be dropped before
 * page_ changes. Paging past the last page and closing early both end in onClose, which frees the
 * last texture and removes the popup.
 */
#include "screens/tutorial/TutorialLayer.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "platform/app/AppController.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"

namespace screens {

namespace {
constexpr float kFrameCorner = 80;
constexpr engine::Size kFrameSize{420, 260};
constexpr float kTitleRise = 105, kTitleWidth = 300;
constexpr int kTitleZ = 20;
constexpr float kCloseInset = 10;  // the close button's middle from the frame's corner
// Offsets from the window's middle. The picture's point is its lower left corner, as loadPage
// anchors it at {0, 0}.
constexpr engine::Vec2 kButtonsAt{158, -80}, kPictureAt{-200, -120};
constexpr float kTextWidth = 400, kTextRise = 55;
constexpr int kButtonWidth = 220;
constexpr float kButtonScale = 0.6f, kButtonHeight = 40;

// Row 0 is page 1, with the fields in the order text, line height, scale and offset. The array's
// size is fixed by kPageCount: a surplus row does not compile, but a missing one would leave a
// null text, so change the count and the rows together.
constexpr std::array<TutorialPageText, TutorialLayer::kPageCount> kPages = {{
    {"<cg>Tap</c> the screen to jump.\n<cg>Hold</c> down to keep jumping.", 40, 0.7f, 0},
    {"<cg>Hold</c> to fly up.\n<cg>Release</c> to fly down.", 40, 0.7f, 0},
    {"You can enter <cl>practice mode</c> from the pause menu.\nPractice mode lets you place "
     "<cg>checkpoints</c>.",
     40, 0.6f, -13},
    {"You can place checkpoints manually, or use the auto-checkpoint feature.\nTap the delete button to "
     "remove your last checkpoint.",
     45, 0.55f, -13},
    {"<cy>Jump rings</c> activate when you are on top of them.\n<cg>Tap</c> while touching a ring to perform "
     "a ring jump.",
     40, 0.6f, -13},
}};

// Wraps a plain action in a menu callback and drops the sender, which neither button needs.
ui::MenuItemSpriteExtra* captionButton(const char* caption, std::function<void()> action) {
    ui::ButtonSprite* face = ui::ButtonSprite::create(caption, kButtonWidth, 0, kButtonScale, false,
                                                      "bigFont.fnt", "ZV_button_01.png", kButtonHeight);
    return ui::MenuItemSpriteExtra::create(face, nullptr,
                                           [action = std::move(action)](engine::Object*) { action(); });
}
}  // namespace

TutorialLayer* TutorialLayer::create() {
    return engine::create<TutorialLayer>();
}

// Pages count from 1. Out of range, such as 0 or 6, the text is empty but the scale stays 0.7,
// because loadPage divides by it.
TutorialPageText TutorialLayer::pageText(int page) {
    if (page < 1 || page > kPageCount) return {"", 40, 0.7f, 0};
    return kPages[static_cast<std::size_t>(page - 1)];
}

// Page 3 gives "tutorial_03.png". The same name loads the sprite and serves as its texture cache
// key in removeTutorialTexture, so both must come from here. The buffer holds the name for any
// int.
std::string TutorialLayer::pictureFor(int page) {
    char name[32];
    std::snprintf(name, sizeof name, "tutorial_%02d.png", page);
    return name;
}

bool TutorialLayer::init() {
    ui::PopupFrame frame;
    frame.size = kFrameSize;
    frame.title = "How to play";
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 1;
    // The frame wants the title's distance from its top edge, while the constant is a height above
    // the middle: 260 / 2 - 105 = 25.
    frame.titleInset = kFrameSize.height / 2 - kTitleRise;
    frame.panelCorner = kFrameCorner;
    frame.closeScale = 1;
    frame.closeInset = kCloseInset;
    // The internal layer, the button menu and the title label used below are ready only after this
    // succeeds.
    if (!initFrame(frame)) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Vec2 centre{win.width / 2, win.height / 2};
    pageLayer_ = engine::Layer::create();
    internalLayer_->addChild(pageLayer_);

    engine::LabelBMFont* title = getTitleLabel();
    float width = title->getContentSize().width;
    // Shrinks a wide title to fit and never enlarges a narrow one: at a width of 400 the scale
    // becomes 0.75.
    if (width > kTitleWidth) title->setScale(kTitleWidth / width);
    internalLayer_->reorderChild(title, kTitleZ);

    next_ = captionButton("Next", [this] { onNext(); });
    exit_ = captionButton("Exit", [this] { onClose(); });
    // Both buttons take the same spot, since loadPage shows just one of them. The menu has its own
    // origin, so the window point is converted to its space.
    for (auto* button : {next_, exit_}) {
        button->setPosition(buttonMenu_->convertToNodeSpace(centre + kButtonsAt));
        buttonMenu_->addChild(button);
    }
    exit_->setVisible(false);
    // Comes last because loadPage uses the page layer and both buttons.
    loadPage(1);
    return true;
}

// The old sprite goes first, then its texture, and only then does page_ change; with page_ updated
// earlier the wrong texture would be removed.
void TutorialLayer::loadPage(int page) {
    pageLayer_->removeAllChildren();
    removeTutorialTexture();
    page_ = page;
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Vec2 centre{win.width / 2, win.height / 2};

    engine::Sprite* picture = engine::Sprite::create(pictureFor(page));
    picture->setAnchorPoint({0, 0});
    picture->setPosition(centre + kPictureAt);
    // Without an app controller the content scale decides. A picture 200 wide is then doubled to
    // exactly 400 and accepted, while one 201 wide keeps its size.
    platform::AppController* app = platform::AppController::get();
    bool doubled = app ? app->getEnableFPSTricks() : engine::Director::get()->getContentScaleFactor() == 2;
    // Pictures made for half-size textures are doubled on a doubled screen;
    // ours keep their size, so a doubled picture must still fit the frame.
    if (doubled && 2 * picture->getContentSize().width <= kTextWidth) picture->setScale(2);
    pageLayer_->addChild(picture);

    TutorialPageText text = pageText(page);
    // The area is scaled after wrapping, so the wrap width is divided by the scale: at 0.6 it
    // wraps at about 667, which shows as 400. It hangs from its top centre, so longer text grows
    // downwards.
    ui::TextArea* area = ui::TextArea::create(text.text, "bigFont.fnt", 1, kTextWidth / text.scale, {0.5f, 1},
                                              text.lineHeight, false);
    area->setScale(text.scale);
    area->setPosition(centre.x, centre.y + kTextRise + text.offset);
    pageLayer_->addChild(area);

    bool last = page >= kPageCount;
    next_->setVisible(!last);
    next_->setEnabled(!last);
    exit_->setVisible(last);
    exit_->setEnabled(last);
}

void TutorialLayer::onNext() {
    if (page_ < kPageCount)
        loadPage(page_ + 1);
    else
        onClose();
}

// Taking the popup out of its parent comes last, as it can release the popup and its members with
// it.
void TutorialLayer::onClose(engine::Object*) {
    setKeypadEnabled(false);
    pageLayer_->removeAllChildren();
    removeTutorialTexture();
    removeFromParent();
}

// page_ is 0 until the first page loads, so the first call from loadPage has nothing to remove.
void TutorialLayer::removeTutorialTexture() {
    if (page_ > 0) engine::TextureCache::get()->removeTextureForKey(pictureFor(page_));
}

}  // namespace screens
