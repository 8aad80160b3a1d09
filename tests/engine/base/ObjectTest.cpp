/*
 * Exercises the reference counting under the engine's objects, then the two containers that hold
 * such objects. A new object stays alive until the release pool drains, so the tests drain by hand
 * to see who else still holds it. A probe type counts its living instances, which makes each
 * destruction visible.
 */
#include <gtest/gtest.h>

#include "engine/base/Containers.h"
#include "engine/base/Object.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::ReleasePool;
using engine::Weak;

struct Probe : Object {
    // Shared by the tests that create probes, so each must leave it at zero for the absolute
    // counts to hold.
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() { return true; }
};
int Probe::alive = 0;

struct FailingInit : Object {
    bool init(bool ok) { return ok; }
};

TEST(Object, CreatedObjectsDieAtDrainUnlessRetained) {
    Probe* loose = engine::create<Probe>();
    Ref<Probe> kept = engine::create<Probe>();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(Probe::alive, 2);
    // The pool gives up both probes: the loose one dies, while the other is left with the single
    // count of its Ref.
    ReleasePool::get().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->retainCount(), 1);
    kept.reset();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Object, FailedInitGivesNull) {
    EXPECT_EQ(engine::create<FailingInit>(false), nullptr);
    EXPECT_NE(engine::create<FailingInit>(true), nullptr);
    ReleasePool::get().drain();
}

TEST(Object, WeakReadsNullOnceTheTargetDies) {
    Weak<Probe> weak;
    Weak<Probe> copy;
    {
        Ref<Probe> owner = engine::create<Probe>();
        // Draining here leaves the Ref as the last holder, so the probe dies at the closing brace.
        ReleasePool::get().drain();
        weak = owner.get();
        copy = weak;
        EXPECT_EQ(weak.get(), owner.get());
    }
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(Dictionary, KeepsInsertionOrderAndMovesReplacedKeysToTheEnd) {
    Ref<engine::Dictionary> d = engine::Dictionary::create();
    d->setObject(engine::String::create("1"), "a");
    d->setObject(engine::String::create("2"), "b");
    d->setObject(engine::String::create("3"), 7L);
    // The new value takes a new place: a, b, 7 becomes b, 7, a.
    d->setObject(engine::String::create("4"), "a");
    d->setObject(d->objectForKey("b"), "b");  // the same object again stays where it is
    ReleasePool::get().drain();
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"b", "7", "a"}));
    EXPECT_EQ(d->valueForKey("a"), "4");
    EXPECT_EQ(d->count(), 3u);
    d->removeObjectForKey("b");
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"7", "a"}));
    EXPECT_EQ(d->objectForKey("b"), nullptr);
}

TEST(Array, OrderedAndFastRemoval) {
    Ref<engine::Array> a = engine::Array::create();
    std::vector<Ref<engine::String>> s;
    for (const char* t : {"a", "b", "c", "d"}) {
        s.emplace_back(engine::String::create(t));
        a->addObject(s.back());
    }
    a->removeObjectAtIndex(0);      // b c d
    // The last element fills the gap instead of the rest shifting down, which costs the order.
    a->fastRemoveObjectAtIndex(0);  // d c
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(a->at<engine::String>(0)->getString(), "d");
    EXPECT_EQ(a->at<engine::String>(1)->getString(), "c");
    ReleasePool::get().drain();
}

}  // namespace
