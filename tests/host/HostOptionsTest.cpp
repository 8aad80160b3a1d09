/*
 * Checks how command lines become options for two programs, Desktop and Drive. Each parse gives
 * one result, read in one of two ways: when options are present their settings count, and when
 * they are absent the message, exit code and error flag tell why the program stops. Good command
 * lines come first, then refused ones, the rule for web addresses, and the two requests that stop
 * without being errors.
 */
#include <gtest/gtest.h>

#include "host/desktop/HostOptions.h"

namespace {

using host::HostProgram;
using host::parseHostOptions;

TEST(HostOptionsTest, GoodCommandLinesGiveTheirOptions) {
    auto parsed =
        parseHostOptions(HostProgram::Desktop, {"--size", "800x600", "--fullscreen", "--data-dir", "/tmp/z",
                                                "--service-url", "http://127.0.0.1:8080/"});
    // An ASSERT, because the lines below dereference options and must not run when the parse gave
    // none.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->size, (host::FrameSize{800, 600}));
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/z");
    EXPECT_EQ(parsed.options->serviceUrl, "http://127.0.0.1:8080/");

    // An empty argument list is valid and leaves every setting at its default.
    auto defaults = parseHostOptions(HostProgram::Desktop, {});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->size, (host::FrameSize{1280, 720}));
    EXPECT_FALSE(defaults.options->fullscreen);
    EXPECT_FALSE(defaults.options->seed);

    // The joined form name=value is accepted beside the two-argument form, and its value may start
    // with a minus sign: --seed=-42 gives -42.
    auto drive = parseHostOptions(HostProgram::Drive, {"--seed=-42", "--size=480x320"});
    ASSERT_TRUE(drive.options);
    EXPECT_EQ(drive.options->seed, -42);
    EXPECT_EQ(drive.options->size, (host::FrameSize{480, 320}));
}

TEST(HostOptionsTest, BadCommandLinesFailWithOneLine) {
    struct Case {
        HostProgram program;
        std::vector<std::string> args;
        // Text the message must contain, so that it names the option that was refused.
        std::string mentions;
    };
    const Case cases[] = {
        {HostProgram::Desktop, {"--size", "800"}, "--size"},
        {HostProgram::Desktop, {"--size", "800x"}, "--size"},
        {HostProgram::Desktop, {"--size", "0x600"}, "--size"},
        {HostProgram::Desktop, {"--size", "-800x600"}, "--size"},
        {HostProgram::Desktop, {"--size", "99999x600"}, "--size"},
        {HostProgram::Desktop, {"--size", "800x600x2"}, "--size"},
        {HostProgram::Desktop, {"--service-url", "ftp://host/"}, "--service-url"},
        {HostProgram::Desktop, {"--service-url", "http://"}, "--service-url"},
        {HostProgram::Desktop, {"--data-dir="}, "--data-dir"},
        {HostProgram::Desktop, {"--bogus"}, "--bogus"},
        {HostProgram::Desktop, {"--data-dir"}, "--data-dir"},
        {HostProgram::Desktop, {"--seed", "3"}, "--seed"},       // the desktop has no seed
        {HostProgram::Drive, {"--fullscreen"}, "--fullscreen"},  // nor the driver a screen
        {HostProgram::Drive, {"--seed", "12abc"}, "--seed"},
        {HostProgram::Drive, {"--seed", "99999999999999999999"}, "--seed"},
    };
    for (const Case& c : cases) {
        // One loop serves all the cases, so the trace adds the arguments to a failure to show
        // which case it was.
        SCOPED_TRACE(testing::PrintToString(c.args));
        auto parsed = parseHostOptions(c.program, c.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.exitCode, 0);
        EXPECT_TRUE(parsed.messageIsError);
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        // rfind with position 0 can match only at the start, so this is a prefix test: the message
        // must begin with the program's name.
        EXPECT_EQ(parsed.message.rfind(host::programName(c.program), 0), 0u) << parsed.message;
        EXPECT_NE(parsed.message.find(c.mentions), std::string::npos) << parsed.message;
    }
}

TEST(HostOptionsTest, OnlyHttpAndHttpsAreWebAddresses) {
    EXPECT_TRUE(host::isWebAddress("http://127.0.0.1:8080/"));
    EXPECT_TRUE(host::isWebAddress("https://example.org/level?id=3"));
    for (const char* other : {"", "http://", "https://", "file:///etc/passwd", "javascript:alert(1)",
                              "HTTP:/x", "ftp://host/", " http://x", "mailto:someone@example.org"})
        EXPECT_FALSE(host::isWebAddress(other)) << other;
}

TEST(HostOptionsTest, HelpAndVersionStopWithSuccess) {
    auto help = parseHostOptions(HostProgram::Drive, {"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_FALSE(help.messageIsError);
    EXPECT_NE(help.message.find("--seed"), std::string::npos);

    auto version = parseHostOptions(HostProgram::Desktop, {"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    // Just the prefix is compared, so the version text behind it can change freely.
    EXPECT_EQ(version.message.rfind("zarvix ", 0), 0u);
}

}  // namespace
