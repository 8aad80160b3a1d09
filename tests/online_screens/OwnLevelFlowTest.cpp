// The own level page, sharing and the song box against the real local
// service: one player shares a level with a password, another downloads it
// and its custom song; the name and clone rules; leaving while a request
// runs; the service down.

#include "OwnScreensFixture.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/SavedLevels.h"
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/share/ShareLevelLayer.h"
#include "online_screens/share/ShareLevelSettingsLayer.h"
#include "online_screens/share/UploadPopup.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Compression.h"
#include "state/levels/SharedKeys.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"
#include "support/NodeBoxes.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/NumberInputLayer.h"
#include "ui/text/TextArea.h"

namespace ownscreens {
namespace {

using online_screens::CustomSongWidget;
using online_screens::EditLevelLayer;

// No test uploads this song, so the download test relies on a service opened on a new folder
// already knowing it.
constexpr int kSeededSong = 501;
constexpr const char* kHeader =
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

// A header and a single object, ended by semicolons and then compressed. A level without data is
// refused by the share page as empty.
std::string levelData() {
    return platform::compressString(std::string(kHeader) + ";1,1,2,315,3,15;", false, 0);
}

// Records the outcome of one download for pump to poll. The Ref keeps the delivered level alive
// after the callback returns. failed stays 0 until a failure writes the level's id, so either
// field being set means the answer has come.
struct Downloads : engine::Node, online::LevelDownloadDelegate {
    engine::Ref<state::ZVGameLevel> level;
    int failed = 0;
    void levelDownloadFinished(state::ZVGameLevel* l) override { level = l; }
    void levelDownloadFailed(int id) override { failed = id; }
};

class OwnLevelFlowTest : public OwnScreensTest {
  protected:
    // The level is made in the current player's saved levels. becomePlayer drops the manager
    // behind them, so don't use the returned pointer after switching player.
    state::ZVGameLevel* newOwnLevel(const std::string& name) {
        state::ZVGameLevel* level = online::GameLevelManager::sharedState()->saved().createNewLevel();
        level->setLevelName(name);
        level->setLevelString(levelData());
        return level;
    }
    // The scene change happens in the main loop, so frames must run before the search can see the
    // new page. Returns null when the running scene holds no such page.
    EditLevelLayer* openPage(state::ZVGameLevel* level) {
        director()->replaceScene(EditLevelLayer::scene(level));
        frames(2);
        return find<EditLevelLayer>(running());
    }
    template <class T>
    T* popup() {
        // Gives the first match in the running scene, or null when there is none. The tests also
        // use the null to prove that a dialog did not open.
        return find<T>(running());
    }
};

TEST_F(OwnLevelFlowTest, TheShareDialogKeepsALongNameClearOfTheSettingsHint) {
    // Twenty of the widest capital letters make the title about as wide as a name can get it.
    state::ZVGameLevel* level = newOwnLevel("WWWWWWWWWWWWWWWWWWWW");
    level->setIsVerified(true);
    openPage(level)->onShare();
    auto* share = popup<online_screens::ShareLevelLayer>();
    ASSERT_TRUE(share && share->getSettingsHint());
    frames(40);  // popped in
    // The boxes are in world coordinates, so they are only comparable once the opening animation,
    // which gets 40/60 s here, no longer scales the dialog.
    const engine::Rect title = testsupport::worldBox(share->getTitleLabel());
    EXPECT_FALSE(testsupport::overlap(title, testsupport::worldBox(share->getSettingsHint())));
    EXPECT_FALSE(testsupport::overlap(title, testsupport::worldBox(share->getSettingsButton())));
}

TEST_F(OwnLevelFlowTest, OnePlayerSharesWithAPasswordAndAnotherGetsTheLevelAndItsSong) {
    state::ZVGameLevel* level = newOwnLevel("Cloud Tower");
    level->setSongID(kSeededSong);
    EditLevelLayer* page = openPage(level);
    ASSERT_TRUE(page);

    // Not yet completed: sharing is refused.
    page->onShare();
    EXPECT_FALSE(popup<online_screens::ShareLevelLayer>());
    level->setIsVerified(true);
    page->onShare();
    auto* share = popup<online_screens::ShareLevelLayer>();
    ASSERT_TRUE(share);
    // The buttons count from zero, so index 4 is the fifth star and requests 5.
    share->selectRating(share->getStarButtons()[4]);
    EXPECT_EQ(level->getRequestedStars(), 5);

    share->onSettings();
    frames(1);
    auto* settings = popup<online_screens::ShareLevelSettingsLayer>();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->getPasswordToggle()->isEnabled()) << "no password while copying is off";
    // The order matters: the password toggle works only once copying is on. The stored value goes
    // from 0 to 1 here, and then to the pending mark until digits are typed.
    settings->onCopyable();
    settings->onPassword();
    EXPECT_EQ(settings->getPasswordLabel()->getString(), "Tap to Enter a Password");
    EXPECT_TRUE(settings->getEnterPasswordButton()->isVisible());
    settings->onEditPassword();
    frames(1);
    auto* pad = popup<ui::NumberInputLayer>();
    ASSERT_TRUE(pad);
    for (int digit : {4, 2, 4, 2}) pad->inputNumber(digit);
    pad->onDone(nullptr);
    frames(1);
    // The stored password is 1000000 plus the typed number, so 4242 becomes 1004242. The label
    // leaves out the leading 1 and shows all six remaining digits, hence 004242.
    EXPECT_EQ(level->getPassword(), 1004242);
    EXPECT_EQ(settings->getPasswordLabel()->getString(), "Password: 004242");
    settings->onClose(nullptr);
    frames(1);

    share->onShare();
    frames(1);
    auto* upload = popup<online_screens::UploadPopup>();
    ASSERT_TRUE(upload);
    // The answer comes from the service's own thread over a real connection, so a fixed number of
    // frames would not be enough.
    ASSERT_TRUE(pump([&] { return upload->isFinished(); }));
    EXPECT_EQ(upload->getMessage()->getString(), "Upload Complete");
    EXPECT_TRUE(level->getIsUploaded());
    // The id is copied out because the level record belongs to the first player and goes away with
    // that player's managers.
    const int levelID = level->getLevelID();
    ASSERT_GT(levelID, 0);
    upload->onReturnToLevel();
    frames(40);
    EditLevelLayer* again = find<EditLevelLayer>(running());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getIdLabel()->getString(), "ID: " + std::to_string(levelID));
    EXPECT_TRUE(again->getNameLabel()) << "a shared level's name is fixed";

    // The second player starts with an empty data folder, so the level can only come from the
    // service.
    becomePlayer("second");
    // The key the service encodes level passwords with (the application sets it).
    state::SharedKeys::setLevelPasswordKey(std::string(platform::online::kLevelPasswordKey));
    director()->runWithScene(engine::Scene::create());
    frames(1);
    engine::Ref<Downloads> waiter(engine::createPlain<Downloads>());
    // The delegate goes into the slot before the request starts, so that even a quick answer finds
    // it. The local Ref keeps it alive for the whole wait.
    online::GameLevelManager::sharedState()->slots().download.set(waiter.get());
    online::GameLevelManager::sharedState()->transfers().downloadLevel(levelID);
    // Waiting for either outcome lets a failed download end the wait at once instead of using up
    // the 15 s limit.
    ASSERT_TRUE(pump([&] { return waiter->level || waiter->failed; }));
    ASSERT_TRUE(waiter->level);
    EXPECT_EQ(waiter->level->getLevelName(), "Cloud Tower");
    EXPECT_EQ(waiter->level->getSongID(), kSeededSong);
    // The value must come back whole, with the leading 1 that marks a password, after being
    // encoded for the trip.
    EXPECT_EQ(waiter->level->getPassword(), 1004242);

    // The level's custom song through its song box: terms first, then the download.
    online_screens::SongBoxOptions options;
    options.showDownload = true;
    CustomSongWidget* box =
        CustomSongWidget::create(state::SongInfoObject::create(kSeededSong), nullptr, options);
    running()->addChild(box);
    // A record made from the id alone counts as unloaded. The download button's work needs the
    // real information, so the test fetches that first.
    box->getSongInfoIfUnloaded();
    ASSERT_TRUE(pump([&] { return !box->getSongObject()->getIsUnloaded(); }));
    // This player has not accepted the song terms, so the call opens the terms dialog and starts
    // no download yet.
    box->onDownload();
    frames(1);
    auto* terms = popup<ui::FLAlertLayer>();
    ASSERT_TRUE(terms);
    EXPECT_FALSE(online::MusicDownloadManager::sharedState()->isRunningActionForSongID(kSeededSong));
    // The second button accepts the terms. The cancel button and progress bar must show at once,
    // with no frame in between.
    terms->onBtn2(nullptr);
    EXPECT_TRUE(box->getCancelButton()->isVisible());
    EXPECT_TRUE(box->getProgressGroove()->isVisible());
    auto* songs = online::MusicDownloadManager::sharedState();
    // Both conditions are needed: the manager can report the song as downloaded before the box has
    // handled the news, and the label checks below read the box.
    ASSERT_TRUE(
        pump([&] { return songs->isSongDownloaded(kSeededSong) && !box->getProgressGroove()->isVisible(); }));
    EXPECT_EQ(box->getStatusLabel()->getString(), "Download Complete");
    EXPECT_FALSE(box->getDownloadButton()->isVisible());
    EXPECT_FALSE(box->getCancelButton()->isVisible());
}

TEST_F(OwnLevelFlowTest, CancellingADownloadSaysSoAndANullRecordIsNoAnswer) {
    // With the terms accepted beforehand, onDownload goes straight on without the dialog.
    state::GameManager::sharedState()->setGameVariable(state::GameVariable::SongTermsAccepted, true);
    online_screens::SongBoxOptions options;
    options.showDownload = true;
    CustomSongWidget* box = CustomSongWidget::create(state::SongInfoObject::create(502), nullptr, options);
    scene()->addChild(box);
    box->onDownload();  // an unverified record asks for fresh information first
    EXPECT_TRUE(box->isDownloadPending());
    EXPECT_TRUE(box->getCancelButton()->isVisible());
    box->loadSongInfoFinished(nullptr);
    // A null record neither starts the download nor gives it up, so only the cancel call below
    // ends the pending state.
    EXPECT_TRUE(box->isDownloadPending());
    box->onCancelDownload();
    EXPECT_EQ(box->getStatusLabel()->getString(), "Download canceled.");
    EXPECT_FALSE(box->getProgressGroove()->isVisible());
    EXPECT_FALSE(box->isDownloadPending());
    // A late information answer for the song starts nothing.
    pump([] { return false; }, std::chrono::milliseconds(300));
    // The condition given to pump never holds, so it spends its full 300 ms, which leaves time for
    // a late answer to be delivered.
    EXPECT_FALSE(online::MusicDownloadManager::sharedState()->isSongDownloaded(502));
}

TEST_F(OwnLevelFlowTest, RenamesAndClonesGiveTakenNamesTheirOwnRevision) {
    newOwnLevel("Twin")->setLevelRev(0);
    newOwnLevel("Twin")->setLevelRev(3);
    state::ZVGameLevel* level = newOwnLevel("Solo");
    level->setLevelRev(7);
    EditLevelLayer* page = openPage(level);
    ASSERT_TRUE(page && page->getNameInput());

    // Typed but not yet closed: the clone must still see it.
    page->getNameInput()->onClickTrackNode(true);
    page->getNameInput()->setString("Twin");
    page->onClone();
    // Cloning ends the typing first, so the original has its final name and revision before the
    // copy is made from it.
    EXPECT_FALSE(page->getNameInput()->isAttached());
    EXPECT_EQ(level->getLevelName(), "Twin");
    // Revisions 0 and 3 of Twin are taken, so the level's own 7 gives way to 4: one above the
    // highest, not the gap at 1.
    EXPECT_EQ(level->getLevelRev(), 4);
    frames(40);
    EditLevelLayer* copyPage = find<EditLevelLayer>(running());
    ASSERT_TRUE(copyPage);
    state::ZVGameLevel* copy = copyPage->getLevel();
    // The copy's name is the original's plus " 2". Nobody else uses it, so its revision starts at
    // 0.
    EXPECT_EQ(copy->getLevelName(), "Twin 2");
    EXPECT_EQ(copy->getLevelRev(), 0);

    // A second copy of the same name needs a revision of its own.
    copyPage->onClone();
    frames(40);
    state::ZVGameLevel* second = find<EditLevelLayer>(running())->getLevel();
    // The suffix is added again rather than counted up, so the copy of "Twin 2" is not "Twin 3".
    EXPECT_EQ(second->getLevelName(), "Twin 2 2");
    // The name is set directly on the record, past the page's rename rule, so two levels now share
    // it.
    state::ZVGameLevel* third = newOwnLevel("Twin 2 2");
    EditLevelLayer* thirdPage = openPage(third);
    state::ZVGameLevel* before = thirdPage->getLevel();
    thirdPage->onClone();
    frames(40);
    state::ZVGameLevel* clash = find<EditLevelLayer>(running())->getLevel();
    // Makes sure the page found is the new copy's and not the one that was cloned.
    EXPECT_NE(clash, before);
    EXPECT_EQ(clash->getLevelName(), "Twin 2 2 2");
    // Long names stay as they are, so the copy shares the name and must differ in revision.
    state::ZVGameLevel* longName = newOwnLevel("Nineteen chars name");
    // The name has 19 characters, and " 2" would make it 21. The copy keeps the name and takes
    // revision 3, one above this 2.
    longName->setLevelRev(2);
    openPage(longName)->onClone();
    frames(40);
    state::ZVGameLevel* longCopy = find<EditLevelLayer>(running())->getLevel();
    EXPECT_EQ(longCopy->getLevelName(), "Nineteen chars name");
    EXPECT_EQ(longCopy->getLevelRev(), 3);
}

TEST_F(OwnLevelFlowTest, AnEmptyNameFallsBackAndPlayStartsOnce) {
    state::ZVGameLevel* level = newOwnLevel("Keeper");
    EditLevelLayer* page = openPage(level);
    page->getNameInput()->setString("");
    // Typed text reaches the level at once, even when empty. The fallback to the earlier name
    // happens only in verifyLevelName.
    EXPECT_EQ(level->getLevelName(), "");
    page->verifyLevelName();
    EXPECT_EQ(level->getLevelName(), "Keeper");
    EXPECT_EQ(page->getDescriptionArea()->getString(), "Description [Optional]");

    page->onPlay();
    // The first call marks the page as leaving, and the flag must hold through the further play
    // and edit calls, which would otherwise start a second scene change.
    EXPECT_TRUE(page->isLeaving());
    page->onPlay();
    page->onEdit();
    EXPECT_TRUE(page->isLeaving());
}

TEST_F(OwnLevelFlowTest, LeavingWhileTheUploadRunsIsClean) {
    state::ZVGameLevel* level = newOwnLevel("Runaway");
    level->setIsVerified(true);
    EditLevelLayer* page = openPage(level);
    page->onShare();
    popup<online_screens::ShareLevelLayer>()->onShare();
    frames(1);
    auto* upload = popup<online_screens::UploadPopup>();
    ASSERT_TRUE(upload);
    upload->onBack();  // no own-levels screen wired: the popup goes, the page stays
    director()->replaceScene(engine::Scene::create());
    frames(3);
    // Draining the pool lets go of the replaced page and popup before the answer comes. Neither
    // page nor upload may be used from here on; level stays valid because the saved levels hold
    // it.
    engine::ReleasePool::get().drain();
    // The answer arrives for nobody; the record still learns its id.
    ASSERT_TRUE(pump([&] { return level->getIsUploaded(); }));
    EXPECT_GT(level->getLevelID(), 0);
}

TEST_F(OwnLevelFlowTest, WithTheServiceDownTheUploadSaysSo) {
    // Nothing is expected to listen on port 1, so the connection fails quickly. SetUp points the
    // address at its own service again for the next test.
    online::OnlineTransport::setServiceUrl("http://127.0.0.1:1");
    state::ZVGameLevel* level = newOwnLevel("Offline");
    level->setIsVerified(true);
    EditLevelLayer* page = openPage(level);
    page->onShare();
    popup<online_screens::ShareLevelLayer>()->onShare();
    frames(1);
    auto* upload = popup<online_screens::UploadPopup>();
    // isFinished means that the upload has ended, not that it worked; the message tells which.
    ASSERT_TRUE(pump([&] { return upload->isFinished(); }));
    EXPECT_EQ(upload->getMessage()->getString(), "Upload Failed. Please try again later.");
    EXPECT_TRUE(upload->getCloseButtonAfterFailure()->isVisible());
    EXPECT_FALSE(level->getIsUploaded());
    upload->onClose(nullptr);
    frames(1);
    // Closing after a failure leads back to the page beneath, where the level can be shared again.
    EXPECT_TRUE(find<EditLevelLayer>(running()));
}

}  // namespace
}  // namespace ownscreens
