#pragma once
// A real browser for the pages the service serves: headless Chromium driven
// through its debugging pipe, with a phone's screen, clicking and typing as a
// player does. Each command waits for its answer at most a few seconds; the
// browser is ended when this is destroyed.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace servertest {

class HeadlessBrowser {
  public:
    // Where Chromium is installed, or empty.
    static std::string executable();

    HeadlessBrowser();
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // A page of its own, drawn on a phone's screen this many CSS pixels wide
    // and high. False when the browser did not start.
    bool openPhone(int width, int height);
    // Loads the address and waits until the page has loaded.
    bool navigate(const std::string& url);
    // The value of a script expression that gives a string or a number, as text.
    std::optional<std::string> evaluate(const std::string& expression);
    // Touches the middle of the first element the CSS selector finds, as a
    // finger does; `waitForLoad` when the touch sends a form.
    bool tap(const std::string& selector, bool waitForLoad = false);
    // Types the text into the focused field.
    bool type(const std::string& text);
    // The page as drawn, as PNG bytes.
    std::optional<std::string> screenshot();

  private:
    // Sends a command (on the page's session when one is open) and returns
    // its answer message, or null after the time limit or an error answer.
    std::optional<std::string> command(const std::string& method, const std::string& params);
    std::optional<std::string> readMessage();
    bool waitForEvent(const std::string& method);

    testsupport::TempDir profile_;
    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    int nextId_ = 1;
    std::string session_;
    std::string pending_;
    // The events that arrived while waiting for an answer.
    std::vector<std::string> events_;
};

// A JSON string's value under `key` in a message (the first such key), unescaped.
std::optional<std::string> jsonString(const std::string& message, const std::string& key);
// Text as a JSON string literal.
std::string jsonQuoted(const std::string& text);

}  // namespace servertest
