#include "ui/input/WordFilter.h"

#include "ui/sprites/TextReplace.h"

namespace ui {

std::vector<std::pair<std::string, std::string>> createLeetSubstitutionList() {
    return {{"13", "b"}, {"i3", "b"}, {"l3", "b"}, {"0", "o"}, {"1", "i"}, {"2", "r"},
            {"3", "e"},  {"4", "a"},  {"5", "s"},  {"7", "t"}, {"8", "b"}, {"9", "g"}};
}

// Lower-case words of 4 to 13 letters; a few carry the separators that
// players put inside them. A word is caught inside longer ones too, so the
// list holds no word that ordinary names contain (grape, prickly, pussycat,
// therapist, fire retardant).
std::vector<std::string> createProfanityWordList() {
    return {"fuck",     "fucker",        "fucking",       "motherfucker", "shit",      "shitty",  "bullshit",
            "bitch",    "bitches",       "bastard",       "asshole",      "dickhead",  "cunt",    "twat",
            "wanker",   "bollocks",      "whore",         "slut",         "douchebag", "nigger",  "nigga",
            "faggot",   "spastic",       "tranny",        "dyke",         "penis",     "vagina",  "boobs",
            "titties",  "blowjob",       "handjob",       "dildo",        "porn",      "porno",   "nazi",
            "hitler",   "kill-yourself", "kill_yourself", "f-u-c-k",      "s_h_i_t",   "jackass", "dumbass",
            "arsehole", "shithead"};
}

bool filterWords(const std::string& text, std::string& filtered) {
    std::string copy = text;
    for (char& c : copy)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const auto& [pattern, replacement] : createLeetSubstitutionList())
        copy = replaceAllOccurrences(copy, pattern, replacement);
    bool found = false;
    for (const std::string& word : createProfanityWordList()) {
        if (copy.find(word) == std::string::npos) continue;
        found = true;
        copy = replaceAllOccurrences(copy, word, "-");
    }
    if (found) filtered = copy;
    return found;
}

}  // namespace ui
