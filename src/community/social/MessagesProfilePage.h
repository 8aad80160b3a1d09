#pragma once
// The received or the sent messages, page by page, each page selectable
// for deletion; the received page keeps the own unread count up to what it
// shows.

#include "community/social/PagedSocialPage.h"
#include "online/OnlineDelegates.h"

namespace community {

class MessagesProfilePage : public PagedSocialPage, public online::MessageListDelegate {
  public:
    static MessagesProfilePage* create(bool sent);
    using PagedSocialPage::init;
    bool init(bool sent);
    ~MessagesProfilePage() override;

    void onSentMessages(engine::Object* sender);

    void loadMessagesFinished(engine::Array* messages, const std::string& key) override {
        listFinished(messages, key);
    }
    void loadMessagesFailed(const std::string& key, int code) override { listFailed(key, code); }
    void setupPageInfo(const std::string& text, const std::string& key) override { pageInfo(text, key); }
    void forceReloadMessages(bool sent) override {
        if (sent == sent_) loadPage(0);
    }

  protected:
    std::string pageKey(int page) const override;
    void requestPage(int page, int total) override;
    void installListDelegate() override;
    ui::VorlListType listType() const override { return ui::VorlListType::Messages; }
    void invalidate() override;
    bool sendDeletion(engine::Array* chosen) override;
    bool isChosen(engine::Object* record) const override;
    void setChosen(engine::Object* record, bool on) const override;
    void openOther() override;
    void onListShown(engine::Array* entries) override;
};

}  // namespace community
