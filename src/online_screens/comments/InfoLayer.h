#pragma once
// The level's description-and-comments popup: description, id and version,
// the comments page by page, posting, reporting and the upload dates. It
// answers only for the page key it shows; a refused comment delete is
// reported, the comment's mark cleared and the page loaded again; a failed
// score upload before the first page ends like a failed page.

#include <string>

#include "online/OnlineDelegates.h"
#include "ui/popups/FLAlertLayerProtocol.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace state {
class ZVGameLevel;
}
namespace ui {
class LoadingCircle;
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace online_screens {

class ZVCommentListLayer;

// The description's drawing scale for its length in bytes.
float descriptionScale(std::size_t bytes);

class InfoLayer : public ui::FramedPopup,
                  public online::LevelCommentDelegate,
                  public online::CommentUploadDelegate,
                  public online::LeaderboardManagerDelegate,
                  public ui::FLAlertLayerProtocol {
  public:
    enum AlertTag { ReportTag = 2, RulesTag = 3, RulesMoreTag = 4 };
    static constexpr double kFirstPageWindow = 600, kPageWindow = 3600;

    static InfoLayer* create(state::ZVGameLevel* level);
    using ui::FramedPopup::init;
    bool init(state::ZVGameLevel* level);
    ~InfoLayer() override;

    void loadPage(int page);
    void onGetComments() { loadPage(0); }
    void onPrevPage() { loadPage(page_ - 1); }
    void onNextPage() { loadPage(page_ + 1); }
    void onComment();
    void confirmReport();
    void onLevelInfo();
    void onMore();
    void onOriginal();

    void loadCommentsFinished(engine::Array* comments, const std::string& key) override;
    void loadCommentsFailed(const std::string& key) override;
    void setupPageInfo(const std::string& pageInfo, const std::string& key) override;
    void updateUserScoreFinished() override;
    void updateUserScoreFailed() override;
    void commentUploadFinished(int id) override;
    void commentUploadFailed(int id) override;
    void commentDeleteFailed(int id, int commentID) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;

    const std::string& getCommentKey() const { return commentKey_; }
    int getPage() const { return page_; }
    ZVCommentListLayer* getList() const { return list_; }
    ui::TextArea* getDescription() const { return description_; }
    engine::LabelBMFont* getEmptyLabel() const { return emptyLabel_; }
    ui::LoadingCircle* getCircle() const { return circle_.get(); }
    ui::MenuItemSpriteExtra* getPrevButton() const { return prev_; }
    ui::MenuItemSpriteExtra* getNextButton() const { return next_; }
    ui::MenuItemSpriteExtra* getLoadButton() const { return loadButton_; }
    ui::MenuItemSpriteExtra* getReportButton() const { return report_; }

  private:
    void setupCommentsBrowser(engine::Array* comments);
    void showAlert(int tag, const char* title, const std::string& text, const char* button, float width);

    engine::Ref<state::ZVGameLevel> level_;
    engine::Ref<ui::LoadingCircle> circle_;
    ZVCommentListLayer* list_ = nullptr;  // children
    ui::TextArea* description_ = nullptr;
    engine::LabelBMFont* emptyLabel_ = nullptr;
    ui::MenuItemSpriteExtra* prev_ = nullptr;
    ui::MenuItemSpriteExtra* next_ = nullptr;
    ui::MenuItemSpriteExtra* loadButton_ = nullptr;
    ui::MenuItemSpriteExtra* report_ = nullptr;
    std::string commentKey_;
    int total_ = 0, offset_ = 0, count_ = 0;
    int page_ = 0;
    bool uploadingScore_ = false;
};

}  // namespace online_screens
