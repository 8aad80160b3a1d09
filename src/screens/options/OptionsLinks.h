#pragma once
// The screens the options open that live in other folders or come later
// (the official songs, the help panel, the account and the saved-songs
// browser). The application connects them once; a missing one
// leaves its button without effect.

#include <functional>

namespace ui {
class OverlayLayer;
}  // namespace ui

namespace screens {

struct OptionsLinks {
    std::function<ui::OverlayLayer*()> songs;
    std::function<ui::OverlayLayer*()> support;
    std::function<ui::OverlayLayer*()> account;
    std::function<ui::OverlayLayer*()> songBrowser;

    static OptionsLinks& get() {
        static OptionsLinks links;
        return links;
    }
};

// Lets every paged toggle popup read and flip the game manager's variables.
void connectGameVariables();

}  // namespace screens
