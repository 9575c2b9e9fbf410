// Objects and components: lifecycle, copies of templates, destroying, look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Follows objects from creation to destruction and checks what copies, look-ups and transforms
// give back. Hooks components write their calls through this shared pointer into the fixture's
// list, which SetUp connects and TearDown disconnects; while it is null the hooks record nothing.
// Tests clear the list once the setup calls have run, then step the world and compare exact
// sequences. The copying tests instead fill a template's fields and look at where the copy's
// references point.
std::vector<std::string>* g_events = nullptr;

struct Hooks : Behaviour<Hooks> {
    std::string tag;
    // The tag is read at the moment of the call, so hooks that run inside AddComponent are
    // recorded with whatever tag stood then, not the one assigned afterwards.
    void note(const char* what) {
        if (g_events) g_events->push_back(tag + "." + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

// One field for each way a copy may treat its data: plain values, references to an object and to a
// component within the template, a reference leaving it, and references held in a vector.
struct Enemy : Behaviour<Enemy> {
    int health = 10;
    float speed = 1.5f;
    Ref<GameObject> eye;        // inside the template
    Ref<Enemy> partner;         // inside the template
    Ref<GameObject> target;     // outside: must stay
    std::vector<Ref<GameObject>> parts;
};

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        g_events = &events;
    }
    // Runs before the members are destroyed, so hooks called while the world is torn down find no
    // list.
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    World world;
    void frame() { world.step(1.0 / 60.0); }
};

TEST_F(ObjectTest, HooksRunInOrderAndStartBeforeFirstUpdate) {
    GameObject* o = world.create("o");
    o->AddComponent<Hooks>()->tag = "a";
    // Awake and OnEnable ran at once (the tag was set after): look at what follows.
    events.clear();
    frame();
    frame();
    // Two frames give two Updates but a single Start.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update", "a.Update"}));
    events.clear();
    o->SetActive(false);
    o->SetActive(true);
    // No frame is stepped here: both hooks run inside SetActive, and Awake and Start are not
    // repeated.
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(ObjectTest, HiddenObjectWakesOnFirstActivation) {
    GameObject* parent = world.create("parent");
    parent->SetActive(false);
    GameObject* child = world.create("child", parent);
    // The parent is hidden, so Awake has not run yet and the tag is in place by then; that is why
    // the expected list can begin with c.Awake.
    child->AddComponent<Hooks>()->tag = "c";
    frame();
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(ObjectTest, DestroyTakesEffectAtEndOfFrame) {
    struct Killer : Behaviour<Killer> {
        Ref<GameObject> victim;
        bool seenAfter = false;
        void Update() override {
            // Once the victim is gone the reference tests false, so later frames do nothing.
            if (!victim) return;
            Destroy(victim.get());
            seenAfter = victim.get() != nullptr;  // still there until the frame ends
        }
    };
    GameObject* v = world.create("victim");
    v->AddComponent<Hooks>()->tag = "v";
    auto* k = world.create("killer")->AddComponent<Killer>();
    k->victim = v;
    // A Ref can be asked after the object has gone; the raw pointer v must not be touched then.
    Ref<GameObject> watch(v);
    events.clear();
    frame();
    EXPECT_TRUE(k->seenAfter);
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(world.find("victim"), nullptr);
    EXPECT_EQ(events.back(), "v.OnDestroy");
}

TEST_F(ObjectTest, CopyCarriesFieldsAndRemapsInnerReferences) {
    GameObject* outside = world.create("player");
    GameObject* tmpl = world.create("enemy");
    GameObject* eye = world.create("eye", tmpl);
    GameObject* buddy = world.create("buddy", tmpl);
    auto* e = tmpl->AddComponent<Enemy>();
    auto* b = buddy->AddComponent<Enemy>();
    e->health = 42;
    e->speed = 3.25f;
    e->eye = eye;
    e->partner = b;
    e->target = outside;
    // Mixes an inner and an outer reference in one vector, so each element has to be judged by
    // itself: the first is remapped, the second kept.
    e->parts = {Ref<GameObject>(eye), Ref<GameObject>(outside)};
    tmpl->SetActive(false);

    GameObject* copy = world.Instantiate(tmpl, {1, 2, 3}, Quat::identity());
    ASSERT_NE(copy, nullptr);
    // The template was hidden just before copying, yet the copy's root comes out shown.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform.position(), (Vec3{1, 2, 3}));
    auto* ce = copy->GetComponent<Enemy>();
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(ce->health, 42);
    EXPECT_EQ(ce->speed, 3.25f);
    EXPECT_EQ(ce->eye.get(), copy->findChild("eye"));
    // Rules out a copy that still points at the template's own eye.
    EXPECT_NE(ce->eye.get(), eye);
    EXPECT_EQ(ce->partner.get(), copy->findChild("buddy")->GetComponent<Enemy>());
    EXPECT_EQ(ce->target.get(), outside);
    ASSERT_EQ(ce->parts.size(), 2u);
    EXPECT_EQ(ce->parts[0].get(), copy->findChild("eye"));
    EXPECT_EQ(ce->parts[1].get(), outside);

    // Later copies follow changes to the template.
    e->health = 7;
    // Values are taken from the template when the copy is made: this one gets 7, while the first
    // copy keeps its 42.
    auto* second = world.Instantiate(tmpl, {}, Quat::identity())->GetComponent<Enemy>();
    EXPECT_EQ(second->health, 7);
    EXPECT_EQ(ce->health, 42);
}

TEST_F(ObjectTest, CopyBindingsFollowIntoTheCopy) {
    struct Counter : Behaviour<Counter> {
        int hits = 0;
        void hit() { ++hits; }
    };
    struct Holder : Behaviour<Holder> {
        EventList onFire;
    };
    GameObject* tmpl = world.create("t");
    auto* c = tmpl->AddComponent<Counter>();
    // The binding names a component on the same object, so in the copy it must lead to the copy's
    // Counter. Otherwise firing the copy would raise the template's hits.
    tmpl->AddComponent<Holder>()->onFire.add(c, &Counter::hit);
    GameObject* copy = world.Instantiate(tmpl, {}, Quat::identity());
    copy->GetComponent<Holder>()->onFire.invoke();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(c->hits, 0);
}

TEST_F(ObjectTest, LookupsByPathTagAndTypeIncludingHidden) {
    GameObject* root = world.create("ui");
    GameObject* panel = world.create("panel", root);
    GameObject* button = world.create("ok", panel);
    button->tag = "MainCamera";
    button->AddComponent<Enemy>();
    panel->SetActive(false);
    world.create("ok");  // a later root with the same name
    EXPECT_EQ(world.find("ui/panel/ok"), button);
    // A bare name also matches below the roots and on hidden objects, so the nested button wins
    // over the root made later.
    EXPECT_EQ(world.find("ok"), button);  // first in hierarchy order
    EXPECT_EQ(world.find("ui/missing"), nullptr);
    // Hiding the panel is enough to leave the button out, though its own flag is on; passing true
    // brings it back. The tag look-ups follow the same rule.
    EXPECT_TRUE(world.findObjectsOfType<Enemy>().empty());
    EXPECT_EQ(world.findObjectsOfType<Enemy>(true).size(), 1u);
    EXPECT_EQ(world.findWithTag("MainCamera"), nullptr);
    EXPECT_EQ(world.findGameObjectsWithTag("MainCamera", true).size(), 1u);
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(ObjectTest, TransformsCompose) {
    GameObject* parent = world.create("p");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localRotation = Quat::euler(0, 90, 0);
    GameObject* child = world.create("c", parent);
    child->transform.localPosition = {0, 0, 1};
    // The parent's quarter turn about Y carries the child's local +Z onto world +X, so the child
    // lands at x = 10 + 1 = 11 and z = 0.
    Vec3 p = child->transform.position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    Vec3 f = parent->transform.forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    // Takes a world position, so the local one has to be solved through the parent: about (0, 0,
    // -10) here, which the turn maps to x = -10 and the parent's offset cancels.
    child->transform.setPosition({0, 0, 0});
    EXPECT_NEAR(child->transform.position().x, 0, 1e-4);
}

} // namespace
