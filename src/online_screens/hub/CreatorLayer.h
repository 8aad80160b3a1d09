#pragma once
// The hub of the online and editor part: six buttons open the own levels,
// the saved levels, the leaderboards, the featured levels, the map packs
// and the level search.

#include "engine/nodes/Layer.h"

namespace engine {
class Scene;
class Menu;
}  // namespace engine

namespace online_screens {

class CreatorLayer : public engine::Layer {
  public:
    static engine::Scene* scene();
    static CreatorLayer* create();
    bool init() override;

    void onMyLevels(engine::Object* sender);
    void onSavedLevels(engine::Object* sender);
    void onLeaderboards(engine::Object* sender);
    void onFeaturedLevels(engine::Object* sender);
    void onMapPacks(engine::Object* sender);
    void onOnlineLevels(engine::Object* sender);
    void onBack(engine::Object* sender);
    void keyBackClicked() override { onBack(nullptr); }

    engine::Menu* getButtonMenu() const { return menu_; }

  private:
    engine::Menu* menu_ = nullptr;  // child
};

// The two plain list screens over the own and the saved levels, shown once
// at init in one scrolling list; back goes to the hub.
class MyLevelsLayer : public engine::Layer {
  public:
    static engine::Scene* scene();
    static MyLevelsLayer* create();
    bool init() override;
    void onNew(engine::Object* sender);
    void onBack(engine::Object* sender);
    void keyBackClicked() override { onBack(nullptr); }
};

class SavedLevelsLayer : public engine::Layer {
  public:
    static engine::Scene* scene();
    static SavedLevelsLayer* create();
    bool init() override;
    void onBack(engine::Object* sender);
    void keyBackClicked() override { onBack(nullptr); }
};

}  // namespace online_screens
