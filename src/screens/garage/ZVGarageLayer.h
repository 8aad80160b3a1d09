#pragma once
// The icon garage: the player picks the icon of each of the seven kinds, the
// two colours and the glow, and types the name. A large preview stands in
// the middle, a tabbed paged grid of one kind's icons below it and the paged
// colour grid at the bottom. Locked items say what unlocks them. Every choice
// goes to the game manager at once; the garage keeps nothing unsaved.

#include <array>
#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "screens/garage/GaragePage.h"
#include "state/seams/LiveLayers.h"
#include "ui/bars/ListButtonBar.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
namespace gameplay {
class SimplePlayer;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
class TextInputNode;
}  // namespace ui

namespace screens {

class ZVGarageLayer : public engine::Layer,
                      public ui::TextInputDelegate,
                      public ui::FLAlertLayerProtocol,
                      public state::GameRateDelegate,
                      public ui::ListButtonBarDelegate {
  public:
    static constexpr const char* kDefaultName = "Player";
    static constexpr int kNameLimit = 15;
    static constexpr const char* kNameChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr int kBlackColor = 15;
    static constexpr int kColorCount = 28;
    static constexpr int kColorsPerRow = 12;
    static constexpr int kColorBarTag = 1;
    static constexpr int kRateAlertTag = 1, kLikeAlertTag = 2;
    static constexpr int kRateCube = 13, kLikeColor = 13;

    static engine::Scene* scene();
    static ZVGarageLayer* node();
    ~ZVGarageLayer() override;
    bool init() override;

    void selectPage(state::IconType type);
    void onSelectTab(engine::Object* sender);

    void onPlayerIcon(ui::MenuItemSpriteExtra* item) {
        onIcon(item, state::IconType::Cube, &ZVGarageLayer::checkIcon);
    }
    void onShipIcon(ui::MenuItemSpriteExtra* item) {
        onIcon(item, state::IconType::Ship, &ZVGarageLayer::checkShip);
    }
    void onBallIcon(ui::MenuItemSpriteExtra* item) {
        onIcon(item, state::IconType::Ball, &ZVGarageLayer::checkBall);
    }
    void onBirdIcon(ui::MenuItemSpriteExtra* item) {
        onIcon(item, state::IconType::Bird, &ZVGarageLayer::checkBird);
    }
    void onDartIcon(ui::MenuItemSpriteExtra* item) {
        onIcon(item, state::IconType::Dart, &ZVGarageLayer::checkDart);
    }
    void onRobotIcon(ui::MenuItemSpriteExtra* item) {
        onIcon(item, state::IconType::Robot, &ZVGarageLayer::checkRobot);
    }
    void onSpecialIcon(ui::MenuItemSpriteExtra* item);
    void onPlayerColor1(ui::MenuItemSpriteExtra* item);
    void onPlayerColor2(ui::MenuItemSpriteExtra* item);

    // Whether the item may be chosen; a locked one shows what unlocks it.
    bool checkIcon(int id) { return checkKind(id, state::IconType::Cube); }
    bool checkShip(int id) { return checkKind(id, state::IconType::Ship); }
    bool checkBall(int id) { return checkKind(id, state::IconType::Ball); }
    bool checkBird(int id) { return checkKind(id, state::IconType::Bird); }
    bool checkDart(int id) { return checkKind(id, state::IconType::Dart); }
    bool checkRobot(int id) { return checkKind(id, state::IconType::Robot); }
    bool checkSpecial(int id) { return checkKind(id, state::IconType::Special); }
    bool checkColor(int id, bool main);
    void showUnlockPopup(int id, UnlockType type);

    void updatePlayerColors();
    void updateColorSelect(ui::MenuItemSpriteExtra* item, bool main);
    void toggleGlow();
    void playShadowEffect();
    void playRainbowEffect();

    void listButtonBarSwitchedPage(ui::ListButtonBar* bar, int page) override;
    void updateRate() override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;
    void textInputOpened(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override;

    void onInfo(engine::Object* sender);
    void onBack(engine::Object* sender);
    void keyBackClicked() override { onBack(nullptr); }

    engine::Sprite* getRateSprite() const { return rateSprite_.get(); }
    void setRateSprite(engine::Sprite* sprite) { rateSprite_ = sprite; }
    bool getDoSelect() const { return doSelect_; }

    ui::TextInputNode* getNameInput() const { return nameInput_; }
    gameplay::SimplePlayer* getPlayerPreview() const { return playerPreview_; }
    GaragePage* getPage(state::IconType type) const;
    ui::MenuItemToggler* getTab(state::IconType type) const;
    ui::ListButtonBar* getColorBar() const { return colorBar_; }
    // The colour squares of one row, in grid order (position 0 first).
    const std::vector<ui::MenuItemSpriteExtra*>& getColorItems(bool main) const {
        return main ? mainColorItems_ : secondColorItems_;
    }
    ui::MenuItemSpriteExtra* getSelectedColorItem(bool main) const {
        return main ? selectedColorItem1_ : selectedColorItem2_;
    }
    engine::Sprite* getColorSelectFrame(bool main) const {
        return main ? colorSelectFrame1_ : colorSelectFrame2_;
    }
    ui::MenuItemSpriteExtra* getBackButton() const { return backButton_; }
    ui::MenuItemSpriteExtra* getInfoButton() const { return infoButton_; }

  private:
    using IconCheck = bool (ZVGarageLayer::*)(int id);
    void onIcon(ui::MenuItemSpriteExtra* item, state::IconType type, IconCheck check);
    bool checkKind(int id, state::IconType type);
    void setupNameInput();
    void setupCounters();
    void setupIconSelect();
    void setupColorSelect();
    void playCircle(float from, float to, float seconds, engine::Color3B color, float opacity, bool outline,
                    bool additive);

    // Children (the preview, pages, field, frames and items live as long as the garage).
    ui::TextInputNode* nameInput_ = nullptr;
    gameplay::SimplePlayer* playerPreview_ = nullptr;
    engine::Sprite* colorSelectFrame1_ = nullptr;
    engine::Sprite* colorSelectFrame2_ = nullptr;
    ui::MenuItemSpriteExtra* selectedColorItem1_ = nullptr;
    ui::MenuItemSpriteExtra* selectedColorItem2_ = nullptr;
    std::vector<ui::MenuItemSpriteExtra*> mainColorItems_;
    std::vector<ui::MenuItemSpriteExtra*> secondColorItems_;
    ui::ListButtonBar* colorBar_ = nullptr;
    std::vector<engine::Ref<GaragePage>> pages_;
    std::vector<ui::MenuItemToggler*> tabButtons_;
    ui::MenuItemSpriteExtra* backButton_ = nullptr;
    ui::MenuItemSpriteExtra* infoButton_ = nullptr;
    float barHeight_ = 0;
    float barTop_ = 0;
    // The locked cube 13 picture, turned into the cube once the game is rated.
    engine::Weak<engine::Sprite> rateSprite_;
    bool doSelect_ = false;
};

}  // namespace screens
