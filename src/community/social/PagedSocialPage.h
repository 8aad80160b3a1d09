#pragma once
// The paged, selectable list the friend request and message pages share:
// pages of a keyed answer with their arrows, a refresh with a cool-down,
// selection marks on the cached records with a select-all toggle, the
// deletion of the selected records through the action flow, and the way
// between the received and the sent list.

#include <string>

#include "community/flow/ActionFlow.h"
#include "community/social/SocialPage.h"

namespace ui {
class MenuItemToggler;
}

namespace community {

// What differs between the request and the message pages.
struct PagedListKind {
    const char* refreshKey;
    const char* deleteText;  // the confirmation of a deletion
    const char* nothingText;
    const char* deleting;  // the sending popup
    online::ZVHttpType deleteType;
    const char* deletedText;  // its success
};

class PagedSocialPage : public SocialPage {
  public:
    void loadPage(int page);
    bool isCorrect(const std::string& key) const { return key == key_; }
    void onPrevPage(engine::Object* sender) { loadPage(page_ - 1); }
    void onNextPage(engine::Object* sender) { loadPage(page_ + 1); }
    void onUpdate(engine::Object* sender) override;
    void onToggleAllObjects(engine::Object* sender);
    void onDeleteSelected(engine::Object* sender);
    void onClose(engine::Object* sender) override;
    // Its sending popup answers to nobody once the page goes.
    void closePage() override {
        flow_->detach();
        SocialPage::closePage();
    }

    bool isSent() const { return sent_; }
    int getPage() const { return page_; }
    const std::string& getKey() const { return key_; }
    engine::Array* cachedPage() const;
    ui::MenuItemSpriteExtra* getDeleteButton() const { return delete_; }
    ui::MenuItemToggler* getSelectAllToggle() const { return selectAll_; }
    ActionFlow* getFlow() const { return flow_.get(); }

  protected:
    bool initPaged(const PageLayout& layout, bool sent, bool selectable, const PagedListKind& kind);
    // The hooks of each kind.
    virtual std::string pageKey(int page) const = 0;
    virtual void requestPage(int page, int total) = 0;
    virtual void installListDelegate() = 0;
    virtual ui::VorlListType listType() const = 0;
    virtual void invalidate() = 0;
    // Marks the chosen records read (lowering the own count) and sends the
    // deletion; true when the manager started it.
    virtual bool sendDeletion(engine::Array* chosen) = 0;
    virtual bool isChosen(engine::Object* record) const = 0;
    virtual void setChosen(engine::Object* record, bool on) const = 0;
    // The page of the other direction (sent for received) or the own profile.
    virtual void openOther() = 0;
    virtual void onListShown(engine::Array* entries) {}

    // The list callbacks of both kinds.
    void listFinished(engine::Array* entries, const std::string& key);
    void listFailed(const std::string& key, int code);
    void pageInfo(const std::string& text, const std::string& key);
    void untoggleAll(const std::string& key);

    bool sent_ = false;
    int page_ = 0;
    bool selectAllOn_ = false;
    std::string key_;
    PagedListKind kind_{};
    engine::Ref<ActionFlow> flow_;
    ui::MenuItemSpriteExtra* delete_ = nullptr;  // children of the button menu
    ui::MenuItemToggler* selectAll_ = nullptr;
};

}  // namespace community
