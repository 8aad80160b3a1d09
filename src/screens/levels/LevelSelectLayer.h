#pragma once
// The official level screen: twenty levels and a "Coming Soon!" page on a
// looping paged scroller over three recycled pages, with the background and
// ground blending from page colour to page colour while it scrolls.

#include "engine/base/Containers.h"
#include "engine/nodes/Layer.h"
#include "ui/scroll/VorlScrollLayer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace gameplay {
class ZVGroundLayer;
}

namespace screens {

class LevelPage;

class LevelSelectLayer : public engine::Layer,
                         public ui::VorlScrollLayerDelegate,
                         public ui::DynamicScrollDelegate {
  public:
    static constexpr int kOfficialLevels = 20;
    static constexpr int kEntries = kOfficialLevels + 1;
    // The secret coin appears once the scroll has passed this many pages.
    static constexpr float kSecretCoinPages = 52.5f;

    static engine::Scene* scene(int page);
    static LevelSelectLayer* create(int page);
    using engine::Layer::init;
    bool init(int page);

    void onPlay();
    void onPrev();
    void onNext();
    void onBack();
    void onInfo();
    void onDownload();
    void keyDown(int key) override;
    void keyBackClicked() override { onBack(); }
    void scrollLayerMoved(engine::Vec2 offset) override;
    void updatePageWithObject(engine::Layer* page, engine::Object* data) override;

    // Set when a level starts from this screen, so that no second one can.
    static bool didClick() { return s_didClick; }
    static void setDidClick(bool clicked) { s_didClick = clicked; }

    ui::VorlScrollLayer* getScrollLayer() const { return scrollLayer_; }
    engine::Sprite* getBackground() const { return background_; }
    gameplay::ZVGroundLayer* getGround() const { return ground_; }
    int getPageIndex() const { return pageIndex_; }
    bool getSecretCoinDone() const { return secretCoinDone_; }
    // The page layer showing the current page.
    LevelPage* currentPage() const;

  private:
    inline static bool s_didClick = false;

    float pageWidth_ = 0;
    engine::Sprite* background_ = nullptr;  // children
    gameplay::ZVGroundLayer* ground_ = nullptr;
    ui::VorlScrollLayer* scrollLayer_ = nullptr;
    engine::Ref<engine::Array> levels_;
    int pageIndex_ = 0;
    bool secretCoinDone_ = false;
};

}  // namespace screens
