#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/nodes/Node.h"
#include "engine/render/RenderContext.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Ref;

class NodeTreeTest : public EngineTest {};

// A node that notes where it was drawn and may run a step when it is.
class Marked : public Node {
  public:
    static Marked* create(int mark, std::vector<int>* drawn) {
        auto* node = engine::createPlain<Marked>();
        node->mark_ = mark;
        node->drawn_ = drawn;
        return node;
    }
    void draw(engine::RenderContext&, const engine::AffineTransform&) override {
        drawn_->push_back(mark_);
        if (onDraw) onDraw();
    }
    void onExit() override {
        Node::onExit();
        // Once: the hook may remove this node again, which leaves again.
        if (auto leave = std::exchange(onLeave, nullptr)) leave();
    }
    int mark() const { return mark_; }
    std::function<void()> onDraw, onLeave;

  private:
    int mark_ = 0;
    std::vector<int>* drawn_ = nullptr;
};

std::vector<int> marksOf(const Node* parent) {
    std::vector<int> marks;
    for (const Ref<Node>& child : parent->getChildren())
        marks.push_back(static_cast<const Marked*>(child.get())->mark());
    return marks;
}

// Thousands of random additions, removals and z changes, read and drawn at
// random moments: the children always come in z order, then in the order
// they arrived (or were last moved), exactly as a list kept sorted would
// have them, and every removed child is gone from counts, tags and drawing.
TEST_F(NodeTreeTest, RemovalsAdditionsAndMovesKeepTheDrawOrder) {
    struct Entry {
        int mark, z;
        long arrival;
    };
    std::vector<int> drawn;
    Ref<Node> parent = Node::create();
    std::vector<Entry> model;
    std::vector<Ref<Marked>> live;
    std::mt19937 random(7);
    long arrivals = 0;
    int nextMark = 0;
    auto expected = [&] {
        std::vector<Entry> sorted = model;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
            return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
        });
        std::vector<int> marks;
        for (const Entry& e : sorted) marks.push_back(e.mark);
        return marks;
    };
    for (int step = 0; step < 4000; ++step) {
        const unsigned op = random() % 10;
        if (op < 4 || live.empty()) {
            // Mostly in order, as objects enter a batch; now and then below the rest.
            const int z = (random() % 4 == 0) ? static_cast<int>(random() % 5) - 2 : 3;
            Marked* child = Marked::create(nextMark, &drawn);
            child->setTag(nextMark);
            parent->addChild(child, z);
            live.emplace_back(child);
            model.push_back({nextMark++, z, ++arrivals});
        } else if (op < 8) {
            const std::size_t i = random() % live.size();
            live[i]->removeFromParent();
            model.erase(std::find_if(model.begin(), model.end(),
                                     [&](const Entry& e) { return e.mark == live[i]->mark(); }));
            live.erase(live.begin() + static_cast<long>(i));
        } else if (op == 8) {
            const std::size_t i = random() % live.size();
            const int z = static_cast<int>(random() % 5) - 2;
            parent->reorderChild(live[i].get(), z);
            auto e = std::find_if(model.begin(), model.end(),
                                  [&](const Entry& m) { return m.mark == live[i]->mark(); });
            e->z = z;
            e->arrival = ++arrivals;
        } else if (random() % 2) {
            ASSERT_EQ(marksOf(parent.get()), expected()) << "step " << step;
        } else {
            drawn.clear();
            engine::RenderContext ctx;
            parent->visit(ctx, engine::AffineTransform());
            ASSERT_EQ(drawn, expected()) << "step " << step;
        }
        ASSERT_EQ(parent->getChildrenCount(), model.size()) << "step " << step;
    }
    for (int mark = 0; mark < nextMark; ++mark) {
        const bool present =
            std::any_of(model.begin(), model.end(), [&](const Entry& e) { return e.mark == mark; });
        EXPECT_EQ(parent->getChildByTag(mark) != nullptr, present) << "tag " << mark;
    }
}

// Leaving hooks that remove other children, the child itself again, or that
// add one, and a draw that removes a sibling not drawn yet: the tree stays
// whole and the removed nodes are neither listed nor drawn.
TEST_F(NodeTreeTest, ChildrenRemovedFromHooksAndDrawingLeaveTheTreeWhole) {
    engine::Scene* scene = runScene();
    std::vector<int> drawn;
    Ref<Node> parent = Node::create();
    scene->addChild(parent.get());
    std::vector<Ref<Marked>> c;
    for (int i = 0; i < 6; ++i) {
        c.emplace_back(Marked::create(i, &drawn));
        parent->addChild(c.back().get(), i < 2 ? -1 : 0);
    }
    c[1]->onLeave = [&] {
        parent->removeChild(c[4].get(), true);  // a sibling
        parent->removeChild(c[1].get(), true);  // itself, while it leaves
        parent->addChild(Marked::create(6, &drawn), 0);
    };
    parent->removeChild(c[1].get(), true);
    EXPECT_EQ(c[1]->getParent(), nullptr);
    EXPECT_EQ(c[4]->getParent(), nullptr);
    EXPECT_EQ(marksOf(parent.get()), (std::vector<int>{0, 2, 3, 5, 6}));

    c[2]->onDraw = [&] { parent->removeChild(c[3].get(), true); };
    engine::RenderContext ctx;
    parent->visit(ctx, engine::AffineTransform());
    EXPECT_EQ(drawn, (std::vector<int>{0, 2, 5, 6}));
    EXPECT_EQ(marksOf(parent.get()), (std::vector<int>{0, 2, 5, 6}));
    EXPECT_EQ(parent->getChildrenCount(), 4u);

    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(c[0]->getParent(), nullptr);
}

}  // namespace
}  // namespace enginetest
