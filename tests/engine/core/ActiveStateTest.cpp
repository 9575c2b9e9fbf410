// The active-in-hierarchy state each object keeps: it must always equal what walking up
// the parents says, through showing, hiding, moving, copying and destroying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Builds a small tree whose middle object gets moved, hidden, copied and destroyed, and after each
// change compares the stored active state with one worked out afresh. Both answers come from the
// same objects: expectConsistent asks walkedActive for the climb and activeInHierarchy for the
// kept value. The counter sits on the deepest object, so its tallies show that a change two levels
// up reached a component there, and how often.
struct Counter : Behaviour<Counter> {
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Starts at the object itself, so its own flag counts too, and stops at the first hidden link. A
// null object gives true, which is also how a climb past a root ends.
bool walkedActive(const GameObject* o) {
    for (; o; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

void expectConsistent(World& world, const std::string& after) {
    world.forEachObject([&](GameObject* o) {
        EXPECT_EQ(o->activeInHierarchy(), walkedActive(o)) << o->name << " after " << after;
    });
}

class ActiveStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        hidden = world.create("hidden");
        hidden->SetActive(false);
        shown = world.create("shown");
        child = world.create("child", shown);
        grandchild = world.create("grandchild", child);
        // Added while the whole chain is shown, so OnEnable runs here and enables is already 1
        // when a test begins.
        counter = grandchild->AddComponent<Counter>();
    }
    World world;
    GameObject* hidden = nullptr;
    GameObject* shown = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    Counter* counter = nullptr;
};

TEST_F(ActiveStateTest, MovingUnderAHiddenParentAndShowingItAgain) {
    EXPECT_TRUE(grandchild->activeInHierarchy());
    child->setParent(hidden);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_FALSE(counter->isActiveAndEnabled());
    EXPECT_EQ(counter->disables, 1);
    expectConsistent(world, "moving under the hidden parent");
    hidden->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    // One enable from being added in SetUp, one from this showing.
    EXPECT_EQ(counter->enables, 2);
    expectConsistent(world, "showing the parent");
    // Hiding a child of a hidden parent changes nothing now, but stays hidden after.
    hidden->SetActive(false);
    // The child's own flag goes off while its parent is hidden, so showing the parent next must
    // stop at the child and leave enables at 2.
    child->SetActive(false);
    hidden->SetActive(true);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_EQ(counter->enables, 2);
    expectConsistent(world, "hiding the child under a hidden parent");
    // Moving to the root leaves the child's own flag off, hence the explicit showing that follows.
    child->setParent(nullptr);
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    expectConsistent(world, "moving to the root");
}

TEST_F(ActiveStateTest, ObjectsMadeOrCopiedUnderAHiddenParentStartHidden) {
    GameObject* made = world.create("made", hidden);
    EXPECT_FALSE(made->activeInHierarchy());
    // Turns off a flag inside the template, so the copies must carry it over.
    grandchild->SetActive(false);
    GameObject* copy = world.Instantiate(child, {}, {}, hidden);
    ASSERT_NE(copy, nullptr);
    expectConsistent(world, "copying under the hidden parent");
    // The template's hidden part stays hidden in the copy; the copy's root is shown.
    GameObject* loose = world.Instantiate(child);
    EXPECT_TRUE(loose->activeInHierarchy());
    EXPECT_FALSE(loose->findChild("grandchild")->activeInHierarchy());
    expectConsistent(world, "copying at the root");
}

TEST_F(ActiveStateTest, DestroyingAParentKeepsTheStateTrueUntilTheObjectsGo) {
    world.Destroy(shown);
    expectConsistent(world, "asking to destroy");
    // Destroy merely asks; the objects go during this step, so the state is compared both before
    // and after it.
    world.step(1.0 / 60);
    EXPECT_EQ(world.find("grandchild"), nullptr);
    expectConsistent(world, "destroying");
    GameObject* again = world.create("again", hidden);
    hidden->SetActive(true);
    EXPECT_TRUE(again->activeInHierarchy());
}

} // namespace
