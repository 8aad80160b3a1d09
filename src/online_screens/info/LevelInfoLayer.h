#pragma once
// The page of one online level: title, creator, difficulty, statistics and
// the player's progress; it downloads the full level when only the list
// entry is known and offers play, update, delete, cloning, liking, star
// rating, the description-and-comments popup and the level's song box.
//
// The page puts itself into the manager's slot of a request family just
// before each request and ignores every answer for another level; its
// destructor clears each slot that still points at it. Alerts go to the
// page's own scene, never to whatever scene the application last recorded.

#include <string>

#include "engine/nodes/Layer.h"
#include "online/OnlineDelegates.h"
#include "online_screens/rating/RatingDelegates.h"
#include "ui/popups/FLAlertLayerProtocol.h"
#include "ui/popups/NumberInputLayer.h"

namespace engine {
class LabelBMFont;
class Menu;
class Scene;
class Sprite;
}  // namespace engine
namespace state {
class ZVGameLevel;
}
namespace ui {
class FLAlertLayer;
class LoadingCircle;
class MenuItemSpriteExtra;
}  // namespace ui

namespace online_screens {

class CustomSongWidget;
class DifficultyFace;

class LevelInfoLayer : public engine::Layer,
                       public online::LevelDownloadDelegate,
                       public online::LevelUpdateDelegate,
                       public RateLevelDelegate,
                       public LikeItemDelegate,
                       public ui::FLAlertLayerProtocol,
                       public online::LevelDeleteDelegate,
                       public ui::NumberInputDelegate {
  public:
    enum AlertTag {
        DeleteTag = 4,
        OwnerDeleteTag = 5,
        CloneTag = 6,
        RateDiffTag = 7,
        StarGuideTag = 8,
        SongWarningTag = 9
    };

    static engine::Scene* scene(state::ZVGameLevel* level);
    static LevelInfoLayer* create(state::ZVGameLevel* level);
    using engine::Layer::init;
    bool init(state::ZVGameLevel* level);
    ~LevelInfoLayer() override;

    void keyBackClicked() override { onBack(); }
    void keyDown(int key) override;

    void onPlay();
    void onBack();
    void onViewProfile();
    void confirmDelete();
    void onDelete();
    void confirmOwnerDelete();
    void onOwnerDelete();
    void onUpdate();
    void onInfo();
    void onLike();
    void onRateStars();
    void onRateStarsMod();
    void onRate();
    void onFeatured();
    // Plays the level back from its recorded inputs (no button of the page calls it).
    void onPlayReplay();
    void tryCloneLevel();
    void confirmClone();
    void onClone();
    void onLevelInfo();

    void numberInputClosed(ui::NumberInputLayer* layer) override;
    void levelDownloadFinished(state::ZVGameLevel* level) override;
    void levelDownloadFailed(int levelID) override;
    void levelUpdateFinished(state::ZVGameLevel* level, online::UpdateResponse response) override;
    void levelUpdateFailed(int levelID) override;
    void levelDeleteFinished(int levelID) override;
    void levelDeleteFailed(int levelID) override;
    void rateLevelClosed() override { updateSideButtons(); }
    void likedItem(online::LikeItemType type, int itemID, bool like) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;

    bool shouldDownloadLevel() const;
    void updateLabelValues();
    void updateSideButtons();

    state::ZVGameLevel* getLevel() const { return level_.get(); }
    engine::Menu* getPlayMenu() const { return playMenu_; }
    ui::LoadingCircle* getCircle() const { return circle_.get(); }
    engine::LabelBMFont* getTitle() const { return title_; }
    engine::LabelBMFont* getCreator() const { return creator_; }
    engine::LabelBMFont* getLikesLabel() const { return likesLabel_; }
    engine::LabelBMFont* getDownloadsLabel() const { return downloadsLabel_; }
    ui::MenuItemSpriteExtra* getLikeButton() const { return likeButton_; }
    ui::MenuItemSpriteExtra* getStarButton() const { return starButton_; }
    ui::MenuItemSpriteExtra* getCloneButton() const { return cloneButton_; }
    DifficultyFace* getFace() const { return face_; }
    CustomSongWidget* getSongWidget() const { return songWidget_; }
    bool isBusy() const { return busy_; }

  private:
    void buildBackground();
    void buildTitle();
    void buildSideButtons();
    void setupLevelInfo();
    void setupProgressBars();
    void buildSongBox();
    void downloadLevel();
    void startUpdate();
    void showUpdateAlert(online::UpdateResponse response);
    // An alert on this page's own scene; `tag` 0 and no delegate for notices.
    ui::FLAlertLayer* showAlert(int tag, const char* title, const std::string& message, const char* no,
                                const char* yes, float width);
    bool isOwner() const;

    engine::Ref<state::ZVGameLevel> level_;
    engine::Ref<ui::LoadingCircle> circle_;
    engine::Menu* playMenu_ = nullptr;  // children
    engine::Menu* menu_ = nullptr;
    engine::LabelBMFont* title_ = nullptr;
    engine::LabelBMFont* creator_ = nullptr;
    engine::LabelBMFont* lengthLabel_ = nullptr;
    engine::LabelBMFont* downloadsLabel_ = nullptr;
    engine::LabelBMFont* likesLabel_ = nullptr;
    engine::Sprite* likesIcon_ = nullptr;
    DifficultyFace* face_ = nullptr;
    CustomSongWidget* songWidget_ = nullptr;
    ui::MenuItemSpriteExtra* likeButton_ = nullptr;
    ui::MenuItemSpriteExtra* starButton_ = nullptr;
    ui::MenuItemSpriteExtra* cloneButton_ = nullptr;
    bool busy_ = false;
    bool silentUpdate_ = false;
};

}  // namespace online_screens
