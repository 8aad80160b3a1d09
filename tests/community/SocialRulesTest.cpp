// The plain rules of the social screens, as tables: the rank badge, the
// video channel address, the reply subject, the message counters and scales.

#include <gtest/gtest.h>

#include <string>

#include "community/messages/MessageRules.h"
#include "community/profile/ProfilePage.h"
#include "community/social/FriendRequestPopup.h"
#include "platform/OnlineSettings.h"

namespace {

// The rows sit at the edges of the bands: rank 1 has a badge of its own, 2 and 10 share the next
// and 11 starts another. Zero and negative ranks have none, and from 1001 on the general badge
// applies.
TEST(SocialRules, RankBadgesByGlobalRank) {
    struct Case {
        int rank;
        const char* badge;  // null for none
    };
    for (const Case& c : {Case{0, nullptr}, Case{-3, nullptr}, Case{1, "rankIcon_1_001.png"},
                          Case{2, "rankIcon_top10_001.png"}, Case{10, "rankIcon_top10_001.png"},
                          Case{11, "rankIcon_top50_001.png"}, Case{100, "rankIcon_top100_001.png"},
                          Case{101, "rankIcon_top200_001.png"}, Case{500, "rankIcon_top500_001.png"},
                          Case{1000, "rankIcon_top1000_001.png"}, Case{1001, "rankIcon_all_001.png"}}) {
        const char* badge = community::rankBadgeFrame(c.rank);
        // Null is turned into an empty string on both sides, since a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(badge ? std::string(badge) : "", c.badge ? std::string(c.badge) : "") << c.rank;
    }
}

TEST(SocialRules, AChannelNameStaysOneSegmentOfTheChannelAddress) {
    const std::string base(platform::online::kVideoChannelUrl);
    EXPECT_EQ(community::videoChannelUrl("Maker_01"), base + "Maker_01");
    // Separators, queries and fragments cannot leave the channel pages.
    EXPECT_EQ(community::videoChannelUrl("a b/../c?x=1#y"), base + "a%20b%2F..%2Fc%3Fx%3D1%23y");
    // Dots are not escaped, as the ".." kept in the row above shows, so a name that is only "." or
    // ".." would act as a path step. It gives no address at all.
    EXPECT_EQ(community::videoChannelUrl(".."), "");
    EXPECT_EQ(community::videoChannelUrl("."), "");
    EXPECT_EQ(community::videoChannelUrl(""), "");
}

// The prefix counts only at the very start and with its space: "Re:Hello" lacks the space and so
// gets another one.
TEST(SocialRules, ReplySubjectGetsThePrefixOnce) {
    EXPECT_EQ(community::replySubject("Hello"), "Re: Hello");
    EXPECT_EQ(community::replySubject("Re: Hello"), "Re: Hello");
    EXPECT_EQ(community::replySubject("About Re: this"), "About Re: this");
    EXPECT_EQ(community::replySubject("Re:Hello"), "Re: Re:Hello");
}

TEST(SocialRules, MessageCountersAndScales) {
    struct Count {
        std::size_t length;
        int limit, left;
        uint8_t opacity;
        bool red;
    };
    // Pairs on both sides of each change. The rows fit shares of the limit: full opacity from 30%
    // left (10 of 35, 60 of 200) and red from 10% (3 of 35, 20 of 200).
    for (const Count& c :
         {Count{24, 35, 11, 100, false}, Count{25, 35, 10, 255, false}, Count{31, 35, 4, 255, false},
          Count{32, 35, 3, 255, true}, Count{139, 200, 61, 100, false}, Count{140, 200, 60, 255, false},
          Count{180, 200, 20, 255, true}, Count{0, 35, 35, 100, false}}) {
        const community::CharCount count = community::charCount(c.length, c.limit);
        EXPECT_EQ(count.left, c.left) << c.length;
        EXPECT_EQ(count.opacity, c.opacity) << c.length;
        // Red is recognised by a green part of zero.
        EXPECT_EQ(count.color.g == 0, c.red) << c.length;
    }
    struct Scale {
        std::size_t length;
        float body, request;
    };
    // Between 100 and 140 characters the request scale falls evenly to 0.7: at 105 it is 0.7 + 35
    // / 140 * 0.3 = 0.775. The body scale drops in steps instead, with 0.98 at 101, 0.96 at 151
    // and 0.94 at 181.
    for (const Scale& c : {Scale{70, 1, 1}, Scale{100, 1, 0.7f + 40.0f / 140 * 0.3f}, Scale{101, 0.98f, 0},
                           Scale{105, 0.98f, 0.775f}, Scale{140, 0.98f, 0.7f}, Scale{151, 0.96f, 0.7f},
                           Scale{181, 0.94f, 0.7f}}) {
        EXPECT_FLOAT_EQ(community::bodyScale(c.length), c.body) << c.length;
        // A request value of 0 marks a row that checks the body scale only.
        if (c.request > 0) {
            EXPECT_NEAR(community::requestTextScale(c.length), c.request, 1e-5f) << c.length;
        }
    }
}

}  // namespace
