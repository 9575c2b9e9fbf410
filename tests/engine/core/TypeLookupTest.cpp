// Component look-ups by type remember what each class is, so they must keep answering as
// dynamic_cast would: a base type finds derived components, and classes never mix up.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

struct Shape : Behaviour<Shape> {
    virtual int sides() const { return 0; }
};
struct Square : Behaviour<Square, Shape> {
    int sides() const override { return 4; }
};
struct Triangle : Behaviour<Triangle, Shape> {
    int sides() const override { return 3; }
};
struct Label : Behaviour<Label> {};
// Not a component at all: asked through the plain cast.
struct Named {
    virtual ~Named() = default;
};
struct NamedLabel : Behaviour<NamedLabel>, Named {};

TEST(TypeLookupTest, ABaseFindsEveryDerivedComponentAndNoClassPassesForAnother) {
    Log::setEcho(false);
    World world;
    GameObject* a = world.create("a");
    a->AddComponent<Label>();
    a->AddComponent<Square>();
    a->AddComponent<Triangle>();
    GameObject* b = world.create("b");
    b->AddComponent<Shape>();
    b->AddComponent<NamedLabel>();
    // Asked twice, so the remembered answers are the ones checked the second time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(a->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(a->GetComponent<Shape>()->sides(), 4);
        EXPECT_EQ(a->GetComponents<Shape>().size(), 2u);
        EXPECT_EQ(a->GetComponent<Triangle>()->sides(), 3);
        EXPECT_EQ(b->GetComponent<Square>(), nullptr);
        EXPECT_EQ(b->GetComponent<Shape>()->sides(), 0);
        EXPECT_EQ(b->GetComponent<Label>(), nullptr);
        EXPECT_NE(b->GetComponent<NamedLabel>(), nullptr);
        EXPECT_EQ(b->GetComponent<Named>(), static_cast<Named*>(b->GetComponent<NamedLabel>()));
        EXPECT_EQ(a->GetComponent<Named>(), nullptr);
        EXPECT_EQ(world.findObjectsOfType<Shape>().size(), 3u);
        EXPECT_EQ(world.findObjectsOfType<Square>().size(), 1u);
        EXPECT_EQ(world.findObjectsOfType<Label>().size(), 1u);
    }
    // A copy is of its original's class.
    GameObject* copy = world.Instantiate(a);
    EXPECT_EQ(copy->GetComponents<Shape>().size(), 2u);
    EXPECT_EQ(copy->GetComponent<Shape>()->sides(), 4);
}

} // namespace
