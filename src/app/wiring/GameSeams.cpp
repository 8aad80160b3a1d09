/*
 * Plugs concrete services into the interfaces that the state, platform and toolkit code call
 * through. Small stateless bridge classes translate each interface call into a call on a shared
 * engine, manager or toolbox. installGameSeams registers the bridges, the callbacks and the
 * official level and song tables. Most targets are looked up when a call arrives rather than
 * during installation, so registering a bridge does not by itself bring its manager to life.
 */
#include "app/wiring/GameSeams.h"

#include "content/OfficialLevels.h"
#include "content/OfficialSongs.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/audio/GameVariables.h"
#include "state/levels/LevelTools.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "ui/popups/AchievementNotifier.h"
#include "ui/widgets/InternetCheck.h"
#include "ui/widgets/UiServices.h"

namespace app {

namespace {

// The length handed to the engine's fade when menu music starts.
constexpr float kMenuMusicFade = 1.0f;

// Volume, timing and playback go to the audio engine, while the name of the active track and the
// start of menu music go through the sound manager. A change to one side has to keep the other in
// step.
class AudioBridge : public state::AudioControl {
  public:
    float getMusicVolume() const override { return engine()->getBackgroundMusicVolume(); }
    float getEffectsVolume() const override { return engine()->getEffectsVolume(); }
    void setMusicVolume(float volume) override { engine()->setBackgroundMusicVolume(volume); }
    void setEffectsVolume(float volume) override { engine()->setEffectsVolume(volume); }
    int getTimeOffset() const override { return engine()->getTimeOffset(); }
    void setTimeOffset(int offset) override { engine()->setTimeOffset(offset); }
    void update(float dt) override { engine()->update(dt); }
    bool isMusicPlaying() const override { return engine()->isBackgroundMusicPlaying(); }
    void pauseMusic() override { engine()->pauseBackgroundMusic(); }
    void resumeMusic() override { engine()->resumeBackgroundMusic(); }
    std::string activeMusic() const override {
        return platform::GameSoundManager::sharedManager()->getActiveBGMusic();
    }
    void playMenuMusic(const std::string& file) override {
        // The track is started first and the fade requested second, because the fade works on the
        // engine's background music and so needs the new track in place.
        platform::GameSoundManager::sharedManager()->playBackgroundMusic(file, true, false);
        engine()->fadeBackgroundMusic(true, kMenuMusicFade);
    }
    void setMusicTime(float seconds) override { engine()->setBackgroundMusicTime(seconds); }

  private:
    // Fetched on every call instead of being kept in a member, so building the static bridge does
    // not touch the engine.
    static platform::FMODAudioEngine* engine() { return platform::FMODAudioEngine::sharedEngine(); }
};

// Mostly one-to-one forwarding to the platform toolbox; the internet check is the exception and
// comes from the toolkit.
class PlatformBridge : public state::PlatformServices {
  public:
    std::string uniqueUserID() override { return platform::PlatformToolbox::getUniqueUserID(); }
    void reportAchievement(const std::string& id, int percent) override {
        platform::PlatformToolbox::reportAchievementWithID(id, percent);
    }
    bool isSignedIn() override { return platform::PlatformToolbox::isSignedInGooglePlay(); }
    void logEvent(const std::string& name) override { platform::PlatformToolbox::logEvent(name); }
    bool hasInternet() override { return ui::doWeHaveInternet(); }
    void openURL(const std::string& url) override { platform::PlatformToolbox::openURL(url); }
    bool openAppPage() override {
        // False tells the caller that there is no page and nothing was opened. True means only
        // that opening was requested, not that it succeeded.
        if (!platform::PlatformToolbox::hasAppPage()) return false;
        platform::PlatformToolbox::openAppPage();
        return true;
    }
    void applyVideoSettings(const state::VideoSettings& s) override {
        // The three switches are applied together from one settings record, so a caller that
        // changes a single setting must still fill in the other two.
        platform::PlatformToolbox::toggleVerticalSync(s.verticalSync);
        platform::PlatformToolbox::toggleCallGLFinish(s.finishEachFrame);
        platform::PlatformToolbox::toggleSmoothFix(s.smoothFix);
    }
    void toggleFullScreen(bool on) override { platform::PlatformToolbox::toggleFullScreen(on); }
    void cacheInterstitial() override {}
    engine::Size displaySize() override { return platform::PlatformToolbox::getDisplaySize(); }
};

class TextureBridge : public state::TextureCache {
  public:
    // The second argument is ignored, so both of its values load the image in the same way.
    void addImage(const std::string& file, bool) override { engine::TextureCache::get()->addImage(file); }
    void removeTexture(const std::string& file) override {
        engine::TextureCache::get()->removeTextureForKey(file);
    }
    // Has the same effect as removeTexture here: the file name is the cache key in both cases.
    void forgetPath(const std::string& file) override {
        engine::TextureCache::get()->removeTextureForKey(file);
    }
    void purgeAll() override {
        // Sprite frames are cut from textures, so their cache is emptied before the texture cache.
        // Fonts and animations follow, which leaves none of the four caches filled from before the
        // purge.
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::TextureCache::get()->removeAllTextures();
        engine::BMFontConfiguration::purgeCache();
        engine::AnimationCache::purge();
    }
};

class BannerBridge : public state::AchievementBanner {
  public:
    void notifyAchievement(const std::string& title, const std::string& description,
                           const std::string& icon) override {
        ui::AchievementNotifier::sharedState()->notifyAchievement(title, description, icon);
    }
};

// Lets the platform code read game variables without depending on the game manager. The manager is
// asked on each read, so a changed variable is seen at once.
class GameVariablesBridge : public platform::GameVariables {
  public:
    bool getGameVariable(const char* key) const override {
        return state::GameManager::sharedState()->getGameVariable(key);
    }
};

// The music content's song table in the form the level tools take.
void handOverOfficialSongs() {
    // Built once, on the first call, by copying the content table field by field into the level
    // tools' own type. Static storage keeps the array alive for the rest of the run, so a view of
    // it held by the level tools stays valid. The array's size comes from the content table, so a
    // song added there needs no change here.
    static const auto songs = [] {
        std::array<state::OfficialSongText, zv::content::kOfficialSongs.size()> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            const zv::content::OfficialSong& song = zv::content::kOfficialSongs[i];
            out[i] = {song.track, song.artist, song.title, song.file, song.beats};
        }
        return out;
    }();
    state::LevelTools::setOfficialSongs(songs, zv::content::kOfficialArtists);
}

}  // namespace

void installGameSeams(const SeamSettings& settings) {
    // The services keep plain pointers to these bridges, so they must live as long as the program.
    // Being static, they are also the same objects if this function runs again.
    static AudioBridge audio;
    static PlatformBridge platformServices;
    static TextureBridge textures;
    static BannerBridge banner;
    static GameVariablesBridge variables;

    // From here on, state code that goes through GameServices reaches the bridges; before these
    // assignments it would not find them.
    state::GameServices& services = state::GameServices::get();
    services.audio = &audio;
    services.platform = &platformServices;
    services.textures = &textures;
    services.banner = &banner;

    platform::installGameVariables(&variables);
    // The download manager is looked up inside the callback, so it is first needed when a song
    // changes state and not during launch.
    platform::FMODAudioEngine::sharedEngine()->setSongStateCallback(
        [] { online::MusicDownloadManager::sharedState()->songStateChanged(); });

    // The toolkit describes an effect as one request; this unpacks it into the sound manager's
    // separate arguments, in the order file, pitch, pan, volume.
    ui::UiServices::setEffectPlayer([](const ui::EffectRequest& e) {
        platform::GameSoundManager::sharedManager()->playEffect(e.file, e.pitch, e.pan, e.volume);
    });
    ui::UiServices::setControllerProbe([] { return platform::PlatformToolbox::isControllerConnected(); });

    // A pointer and a count travel separately, so both have to come from the same table.
    state::LevelTools::setOfficialLevelLengths(zv::content::kOfficialLevelLengths.data(),
                                               zv::content::kOfficialLevelLengths.size());
    // Songs are handed over here together with the artists, next to the level lengths, so the
    // level tools have all their official data before a level is looked at.
    handOverOfficialSongs();
    // Level settings keep their channel definitions in an effect manager.
    state::LevelColorChannels::setMaker(
        []() -> state::LevelColorChannels* { return gameplay::ZVEffectManager::create(); });
    // An empty address skips the call altogether. Page addresses built through
    // OnlineTransport::urlFor depend on this one, so it has to be set before they are worked out.
    if (!settings.serviceUrl.empty()) online::OnlineTransport::setServiceUrl(settings.serviceUrl);
}

}  // namespace app
