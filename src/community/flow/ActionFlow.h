#pragma once
// The one way a community screen carries out a one-shot online action
// (friend, unfriend, block, unblock, delete, send a message): an optional
// confirmation alert whose second button carries the action, the request
// sent through the manager, a sending popup opened only when the manager
// started it, the answer matched against the screen's own record, and the
// popup detached when the screen goes. The screen owns its flow; the alert,
// the popup and the manager's slots hold it weakly, so an answer or a button
// that comes after the screen is gone reaches nobody.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "online/OnlineDelegates.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace community {

inline constexpr const char* kFailedText = "Failed. Please try again later.";
inline constexpr const char* kDangerFace = "ZV_button_06.png";
inline constexpr float kConfirmWidth = 380;

// The alert that asks first; the action runs on its second button.
struct Confirmation {
    std::string title;
    std::string text;
    std::string back = "Back";
    std::string action;
    float width = kConfirmWidth;
    std::string actionFace = kDangerFace;
};

// Which of the manager's slots the answer comes through.
enum class AnswerSlot { UploadAction, UploadMessage };

struct Action {
    // Starts the request; false when the manager dropped it (the same one runs).
    std::function<bool()> send;
    std::string sending;  // the sending popup's text
    // Whether an answer with this id and request type is this action's.
    std::function<bool(int id, online::ZVHttpType type)> concerns;
    // The success text for the answer's request type.
    std::function<std::string(online::ZVHttpType type)> successText;
    AnswerSlot slot = AnswerSlot::UploadAction;
    // A dropped request opens the popup with the failure instead of nothing.
    bool refusalShowsFailure = false;
};

// The success text of each request type an action may answer with.
struct TypeText {
    online::ZVHttpType type;
    const char* text;
};
std::function<std::string(online::ZVHttpType)> successTexts(std::vector<TypeText> table,
                                                            std::string otherwise);

// "Confirm Block" with the player's name, as every screen that blocks asks it.
Confirmation blockConfirmation(const std::string& name);

class ActionFlow : public engine::Object,
                   public online::UploadActionDelegate,
                   public online::UploadMessageDelegate,
                   public online_screens::UploadPopupDelegate,
                   public ui::FLAlertLayerProtocol {
  public:
    static engine::Ref<ActionFlow> make();
    ~ActionFlow() override;

    // Shows the alert; its second button runs the action.
    void confirm(const Confirmation& question, Action action);
    // Sends at once; true when the manager started the request.
    bool run(Action action);
    // The running action's popup answers to nobody from now on and the
    // manager's slot no longer points here.
    void detach();

    // After a sending popup closed once any action of this flow succeeded:
    // the popups whose action ends them close with it.
    std::function<void()> afterSuccess;

    online_screens::UploadActionPopup* getPopup() const { return popup_.get(); }
    ui::FLAlertLayer* getAlert() const { return alert_.get(); }
    bool succeeded() const { return succeeded_; }

    void uploadActionFinished(int id, online::ZVHttpType type) override { answer(id, type, true); }
    void uploadActionFailed(int id, online::ZVHttpType type) override { answer(id, type, false); }
    void uploadMessageFinished(int accountID) override { answer(accountID, online::ZVHttpType{}, true); }
    void uploadMessageFailed(int accountID) override { answer(accountID, online::ZVHttpType{}, false); }
    void onClosePopup(online_screens::UploadActionPopup* popup) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

  private:
    void answer(int id, online::ZVHttpType type, bool success);
    void install(AnswerSlot slot);

    Action pending_;  // waits for the confirmation
    Action running_;
    bool succeeded_ = false;
    bool anySucceeded_ = false;
    engine::Weak<online_screens::UploadActionPopup> popup_;
    engine::Weak<ui::FLAlertLayer> alert_;
};

}  // namespace community
