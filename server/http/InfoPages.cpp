/*
 * Assembles small HTML pages in memory from constant fragments. A request path is compared with
 * four path constants from the online settings; the matching page's content is then set between a
 * shared head and tail and returned as one string. Only the FAQ varies with its input: a paragraph
 * built from the support address is joined to its end. The route pattern is made from the same
 * four constants, so routing and lookup change together. Nothing is kept between calls, so they
 * can come in any order.
 */
#include "http/InfoPages.h"

#include <algorithm>
#include <cctype>

#include "http/Text.h"
#include "platform/OnlineSettings.h"

namespace zvserver {

namespace {

namespace settings = platform::online;

// Stops inside the open title element: the title text must come straight after it, and kBody then
// closes the element and the head.
constexpr const char* kHead =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width\"><title>";
constexpr const char* kBody = "</title></head><body>\n";
// These two links are written out, not built from the path constants, so a change to those
// constants does not reach them.
constexpr const char* kTail =
    "<p><a href=\"/\">Zarvix</a> &middot; <a href=\"/faq\">FAQ</a></p>\n</body></html>";

constexpr const char* kFront = R"html(<h1>Zarvix</h1>
<p>A rhythm platformer: steer an icon through levels in time with the music,
one key or touch to jump or fly. Twenty levels, an icon garage, a level editor
and the levels, comments, scores, accounts, friends and messages that this
service keeps.</p>
<p>This is a Zarvix online service. It serves the game's online features from
its own database; the <a href="/faq">FAQ</a> answers the common questions and
names the address for support. Account owners change their password or e-mail
address on the <a href="/accounts/">account page</a>.</p>
<p>The game runs on its own small 2D engine (scene graph, actions, drawing,
sound and HTTP) over SDL2 and OpenGL ES 2.</p>
)html";

// Ends on the heading about help with nothing under it; infoPage appends the paragraph from
// supportText, so that section has to stay last.
constexpr const char* kFaq = R"html(<h1>Zarvix: questions and answers</h1>

<h2>How do I play?</h2>
<p>Your icon moves on by itself in time with the song. Click, touch or press
Space to jump; hold to keep jumping, or to fly up in a ship or a UFO. Touching
a spike or running into a block ends the attempt and the level starts again.
Yellow jump rings work while you touch them: press as you pass through.</p>

<h2>How do I practise?</h2>
<p>Pause with Escape and choose practice mode. There you place checkpoints
with Z and remove the last one with X (or use the buttons on the screen), or
turn on automatic checkpoints. A death sends you back to the last checkpoint.
Practice runs do not count as completions, but the best practice progress is
kept on the level page.</p>

<h2>What are the controls?</h2>
<ul>
<li>Jump, fly, flip: click or touch, or Space. Player 2 in two-player levels: Up.</li>
<li>Pause and back: Escape. Resume from the pause panel: Space.</li>
<li>Menus: Enter or Space to play, Right and Left for the next and previous level.</li>
<li>A game controller works too: A to jump, Start to pause.</li>
</ul>

<h2>How do I build a level?</h2>
<p>Open the creator from the main menu, make a new level and edit it. Keys
1, 2 and 3 switch between building, editing and deleting; pick an object on
the palette and tap the level to place it. Triggers change colours, move
groups and toggle objects as the icon passes them. Playtest from the top bar,
and save from the pause screen.</p>

<h2>How do I share a level?</h2>
<p>A level can be shared once it has a name and you have completed it
yourself in normal mode, which proves it can be done. Open it from your
levels and press its share button. Other players find it with Search or among the newest levels, and can
rate, like and comment on it.</p>

<h2>What does an account give me, and how do I keep a backup?</h2>
<p>Open the settings and press Account. Register a name, then log in. Save
sends a backup of your progress, garage and own levels to the service; Load
brings it back on another computer or after a new installation. An account
also has a profile, friends, messages and places on the leaderboards. The game
itself keeps its save files under <code>~/.local/share/zarvix</code> with a
copy of each.</p>

<h2>How do I run my own service?</h2>
<p><code>zarvix-server --listen 0.0.0.0:8137 --data-dir service-data</code>
serves every online feature from one SQLite file; each game connects with
<code>zarvix --service-url http://HOST:8137/</code>. Its sub-commands rate and
feature levels, make map packs, appoint moderators and add songs
(<code>zarvix-server --help</code>). It speaks plain HTTP: put it behind a TLS
proxy before opening it to the internet.</p>

<h2>Where do I get help?</h2>
)html";

constexpr const char* kNoSupport = "<p>This service has no support address.</p>\n";

constexpr const char* kRate = R"html(<h1>Rate Zarvix</h1>
<p>Thank you for rating Zarvix! Go back to the game: your rating cube is
waiting in the icon garage.</p>
)html";

constexpr const char* kLike = R"html(<h1>Like Zarvix</h1>
<p>Thank you for liking Zarvix! Go back to the game: your new colour is
waiting in the icon garage.</p>
)html";

// Title and content go in as they are, without escaping. Callers must pass finished HTML:
// constants, or text checked beforehand as supportText does.
std::string page(std::string_view title, std::string_view content) {
    std::string html = kHead;
    html += title;
    html += kBody;
    html += content;
    html += kTail;
    return html;
}

// An address of letters, digits and "@._+-" alone stands in the page as it
// is: it carries nothing that HTML or a mail link (a "?" or "&") would read.
bool isPlainAddress(std::string_view address) {
    constexpr std::string_view kMarks = "@._+-";
    // Both tests must pass. The character test is true for an empty string, so turning one down
    // rests on isValidEmail. The cast matters because std::isalnum is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    return isValidEmail(address) && std::all_of(address.begin(), address.end(), [&](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || kMarks.find(c) != std::string_view::npos;
           });
}

// The address lands in two places, the quoted href and the visible link text, both unescaped; the
// check ahead of them covers both. An address containing "%" or a quote mark gets the kNoSupport
// paragraph instead.
std::string supportText(std::string_view mail) {
    if (!isPlainAddress(mail)) return kNoSupport;
    std::string text = "<p>Write to <a href=\"mailto:";
    text += mail;
    text += "\">";
    text += mail;
    text +=
        "</a>, or use Email Support in the game's support panel: it adds your device id, account and "
        "game version.</p>\n";
    return text;
}

}  // namespace

// With paths a, b, c and d this gives "/(a|b|c|d)". The slash stays outside the group, so the
// group captures the path in the form infoPage compares. The constants are inserted unescaped, so
// a character special to regular expressions would act as one.
std::string infoPagePattern() {
    return "/(" + std::string(settings::kFrontPagePath) + "|" + std::string(settings::kFaqPagePath) + "|" +
           std::string(settings::kRatePagePath) + "|" + std::string(settings::kLikePagePath) + ")";
}

// Paths must match exactly, including case; one with a leading or trailing slash added finds no
// page. A new page needs a branch here and an alternative in infoPagePattern.
std::optional<std::string> infoPage(std::string_view path, std::string_view supportMail) {
    if (path == settings::kFrontPagePath) return page("Zarvix", kFront);
    if (path == settings::kFaqPagePath)
        return page("Zarvix FAQ", std::string(kFaq) + supportText(supportMail));
    if (path == settings::kRatePagePath) return page("Rate Zarvix", kRate);
    if (path == settings::kLikePagePath) return page("Like Zarvix", kLike);
    return std::nullopt;
}

}  // namespace zvserver
