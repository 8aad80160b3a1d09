#pragma once
// Community screen tests: the online screens' fixture (director, sheets,
// the local service in process) with this folder's rows, and helpers that
// find popups and type through the keyboard as a player does.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "community/flow/ListRows.h"
#include "engine/render/LabelBMFont.h"
#include "online_screens/ScreensOnlineFixture.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"

namespace communitytest {

class CommunityTest : public onlinescreentest::OnlineScreenTest {
  protected:
    void SetUp() override {
        setUpOnline({480, 320});
        community::registerListRows();
    }
    template <class T>
    static void collect(engine::Node* node, std::vector<T*>& out) {
        if (!node) return;
        if (auto* hit = dynamic_cast<T*>(node)) out.push_back(hit);
        for (const auto& child : node->getChildren()) collect<T>(child.get(), out);
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        collect<T>(running(), out);
        return out;
    }
    // The alert whose title reads `title`, or null.
    ui::FLAlertLayer* alertTitled(const std::string& title) const {
        for (ui::FLAlertLayer* alert : all<ui::FLAlertLayer>())
            for (engine::LabelBMFont* label : labelsIn(alert))
                if (label->getString() == title) return alert;
        return nullptr;
    }
    static std::vector<engine::LabelBMFont*> labelsIn(engine::Node* node) {
        std::vector<engine::LabelBMFont*> out;
        collect<engine::LabelBMFont>(node, out);
        return out;
    }
    // True when any label on screen shows the text.
    bool onScreen(const std::string& text) const {
        for (engine::LabelBMFont* label : labelsIn(running()))
            if (label->getString().find(text) != std::string::npos) return true;
        return false;
    }
    void press(ui::FLAlertLayer* alert, bool button2) {
        ASSERT_NE(alert, nullptr);
        tapNode(button2 ? alert->getBtn2() : alert->getBtn1());
        frames(2);
    }
    // Taps the field open and types, as the keyboard would: one character
    // per insertion (a longer insertion is a paste, which replaces the text).
    void type(ui::TextInputNode* field, const std::string& text) {
        tapNode(field);
        frames(15);
        engine::IMEDispatcher& ime = director()->getIMEDispatcher();
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i + 1;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
            ime.insertText(text.data() + i, static_cast<int>(end - i));
            i = end;
        }
        frames(1);
    }
    void closeKeyboard(ui::TextInputNode* field) {
        field->onClickTrackNode(false);
        frames(15);
    }
    // Whether any file under the data folder holds the text.
    bool anyFileHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            if (content.str().find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace communitytest
