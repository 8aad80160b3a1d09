#pragma once
// The popup behind the options screen's "Options" button: thirteen game
// variable toggles over two pages, and on the last page the saved-songs
// button and the music offset field; the game-service sign-in button shows
// on every page.

#include "platform/activity/GooglePlayManager.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/popups/ZVOptionsLayer.h"

namespace ui {
class TextInputNode;
}

namespace screens {

class MoreOptionsLayer : public ui::ZVOptionsLayer,
                         public ui::TextInputDelegate,
                         public platform::GooglePlayDelegate {
  public:
    static MoreOptionsLayer* create();
    ~MoreOptionsLayer() override;
    bool init() override;
    void setupOptions() override;
    void onToggle(engine::Object* sender) override;
    void onClose(engine::Object* sender) override;

    void onSongBrowser(engine::Object* sender);
    void onGPSignIn(engine::Object* sender);
    void onGPSignOut(engine::Object* sender);
    void toggleGP();
    void googlePlaySignedIn() override { toggleGP(); }

    void textInputShouldOffset(ui::TextInputNode* field, float offset) override;
    void textInputReturn(ui::TextInputNode* field) override;

    ui::TextInputNode* getOffsetInput() const { return offsetInput_; }
    ui::MenuItemSpriteExtra* getSignInButton() const { return signIn_; }
    ui::MenuItemSpriteExtra* getSignOutButton() const { return signOut_; }
    ui::MenuItemSpriteExtra* getSongsButton() const { return songsButton_; }

  private:
    void addLastPageExtras();
    ui::TextInputNode* offsetInput_ = nullptr;  // children
    ui::MenuItemSpriteExtra* signIn_ = nullptr;
    ui::MenuItemSpriteExtra* signOut_ = nullptr;
    ui::MenuItemSpriteExtra* songsButton_ = nullptr;
};

}  // namespace screens
