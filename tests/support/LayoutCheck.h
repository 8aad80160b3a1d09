#pragma once
// The layout faults of a drawn screen: a control or a text that crosses the
// frame of a panel it is drawn on, and a control drawn over another control
// or over a text. It walks the shown nodes below a root as they are drawn
// (hidden nodes and whatever they hold are skipped) and names each fault
// with the nodes' kinds, texts and boxes, so a failing check says what to
// move.
//
// A button or a slider is one unit: its face, label and icon are its own. Panels are the
// nine-slice surfaces outside buttons; their outer band (the ink edge and
// rim of a framed panel, the rounded edge of a box) must be clear, so a node
// on a panel lies wholly inside the band or wholly outside the panel.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "support/NodeBoxes.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/Slider.h"

namespace testsupport {

struct LayoutRules {
    // The width of a panel's edge, in points.
    float frameBand = 5;
    // Nodes that sit on a frame by design (a close button on a corner).
    std::vector<const engine::Node*> onFrame;
    // Pairs of nodes that may touch each other by design.
    std::vector<std::pair<const engine::Node*, const engine::Node*>> mayTouch;
    // Controls that are no menu buttons (a knob the screen drags), checked as buttons.
    std::vector<const engine::Node*> controls;
    // False checks only buttons against buttons and texts, where a screen
    // lays its controls over a surface on purpose.
    bool frames = true;
};

namespace layout_detail {

struct Piece {
    const engine::Node* node;
    engine::Rect box;
    std::string name;
};

inline std::string describe(const engine::Node* node, const engine::Rect& box) {
    std::string kind = "node";
    if (auto* label = dynamic_cast<const engine::LabelBMFont*>(node))
        kind = fmt::format("text \"{}\"", label->getString());
    else if (auto* area = dynamic_cast<const ui::TextArea*>(node))
        kind = fmt::format("text area \"{}\"", area->getString());
    else if (dynamic_cast<const engine::MenuItem*>(node))
        kind = "button";
    else if (dynamic_cast<const engine::Scale9Sprite*>(node))
        kind = "panel";
    else if (dynamic_cast<const ui::Slider*>(node))
        kind = "slider";
    return fmt::format("{} at ({:.1f}, {:.1f}) {:.1f} x {:.1f}", kind, box.getMinX(), box.getMinY(),
                       box.size.width, box.size.height);
}

inline engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The window box of what a node and its shown children draw: a picture's
// trimmed rectangle, a text's or a panel's box; none when nothing shows.
inline std::optional<engine::Rect> pictureBox(const engine::Node* node) {
    if (!node->isVisible() || node->getOpacity() == 0) return std::nullopt;
    std::optional<engine::Rect> box;
    if (dynamic_cast<const engine::Scale9Sprite*>(node)) {
        box = worldBox(node);
    } else if (dynamic_cast<const engine::LabelBMFont*>(node) || dynamic_cast<const ui::TextArea*>(node)) {
        // A text draws its glyphs only, one sprite each.
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->getTexture()) {
        const engine::Vec2 at = sprite->getOffsetPosition();
        const engine::Size size = sprite->getTextureRect().size;
        const engine::Vec2 a = node->convertToWorldSpace(at);
        const engine::Vec2 b = node->convertToWorldSpace(at + engine::Vec2(size.width, size.height));
        box = engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    for (const auto& child : node->getChildren())
        if (std::optional<engine::Rect> inner = pictureBox(child.get()))
            box = box ? unite(*box, *inner) : *inner;
    return box;
}

struct Walk {
    std::vector<Piece> panels, controls, texts;

    void add(std::vector<Piece>& to, const engine::Node* node, const engine::Rect& box) {
        if (box.size.width > 0.5f && box.size.height > 0.5f) to.push_back({node, box, describe(node, box)});
    }
    void visit(const engine::Node* node) {
        if (!node->isVisible() || node->getOpacity() == 0) return;
        if (dynamic_cast<const engine::MenuItem*>(node) || dynamic_cast<const ui::Slider*>(node)) {
            // Its face, caption and icon (a slider's groove and thumb) are its own.
            if (std::optional<engine::Rect> box = pictureBox(node)) add(controls, node, *box);
            return;
        }
        if (dynamic_cast<const ui::TextArea*>(node) || dynamic_cast<const engine::LabelBMFont*>(node)) {
            // A text area's lines are one text.
            if (std::optional<engine::Rect> box = pictureBox(node)) add(texts, node, *box);
            return;
        }
        if (dynamic_cast<const engine::Scale9Sprite*>(node)) add(panels, node, worldBox(node));
        for (const auto& child : node->getChildren()) visit(child.get());
    }
};

inline engine::Rect inset(const engine::Rect& r, float by) {
    return {r.getMinX() + by, r.getMinY() + by, std::max(0.0f, r.size.width - 2 * by),
            std::max(0.0f, r.size.height - 2 * by)};
}

// Within the rounding of a transformed box.
inline bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kSlack = 0.05f;
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMinY() >= outer.getMinY() - kSlack &&
           inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

inline bool listed(const std::vector<const engine::Node*>& nodes, const engine::Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace layout_detail

// Every fault below `root`, one line each; empty when the layout is clean.
inline std::vector<std::string> layoutFaults(const engine::Node* root, const LayoutRules& rules = {}) {
    using namespace layout_detail;
    Walk walk;
    walk.visit(root);
    for (const engine::Node* extra : rules.controls)
        if (std::optional<engine::Rect> box = pictureBox(extra)) walk.add(walk.controls, extra, *box);
    std::vector<std::string> faults;
    auto allowedPair = [&](const engine::Node* a, const engine::Node* b) {
        for (const auto& [x, y] : rules.mayTouch)
            if ((x == a && y == b) || (x == b && y == a)) return true;
        return false;
    };
    std::vector<const Piece*> onPanels;
    for (const Piece& c : walk.controls) onPanels.push_back(&c);
    for (const Piece& t : walk.texts) onPanels.push_back(&t);
    for (const Piece* piece : onPanels) {
        if (!rules.frames || listed(rules.onFrame, piece->node)) continue;
        for (const Piece& panel : walk.panels) {
            if (!overlap(piece->box, panel.box)) continue;
            if (contains(inset(panel.box, rules.frameBand), piece->box)) continue;
            faults.push_back(fmt::format("{} crosses the edge of the {}", piece->name, panel.name));
        }
    }
    for (std::size_t i = 0; i < walk.controls.size(); ++i) {
        const Piece& a = walk.controls[i];
        for (std::size_t j = i + 1; j < walk.controls.size(); ++j) {
            const Piece& b = walk.controls[j];
            if (overlap(a.box, b.box) && !allowedPair(a.node, b.node))
                faults.push_back(fmt::format("{} is drawn over the {}", b.name, a.name));
        }
        for (const Piece& t : walk.texts)
            if (overlap(a.box, t.box) && !allowedPair(a.node, t.node))
                faults.push_back(fmt::format("{} and the {} overlap", a.name, t.name));
    }
    return faults;
}

// The windows a layout is checked at: the design size, 16:9 and 4:3; and
// each one's name in a parameterised test's name.
inline auto layoutWindows() {
    return ::testing::Values(engine::Size{480, 320}, engine::Size{1280, 720}, engine::Size{1024, 768});
}
inline std::string windowName(const ::testing::TestParamInfo<engine::Size>& info) {
    return fmt::format("{}x{}", static_cast<int>(info.param.width), static_cast<int>(info.param.height));
}

}  // namespace testsupport
