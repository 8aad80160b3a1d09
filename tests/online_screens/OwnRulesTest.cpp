// The rules of the own level page, the share settings and the song box,
// checked without a screen.

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "online_screens/own/OwnLevelRules.h"
#include "online_screens/share/ShareRules.h"
#include "online_screens/shared/DifficultyFace.h"
#include "online_screens/songs/SongButtonRules.h"
#include "online_screens/songs/SongLinks.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/SongInfoObject.h"

namespace online_screens {
namespace {

TEST(OwnLevelRules, StateTextNamesTheCoinsStillToVerify) {
    engine::Ref<state::ZVGameLevel> level(state::ZVGameLevel::create());
    level->setCoins(3);
    // Of three coins only the second is verified, which leaves 1 and 3 in the text. With no coins
    // the second line disappears.
    level->setCoin2Verified(1);
    EXPECT_EQ(levelStateText(*level), "Unverified\nReq. Coins: 1, 3");
    level->setCoins(0);
    EXPECT_EQ(levelStateText(*level), "Unverified");
    level->setIsVerified(true);
    EXPECT_EQ(levelStateText(*level), "Verified");
    // The level is now both verified and uploaded, and uploaded wins.
    level->setIsUploaded(true);
    EXPECT_EQ(levelStateText(*level), "Uploaded");

    // A zero id is written as "na", and a zero second number drops the brackets.
    EXPECT_EQ(levelIdText(0, 0), "ID: na");
    EXPECT_EQ(levelIdText(1234, 567), "ID: 1234 (567)");
}

// The refusals come in a fixed order: no data, no name, not verified, already uploaded. Each step
// cures one and uncovers the next. An empty result means sharing is allowed, so the result is only
// dereferenced where a refusal is expected.
TEST(OwnLevelRules, PublishedAndTheFirstShareRefusal) {
    engine::Ref<state::ZVGameLevel> level(state::ZVGameLevel::create());
    EXPECT_FALSE(isPublished(*level));
    EXPECT_EQ(shareRefusal(*level)->title, "Empty");
    level->setLevelString("data");
    EXPECT_EQ(shareRefusal(*level)->title, "No Name");
    level->setLevelName("Named");
    EXPECT_EQ(shareRefusal(*level)->title, "Unverified");
    level->setIsVerified(true);
    EXPECT_FALSE(shareRefusal(*level));
    // Changed after an upload: published, yet it may be shared again.
    level->setLevelVersion(2);
    // Version 2 is enough to count as published without the uploaded flag, while the refusal goes
    // by the flag.
    EXPECT_TRUE(isPublished(*level));
    EXPECT_FALSE(shareRefusal(*level));
    level->setIsUploaded(true);
    EXPECT_EQ(shareRefusal(*level)->title, "Uploaded");
}

// One number holds the whole copy setting: 0 forbids copying, 1 allows it freely, kPasswordPending
// waits for digits, and 1000000 plus a number is a set password.
TEST(ShareRules, CopyPasswordToggles) {
    EXPECT_EQ(toggleCopyable(0), 1);
    // Turning copying off throws the password away, whereas turning only the password off goes
    // back to 1 and keeps copying allowed.
    EXPECT_EQ(toggleCopyable(1000042), 0);
    EXPECT_EQ(togglePassword(1), kPasswordPending);
    EXPECT_EQ(togglePassword(1000042), 1);
    // Turning the password on and closing without typing one leaves a free copy.
    EXPECT_EQ(passwordOnClose(togglePassword(1)), 1);
    EXPECT_EQ(passwordOnClose(1000042), 1000042);

    struct Case {
        int stored;
        const char* label;
        bool wanted;
    };
    // The digits are padded to six, so 1000042 shows as 000042. The pending state counts as
    // wanting a password although none is typed yet.
    const Case cases[] = {{0, "", false},
                          {1, "", false},
                          {kPasswordPending, "Tap to Enter a Password", true},
                          {1000042, "Password: 000042", true},
                          {1123456, "Password: 123456", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(passwordLabelText(c.stored), c.label) << c.stored;
        EXPECT_EQ(passwordWanted(c.stored), c.wanted) << c.stored;
    }
    // 1000000 + 4321 = 1004321.
    EXPECT_EQ(passwordFromDigits("4321"), 1004321);
}

TEST(ShareRules, StarFacesAndDescriptionFit) {
    // The frame numbers don't follow the star count: 5 stars use face 03. A value past 10, such as
    // 11, gets the same face as 0.
    const std::pair<int, const char*> faces[] = {
        {0, "difficulty_00_btn_001.png"}, {1, "difficulty_auto_btn_001.png"},
        {2, "difficulty_01_btn_001.png"}, {5, "difficulty_03_btn_001.png"},
        {9, "difficulty_05_btn_001.png"}, {10, "difficulty_06_btn_001.png"},
        {11, "difficulty_00_btn_001.png"}};
    for (const auto& [stars, frame] : faces) EXPECT_EQ(starsFaceFrame(stars), frame) << stars;

    EXPECT_FLOAT_EQ(fitDescription(70).scale, 1);
    // Scaling by 70/140 would give 0.5, but 0.7 is the lower limit, as the same result for 500
    // shows.
    EXPECT_FLOAT_EQ(fitDescription(140).scale, 0.7f);
    // The wrap width is measured before scaling: 335 / 0.7 is about 478.6, which the scale brings
    // back to 335 on screen.
    EXPECT_FLOAT_EQ(fitDescription(140).wrapWidth, 335 / 0.7f);
    EXPECT_FLOAT_EQ(fitDescription(500).scale, 0.7f);
    EXPECT_EQ(shareDescriptionText(""), "(No description provided)");
    // The A0 byte is dropped. The literal is split because a "b" right after \xA0 would be read as
    // another hex digit.
    EXPECT_EQ(shareDescriptionText("a\xA0"
                                   "b"),
              "ab");
}

TEST(SongRules, ButtonsFollowTheSongsState) {
    // The base asks for every optional button, and each case below changes one fact, so a hidden
    // button is due to that fact.
    SongBoxFacts base;
    base.hasSong = true;
    base.showDownload = true;
    base.showPlayback = true;
    base.showSelect = true;
    base.hasLevelSettings = true;

    EXPECT_FALSE(songBoxButtons(SongBoxFacts{}).more);
    SongBoxButtons idle = songBoxButtons(base);
    // Select stays hidden until the song is downloaded, even though showSelect is set.
    EXPECT_TRUE(idle.download && idle.more && !idle.cancel && !idle.select);
    SongBoxFacts busy = base;
    busy.busy = true;
    SongBoxButtons running = songBoxButtons(busy);
    EXPECT_TRUE(running.cancel && running.progress && !running.download);
    SongBoxFacts done = base;
    done.downloaded = true;
    SongBoxButtons have = songBoxButtons(done);
    EXPECT_TRUE(have.select && have.playback && !have.download && !have.cancel);
    SongBoxFacts unloaded = base;
    unloaded.unloaded = true;
    SongBoxButtons placeholder = songBoxButtons(unloaded);
    // A song whose information has not arrived offers only the info button to work with; download
    // waits for the real record.
    EXPECT_TRUE(placeholder.info && placeholder.infoEnabled && !placeholder.download && !placeholder.more);
    SongBoxFacts official = base;
    official.official = true;
    SongBoxButtons own = songBoxButtons(official);
    // An official song has nothing to fetch, so showDownload has no effect here.
    EXPECT_FALSE(own.download || own.cancel || own.info);
}

TEST(SongLinks, OutsideNamesAndIdsCannotChangeTheAddress) {
    // Everything that could end the path part is percent-encoded: "/" becomes %2F and "?" becomes
    // %3F. The dots stay, but without a real slash they cannot climb to another folder.
    EXPECT_EQ(joinLink("p/", "a b/../?x=1&y#z"), "p/a%20b%2F..%2F%3Fx%3D1%26y%23z");
    // An empty base gives no link at all rather than a bare name.
    EXPECT_EQ(joinLink("", "x"), "");
    engine::Ref<state::SongInfoObject> song(
        state::SongInfoObject::create(77, "Song", "", 0, 1, "", "", "", 0));
    song->setArtistName("DJ ../admin?x=1");
    // With "&" and "=" encoded, the text remains one value and adds no second parameter.
    song->setSongYT("v&list=evil");
    song->setArtistYT("c");  // one character: no channel
    SongCredits credits = creditsForSong(*song);
    EXPECT_EQ(credits.songLink, SongLinks::get().videoWatchPage + "v%26list%3Devil");
    EXPECT_EQ(credits.artistMusicPage, SongLinks::get().musicArtistPage + "DJ%20..%2Fadmin%3Fx%3D1");
    EXPECT_EQ(credits.artistVideoChannel, "");
    EXPECT_EQ(credits.artistSocialPage, "");
    // Without a video id the song link falls back to the listen page, followed by the song's id
    // 77.
    song->setSongYT("");
    EXPECT_EQ(creditsForSong(*song).songLink, SongLinks::get().musicListenPage + "77");
}

}  // namespace
}  // namespace online_screens
