// Named values the runner adjusts: they reach the owners alive now and those that come later.
#include <gtest/gtest.h>

#include "engine/core/Tunables.h"
#include "engine/core/World.h"

namespace {

struct Owner {
    float seconds = 15.0f;
    void join(eng::Tunables& t) {
        t.add("clock", this, [this](float v) { seconds = v; });
    }
};

TEST(Tunables, ASetValueReachesTheLiveOwnerAndEveryLaterOne) {
    eng::World world;
    eng::Tunables& t = eng::Tunables::in(world);
    Owner first;
    first.join(t);
    EXPECT_FLOAT_EQ(first.seconds, 15.0f);  // nothing set yet: the owner keeps its own value
    t.set("clock", 5.0f);
    EXPECT_FLOAT_EQ(first.seconds, 5.0f);

    // The next scene's owner registers after the first one went.
    t.remove(&first);
    t.set("clock", 2.0f);
    EXPECT_FLOAT_EQ(first.seconds, 5.0f);
    Owner next;
    next.join(t);
    EXPECT_FLOAT_EQ(next.seconds, 2.0f);
    EXPECT_EQ(t.owners("clock"), 1u);
    EXPECT_EQ(&eng::Tunables::in(world), &t);
}

TEST(Tunables, NamesStayApartAndAnUnknownNameIsOnlyRemembered) {
    eng::World world;
    eng::Tunables& t = eng::Tunables::in(world);
    Owner a, b;
    a.join(t);
    t.add("drain", &b, [&b](float v) { b.seconds = v; });
    t.set("drain", 3.0f);
    EXPECT_FLOAT_EQ(a.seconds, 15.0f);
    EXPECT_FLOAT_EQ(b.seconds, 3.0f);
    t.set("nobody", 1.0f);
    EXPECT_EQ(t.owners("nobody"), 0u);
    EXPECT_EQ(t.value("nobody"), 1.0f);
    EXPECT_FALSE(t.value("clock").has_value());
}

} // namespace
