#pragma once
// The four player leaderboards (Top, Friends, Global, Creators) as tabs over
// one list of score rows. A board comes from the answer cache or a request;
// before any board the player's own score must be valid, so the screen
// first uploads it and then fetches the tab that is current.

#include <array>
#include <string>

#include "engine/base/Containers.h"
#include "engine/nodes/Layer.h"
#include "online/OnlineDelegates.h"

namespace engine {
class Menu;
class Scene;
}  // namespace engine
namespace ui {
class LoadingCircle;
class MenuItemSpriteExtra;
class MenuItemToggler;
class TextArea;
class ZVListLayer;
}  // namespace ui

namespace community {

enum class LeaderboardState : int { None = 0, Top = 1, Global = 2, Creators = 3, Friends = 4 };

// The request and cache key of a tab ("" for none).
std::string leaderboardKey(LeaderboardState state);

class LeaderboardsLayer : public engine::Layer, public online::LeaderboardManagerDelegate {
  public:
    static engine::Scene* scene(LeaderboardState state);
    static LeaderboardsLayer* create(LeaderboardState state);
    ~LeaderboardsLayer() override;
    using engine::Layer::init;
    bool init(LeaderboardState state);

    void selectLeaderboard(LeaderboardState state);
    bool isCorrect(const std::string& key) const;
    void setupLevelBrowser(engine::Array* scores);
    void onTop(engine::Object* sender) { selectLeaderboard(LeaderboardState::Top); }
    void onWeek(engine::Object* sender) { selectLeaderboard(LeaderboardState::Friends); }
    void onGlobal(engine::Object* sender) { selectLeaderboard(LeaderboardState::Global); }
    void onCreators(engine::Object* sender) { selectLeaderboard(LeaderboardState::Creators); }
    void onInfo(engine::Object* sender);
    void onBack(engine::Object* sender);
    void keyBackClicked() override { onBack(nullptr); }

    void updateUserScoreFinished() override;
    void updateUserScoreFailed() override;
    void loadLeaderboardFinished(engine::Array* scores, const std::string& key) override;
    void loadLeaderboardFailed(const std::string& key) override;

    LeaderboardState getState() const { return state_; }
    engine::Array* getScores() const { return scores_.get(); }
    ui::ZVListLayer* getListLayer() const { return list_; }
    ui::LoadingCircle* getLoadingCircle() const { return circle_.get(); }
    ui::TextArea* getMessage() const { return message_; }
    ui::MenuItemToggler* getTab(LeaderboardState state) const;
    ui::MenuItemSpriteExtra* getInfoButton() const { return info_; }

  private:
    void setupTabs();
    void toggleTabButtons();
    void refreshTabs();
    void showMessage(const char* text);

    LeaderboardState state_ = LeaderboardState::None;
    engine::Ref<engine::Array> scores_;
    engine::Ref<ui::LoadingCircle> circle_;
    std::array<engine::Ref<engine::Menu>, 4> tabMenus_;
    std::array<ui::MenuItemToggler*, 4> tabs_{};  // children of the tab menus
    ui::ZVListLayer* list_ = nullptr;             // children
    ui::MenuItemSpriteExtra* info_ = nullptr;
    ui::TextArea* message_ = nullptr;
};

}  // namespace community
