/*
 * Takes one online request from question to result. confirm() parks an action until its alert is
 * accepted, run() registers this object in a manager slot, sends the request and opens the sending
 * popup, and the delegate callbacks all end in answer(), which fills that popup in. The waiting
 * action and the running one are kept apart, so a new question can be asked while an earlier
 * request is still unanswered. The owner hears of a success only when the popup closes.
 */
#include "community/flow/ActionFlow.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/popups/FLAlertLayer.h"

namespace community {

namespace {
constexpr int kConfirmTag = 1;

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

std::function<std::string(online::ZVHttpType)> successTexts(std::vector<TypeText> table,
                                                            std::string otherwise) {
    // The table is scanned in order, so the first entry wins if a type is listed twice. The
    // entries hold plain char pointers, whose texts must live as long as the returned function.
    return [table = std::move(table), otherwise = std::move(otherwise)](online::ZVHttpType type) {
        for (const TypeText& entry : table)
            if (entry.type == type) return std::string(entry.text);
        return otherwise;
    };
}

Confirmation blockConfirmation(const std::string& name) {
    Confirmation c;
    c.title = "Confirm Block";
    c.text = fmt::format(
        "Are you sure you want to block <cg>{0}</c>?\n<cg>{0}</c> will no longer be able to:\n- <cy>View "
        "your profile</c>\n- <cl>Send messages</c>\n- <cp>Send friend requests</c>\n- <cr>Messages from "
        "this user will be removed</c>",
        name);
    c.action = "Block";
    return c;
}

engine::Ref<ActionFlow> ActionFlow::make() {
    return engine::Ref<ActionFlow>(engine::createPlain<ActionFlow>());
}

ActionFlow::~ActionFlow() {
    detach();
}

void ActionFlow::detach() {
    if (online_screens::UploadActionPopup* popup = popup_.get()) popup->setDelegate(nullptr);
    popup_ = nullptr;
    // Both slots are handled because a refused run() may have registered in a slot that running_
    // does not name.
    glm()->slots().uploadAction.clearIf(this);
    glm()->slots().uploadMessage.clearIf(this);
}

void ActionFlow::confirm(const Confirmation& question, Action action) {
    // A second question replaces the first one's action. The first alert then no longer equals
    // alert_, so its button does nothing.
    pending_ = std::move(action);
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, question.title, question.text, question.back.c_str(), question.action.c_str(), question.width);
    alert->setTag(kConfirmTag);
    if (ui::ButtonSprite* button = alert->getBtn2()) button->updateBGImage(question.actionFace);
    alert_ = alert;
    alert->show();
}

void ActionFlow::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    if (!button2 || alert->getTag() != kConfirmTag || alert != alert_.get()) return;
    // Emptied before running, so a repeated click finds no send function, and a confirm() made
    // while the action runs is not wiped afterwards.
    Action action = std::move(pending_);
    pending_ = {};
    if (action.send) run(std::move(action));
}

void ActionFlow::install(AnswerSlot slot) {
    if (slot == AnswerSlot::UploadMessage)
        glm()->slots().uploadMessage.set(this);
    else
        glm()->slots().uploadAction.set(this);
}

bool ActionFlow::run(Action action) {
    install(action.slot);
    const bool started = action.send && action.send();
    // A quiet refusal returns before running_ and popup_ change, so the popup of an earlier action
    // keeps receiving its answer.
    if (!started && !action.refusalShowsFailure) return false;
    // A popup of an earlier action that is still open no longer answers here.
    if (online_screens::UploadActionPopup* old = popup_.get()) old->setDelegate(nullptr);
    running_ = std::move(action);
    // Tells of the latest action only. anySucceeded_ is not reset here, so a success followed by a
    // failed action still leads to afterSuccess.
    succeeded_ = false;
    online_screens::UploadActionPopup* popup =
        online_screens::UploadActionPopup::create(this, running_.sending);
    popup_ = popup;
    popup->show();
    if (!started) popup->showFailMessage(kFailedText);
    return started;
}

void ActionFlow::answer(int id, online::ZVHttpType type, bool success) {
    online_screens::UploadActionPopup* popup = popup_.get();
    // A finished popup takes no second answer. Message answers arrive with a value-initialised
    // type, so their concerns function has to decide by the id.
    if (!popup || popup->isFinished() || !running_.concerns || !running_.concerns(id, type)) return;
    succeeded_ = success;
    if (success)
        popup->showSuccessMessage(running_.successText ? running_.successText(type) : std::string());
    else
        popup->showFailMessage(kFailedText);
    anySucceeded_ = anySucceeded_ || success;
}

void ActionFlow::onClosePopup(online_screens::UploadActionPopup* popup) {
    // afterSuccess may make the owner drop its reference; this one keeps the object alive until
    // the method returns.
    engine::Ref<ActionFlow> keep(this);
    // Compared before closing, because the weak pointer may be null once the popup is gone.
    const bool own = popup == popup_.get();
    popup->closePopup();
    if (!own) return;
    popup_ = nullptr;
    if (anySucceeded_ && afterSuccess) afterSuccess();
}

}  // namespace community
