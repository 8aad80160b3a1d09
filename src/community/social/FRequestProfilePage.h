/*
 * Ties the paged list base to the friend request answers: the delegate calls go straight to the
 * base's handlers, and the protected overrides tell the base what to fetch, show and delete.
 */
#pragma once
// The received or the sent friend requests, page by page; the received
// ones can be selected and deleted together.

#include "community/social/PagedSocialPage.h"
#include "online/OnlineDelegates.h"

namespace community {

class FRequestProfilePage : public PagedSocialPage, public online::FriendRequestDelegate {
  public:
    static FRequestProfilePage* create(bool sent);
    using PagedSocialPage::init;
    bool init(bool sent);
    ~FRequestProfilePage() override;

    void onSentRequests(engine::Object* sender);

    void loadFRequestsFinished(engine::Array* requests, const std::string& key) override {
        listFinished(requests, key);
    }
    void loadFRequestsFailed(const std::string& key, int code) override { listFailed(key, code); }
    void setupPageInfo(const std::string& text, const std::string& key) override { pageInfo(text, key); }
    // A reload meant for the other list is ignored; a matching one starts again at the first page,
    // not at the page on show.
    void forceReloadRequests(bool sent) override {
        if (sent == sent_) loadPage(0);
    }

  protected:
    std::string pageKey(int page) const override;
    void requestPage(int page, int total) override;
    void installListDelegate() override;
    ui::VorlListType listType() const override;
    void invalidate() override;
    bool sendDeletion(engine::Array* chosen) override;
    // The base handles plain objects, so this page reads and writes the mark on its own record
    // type.
    bool isChosen(engine::Object* record) const override;
    void setChosen(engine::Object* record, bool on) const override;
    void openOther() override;
};

}  // namespace community
