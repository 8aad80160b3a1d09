#pragma once
// One page of the official level screen: the tappable level box (difficulty
// face, name, stars, three coins), the best normal and practice progress, or a
// lock with the secret coins still needed; the last page says "Coming Soon!"
// and may hide the secret coin. Three pages are refilled as the player scrolls.

#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace objects {
class GameObject;
}

namespace state {
class ZVGameLevel;
}

namespace ui {
class ProgressBar;
}

namespace screens {

// The level id of the "Coming Soon!" page.
inline constexpr int kComingSoonID = -1;

class LevelPage : public engine::Layer {
  public:
    static constexpr float kBoxWidth = 340, kBoxHeight = 95;

    static LevelPage* create(state::ZVGameLevel* level);
    using engine::Layer::init;
    bool init(state::ZVGameLevel* level);

    void updateDynamicPage(state::ZVGameLevel* level);
    void onPlay();
    void onInfo();
    void addSecretCoin();
    void playCoinEffect();

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch*) override {}
    void touchCancelled(engine::Touch*) override {}

    state::ZVGameLevel* getLevel() const { return level_.get(); }
    bool getClicked() const { return clicked_; }
    objects::GameObject* getSecretCoin() const { return secretCoin_; }
    engine::Node* getLevelBox() const { return levelBoxButton_; }
    bool isLocked() const;
    // The parts that only exist for one filling (lock, its count, "Coming Soon!").
    const std::vector<engine::Ref<engine::Node>>& getTransientNodes() const { return transientNodes_; }
    engine::LabelBMFont* getNameLabel() const { return nameLabel_; }
    engine::LabelBMFont* getStarsLabel() const { return starsLabel_; }
    engine::LabelBMFont* getNormalLabel() const { return normalLabel_; }
    engine::LabelBMFont* getPracticeLabel() const { return practiceLabel_; }
    ui::ProgressBar* getNormalBar() const { return normalBar_; }
    const std::vector<engine::Sprite*>& getCoinIcons() const { return coinIcons_; }

  private:
    void playStep2();
    void playStep3();
    void fillLevel(state::ZVGameLevel* level);
    void addLock(int collected, int required);
    void addTransient(engine::Node* node, engine::Node* parent, int z = 0);
    void showSet(const std::vector<engine::Node*>& nodes, bool visible);
    ui::ProgressBar* addBar(engine::Color3B fill, float y, const char* caption, engine::LabelBMFont*& label);

    bool clicked_ = false;
    engine::Ref<state::ZVGameLevel> level_;
    engine::Node* levelBoxButton_ = nullptr;  // nodes below are descendants of the page
    engine::Scale9Sprite* levelBox_ = nullptr;
    std::vector<engine::Sprite*> coinIcons_;
    std::vector<engine::Ref<engine::Node>> transientNodes_;
    std::vector<engine::Node*> boxContents_;
    std::vector<engine::Node*> levelOnlyNodes_;
    objects::GameObject* secretCoin_ = nullptr;
    ui::ProgressBar* normalBar_ = nullptr;
    ui::ProgressBar* practiceBar_ = nullptr;
    engine::LabelBMFont* normalLabel_ = nullptr;
    engine::LabelBMFont* practiceLabel_ = nullptr;
    engine::LabelBMFont* nameLabel_ = nullptr;
    engine::LabelBMFont* starsLabel_ = nullptr;
    engine::Sprite* starsIcon_ = nullptr;
    engine::Sprite* difficulty_ = nullptr;
};

}  // namespace screens
