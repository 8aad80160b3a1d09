/*
 * Stands in for a real activity by writing calls into a public list and taking answers from public
 * fields. Commands go straight to record, while yes-or-no queries go through ask, which records
 * the question before looking up its answer. A test sets answers and userID before running the
 * code under test, then compares calls with the expected sequence.
 */
#pragma once
// An activity for tests: it records every call, with its arguments, and
// answers the queries from values the test sets.

#include <map>
#include <string>
#include <vector>

#include "platform/activity/Activity.h"

namespace platform {

class RecordingActivity : public Activity {
  public:
    // Each call as "name" or "name(arg,arg)", in order.
    std::vector<std::string> calls;
    // Answers by method name; a query without one answers false.
    std::map<std::string, bool> answers;
    // Returned by getUserID as it stands; the answers map holds only yes-or-no values and plays no
    // part in it.
    std::string userID = "recorded-user";

    std::string getUserID() override;
    // The text given to ask is both the entry in calls and the key in answers, so a test must use
    // exactly this spelling. A changed spelling would make the query answer false without any
    // error.
    bool isNetworkAvailable() override { return ask("isNetworkAvailable"); }
    void onNativePause() override { record("onNativePause"); }
    void onNativeResume() override { record("onNativeResume"); }
    void onToggleKeyboard() override { record("onToggleKeyboard"); }
    // The flag is written as a word, so showing the keyboard records "setKeyboardState(true)".
    void setKeyboardState(bool shown) override { record("setKeyboardState", {shown ? "true" : "false"}); }
    bool shouldResumeSound() override { return ask("shouldResumeSound"); }
    void loadingFinished() override { record("loadingFinished"); }

    bool gameServicesIsSignedIn() override { return ask("gameServicesIsSignedIn"); }
    void gameServicesSignIn() override { record("gameServicesSignIn"); }
    void gameServicesSignOut() override { record("gameServicesSignOut"); }
    void unlockAchievement(const std::string& id) override { record("unlockAchievement", {id}); }
    void showAchievements() override { record("showAchievements"); }

    void openURL(const std::string& url) override { record("openURL", {url}); }
    void sendMail(const std::string& subject, const std::string& body,
                  const std::string& recipient) override {
        // Recorded in parameter order, with the recipient last: "sendMail(Hi,Text,a)" for subject
        // Hi, body Text and recipient a. A comma inside the body looks the same as a separator.
        record("sendMail", {subject, body, recipient});
    }
    void tryShowRateDialog(const std::string& text) override { record("tryShowRateDialog", {text}); }
    void openAppPage() override { record("openAppPage"); }

    void enableBanner() override { record("enableBanner"); }
    void disableBanner() override { record("disableBanner"); }
    void showInterstitial() override { record("showInterstitial"); }
    void cacheInterstitial() override { record("cacheInterstitial"); }
    bool hasCachedInterstitial() override { return ask("hasCachedInterstitial"); }

    void setupEveryplay() override { record("setupEveryplay"); }
    bool isLowEndDevice() override { return ask("isLowEndDevice"); }
    bool isEveryplaySupported() override { return ask("isEveryplaySupported"); }
    bool isRecordingSupported() override { return ask("isRecordingSupported"); }
    bool isRecordingPaused() override { return ask("isRecordingPaused"); }
    bool isRecording() override { return ask("isRecording"); }
    void startRecording() override { record("startRecording"); }
    void stopRecording() override { record("stopRecording"); }
    void pauseRecording() override { record("pauseRecording"); }
    void resumeRecording() override { record("resumeRecording"); }
    void playLastRecording() override { record("playLastRecording"); }
    void setEveryplayMetadata(const std::string& levelID, const std::string& levelName) override {
        // The id is already text here, so level 7 named Dash is recorded as
        // "setEveryplayMetadata(7,Dash)".
        record("setEveryplayMetadata", {levelID, levelName});
    }
    void showEveryplay() override { record("showEveryplay"); }

  private:
    // Entries are only ever appended, so a test that reuses the object must clear calls itself.
    void record(const std::string& name, const std::vector<std::string>& args = {});
    // Records the query and gives its answer.
    bool ask(const std::string& name);
};

}  // namespace platform
