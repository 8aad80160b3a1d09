// The service's own pages, which the game's links open by default: each is a
// page of its own over plain GET, the FAQ names the operator's support
// address, and no other path or method finds a page.

#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "http/InfoPages.h"
#include "platform/OnlineSettings.h"

namespace servertest {
namespace {

class InfoPagesTest : public ServiceFixture {};

TEST_F(InfoPagesTest, TheGamesLinksFindAPageOfTheirOwn) {
    struct Case {
        std::string_view path;
        const char* heading;
    };
    namespace settings = platform::online;
    const Case cases[] = {{settings::kFrontPagePath, "<h1>Zarvix</h1>"},
                          {settings::kFaqPagePath, "<h1>Zarvix: questions and answers</h1>"},
                          {settings::kRatePagePath, "<h1>Rate Zarvix</h1>"},
                          {settings::kLikePagePath, "<h1>Like Zarvix</h1>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto res = client_->Get("/" + std::string(c.path));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_NE(res->body.find(c.heading), std::string::npos) << res->body;
        EXPECT_NE(res->body.find("</html>"), std::string::npos);
    }
    // The FAQ gives the operator's address as a mail link.
    const std::string mail(settings::kSupportMail);
    EXPECT_NE(get("/faq").body.find("<a href=\"mailto:" + mail + "\">" + mail + "</a>"), std::string::npos);
    // The other pages keep their own paths; a game request is still a POST.
    for (const char* other : {"/faqs", "/FAQ", "/faq/x", "/accountz", "/index.html"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(get(other).status, 404);
    }
    EXPECT_EQ(get("/accounts/").status, 200);
    EXPECT_EQ(post("/faq", "secret=" + secret()).body, "-1");
}

// The address is the operator's setting: one that a page or a mail link
// would read as more than an address is left out, and the FAQ says so.
TEST(InfoPageTextTest, TheFAQNamesOnlyAPlainSupportAddress) {
    struct Case {
        const char* address;
        bool shown;
    };
    const Case cases[] = {{"help@zarvix.example", true},    {"", false},
                          {"not-an-address", false},        {"a@b.example\"><script>x</script>", false},
                          {"a@b.example?body=spam", false}, {"a@b.example&body=x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<std::string> faq = zvserver::infoPage("faq", c.address);
        ASSERT_TRUE(faq);
        EXPECT_EQ(faq->find("<script>"), std::string::npos);
        EXPECT_EQ(faq->find("mailto:") != std::string::npos, c.shown);
        EXPECT_EQ(faq->find("This service has no support address.") != std::string::npos, !c.shown);
    }
}

}  // namespace
}  // namespace servertest
