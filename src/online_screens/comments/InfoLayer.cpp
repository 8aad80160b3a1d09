/*
 * Builds a level's info popup and runs its paged comment list. The list opens at once if the first
 * page is freshly cached, otherwise a load button waits for the player. loadPage stores the page's
 * key, then serves the page from the cache or takes the delegate slots and sends a request;
 * answers with another key are ignored. A player without a user id goes through a score update
 * first, and its answer sends the request. Posting a comment and a failed delete both end in
 * another loadPage.
 */
#include "online_screens/comments/InfoLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/comments/CommentRequests.h"
#include "online/records/ZVComment.h"
#include "online/scores/ScoreRequests.h"
#include "online/votes/VoteRequests.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/comments/ShareCommentLayer.h"
#include "online_screens/comments/ZVCommentListLayer.h"
#include "online_screens/shared/PageInfo.h"
#include "online_screens/shared/ScreenFlow.h"
#include "online_screens/shared/TextFit.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVSearchObject.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/CustomListView.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{440, 290}, kListSize{340, 140}, kDescBox{340, 55};
constexpr engine::Color4B kListColor{191, 114, 62, 255};
constexpr engine::Color3B kNoAccountTint{90, 255, 255}, kDimmed{166, 166, 166}, kDescTint{130, 64, 33};
constexpr float kListDrop = 53, kArrowOffset = 195, kDescRise = 52, kDescWidth = 295, kLineSpace = 20;
constexpr std::size_t kDescPlain = 70, kDescCap = 140;
constexpr float kCreatorBelowTitle = 26, kTitleWidth = 300, kFooterRise = 10, kFooterGap = 50;
constexpr int kCommentLimit = 100;
constexpr const char* kFirstCommentRules = "0012";

// Drops every 0xA0 byte, the no-break space of Latin-1. A description made only of these becomes
// empty, and init then shows its placeholder text.
std::string withoutNbsp(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\xA0'), text.end());
    return text;
}
}  // namespace

float descriptionScale(std::size_t bytes) {
    if (bytes <= kDescPlain) return 1;
    // Above 70 bytes the scale falls linearly to 0.7 at 140: 71 bytes give 0.7 + 0.3 * 69 / 140 =
    // 0.848. For 200 bytes the minimum keeps the unsigned subtraction from wrapping, and the
    // result stays 0.7.
    return 0.7f +
           0.3f * static_cast<float>(kDescCap - std::min(bytes, kDescCap)) / static_cast<float>(kDescCap);
}

InfoLayer* InfoLayer::create(state::ZVGameLevel* level) {
    // init reads the level without a check, so a null level is turned away here and the caller
    // gets null.
    return level ? engine::create<InfoLayer>(level) : nullptr;
}

InfoLayer::~InfoLayer() {
    // The slots belong to the manager and outlive the popup. Each slot it may have taken is given
    // up here, or a late answer would call into a destroyed object.
    online::DelegateSlots& slots = online::GameLevelManager::sharedState()->slots();
    slots.comments.clearIf(this);
    slots.commentUpload.clearIf(this);
    slots.leaderboard.clearIf(this);
}

bool InfoLayer::init(state::ZVGameLevel* level) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = level->getLevelName();
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = 1;
    frame.titleInset = 20;
    if (!initFrame(frame)) return false;
    level_ = level;
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    // loadPage returns before it takes this slot when a page comes from the cache, so the popup
    // already takes it here.
    glm->slots().commentUpload.set(this);
    if (titleLabel_) titleLabel_->limitLabelWidth(kTitleWidth, 1, 0);
    // The panel's centre, from which nodes on the internal layer are placed. Items of the button
    // menu go through menuPoint instead, which takes offsets from that centre.
    const engine::Vec2 mid = panel_->getPosition();

    engine::LabelBMFont* creator = engine::LabelBMFont::create("By " + level->getUserName(), "goldFont.fnt");
    creator->limitLabelWidth(kTitleWidth, 0.8f, 0);
    ui::MenuItemSpriteExtra* by =
        ui::MenuItemSpriteExtra::create(creator, nullptr, [this](engine::Object*) { onMore(); });
    by->setPosition(menuPoint({0, kPanel.height / 2 - 20 - kCreatorBelowTitle}));
    buttonMenu_->addChild(by);
    // A creator without an account has no profile to open, so the name stays visible but tinted
    // and disabled.
    if (creatorAccountID(*level) <= 0) {
        creator->setColor(kNoAccountTint);
        by->setEnabled(false);
    }
    // Only for a level that names an original. The button's centre goes 40 past the right end of
    // the creator's drawn name: a name drawn 160 wide puts it 120 right of the name's centre.
    if (level->getOriginalLevel() != 0) {
        ui::ButtonSprite* face = ui::ButtonSprite::create("Original", 220, 0, 0.45f, false, "goldFont.fnt",
                                                          "ZV_button_01.png", 25);
        face->setScale(0.8f);
        ui::MenuItemSpriteExtra* original =
            ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object*) { onOriginal(); });
        original->setPosition(
            by->getPosition() +
            engine::Vec2{creator->getContentSize().width * creator->getScaleX() / 2 + 40, 0});
        buttonMenu_->addChild(original);
    }

    engine::Scale9Sprite* box = engine::Scale9Sprite::create("square02b_001.png", engine::Rect(0, 0, 80, 80));
    box->setContentSize(kDescBox);
    box->setColor(kDescTint);
    box->setPosition(mid.x, mid.y + kDescRise);
    internalLayer_->addChild(box, 1);
    std::string desc = withoutNbsp(level->getUnpackedLevelDescription());
    if (desc.empty()) desc = "(No description provided)";
    // Measured on the final text, placeholder included. The wrap width below is divided by it, so
    // small text still fills the box: at 0.7 the lines wrap at about 421 and are drawn 295 wide.
    const float scale = descriptionScale(desc.size());
    // A player's description is shown as typed: markup off.
    description_ =
        ui::TextArea::create(desc, "chatFont.fnt", 1, kDescWidth / scale, {0.5f, 0.5f}, kLineSpace, true);
    fitTextArea(description_, {kDescWidth, kDescBox.height - 6}, scale);
    description_->setPosition(mid.x, mid.y + kDescRise);
    internalLayer_->addChild(description_, 2);

    const float footer = mid.y - kPanel.height / 2 + kFooterRise;
    engine::LabelBMFont* version =
        engine::LabelBMFont::create("Version: " + std::to_string(level->getLevelVersion()), "goldFont.fnt");
    version->setScale(0.6f);
    version->setPosition(mid.x - kFooterGap, footer);
    internalLayer_->addChild(version, 2);
    engine::LabelBMFont* id = engine::LabelBMFont::create(
        level->getLevelID() ? "ID: " + std::to_string(level->getLevelID()) : std::string("ID: na"),
        "goldFont.fnt");
    id->setScale(0.6f);
    id->setPosition(mid.x + kFooterGap, footer);
    internalLayer_->addChild(id, 2);

    // Makes one icon button at an offset from the panel's centre and ties it to a method of this
    // class. The method pointer is captured by value, because the callback runs long after init
    // has returned.
    auto corner = [this](const char* f, engine::Vec2 at, float mult, auto action) {
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(
            f, [this, action](engine::Object*) { (this->*action)(); }, 1, mult);
        item->setPosition(menuPoint(at));
        buttonMenu_->addChild(item);
        return item;
    };
    const float hw = kPanel.width / 2, hh = kPanel.height / 2;
    corner("ZV_infoIcon_001.png", {hw - 5, hh - 5}, 2, &InfoLayer::onLevelInfo);
    corner("ZV_chatBtn_001.png", {hw - 5, -hh + 5}, 1.5f, &InfoLayer::onComment);
    report_ = corner("ZV_reportBtn_001.png", {-hw + 5, -hh + 5}, 1.5f, &InfoLayer::confirmReport);
    // A level reported earlier starts with the button dimmed and disabled, the same state that
    // FLAlert_Clicked sets after a new report.
    if (glm->votes().hasReportedLevel(level->getLevelID())) {
        report_->setEnabled(false);
        report_->setColor(kDimmed);
    }
    prev_ = corner("ZV_arrow_01_001.png", {-kArrowOffset, -kListDrop}, 2, &InfoLayer::onPrevPage);
    next_ = corner("ZV_arrow_01_001.png", {kArrowOffset, -kListDrop}, 2, &InfoLayer::onNextPage);
    prev_->setScale(0.8f);
    next_->setScale(0.8f);
    // Both arrows use the same picture, so the one for the next page is mirrored.
    if (auto* image = dynamic_cast<engine::Sprite*>(next_->getNormalImage())) image->setFlipX(true);
    // Both stay hidden until loadPage and setupPageInfo know which neighbouring pages exist.
    prev_->setVisible(false);
    next_->setVisible(false);
    ui::ButtonSprite* loadFace = ui::ButtonSprite::create("Load Comments", 220, 0, 0.6f, false,
                                                          "goldFont.fnt", "ZV_button_01.png", 25);
    loadButton_ =
        ui::MenuItemSpriteExtra::create(loadFace, nullptr, [this](engine::Object*) { onGetComments(); });
    loadButton_->setSizeMult(2);
    loadButton_->setPosition(menuPoint({0, -kListDrop}));
    buttonMenu_->addChild(loadButton_);

    // Only prepared here. loadPage shows the circle, and the handlers for a finished or failed
    // page take it off again.
    circle_ = ui::LoadingCircle::create();
    circle_->setTargetScene(internalLayer_);
    circle_->setDarkOverlay(false);
    circle_->getCircle()->setPosition(mid.x, mid.y - kListDrop);
    const bool network = platform::PlatformToolbox::isNetworkAvailable();
    // The text is chosen once, at opening; later code only shows or hides the label. Without a
    // network the label is visible from the start and the load button is hidden.
    emptyLabel_ =
        engine::LabelBMFont::create(network ? "No comments" : "No Internet connection!", "goldFont.fnt");
    emptyLabel_->setScale(0.8f);
    emptyLabel_->setPosition(mid.x, mid.y - kListDrop);
    emptyLabel_->setVisible(!network);
    internalLayer_->addChild(emptyLabel_, 8);
    loadButton_->setVisible(network);

    // Opens directly on the first page only if that page is both stored and still within
    // kFirstPageWindow. Otherwise an empty list frame stands behind the load button, and no
    // request is sent until it is pressed.
    if (glm->comments().getStoredLevelComments(online::keys::getCommentKey(level->getLevelID(), 0)) &&
        glm->cache().isTimeValid(online::keys::getCommentKey(level->getLevelID(), 0), kFirstPageWindow))
        loadPage(0);
    else
        setupCommentsBrowser(nullptr);
    return true;
}

void InfoLayer::setupCommentsBrowser(engine::Array* comments) {
    // The old list goes first, so two lists never lie on top of each other. Null comments give a
    // frame without rows, used while a page is on its way.
    if (list_) list_->removeFromParent();
    ui::VorlListView* view = comments
                                 ? ui::CustomListView::create(comments, kListSize.height, kListSize.width, 0,
                                                              ui::VorlListType::LevelComments)
                                 : nullptr;
    list_ = ZVCommentListLayer::create(view, "Comments", kListColor, kListSize.width, kListSize.height);
    const engine::Vec2 mid = panel_->getPosition();
    // The list is placed by its lower left corner, so half its size is taken off: its left edge
    // lies 170 left of the panel's centre.
    list_->setPosition(mid.x - kListSize.width / 2, mid.y - kListDrop - kListSize.height / 2);
    internalLayer_->addChild(list_, 3);
}

void InfoLayer::loadPage(int page) {
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    const int id = level_->getLevelID();
    loadButton_->setVisible(false);
    // Set before anything is requested, because the handlers compare each answer with this key.
    // Turning the page changes it, and so drops an answer still due for the previous page.
    commentKey_ = online::keys::getCommentKey(id, page);
    // The circle may still be up from a page that has not arrived; the parent check keeps it from
    // being added twice.
    if (!circle_->getParent()) circle_->show();
    emptyLabel_->setVisible(false);
    // A first guess for the arrows, made before the totals are known. setupPageInfo corrects both
    // once the page's numbers can be read.
    prev_->setVisible(page > 0);
    next_->setVisible(glm->cache().isTimeValid(commentKey_, kFirstPageWindow) &&
                      glm->cache().getStored(commentKey_, kFirstPageWindow));
    // Stored before any request, since updateUserScoreFinished asks for page_ later on.
    page_ = page;
    if (engine::Array* stored = glm->cache().getStored(commentKey_, kPageWindow)) {
        // Holds the array while the list is rebuilt from it, even if the cache lets go of it
        // meanwhile. The cached page then runs through the same two handlers as an answer, with
        // the current key, so their checks let it pass.
        engine::Ref<engine::Array> keep(stored);
        setupPageInfo(glm->cache().getPageInfo(commentKey_), commentKey_);
        loadCommentsFinished(keep.get(), commentKey_);
        return;
    }
    setupCommentsBrowser(nullptr);
    // The slots are taken before the request goes out, so the answer finds this popup.
    glm->slots().comments.set(this);
    glm->slots().commentUpload.set(this);
    // A player without a user id first gets a score update, and the comments are asked for when
    // that ends. The flag tells the two score handlers that this popup is waiting for it.
    if (state::GameManager::sharedState()->getPlayerUserID() == 0) {
        uploadingScore_ = true;
        glm->slots().leaderboard.set(this);
        glm->scores().updateUserScore();
        return;
    }
    glm->comments().getLevelComments(id, page, total_);
}

void InfoLayer::updateUserScoreFinished() {
    // Ignores score updates that this popup did not start. The flag is cleared before the request,
    // so a repeated notice cannot send it twice.
    if (!uploadingScore_) return;
    uploadingScore_ = false;
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    // Taken again, as another screen may have claimed the slot during the score update.
    glm->slots().comments.set(this);
    glm->comments().getLevelComments(level_->getLevelID(), page_, total_);
}

// Without a user id no page is asked for: end as a failed page would.
void InfoLayer::updateUserScoreFailed() {
    if (!uploadingScore_) return;
    uploadingScore_ = false;
    // commentKey_ is still the key of the waiting page, so the check there passes and the circle
    // is removed.
    loadCommentsFailed(commentKey_);
}

void InfoLayer::setupPageInfo(const std::string& pageInfo, const std::string& key) {
    if (key != commentKey_) return;
    const std::optional<PageInfo> numbers = parsePageInfo(pageInfo);
    // Page info that cannot be parsed leaves the earlier numbers and the arrows untouched.
    if (!numbers) return;
    total_ = numbers->total;
    offset_ = numbers->offset;
    count_ = numbers->count;
    prev_->setVisible(offset_ != 0);
    // More pages follow while the end of this one lies below the total: with 45 comments, offset
    // 20 and count 10 show the arrow (30 < 45), offset 40 and count 10 hide it.
    next_->setVisible(offset_ + count_ < total_);
}

void InfoLayer::loadCommentsFinished(engine::Array* comments, const std::string& key) {
    if (key != commentKey_) return;
    setupCommentsBrowser(comments);
    if (circle_->getParent()) circle_->removeFromParent();
    // A page without comments says so instead of showing a bare list.
    emptyLabel_->setVisible(!comments || comments->count() == 0);
}

void InfoLayer::loadCommentsFailed(const std::string& key) {
    if (key != commentKey_) return;
    if (circle_->getParent()) circle_->removeFromParent();
    // The list is left as the empty frame that loadPage put up, with the label over it.
    emptyLabel_->setVisible(true);
}

void InfoLayer::showAlert(int tag, const char* title, const std::string& text, const char* button,
                          float width) {
    // Tag 0 is for plain notices: they get no delegate, so closing them leads nowhere. An alert
    // whose answer matters needs a tag other than 0 to reach FLAlert_Clicked.
    ui::FLAlertLayer* alert =
        ui::FLAlertLayer::create(tag ? this : nullptr, title, text, button, nullptr, width);
    alert->setTag(tag);
    alert->show();
}

void InfoLayer::onComment() {
    state::GameManager* game = state::GameManager::sharedState();
    // The first press shows the rules instead of the editor. The variable is set before they
    // appear, so when the last rules alert calls onComment again, this block is skipped and
    // posting goes on.
    if (!game->getGameVariable(kFirstCommentRules)) {
        game->setGameVariable(kFirstCommentRules, true);
        showAlert(
            RulesTag, "Commenting Rules",
            "Please follow the <cg>rules</c> when posting comments. Failure to comply with these rules may "
            "result in a <cr>ban</c> from commenting.",
            "Next", 300);
        return;
    }
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    const int left = glm->cache().getTimeLeft(online::keys::getPostCommentKey(level_->getLevelID()),
                                              online::CommentRequests::kPostCooldown);
    // Only a remainder between 1 and the cooldown blocks posting. A value outside that range, even
    // a larger one, is not treated as a wait, so it cannot lock the player out.
    if (left >= 1 && left <= online::CommentRequests::kPostCooldown) {
        showAlert(0, "Too fast",
                  "Please wait " + std::to_string(left) + " seconds before posting a new comment!", "OK",
                  300);
        return;
    }
    // Taken before the editor opens, so the result of the upload comes back to this popup.
    glm->slots().commentUpload.set(this);
    if (ShareCommentLayer* share = ShareCommentLayer::create(
            "Add Comment", kCommentLimit, online::CommentType::Level, level_->getLevelID()))
        share->show();
}

void InfoLayer::commentUploadFinished(int id) {
    // Returns to the first page whichever page was open. The id check skips uploads that belong to
    // another level.
    if (id == level_->getLevelID()) loadPage(0);
}

void InfoLayer::commentUploadFailed(int id) {
    if (id != level_->getLevelID()) return;
    showAlert(0, "Failed", "Comment upload failed. Please try again later.", "OK", 250);
}

void InfoLayer::commentDeleteFailed(int id, int commentID) {
    if (id != level_->getLevelID()) return;
    showAlert(0, "Failed", "Comment delete failed. Please try again later.", "OK", 300);
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    // The row was emptied when the delete was sent, so the mark is taken back on the cached
    // record. Its age does not matter here: the page may have run out since it was shown.
    if (engine::Array* page = glm->cache().getStoredAnyAge(commentKey_))
        for (const auto& entry : *page)
            if (auto* comment = dynamic_cast<online::ZVComment*>(entry.get()))
                if (comment->getCommentID() == commentID) comment->setDeleted(false);
    // Has to follow the loop, or a page served from the cache would draw the comment as deleted
    // again.
    loadPage(page_);
}

void InfoLayer::confirmReport() {
    if (online::GameLevelManager::sharedState()->votes().hasReportedLevel(level_->getLevelID())) return;
    ui::FLAlertLayer* alert =
        ui::FLAlertLayer::create(this, "Report Level",
                                 "Do you want to <cr>report</c> this level for "
                                 "<cy>Hacking</c>/<cy>Cheating</c>/<cy>Exploit</c>/<cy>Abuse</c>?",
                                 "NO", "YES", 300);
    alert->setTag(ReportTag);
    alert->show();
}

void InfoLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    // The rules form a chain: "Next" on the first alert opens the second, and closing that one
    // returns to onComment, whichever button value is reported. Only the report depends on the
    // second button.
    switch (alert->getTag()) {
        case ReportTag:
            if (!isButton2) return;
            // The button is dimmed and disabled as soon as the report is sent, without waiting for
            // an answer.
            online::GameLevelManager::sharedState()->votes().reportLevel(level_->getLevelID());
            report_->setColor(kDimmed);
            report_->setEnabled(false);
            break;
        case RulesTag:
            showAlert(RulesMoreTag, "Commenting Rules",
                      "<cy>Flaming:</c> Do not write hostile or insulting messages aimed at other users.\n"
                      "<cg>Spamming:</c> Do not spam requests from others to play your levels.\n"
                      "<cl>Profanity:</c> No swearing or crude language.",
                      "OK", 330);
            break;
        case RulesMoreTag:
            onComment();
            break;
        default:
            break;
    }
}

void InfoLayer::onLevelInfo() {
    // Dates come from the service; they sit inside a colour run, where tags stay literal.
    auto orNA = [](const std::string& s) { return s.empty() ? std::string("NA") : s; };
    std::string text = "Uploaded: <cy>" + orNA(level_->getUploadDate()) + " ago</c>\nUpdated: <cy>" +
                       orNA(level_->getUpdateDate()) + " ago</c>";
    // The two extra lines appear only when they have something to tell: a star request above 0, or
    // the id of an original.
    if (level_->getRequestedStars() > 0)
        text += "\nStars Requested: <cy>" + std::to_string(level_->getRequestedStars()) + "</c>";
    if (level_->getOriginalLevel() != 0)
        text += "\nOriginal: <cy>" + std::to_string(level_->getOriginalLevel()) + "</c>";
    showAlert(0, "Level Info", text, "OK", 300);
}

void InfoLayer::onMore() {
    // Uses the same lookup as init, which disables the name button when the result is 0 or less.
    openProfile(creatorAccountID(*level_));
}

void InfoLayer::onOriginal() {
    state::ZVSearchObject* search =
        state::ZVSearchObject::create(state::SearchType::Search, std::to_string(level_->getOriginalLevel()));
    replaceWithFade(LevelBrowserLayer::scene(search));
    // Keeps another press during the fade from starting a second scene change.
    buttonMenu_->setEnabled(false);
}

}  // namespace online_screens
