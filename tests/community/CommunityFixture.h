#pragma once
// Community screen tests: the online screens' fixture (director, sheets,
// the local service in process) with this folder's rows, and helpers that
// find popups and type through the keyboard as a player does.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "community/flow/ListRows.h"
#include "community/profile/ProfilePage.h"
#include "engine/render/LabelBMFont.h"
#include "online/accounts/ZVAccountManager.h"
#include "online_screens/ScreensOnlineFixture.h"
#include "online_screens/shared/ScreenFlow.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"

namespace communitytest {

// Hears the account manager's register and login answers.
struct AccountWaiter : engine::Node, online::ZVAccountRegisterDelegate, online::ZVAccountLoginDelegate {
    int result = 0;  // 1 finished, -1 failed
    void registerAccountFinished() override { result = 1; }
    void registerAccountFailed(online::AccountError) override { result = -1; }
    void loginAccountFinished(int account, int user) override {
        result = 1;
        accountID = account;
        userID = user;
    }
    int accountID = 0;
    int userID = 0;
    void loginAccountFailed(online::AccountError) override { result = -1; }
};

class CommunityTest : public onlinescreentest::OnlineScreenTest {
  protected:
    static constexpr const char* kTestPassword = "secret12";

    void SetUp() override {
        setUpOnline({480, 320});
        community::registerListRows();
        online_screens::ScreenLinks::get().openProfile = [](int accountID, bool own) {
            if (community::ProfilePage* page = community::ProfilePage::create(accountID, own)) page->show();
        };
    }
    // Registers an account (the account screens' own tests type it in).
    void signUp(const std::string& name) {
        engine::Ref<AccountWaiter> waiter(engine::createPlain<AccountWaiter>());
        online::ZVAccountManager* accounts = online::ZVAccountManager::sharedState();
        accounts->registerDelegate.set(waiter.get());
        ASSERT_TRUE(accounts->registerAccount(name, kTestPassword, name + "@example.test"));
        ASSERT_TRUE(runUntil([&] { return waiter->result != 0; }));
        ASSERT_EQ(waiter->result, 1);
    }
    // This installation becomes the player's device and logs in; the
    // account's id.
    int logIn(const std::string& name) {
        online::ZVAccountManager* accounts = online::ZVAccountManager::sharedState();
        // The previous player leaves first, as the account screens make them.
        if (accounts->getAccountID() > 0) accounts->unlinkFromAccount();
        becomeAnotherPlayer("device-" + name);
        engine::Ref<AccountWaiter> waiter(engine::createPlain<AccountWaiter>());
        accounts->loginDelegate.set(waiter.get());
        EXPECT_TRUE(accounts->loginAccount(name, kTestPassword));
        EXPECT_TRUE(runUntil([&] { return waiter->result != 0; }));
        EXPECT_EQ(waiter->result, 1);
        // As the login popup does with a successful answer.
        accounts->linkToAccount(name, kTestPassword, waiter->accountID, waiter->userID);
        state::GameManager::sharedState()->setPlayerScoreValid(false);
        return accounts->getAccountID();
    }
    // Opens a profile and waits for it to stand.
    community::ProfilePage* openProfile(int accountID, bool own) {
        community::ProfilePage* page = community::ProfilePage::create(accountID, own);
        page->show();
        frames(20);
        EXPECT_TRUE(runUntil([&] { return !page->isLoading() && page->getScore(); }));
        return page;
    }
    template <class T>
    static void collect(engine::Node* node, std::vector<T*>& out) {
        if (!node) return;
        if (auto* hit = dynamic_cast<T*>(node)) out.push_back(hit);
        for (const auto& child : node->getChildren()) collect<T>(child.get(), out);
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        collect<T>(running(), out);
        return out;
    }
    // The alert whose title reads `title`, or null.
    // The newest alert showing the text (a page behind it may show it too).
    ui::FLAlertLayer* alertTitled(const std::string& title) const {
        std::vector<ui::FLAlertLayer*> alerts = all<ui::FLAlertLayer>();
        for (auto it = alerts.rbegin(); it != alerts.rend(); ++it)
            for (engine::LabelBMFont* label : labelsIn(*it))
                if (label->getString() == title) return *it;
        return nullptr;
    }
    static std::vector<engine::LabelBMFont*> labelsIn(engine::Node* node) {
        std::vector<engine::LabelBMFont*> out;
        collect<engine::LabelBMFont>(node, out);
        return out;
    }
    // True when any label on screen shows the text.
    bool onScreen(const std::string& text) const {
        for (engine::LabelBMFont* label : labelsIn(running()))
            if (label->getString().find(text) != std::string::npos) return true;
        return false;
    }
    // Taps the caption button that reads `caption`; false when none shows.
    bool tapCaption(const std::string& caption) {
        for (ui::ButtonSprite* face : all<ui::ButtonSprite>()) {
            if (!face->getBtnLabel() || face->getBtnLabel()->getString() != caption) continue;
            tapNode(face);
            frames(2);
            return true;
        }
        return false;
    }
    void press(ui::FLAlertLayer* alert, bool button2) {
        ASSERT_NE(alert, nullptr);
        tapNode(button2 ? alert->getBtn2() : alert->getBtn1());
        frames(2);
    }
    // Taps the field open and types, as the keyboard would: one character
    // per insertion (a longer insertion is a paste, which replaces the text).
    void type(ui::TextInputNode* field, const std::string& text) {
        // The field stands on its middle.
        tap(field->getParent()->convertToWorldSpace(field->getPosition()));
        frames(15);
        engine::IMEDispatcher& ime = director()->getIMEDispatcher();
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i + 1;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
            ime.insertText(text.data() + i, static_cast<int>(end - i));
            i = end;
        }
        frames(1);
    }
    void closeKeyboard(ui::TextInputNode* field) {
        field->onClickTrackNode(false);
        frames(15);
    }
    // Whether any file under the data folder holds the text.
    bool anyFileHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            if (content.str().find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace communitytest
