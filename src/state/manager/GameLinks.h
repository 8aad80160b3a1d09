#pragma once
// The addresses the game manager's social buttons and the editor guide open.
// They are settings the application fills at launch (the store and social
// pages by default with the online service's rating and like pages); an empty
// one opens nothing (and counts for nothing).

#include <string>

namespace state {

struct GameLinks {
    std::string storePage;
    std::string socialPage;
    std::string followPage;
    std::string videoChannel;
    std::string editorGuide;

    static GameLinks& get() {
        static GameLinks links;
        return links;
    }
};

}  // namespace state
