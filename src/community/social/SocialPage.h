#pragma once
// The frame the profile and the social list pages share: the 440 x 290
// panel with its title (and an optional subtitle), the back or close
// button in the top-left corner, the framed list, a refresh button hidden
// until a list arrived, the spinner and the error text.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/render/Scale9Sprite.h"
#include "online_screens/shared/PageInfo.h"
#include "ui/lists/VorlListType.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class LoadingCircle;
class MenuItemSpriteExtra;
}  // namespace ui
namespace online_screens {
class ZVCommentListLayer;
}

namespace community {

// The page info of a social list ("total:offset:count"): the pieces between
// the ":" that are not empty, the first three as numbers; nothing with fewer
// than three such pieces.
std::optional<online_screens::PageInfo> readSocialPageInfo(std::string_view text);

struct PageLayout {
    std::string title;
    std::string subtitle;  // empty for none
    const char* backFrame = "ZV_backBtn_001.png";
    engine::Size listSize{340, 196};
    float listY = -5;      // the list's centre from the panel's
    float listInset = 12;  // the rows keep clear of the frame's bars by this much
    // The rows stand between the frame's side bars, which reach this far in,
    // so a button at a row's right end is not cut by the bar.
    float sideInset = 7.5f;
    engine::Vec2 refreshAt{210, -134};
    engine::Vec2 circleAt{0, 0};
    engine::Vec2 errorAt{0, 0};
    std::string errorText = "Something went wrong...";
    bool showInstant = true;
};

class SocialPage : public ui::FramedPopup {
  public:
    static constexpr engine::Color4B kListColor{191, 114, 62, 255};
    ~SocialPage() override;
    // Back, close and the back key.
    void onClose(engine::Object* sender) override { closePage(); }
    virtual void closePage();
    virtual void onUpdate(engine::Object* sender) {}

    online_screens::ZVCommentListLayer* getListLayer() const { return list_; }
    ui::LoadingCircle* getLoadingCircle() const { return circle_.get(); }
    engine::LabelBMFont* getErrorLabel() const { return error_; }
    ui::MenuItemSpriteExtra* getRefreshButton() const { return refresh_; }
    ui::MenuItemSpriteExtra* getBackButton() const { return back_; }
    ui::MenuItemSpriteExtra* getNextButton() const { return next_; }
    ui::MenuItemSpriteExtra* getPrevButton() const { return prev_; }
    bool isLoading() const;
    void registerWithTouchDispatcher() override;

  protected:
    bool initPage(const PageLayout& layout);
    // Replaces the framed list; a null array gives an empty frame.
    void setupList(engine::Array* entries, ui::VorlListType type);
    void showLoading();
    // The spinner goes; the refresh button shows when `refresh`.
    void showLoaded(bool refresh);
    void showError(const std::string& text, bool refresh);
    // A button at a point relative to the panel's centre.
    ui::MenuItemSpriteExtra* addFrameButton(const char* frame, engine::Vec2 at, float scale, float sizeMult,
                                            std::function<void(engine::Object*)> callback);
    // The hidden page arrows beside the list, `y` from the panel's centre.
    void addPageArrows(float y, std::function<void(engine::Object*)> previous,
                       std::function<void(engine::Object*)> next);
    // Keeps the numbers of a page-info text and shows the arrows they allow;
    // a text of fewer than three pieces changes nothing.
    void applyPageInfo(const std::string& text);
    // Whether a refresh keyed `key` may run now (5 s apart); stamps it when so.
    static bool refreshAllowed(const std::string& key);

    PageLayout layout_;
    // Where the page swallows touches: just above what lies beneath it, as
    // taken when it was built. A list built before the page shows raises the
    // target further, and its rows must still take their taps.
    int touchPriority_ = 0;
    engine::Ref<ui::LoadingCircle> circle_;
    online_screens::ZVCommentListLayer* list_ = nullptr;  // children of the internal layer and menu
    engine::LabelBMFont* error_ = nullptr;
    ui::MenuItemSpriteExtra* refresh_ = nullptr;
    ui::MenuItemSpriteExtra* back_ = nullptr;
    ui::MenuItemSpriteExtra* next_ = nullptr;  // made by addPageArrows
    ui::MenuItemSpriteExtra* prev_ = nullptr;
    int pageTotal_ = 0;
    int pageOffset_ = 0;
    int pageCount_ = 0;
};

}  // namespace community
