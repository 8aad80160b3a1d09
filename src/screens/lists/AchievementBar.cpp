/*
 * Builds the banner for an earned achievement and runs its slide in and out. init parses the icon
 * key, picks a picture and a line of text by the reward's kind, and lays both out on a bar parked
 * just above the visible screen. show then attaches the banner to a scene and animates the bar
 * inside it, ending in finished(). init has to succeed first, since show relies on the bar and the
 * height it sets.
 */
#include "screens/lists/AchievementBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "screens/lists/RewardPicture.h"
#include "screens/lists/RowText.h"
#include "ui/widgets/Sprites.h"

namespace screens {

using engine::Vec2;

namespace {
constexpr engine::Size kFrameSize{300, 70};
constexpr float kMiddleY = 35;
constexpr float kTextGap = 30;
constexpr float kCentringGap = 35;
constexpr float kTopRise = 2;
constexpr int kFrameZ = 1, kTextZ = 2, kPictureZ = 3;
constexpr uint8_t kPlaceholderOpacity = 100;
constexpr float kSlideSeconds = 1, kStaySeconds = 1.5f, kEaseRate = 2;
constexpr RowTextStyle kBarText{"bigFont.fnt", 200, 1};
}  // namespace

AchievementBar* AchievementBar::create(const std::string& title, const std::string& description,
                                       const std::string& icon) {
    return engine::create<AchievementBar>(title, description, icon);
}

bool AchievementBar::init(const std::string& title, const std::string& description, const std::string& icon) {
    if (!engine::Node::init()) return false;
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    barLayer_ = engine::LayerColor::create({0, 0, 0, 0}, win.width, kBarHeight);
    // The bar starts 2 above the screen's top edge, so the slide of 74 in show brings its origin
    // to rest 72 below that edge.
    barLayer_->setPosition(0, director->getScreenTop() + kTopRise);
    addChild(barLayer_);
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("ZV_square01.png", engine::Rect(0, 0, 80, 80));
    frame->setContentSize(kFrameSize);
    frame->setPosition(win.width / 2, kMiddleY);
    barLayer_->addChild(frame, kFrameZ);

    RewardKey key = parseRewardKey(icon);
    engine::Node* picture = rewardPicture(key);
    switch (key.kind) {
        case RewardKind::Color:
            text_ = "Unlocked new Color!";
            break;
        case RewardKind::Special:
            text_ = "Unlocked new Trail!";
            break;
        case RewardKind::Icon:
            // The name comes from the parsed key, so "bird_7" reads "Unlocked new UFO!".
            text_ = fmt::format("Unlocked new {}!", key.kindName);
            break;
        // rewardPicture gives null for these two kinds, so a dimmed black placeholder must replace
        // it before addChild, and the achievement's description serves as the text.
        case RewardKind::None:
        case RewardKind::Malformed: {
            engine::Sprite* placeholder = ui::spriteNamed("gk-icon.png");
            placeholder->setColor({0, 0, 0});
            placeholder->setOpacity(kPlaceholderOpacity);
            picture = placeholder;
            text_ = description;
            break;
        }
    }
    barLayer_->addChild(picture, kPictureZ);
    RowText text = makeRowText(title, text_, kBarText);
    barLayer_->addChild(text.node, kTextZ);

    // The picture and the text are centred as one block on the frame.
    float pictureWidth = ui::spriteNamed("playerSquare_001.png")->getContentSize().width;
    // The square's width is used whatever picture is shown. In a window 480 wide, with a square 30
    // wide and text 150 wide, the block is 15 + 150 + 35 = 200, so the picture's middle is at 240
    // - 100 + 15 = 155 and the text starts at 185.
    float x = win.width / 2 - (pictureWidth / 2 + text.width + kCentringGap) / 2 + pictureWidth / 2;
    picture->setPosition(x, kMiddleY);
    text.node->setPosition(x + kTextGap, kMiddleY);
    // show moves the bar by this height in both directions; it stays 0 until init gets this far.
    barHeight_ = kBarHeight;
    return true;
}

void AchievementBar::show() {
    using engine::create;
    engine::Node* scene = getTargetScene();
    // A target scene wins over the running one; with neither, nothing is attached or started.
    if (!scene) scene = engine::Director::get()->getRunningScene();
    if (!scene) return;
    scene->addChild(this, kSceneZ);
    // The steps run one after another for 1 + 1.5 + 1 = 3.5 seconds. MoveBy is relative, so the
    // two opposite moves return the bar to where init parked it before finished() is called.
    barLayer_->runAction(create<engine::Sequence>(
        create<engine::EaseInOut>(create<engine::MoveBy>(kSlideSeconds, Vec2(0, -barHeight_)), kEaseRate),
        create<engine::DelayTime>(kStaySeconds),
        create<engine::EaseInOut>(create<engine::MoveBy>(kSlideSeconds, Vec2(0, barHeight_)), kEaseRate),
        create<engine::CallFunc>([this] { finished(); })));
}

}  // namespace screens
