/*
 * Implements three service interfaces of the state code without doing any real work. A test sets
 * public fields to choose the answers, runs the code under test, then reads other public fields to
 * see which calls arrived. Setters that are not recorded have empty bodies, so calling them leaves
 * no trace.
 */
#pragma once
// Stand-ins for the later folders' services: an audio control that records
// what it was asked, and a navigator that hands out one tagged scene per
// screen and remembers the arguments it got.

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "state/seams/AudioControl.h"
#include "state/seams/Navigator.h"
#include "state/seams/PlatformServices.h"

namespace statetest {

// Volumes, time offset and playback position are fixed or merely noted, so a value set through
// this class does not come back from its getter.
class FakeAudio : public state::AudioControl {
  public:
    float getMusicVolume() const override { return 1; }
    float getEffectsVolume() const override { return 1; }
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
    int getTimeOffset() const override { return 0; }
    void setTimeOffset(int) override {}
    void update(float) override {}
    // Derived from the file name alone: pausing does not change it, and it is false until a menu
    // song with a non-empty name has been started.
    bool isMusicPlaying() const override { return !music.empty(); }
    void pauseMusic() override {}
    void resumeMusic() override {}
    std::string activeMusic() const override { return music; }
    // Counts each call, even one that names the song already set, so a test can tell a needless
    // restart from music that was left running.
    void playMenuMusic(const std::string& file) override {
        music = file;
        ++menuMusicStarts;
    }
    void setMusicTime(float seconds) override { seeks.push_back(seconds); }

    std::string music;
    int menuMusicStarts = 0;
    std::vector<float> seeks;
};

// A device whose network comes and goes, recording the pages it opened.
class FakePlatform : public state::PlatformServices {
  public:
    std::string uniqueUserID() override { return "device"; }
    void reportAchievement(const std::string&, int) override {}
    bool isSignedIn() override { return false; }
    void logEvent(const std::string&) override {}
    bool hasInternet() override { return online; }
    void openURL(const std::string& url) override { opened.push_back(url); }
    // The fixed text goes into the same list as the web addresses, so the order of both kinds of
    // page can be checked. With appPage false nothing is recorded and the caller sees a failure.
    bool openAppPage() override {
        if (appPage) opened.push_back("app page");
        return appPage;
    }
    void applyVideoSettings(const state::VideoSettings&) override {}
    void toggleFullScreen(bool) override {}
    void cacheInterstitial() override {}
    engine::Size displaySize() override { return {0, 0}; }

    bool online = true;
    bool appPage = true;
    std::vector<std::string> opened;
};

// Each screen is a scene tagged with its Screen value.
class FakeNavigator : public state::Navigator {
  public:
    // The values serve as scene tags and start at 1, so none of the screens is tagged 0.
    enum Screen {
        MainMenu = 1,
        Creator,
        OwnLevels,
        SavedLevels,
        LevelPage,
        EditLevelPage,
        OfficialLevels,
        Search,
        Loading
    };

    engine::Scene* mainMenuScene() override { return scene(MainMenu); }
    engine::Scene* creatorScene() override { return scene(Creator); }
    engine::Scene* ownLevelsScene() override { return scene(OwnLevels); }
    engine::Scene* savedLevelsScene() override { return scene(SavedLevels); }
    engine::Scene* levelPageScene(state::ZVGameLevel*) override { return scene(LevelPage); }
    engine::Scene* editLevelPageScene(state::ZVGameLevel*) override { return scene(EditLevelPage); }
    engine::Scene* officialLevelsScene(int page) override {
        officialPage = page;
        return scene(OfficialLevels);
    }
    // The key is stored before the answer is chosen, so it can be checked even when hasSearch is
    // false and the caller gets null instead of a scene.
    engine::Scene* searchScene(const std::string& key) override {
        searchedKey = key;
        return hasSearch ? scene(Search) : nullptr;
    }
    std::string lastSearchKey() override { return "2_a_-_-_0"; }
    engine::Scene* loadingScene(bool) override { return scene(Loading); }

    bool hasSearch = true;
    // Stays at -1 until a page is asked for, which keeps "not asked" apart from a request for page
    // 0.
    int officialPage = -1;
    std::string searchedKey;

  private:
    // Makes a scene per call, so two requests for one screen are to be compared by tag and not by
    // pointer.
    static engine::Scene* scene(Screen screen) {
        engine::Scene* s = engine::Scene::create();
        s->setTag(screen);
        return s;
    }
};

}  // namespace statetest
