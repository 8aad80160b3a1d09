/*
 * Fills a list cell with a level's name, statistics and buttons, in one of two layouts: one for
 * the player's own levels and one for levels by others. A cell can be loaded repeatedly, as
 * loadFromLevel empties it before building the chosen layout. Positions follow from one another,
 * so the name label has to be placed and scaled before the items beside it. The buttons call back
 * into the cell and act on the level it holds at that moment.
 */
#include "online_screens/cells/LevelCell.h"

#include <fmt/format.h>

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "online_screens/cells/LevelCellButton.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/levels/ZVGameLevel.h"
#include "state/stats/GameStatsManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

using engine::Vec2;

namespace {
// Rises are added to the middle of the cell and drops subtracted, while the kStatsY values count
// from its bottom edge.
constexpr float kFaceX = 26;
constexpr float kNameX = 50;
constexpr float kNameRise = 30;
constexpr float kNameWidth = 190;
constexpr float kNameScale = 0.8f;
constexpr float kCreatorWidth = 140;
constexpr float kCreatorScale = 0.7f;
constexpr float kCreatorDrop = 22;
constexpr float kSongDrop = 12;
constexpr float kSongWidth = 200;
constexpr float kSongScale = 0.45f;
constexpr float kStatsY = 14;
// With the first icon at 50 + 9 = 59, the three statistics start at 59, 139 and 219.
constexpr float kStatsStep = 80;
constexpr float kStatIconScale = 0.6f;
constexpr float kStatTextScale = 0.4f;
constexpr float kButtonInset = 9;
constexpr engine::Color3B kNoAccountColor{90, 255, 255};
constexpr engine::Color3B kCustomSongColor{255, 130, 255};
constexpr engine::Color3B kOfficialSongColor{40, 210, 255};
// Own-level layout.
constexpr float kLocalNameX = 12;
constexpr float kLocalNameRise = 14;
constexpr float kLocalNameWidth = 200;
constexpr float kLocalStatsY = 20;
constexpr float kLocalIconScale = 0.7f;
constexpr float kLocalGap = 17;
constexpr float kTextGap = 9;

engine::LabelBMFont* addLabel(engine::Node* parent, const std::string& text, const char* font, Vec2 anchor,
                              Vec2 at, int z = 0) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

engine::Sprite* addIcon(engine::Node* parent, const char* frame, Vec2 at, float scale) {
    engine::Sprite* icon = ui::spriteNamed(frame);
    icon->setScale(scale);
    icon->setPosition(at);
    parent->addChild(icon);
    return icon;
}

// The right end of a node as drawn, from its scaled width and anchor. At x 50, 200 wide and scaled
// by 0.5, it is 150 for anchor 0 and 100 for anchor 0.5. Call it after limitLabelWidth, which may
// change the scale.
float rightEdge(const engine::Node* n) {
    return n->getPositionX() + n->getContentSize().width * n->getScaleX() * (1 - n->getAnchorPoint().x);
}
}  // namespace

LevelCell* LevelCell::create(std::string_view identifier, float width, float height) {
    return engine::create<LevelCell>(identifier, width, height);
}

// Accepts null, which leaves the cell empty; the click handlers allow for that.
void LevelCell::loadFromLevel(state::ZVGameLevel* level) {
    mainLayer_->removeAllChildren();
    // These pointers referred to children that were just removed, so they are reset before
    // anything can use them.
    menu_ = nullptr;
    viewButton_ = creatorButton_ = nullptr;
    nameLabel_ = likesLabel_ = nullptr;
    face_ = nullptr;
    level_ = level;
    if (!level) return;
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    mainLayer_->addChild(menu_, 3);
    if (level->isOwn())
        loadLocalLevelCell();
    else
        loadCustomLevelCell();
}

// Uses menu_, so the menu must exist first. The position is the button's centre: in a cell 350
// wide, a face 60 wide sits at 350 - 30 - 9 = 311 and ends 9 before the edge.
void LevelCell::addViewButton(const char* caption, const char* texture) {
    caption_ = caption;
    ui::ButtonSprite* face =
        ui::ButtonSprite::create(caption, 50, 0, 0.6f, false, "bigFont.fnt", texture, 30);
    viewButton_ = ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object* s) { onClick(s); });
    viewButton_->setSizeMult(1.5f);
    viewButton_->setPosition(getWidth() - face->getContentSize().width / 2 - kButtonInset, getHeight() / 2);
    menu_->addChild(viewButton_);
}

void LevelCell::loadCustomLevelCell() {
    state::ZVGameLevel* level = level_.get();
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    const float h = getHeight();

    face_ = DifficultyFace::create(level);
    // The face is shifted from the middle by an amount that depends on the stars and coins.
    face_->setPosition(kFaceX, h / 2 + faceRise(level->getStars(), level->getCoins()));
    mainLayer_->addChild(face_, 2);

    nameLabel_ =
        addLabel(mainLayer_, level->getLevelName(), "bigFont.fnt", {0, 0.5f}, {kNameX, h / 2 + kNameRise});
    nameLabel_->limitLabelWidth(kNameWidth, kNameScale, 0);

    // The copy on the device, null when the level has not been saved. It helps choose the button
    // here and supplies the progress further down.
    state::ZVGameLevel* saved = glm->saved().getSavedLevel(level->getLevelID());
    LevelCellButton button = levelCellButtonFor(*level, saved);
    addViewButton(button.caption, button.texture);

    engine::LabelBMFont* creator =
        engine::LabelBMFont::create(fmt::format("By {}", level->getUserName()), "goldFont.fnt");
    creator->limitLabelWidth(kCreatorWidth, kCreatorScale, 0);
    creatorButton_ =
        ui::MenuItemSpriteExtra::create(creator, nullptr, [this](engine::Object* s) { onViewProfile(s); });
    // The label may have been shrunk to fit, so the drawn width is needed for placing both the
    // button and the copy mark.
    const float creatorWidth = creator->getContentSize().width * creator->getScale();
    // The label is placed by its left end but the button by its centre, hence half the width. A
    // creator text 100 wide is centred at 50 + 2 + 50 = 102 and so begins at 52, in line with the
    // song below.
    creatorButton_->setPosition(nameLabel_->getPosition() + Vec2(2 + creatorWidth / 2, -kCreatorDrop));
    // Without an account there is no profile to open, so the button is disabled and the name gets
    // its own colour.
    if (creatorAccountID(*level) <= 0) {
        creator->setColor(kNoAccountColor);
        creatorButton_->setEnabled(false);
    }
    menu_->addChild(creatorButton_);

    engine::LabelBMFont* song =
        addLabel(mainLayer_, level->getSongName(), "bigFont.fnt", {0, 0.5f}, {kNameX + 2, h / 2 - kSongDrop});
    song->limitLabelWidth(kSongWidth, kSongScale, 0);
    // A song ID of 0 or less means an official song.
    song->setColor(level->getSongID() > 0 ? kCustomSongColor : kOfficialSongColor);

    const float x = kNameX + kTextGap;
    addIcon(mainLayer_, "ZV_timeIcon_001.png", {x, kStatsY}, kStatIconScale);
    addIcon(mainLayer_, "ZV_downloadsIcon_001.png", {x + kStatsStep, kStatsY}, kStatIconScale);
    // One net figure decides both number and icon: 3 likes and 5 dislikes give -2 with the dislike
    // icon, while 0 keeps the like icon.
    const int likes = level->getLikes() - level->getDislikes();
    addIcon(mainLayer_, likes < 0 ? "ZV_dislikesIcon_001.png" : "ZV_likesIcon_001.png",
            {x + 2 * kStatsStep, kStatsY + 1}, kStatIconScale);
    engine::LabelBMFont* length =
        addLabel(mainLayer_, state::ZVGameLevel::lengthKeyToString(level->getLevelLength()), "bigFont.fnt",
                 {0, 0.5f}, {x + 9, kStatsY});
    // The length is a word and is limited in width; the two counts beside it get a fixed scale
    // instead.
    length->limitLabelWidth(60, kStatTextScale, 0);
    addLabel(mainLayer_, fmt::format("{}", level->getDownloads()), "bigFont.fnt", {0, 0.5f},
             {x + kStatsStep + 8, kStatsY})
        ->setScale(kStatTextScale);
    likesLabel_ = addLabel(mainLayer_, fmt::format("{}", likes), "bigFont.fnt", {0, 0.5f},
                           {x + 2 * kStatsStep + 9, kStatsY});
    likesLabel_->setScale(kStatTextScale);

    // Follows the name's drawn end, so a short name has its progress mark close by.
    const Vec2 progressAt{rightEdge(nameLabel_) + 10, nameLabel_->getPositionY() - 1};
    // Completion wins over a percentage. Otherwise the percentage is read from the saved copy, not
    // from the listed level, and nothing is drawn without a copy or at 0.
    if (stats->hasCompletedLevel(level)) {
        engine::Sprite* done = addIcon(mainLayer_, "ZV_completesIcon_001.png", progressAt, 0.8f);
        done->setAnchorPoint({0, 0.5f});
    } else if (saved && saved->getNormalPercent() != 0) {
        addLabel(mainLayer_, fmt::format("{}%", saved->getNormalPercent()), "goldFont.fnt", {0, 0.5f},
                 progressAt, 10)
            ->setScale(0.6f);
    }
    // A non-zero original ID marks a copy. The icon begins 6 past the end of the creator's name:
    // with the button centred at 102 and 100 wide, at 158.
    if (level->getOriginalLevel() != 0) {
        engine::Sprite* copyMark = addIcon(mainLayer_, "collaborationIcon_001.png",
                                           creatorButton_->getPosition() + Vec2(creatorWidth / 2 + 6, -1), 1);
        copyMark->setAnchorPoint({0, 0.5f});
    }
}

// Leaves out the face, creator, downloads and likes; their pointers stay null from loadFromLevel.
void LevelCell::loadLocalLevelCell() {
    state::ZVGameLevel* level = level_.get();
    const float h = getHeight();
    nameLabel_ = addLabel(mainLayer_, level->getLevelName(), "bigFont.fnt", {0, 0.5f},
                          {kLocalNameX, h / 2 + kLocalNameRise});
    nameLabel_->limitLabelWidth(kLocalNameWidth, kNameScale, 0);
    if (level->getLevelRev() > 0) {
        // Half the drawn height leads from the name's middle down to its lower edge, where the
        // smaller revision text is set so that both share a bottom line.
        const float half = nameLabel_->getContentSize().height * nameLabel_->getScale() / 2;
        addLabel(mainLayer_, fmt::format("Rev. {}", level->getLevelRev()), "goldFont.fnt", {0, 0},
                 {rightEdge(nameLabel_) + 10, nameLabel_->getPositionY() - half})
            ->setScale(0.4f);
    }
    addViewButton("View", "ZV_button_01.png");

    // Icon, then its text 9 to the right, then the next icon 17 past the text.
    float x = kLocalNameX + kTextGap;
    // Captures x by reference and moves it on, so the order of the calls is the order on screen.
    // Starting at 21, the text begins at 30; if it is 50 wide it ends at 80, and the next icon is
    // centred at 97.
    auto addStat = [&](const char* icon, const std::string& text, float width) {
        addIcon(mainLayer_, icon, {x, kLocalStatsY}, kLocalIconScale);
        engine::LabelBMFont* label =
            addLabel(mainLayer_, text, "bigFont.fnt", {0, 0.5f}, {x + kTextGap, kLocalStatsY});
        label->limitLabelWidth(width, kStatTextScale, 0);
        x = rightEdge(label) + kLocalGap;
    };
    addStat("ZV_timeIcon_001.png", state::ZVGameLevel::lengthKeyToString(level->getLevelLength()), 100);
    addStat("ZV_noteIcon_001.png", level->getSongName(), 100);
    // Uploaded is tested first, so a level that is both uploaded and verified reads "Uploaded".
    addStat("ZV_infoIcon_001.png",
            level->getIsUploaded()   ? "Uploaded"
            : level->getIsVerified() ? "Verified"
                                     : "Unverified",
            60);
}

void LevelCell::onClick(engine::Object*) {
    state::ZVGameLevel* level = level_.get();
    if (!level) return;
    // A level made for a newer game version than can be read gets a message instead of its page;
    // one equal to the limit still opens.
    if (level->getGameVersion() > kNewestReadableGameVersion) {
        ui::FLAlertLayer::create(nullptr, "Unavailable",
                                 "Please update your application to download this level.", "Close", nullptr)
            ->show();
        return;
    }
    gotoLevelPage(level);
}

// Does nothing in an empty cell. The account ID comes from the same function that decided whether
// the button is enabled.
void LevelCell::onViewProfile(engine::Object*) {
    if (state::ZVGameLevel* level = level_.get()) openProfile(creatorAccountID(*level));
}

}  // namespace online_screens
