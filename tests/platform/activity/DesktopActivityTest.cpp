// The desktop activity: its stored device id, and links and mail handed to
// the opener as single, encoded arguments.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/activity/DesktopActivity.h"
#include "platform/activity/PercentEncode.h"
#include "platform/files/FileOperation.h"
#include "support/TempDir.h"

namespace {

using platform::DesktopActivity;

// Each test gets its own folder and its own list of launches. The activities made from options()
// share both, so a later activity in a test sees the id file an earlier one left.
class DesktopActivityTest : public ::testing::Test {
  protected:
    DesktopActivity::Options options() {
        DesktopActivity::Options o;
        o.idFile = folder_.file("id.txt");
        // No program is started: the argument list is only stored, and true stands for a launch
        // that worked. The lambda holds this, so an activity must not outlive the fixture.
        o.launch = [this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return true;
        };
        return o;
    }
    // A file that cannot be read gives "?", which can never equal an id of 32 characters and a
    // line end.
    std::string stored() { return platform::FileOperation::readFile(folder_.file("id.txt")).value_or("?"); }

    testsupport::TempDir folder_;
    std::vector<std::vector<std::string>> launched_;
};

TEST_F(DesktopActivityTest, TheDeviceIDIsRandomStoredAndKept) {
    // The activity is a temporary and is gone after this statement, so the id that the next one
    // returns has to come from the file.
    std::string id = DesktopActivity(options()).getUserID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(stored(), id + "\n");
    DesktopActivity again(options());
    EXPECT_EQ(again.getUserID(), id);
    EXPECT_EQ(again.getUserID(), id);

    // With the file gone a new id must differ, which an id derived from the machine or the user
    // would not.
    std::remove(folder_.file("id.txt").c_str());
    std::string other = DesktopActivity(options()).getUserID();
    EXPECT_NE(other, id);
}

TEST_F(DesktopActivityTest, AnEmptyOrDamagedStoredIDIsReplaced) {
    // The cases are a file with no bytes, a file with only a line end, and an id with spaces in
    // it. None may be taken over as the id.
    for (const char* content : {"", "\n", " spaced id\n"}) {
        SCOPED_TRACE(testing::Message() << '"' << content << '"');
        ASSERT_TRUE(platform::FileOperation::writeFileSafely(folder_.file("id.txt"), content));
        std::string id = DesktopActivity(options()).getUserID();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(stored(), id + "\n");
    }
}

TEST_F(DesktopActivityTest, AFolderThatCannotBeWrittenStillGivesOneIDForTheRun) {
    DesktopActivity::Options o = options();
    // The parent folders do not exist, so the id cannot be stored. The second call can then only
    // match if the activity keeps the id in memory.
    o.idFile = folder_.file("missing/folder/id.txt");
    DesktopActivity activity(o);
    std::string id = activity.getUserID();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(activity.getUserID(), id);
}

TEST_F(DesktopActivityTest, LinksOpenAsOneArgumentAndOnlyWebAndMailAddressesOpen) {
    DesktopActivity activity(options());
    struct Case {
        const char* url;
        bool opens;
    };
    // The second address holds a space, a semicolon and a $( ) group, which a shell would split or
    // run. It must arrive unchanged as one argument. "--help" has no scheme and would reach the
    // opener as an option.
    const Case cases[] = {
        {"https://zarvix.example/help?a=1&b=2", true},
        {"http://zarvix.example/x y;$(rm -rf ~)", true},
        {"mailto:someone@zarvix.example", true},
        {"", false},
        {"--help", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        launched_.clear();
        activity.openURL(c.url);
        if (c.opens) {
            ASSERT_EQ(launched_.size(), 1u);
            EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched_.empty());
        }
    }
}

TEST_F(DesktopActivityTest, MailValuesArePercentEncodedAndAnEmptyAddressSendsNothing) {
    DesktopActivity activity(options());
    // Each space becomes %20, & becomes %26, ? becomes %3F and the line feed %0A. The letter ü is
    // two bytes in UTF-8, so it gives two groups, %C3%BC.
    activity.sendMail("Hi & bye?", "line 1\nline 2 ünï", "help@zarvix.example");
    // This call launches nothing, so the mail after it is entry 1 and the total is 2.
    activity.sendMail("subject", "body", "");
    // Left as they are, the ? and & in this address would add a cc and a second body to the mail.
    // Encoded, they stay part of the address, and only the @ is kept.
    activity.sendMail("s", "b", "a@b.example?cc=x@y.example&body=spam");
    ASSERT_EQ(launched_.size(), 2u);
    EXPECT_EQ(
        launched_[0][1],
        "mailto:help@zarvix.example?subject=Hi%20%26%20bye%3F&body=line%201%0Aline%202%20%C3%BCn%C3%AF");
    EXPECT_EQ(launched_[1][1], "mailto:a@b.example%3Fcc%3Dx@y.example%26body%3Dspam?subject=s&body=b");
}

TEST_F(DesktopActivityTest, TheAppPageOpensOnlyWhenOneIsSet) {
    DesktopActivity::Options o = options();
    EXPECT_FALSE(DesktopActivity(o).hasAppPage());
    DesktopActivity(o).openAppPage();
    EXPECT_TRUE(launched_.empty());
    o.appPageURL = "https://zarvix.example/";
    EXPECT_TRUE(DesktopActivity(o).hasAppPage());
    DesktopActivity(o).openAppPage();
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0][1], "https://zarvix.example/");
    // The launch may learn the page after the activity is made.
    DesktopActivity late(options());
    late.setAppPageURL("http://127.0.0.1:8137/rate");
    EXPECT_TRUE(late.hasAppPage());
    late.openAppPage();
    // The list still holds the launch from the first page, so the late one is the second entry.
    ASSERT_EQ(launched_.size(), 2u);
    EXPECT_EQ(launched_[1][1], "http://127.0.0.1:8137/rate");
}

TEST_F(DesktopActivityTest, AdsTheGameServiceAndRecordingAreNotSupported) {
    DesktopActivity activity(options());
    EXPECT_TRUE(activity.isNetworkAvailable());
    EXPECT_TRUE(activity.shouldResumeSound());
    EXPECT_FALSE(activity.hasGameServices());
    EXPECT_FALSE(activity.gameServicesIsSignedIn());
    EXPECT_FALSE(activity.hasCachedInterstitial());
    EXPECT_FALSE(activity.isEveryplaySupported());
    EXPECT_FALSE(activity.isRecordingSupported());
    EXPECT_FALSE(activity.isRecording());
    // These commands must be harmless where the feature is absent: the state read afterwards is
    // unchanged and nothing is launched.
    activity.gameServicesSignIn();
    activity.startRecording();
    activity.showInterstitial();
    EXPECT_FALSE(activity.gameServicesIsSignedIn());
    EXPECT_FALSE(activity.isRecording());
    EXPECT_TRUE(launched_.empty());
}

TEST(PercentEncodeTest, OnlyUnreservedBytesAndTheKeptOnesStayAsTheyAre) {
    EXPECT_EQ(platform::percentEncode("Az09-._~"), "Az09-._~");
    // The byte \xff is negative where char is signed. It must still give %FF, not a sign-extended
    // %FFFFFFFF.
    EXPECT_EQ(platform::percentEncode(" %+/?#&=@\x7f\xff"), "%20%25%2B%2F%3F%23%26%3D%40%7F%FF");
    EXPECT_EQ(platform::percentEncode("a@b c", "@"), "a@b%20c");
}

// The game's links and the service's song links are written by this one
// encoder: every byte is either one of the 66 unreserved ones or two upper
// hex digits.
TEST(PercentEncodeTest, EveryByteIsKeptOrWrittenAsTwoUpperHexDigits) {
    const std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    int kept = 0;
    for (int b = 0; b < 256; ++b) {
        // Built with a length, the string keeps the zero byte at b = 0, which a C string would
        // lose.
        const std::string byte(1, static_cast<char>(b));
        const std::string out = platform::percentEncode(byte);
        if (unreserved.find(static_cast<char>(b)) != std::string_view::npos) {
            EXPECT_EQ(out, byte) << b;
            ++kept;
        } else {
            // Room for the percent sign, two digits and the terminator: byte 10 gives "%0A".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            EXPECT_EQ(out, hex) << b;
        }
    }
    // 26 upper case letters, 26 lower case, 10 digits and 4 marks make 66. The count guards
    // against a slip in the list above.
    EXPECT_EQ(kept, 66);
}

}  // namespace
