// The level page, its comment popup and the rating popups against the real
// local service: a shared level opened from its list entry downloads, is
// liked and rated; comments load and a refused delete is reported and
// undone; leaving while requests run is clean; the one-shot action popup.

#include "OwnScreensFixture.h"
#include "engine/base/MissingResources.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/layer/PlayLayer.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/SavedLevels.h"
#include "online/records/ZVComment.h"
#include "online/votes/VoteRequests.h"
#include "online_screens/comments/CommentCell.h"
#include "online_screens/comments/InfoLayer.h"
#include "online_screens/comments/ShareCommentLayer.h"
#include "online_screens/info/LevelInfoLayer.h"
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/rating/LikeItemLayer.h"
#include "online_screens/rating/RateStarsLayer.h"
#include "online_screens/share/ShareLevelLayer.h"
#include "online_screens/share/UploadPopup.h"
#include "online_screens/shared/ListRows.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "platform/OnlineSettings.h"
#include "platform/app/AppController.h"
#include "platform/codec/Compression.h"
#include "state/levels/SharedKeys.h"
#include "state/levels/ZVGameLevel.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/popups/NumberInputLayer.h"
#include "ui/text/TextArea.h"

namespace ownscreens {
namespace {

using online_screens::InfoLayer;
using online_screens::LevelInfoLayer;

// Settings part of a level's text. shareLevel appends a semicolon and one object, then compresses
// the whole.
constexpr const char* kHeader =
    "kA13,0,kA15,0,kA16,0,kA14,,kA6,0,kA7,0,kA17,0,kA18,0,kS39,0,kA2,0,kA3,0,kA8,0,kA4,0,kA9,0,kA10,0,kA11,0";

// The action popup leaves its closing to its delegate, so this one both counts the request and
// carries it out. Without the call to closePopup the popup would stay on screen.
struct ClosingOwner : engine::Node, online_screens::UploadPopupDelegate {
    int closes = 0;
    void onClosePopup(online_screens::UploadActionPopup* popup) override {
        ++closes;
        popup->closePopup();
    }
};

// Most tests share a level as one player and open it as another, so the page has to download it.
// They call the screens' handlers directly instead of tapping, and pump runs frames until a
// condition holds or time runs out.
class LevelPageTest : public OwnScreensTest {
  protected:
    void SetUp() override {
        OwnScreensTest::SetUp();
        // The row kinds are registered before any list is built; the comment tests look for the
        // cells that come out of them.
        online_screens::registerListRows();
    }
    // One player shares a level; the caller is then a second player.
    int shareLevel(const std::string& name, int password = 0) {
        state::ZVGameLevel* level = online::GameLevelManager::sharedState()->saved().createNewLevel();
        level->setLevelName(name);
        // The tests below show two forms: 1 lets anyone copy the level, and 1004321 asks for the
        // digits 4321.
        level->setPassword(password);
        level->setLevelString(platform::compressString(std::string(kHeader) + ";1,1,2,315,3,15;", false, 0));
        // Marked by hand, since nobody plays the level through before it is shared.
        level->setIsVerified(true);
        director()->replaceScene(online_screens::EditLevelLayer::scene(level));
        frames(2);
        // Sharing takes three screens: the edit page opens the share layer, whose own onShare
        // opens the upload popup, and that one reports when the upload is finished.
        find<online_screens::EditLevelLayer>(running())->onShare();
        find<online_screens::ShareLevelLayer>(running())->onShare();
        frames(1);
        auto* upload = find<online_screens::UploadPopup>(running());
        // A non-fatal check, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(upload && pump([&] { return upload->isFinished(); }));
        // Read before the player changes, because the level belongs to the first player's data.
        const int id = level->getLevelID();
        becomePlayer("second");
        // The key the service encodes level passwords with (the application sets it).
        state::SharedKeys::setLevelPasswordKey(std::string(platform::online::kLevelPasswordKey));
        // The second player starts from an empty scene, with none of the first player's screens
        // left on it.
        director()->runWithScene(engine::Scene::create());
        frames(1);
        return id;
    }
    LevelInfoLayer* openEntry(int levelID) {
        // The entry carries no name and no level text, just what identifies it. Whatever else the
        // page shows later must have come with the download.
        state::ZVGameLevel* entry = state::ZVGameLevel::create();
        entry->setLevelID(levelID);
        entry->setUserID(kCreatorUserID);  // a search result names its creator, not this player
        entry->setLevelType(state::ZVLevelType::OnlineList);
        director()->replaceScene(LevelInfoLayer::scene(entry));
        frames(2);
        // The scene owns the page, so the pointer is good until a test replaces that scene.
        return find<LevelInfoLayer>(running());
    }
    static constexpr int kCreatorUserID = 424242;
};

TEST_F(LevelPageTest, AListEntryDownloadsAndIsLikedAndRatedOnce) {
    const int id = shareLevel("Long Level Name Here");
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(page);
    // The service may answer within the page's first frames; until it has, there is no play.
    if (page->getLevel()->getLevelString().empty()) {
        EXPECT_FALSE(page->getPlayMenu()->isVisible()) << "no play before the level is here";
        // Space is the page's play key, and it must be refused like the hidden menu. A page that
        // stays idle shows that no play was started.
        page->keyDown(engine::KEY_Space);
        EXPECT_FALSE(page->isBusy());
    }
    // The play menu appears once the level has arrived, so the tests in this file use it as the
    // sign of a finished download.
    ASSERT_TRUE(pump([&] { return page->getPlayMenu()->isVisible(); }));
    EXPECT_EQ(page->getLevel()->getLevelName(), "Long Level Name Here");
    EXPECT_FALSE(page->getLevel()->getLevelString().empty());
    // The page registers itself for download answers, and the entry stays in place while the page
    // lives.
    EXPECT_EQ(online::GameLevelManager::sharedState()->slots().download.get(), page);

    // The vote reaches the page before the service answers.
    const int likes = page->getLevel()->getLikes();
    // This first onLike opens the vote popup; the popup's own onLike further down casts the vote.
    page->onLike();
    frames(1);
    auto* vote = find<online_screens::LikeItemLayer>(running());
    ASSERT_TRUE(vote);
    vote->onLike();
    frames(1);
    EXPECT_EQ(page->getLevel()->getLikes(), likes + 1);
    // The label shows likes minus dislikes: from 0 of each, one like makes it read 1. Working it
    // out from the record keeps the check right for other starting counts.
    EXPECT_EQ(page->getLikesLabel()->getString(),
              std::to_string(likes + 1 - page->getLevel()->getDislikes()));
    // The button is switched off so that the same level can't be voted on twice from here.
    EXPECT_FALSE(page->getLikeButton()->isEnabled());

    // The first star press only explains; the second opens the vote.
    ASSERT_TRUE(page->getStarButton());
    page->onRateStars();
    frames(1);
    // Button 1 of the explanation leads on to the star vote, so onRateStars isn't called again.
    find<ui::FLAlertLayer>(running())->onBtn1(nullptr);
    frames(1);
    auto* stars = find<online_screens::RateStarsLayer>(running());
    ASSERT_TRUE(stars);
    stars->onRate();
    EXPECT_TRUE(find<online_screens::RateStarsLayer>(running())) << "Submit without a choice does nothing";
    // The list counts from zero, so index 4 is the fifth star button.
    stars->selectRating(stars->getStarButtons()[4]);
    stars->onRate();
    frames(1);
    EXPECT_TRUE(online::GameLevelManager::sharedState()->votes().hasRatedLevelStars(id));
    EXPECT_FALSE(page->getStarButton()->isEnabled()) << "closing the vote refreshed the side buttons";
}

TEST_F(LevelPageTest, ALockedLevelIsClonedOnlyWithItsPasswordAndRemembersItsSource) {
    const int id = shareLevel("Locked Level", 1004321);
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(pump([&] { return page->getPlayMenu()->isVisible(); }));
    // The button is judged after the download, because the entry from the list says nothing about
    // a password.
    ui::MenuItemSpriteExtra* clone = page->getCloneButton();
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->isVisible()) << "the downloaded record asks for a password";
    auto* image = dynamic_cast<engine::Sprite*>(clone->getNormalImage());
    ASSERT_TRUE(image);
    // The locked and the open clone button differ in their picture, so the displayed frame is what
    // tells them apart.
    EXPECT_TRUE(image->isFrameDisplayed(
        engine::SpriteFrameCache::get()->spriteFrameByName("ZV_duplicateLockedBtn_001.png")));

    // Each attempt opens a new number pad, feeds it digit by digit ('4' - '0' gives 4) and
    // confirms. An ASSERT that fails in here ends just this attempt, so the results are checked
    // after each call.
    auto typePassword = [&](const std::string& digits) {
        page->tryCloneLevel();
        frames(1);
        auto* pad = find<ui::NumberInputLayer>(running());
        ASSERT_TRUE(pad);
        for (char d : digits) pad->inputNumber(d - '0');
        pad->onDone(nullptr);
        frames(1);
    };
    typePassword("1234");
    ui::FLAlertLayer* wrong = find<ui::FLAlertLayer>(running());
    ASSERT_TRUE(wrong);
    // The count is kept on the level itself, and a single wrong entry raises it from 0 to 1.
    EXPECT_EQ(page->getLevel()->getFailedPasswordAttempts(), 1);
    // The refusal has to be closed before the next attempt, or its alert would still lie over the
    // page.
    wrong->onBtn1(nullptr);
    frames(1);
    typePassword("4321");
    ui::FLAlertLayer* ask = nullptr;
    // The question is picked out by its tag, because taking the first alert found could return a
    // different one.
    for (const auto& child : running()->getChildren())
        if (auto* alert = dynamic_cast<ui::FLAlertLayer*>(child.get()); alert && alert->getTag() == 6)
            ask = alert;
    ASSERT_TRUE(ask) << "the right password asks to clone";
    ask->onBtn2(nullptr);
    // The page counts as busy from the moment the copy is confirmed, which guards against a second
    // action while it is under way.
    EXPECT_TRUE(page->isBusy());
    // The copy heads the own levels (no navigator here opens its page).
    engine::Array* own = state::LocalLevelManager::sharedState()->getLocalLevels();
    // The player has changed since the level was shared, so what heads this list is the copy and
    // not the first player's original.
    ASSERT_TRUE(own && own->count() > 0);
    auto* copy = static_cast<state::ZVGameLevel*>(own->objectAtIndex(0));
    // The copy takes the source's name with a number added, and the source's ID is stored with it
    // as its origin.
    EXPECT_EQ(copy->getLevelName(), "Locked Level 2");
    EXPECT_EQ(copy->getOriginalLevel(), id);
    EXPECT_FALSE(copy->getLevelString().empty());
}

TEST_F(LevelPageTest, AReplayPlaysTheLevelBackFromItsRecordedInputs) {
    const int id = shareLevel("Replayed");
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(pump([&] { return page->getPlayMenu()->isVisible(); }));
    // Levels of this game version keep their record compressed.
    page->getLevel()->setRecordString(platform::compressString("0.50;1;0.60;0;", false, 0));
    page->onPlayReplay();
    gameplay::PlayLayer* play = nullptr;
    // The condition also stores what it finds: it ends the wait when a play layer is on the
    // running scene and leaves the pointer in play.
    ASSERT_TRUE(pump([&] { return (play = find<gameplay::PlayLayer>(running())) != nullptr; }));
    EXPECT_TRUE(play->getPlaybackMode());
    EXPECT_EQ(play->getLevel()->getLevelID(), id);
    // The recorded last scene must be the level page, since that is where the replay was started
    // from.
    EXPECT_EQ(state::GameManager::sharedState()->getLastScene(), state::LastGameScene::LevelPage);
    // This fixture loads the menu sheets only, not the play scene's.
    engine::MissingResources::clear();
}

TEST_F(LevelPageTest, AFreeCopyShowsTheOpenCloneButtonOnceDownloaded) {
    const int id = shareLevel("Free Level", 1);
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(pump([&] { return page->getPlayMenu()->isVisible(); }));
    // With password 1 the button must appear as it does for a locked level, but with the open
    // picture: this level can be copied without typing digits.
    ASSERT_TRUE(page->getCloneButton());
    auto* image = dynamic_cast<engine::Sprite*>(page->getCloneButton()->getNormalImage());
    ASSERT_TRUE(image);
    EXPECT_TRUE(page->getCloneButton()->isVisible());
    EXPECT_TRUE(image->isFrameDisplayed(
        engine::SpriteFrameCache::get()->spriteFrameByName("ZV_duplicateBtn_001.png")));
}

TEST_F(LevelPageTest, AnAnswerForAnotherLevelIsIgnoredAndTheDestructorClearsEverySlot) {
    const int id = shareLevel("Slots");
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(page);
    state::ZVGameLevel* other = state::ZVGameLevel::create();
    // Moving the ID by 1000 gives one that differs from the page's own, as an answer meant for
    // some other page would.
    other->setLevelID(id + 1000);
    other->setLevelString("x");
    // Both answers are handed to the page directly. It must compare IDs and keep its own level
    // instead of taking over the foreign record.
    page->levelDownloadFinished(other);
    page->levelDeleteFailed(id + 1000);
    EXPECT_EQ(page->getLevel()->getLevelID(), id);
    EXPECT_NE(page->getLevel(), other);

    online::DelegateSlots& slots = online::GameLevelManager::sharedState()->slots();
    // These two slots are filled by hand, as if the page had a delete and an update running as
    // well. The download slot it takes by itself.
    slots.levelDelete.set(page);
    slots.update.set(page);
    // Leaving while the download runs: the answer reaches nobody.
    director()->replaceScene(engine::Scene::create());
    frames(3);
    // Replacing the scene alone may leave references waiting in the pool; draining them makes the
    // destructor run before the slots are read.
    engine::ReleasePool::get().drain();
    EXPECT_FALSE(slots.download.get());
    EXPECT_FALSE(slots.update.get());
    EXPECT_FALSE(slots.levelDelete.get()) << "the delete slot must not point at a freed page";
    // Late answers get up to half a second, and the result is not asserted because there may be
    // none. What matters is that delivering them doesn't touch the page that is gone.
    pump([] { return director()->getHttpClient().completedWaiting() == 0; }, std::chrono::milliseconds(500));
    frames(2);
}

TEST_F(LevelPageTest, FailureAlertsGoToThePagesOwnScene) {
    // Set before the page opens, because opening it sends the download, which then fails.
    online::OnlineTransport::setServiceUrl("http://127.0.0.1:1");
    LevelInfoLayer* page = openEntry(4242);
    ASSERT_TRUE(page);
    // The scene is remembered now, so that the alert is looked for where the page stands, whatever
    // the application has recorded.
    engine::Scene* own = running();
    // The application's recorded scene points somewhere else.
    if (platform::AppController* app = platform::AppController::get())
        app->setScenePointer(engine::Scene::create());
    ASSERT_TRUE(pump([&] { return find<ui::FLAlertLayer>(own) != nullptr; }));
    // On this page the circle is taken off its parent when loading ends, so a missing parent means
    // that the wait is over, even after a failure.
    EXPECT_FALSE(page->getCircle()->getParent());
    EXPECT_FALSE(page->getPlayMenu()->isVisible());
    page->onBack();  // still usable
}

TEST_F(LevelPageTest, CommentsLoadAndARefusedDeleteIsReportedAndUndone) {
    const int id = shareLevel("Talk");
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(pump([&] { return page->getPlayMenu()->isVisible(); }));
    page->onInfo();
    frames(1);
    InfoLayer* info = find<InfoLayer>(running());
    ASSERT_TRUE(info);
    info->onGetComments();
    ASSERT_TRUE(pump([&] { return !info->getCircle()->getParent(); }));
    // The key is made from the level's ID and page 0. The test stores its own comment under the
    // same key further down.
    EXPECT_EQ(info->getCommentKey(), online::keys::getCommentKey(id, 0));
    EXPECT_TRUE(info->getEmptyLabel()->isVisible()) << "a level without comments says so";

    // A page holding one comment of this player (no account: the service refuses the delete).
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    online::ZVComment* comment = online::ZVComment::create();
    comment->setComment("<cr>literal</c> text");
    comment->setCommentID(77);
    comment->setLevelID(id);
    // The comment is given to the current player, so that deleting it is this player's own action
    // and the refusal comes from the service.
    comment->setUserID(state::GameManager::sharedState()->getPlayerUserID());
    engine::Ref<engine::Array> comments(engine::Array::create());
    comments->addObject(comment);
    // Stored in the cache under the popup's own key, the page is found by loadPage(0) without
    // asking the service, which knows nothing of this comment.
    glm->cache().storeCommentsResult(comments.get(), "1:0:1", info->getCommentKey());
    info->loadPage(0);
    frames(2);
    EXPECT_FALSE(info->getEmptyLabel()->isVisible());
    auto* cell = find<online_screens::CommentCell>(info);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getText()->getString(), "<cr>literal</c> text") << "a player's text is not markup";
    cell->onDelete();
    // The mark is set as soon as the delete is asked for, before the service has answered.
    EXPECT_TRUE(comment->getDeleted());
    // The comment stays valid through the reload, because the array held by the test still owns
    // it.
    ASSERT_TRUE(pump([&] { return !comment->getDeleted(); })) << "the refusal clears the mark";
    frames(2);
    bool reported = false;
    // The comment popup is itself an alert layer and would match the search, so it has to be left
    // out for the check to mean anything.
    for (const auto& child : running()->getChildren())
        if (auto* alert = dynamic_cast<ui::FLAlertLayer*>(child.get()); alert && alert != info)
            reported = true;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(find<online_screens::CommentCell>(info)) << "the page was loaded again";
}

TEST_F(LevelPageTest, AVotePopupNeverCallsARowFreedUnderIt) {
    const int id = shareLevel("Rows");
    LevelInfoLayer* page = openEntry(id);
    ASSERT_TRUE(pump([&] { return page->getPlayMenu()->isVisible(); }));
    page->onInfo();
    frames(1);
    InfoLayer* info = find<InfoLayer>(running());
    online::ZVComment* comment = online::ZVComment::create();
    comment->setComment("hi");
    comment->setCommentID(5);
    comment->setLevelID(id);
    // This user ID stands for another player, so the row is a stranger's comment.
    comment->setUserID(99999);
    engine::Ref<engine::Array> comments(engine::Array::create());
    comments->addObject(comment);
    online::GameLevelManager::sharedState()->cache().storeCommentsResult(comments.get(), "1:0:1",
                                                                         online::keys::getCommentKey(id, 0));
    info->loadPage(0);
    frames(1);
    auto* cell = find<online_screens::CommentCell>(info);
    ASSERT_TRUE(cell);
    // The popup opened here is tied to the row it came from, and that row is about to go.
    cell->onLike();
    frames(1);
    auto* vote = find<online_screens::LikeItemLayer>(running());
    ASSERT_TRUE(vote);
    // A late page answer rebuilds the list under the open popup.
    info->loadCommentsFinished(engine::Array::create(), info->getCommentKey());
    frames(1);
    // The rebuilt list has dropped its rows; draining the pool frees the old one for certain
    // before the vote is cast.
    engine::ReleasePool::get().drain();
    vote->onLike();  // must not reach the freed row
    frames(1);
    // A vote passed on to the row would have raised this count. The test's own array keeps the
    // comment alive, so it can still be read.
    EXPECT_EQ(comment->getLikes(), 0);
}

TEST_F(LevelPageTest, TheCommentEntryCountsDownAndAnEmptyCommentIsNotSent) {
    // The screen beneath, which would take Enter as its play key.
    struct KeyRecorder : engine::Layer {
        std::vector<int> keys;
        void keyDown(int key) override { keys.push_back(key); }
    };
    auto* beneath = engine::create<KeyRecorder>();
    // The recorder goes in before the popup, so it sits beneath and would receive whatever keys
    // the popup lets through.
    running()->addChild(beneath);
    beneath->setKeyboardEnabled(true);
    auto* share =
        online_screens::ShareCommentLayer::create("Add Comment", 100, online::CommentType::Level, 3);
    // Cleared first, so that the names checked later are those missing since this popup was shown.
    engine::MissingResources::clear();
    share->show();
    frames(1);
    // Press and release are both sent, as from a real key.
    director()->dispatchKey(engine::KEY_Enter, true);
    director()->dispatchKey(engine::KEY_Enter, false);
    frames(2);
    EXPECT_TRUE(beneath->keys.empty()) << "Enter passed through the comment entry";
    // The text area shows the text; the field has no label and hides its own.
    EXPECT_EQ(engine::MissingResources::names(), std::vector<std::string>{});
    EXPECT_FALSE(share->getInput()->getLabel());
    EXPECT_FALSE(share->getInput()->getTextField()->isVisible());
    // The count is 100 minus the length. It is faint down to 31 left (69 typed), becomes opaque at
    // 30 (70 typed) and is red with 10 left (90 typed); the cases sit on these edges.
    struct Case {
        int length;
        std::string left;
        uint8_t opacity;
        bool red;
    };
    for (const Case& c :
         {Case{69, "31", 125, false}, Case{70, "30", 255, false}, Case{90, "10", 255, true}}) {
        share->updateDescText(std::string(c.length, 'a'));
        EXPECT_EQ(share->getCountLabel()->getString(), c.left);
        EXPECT_EQ(share->getCountLabel()->getOpacity(), c.opacity);
        // Red is recognised by a full red channel alone in both directions, so a normal colour
        // must stay below 255 there.
        EXPECT_EQ(share->getCountLabel()->getColor().r == 255, c.red) << c.length;
    }
    // The widest letters at the limit still stay inside the 60-high box.
    share->updateDescText(std::string(100, 'W'));
    ui::TextArea* text = share->getTextArea();
    // The height is measured with one extra line space and then scaled, because the text area is
    // shrunk to fit and its content size alone doesn't include the scale.
    EXPECT_LE((text->getContentSize().height + text->getLineSpace()) * text->getScale(), 60);
    // Without this check, text that happened to fit at full size would pass and the shrinking
    // would go untested.
    EXPECT_LT(text->getScale(), 1);
    share->updateDescText("");
    // The scale must be worked out anew on each change; one left over from the long text would
    // make the placeholder tiny.
    EXPECT_FLOAT_EQ(text->getScale(), 1) << "the placeholder at full size";
    share->onShare();
    frames(1);
    EXPECT_FALSE(find<online_screens::ShareCommentLayer>(running()));
    // No finished request is waiting, which fits a popup that closed without sending anything.
    EXPECT_EQ(director()->getHttpClient().completedWaiting(), 0);
}

TEST_F(LevelPageTest, TheActionPopupClosesThroughItsOwnerOrAloneWhenDetached) {
    // The test holds the owner for both popups, so their delegate stays valid until it is taken
    // away on purpose.
    engine::Ref<ClosingOwner> owner(engine::createPlain<ClosingOwner>());
    auto* popup = online_screens::UploadActionPopup::create(owner.get(), "Sending...");
    popup->show();
    frames(1);
    EXPECT_TRUE(popup->getCircle()->getParent());
    // No result has been shown yet, and closing must still go through the owner.
    popup->onClose(nullptr);  // while the action still runs
    EXPECT_EQ(owner->closes, 1);
    EXPECT_FALSE(find<online_screens::UploadActionPopup>(running()));

    auto* second = online_screens::UploadActionPopup::create(owner.get(), "Sending...");
    second->show();
    frames(1);
    second->showFailMessage("Failed. Please try again later.");
    // The first result stands: a success arriving after a failure must not overwrite the message
    // that the player is reading.
    second->showSuccessMessage("ignored: one result per popup");
    EXPECT_EQ(second->getMessage()->getString(), "Failed. Please try again later.");
    // Once detached, the popup has nobody to ask and has to close by itself on the back key. The
    // owner's count therefore stays at 1, from the first popup.
    second->setDelegate(nullptr);
    second->keyBackClicked();
    EXPECT_EQ(owner->closes, 1);
    EXPECT_FALSE(find<online_screens::UploadActionPopup>(running()));
}

}  // namespace
}  // namespace ownscreens
