#pragma once
// The paged toggle popup: check boxes for bool game variables, a fixed number
// to a page in two columns, page arrows at the screen edges, an optional info
// button per toggle and a close button. Subclasses fill it in `setupOptions`
// with `addToggle`; the option screens, the video options, the key bindings
// list and the editor's options all page their rows through it. Pages are
// built whole at set-up; paging only changes what is visible.
//
// The toolkit knows nothing of the game state, so the popup reads and flips
// variables through an access the application connects once.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/FramedPopup.h"

namespace ui {

class MenuItemSpriteExtra;

// Where a popup's rows go and how it is framed.
struct OptionsLayout {
    PopupFrame frame;
    int rowsPerPage = 10;
    int columns = 2;
    float leftX = -160;  // column x from the window's centre
    float rightX = 32;
    float firstRowY = 80;  // the top row's y from the window's centre
    float rowStep = 48;
    float labelWidth = 130;
    float labelScale = 0.5f;
    float arrowInset = 20;  // the arrows' distance from the screen edges
};

class ZVOptionsLayer : public FramedPopup {
  public:
    using VariableReader = std::function<bool(std::string_view key)>;
    using VariableToggler = std::function<void(std::string_view key)>;
    static constexpr int kToggleBaseTag = 0;

    // The game's variables; until connected every toggle reads off and flips nothing.
    static void setVariableAccess(VariableReader reader, VariableToggler toggler);
    static bool readVariable(std::string_view key);

    // The frame and rows of the plain options popup.
    static OptionsLayout defaultLayout();
    static ZVOptionsLayer* create();
    using FramedPopup::init;
    bool init() override;

    // Subclasses add their toggles here.
    virtual void setupOptions() {}
    void addToggle(const std::string& label, std::string_view variableKey, const char* infoText);

    void goToPage(int page);
    void onPrevPage(engine::Object*) { goToPage(currentPage_ - 1); }
    void onNextPage(engine::Object*) { goToPage(currentPage_ + 1); }
    // Flips the variable stored for the sender's tag.
    virtual void onToggle(engine::Object* sender);
    void onInfo(engine::Object* sender);

    int getCurrentPage() const { return currentPage_; }
    int getLastPage() const { return lastPage_; }
    int getRowCount() const { return rowCount_; }
    int countForPage(int page) const;
    // The nodes shown with a page (toggles, info buttons and extras).
    const std::vector<engine::Node*>& objectsForPage(int page);
    engine::Layer* layerForPage(int page);
    // The key stored for a toggle's tag, "" for none.
    std::string keyForTag(int tag) const;
    std::string infoForTag(int tag) const;
    MenuItemSpriteExtra* getPrevArrow() const { return prevArrow_; }
    MenuItemSpriteExtra* getNextArrow() const { return nextArrow_; }

  protected:
    // Frame, `setupOptions`, arrows and the first page.
    bool initOptions(const OptionsLayout& layout);
    // The page the next row goes to; counts the row.
    int takeRow();
    // The next row starts a new page.
    void startNewPage();
    // The centre of the next row of a page, in world space.
    virtual engine::Vec2 nextPosition(int page) const;
    void incrementCountForPage(int page) { ++pages_[page].count; }
    // A node that shows and hides with its page (starts hidden unless the page is shown).
    void addPageObject(int page, engine::Node* node);

    OptionsLayout layout_;

  private:
    struct Page {
        int count = 0;
        std::vector<engine::Node*> objects;  // children of the menu or the main layer
        engine::Layer* labels = nullptr;     // child of the internal layer
    };
    void showPage(int page, bool visible);

    std::map<int, Page> pages_;
    std::map<int, std::string> toggleKeys_;
    std::map<int, std::string> infoTexts_;
    int currentPage_ = -1;
    int rowCount_ = 0;
    int lastPage_ = 0;
    MenuItemSpriteExtra* prevArrow_ = nullptr;
    MenuItemSpriteExtra* nextArrow_ = nullptr;
};

}  // namespace ui
