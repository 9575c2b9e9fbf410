/*
 * Tests when trigger events are sent, to whom and in which order, also when a hook changes the
 * scene while events are being delivered. Many tests use Glide, in which a ball crosses a trigger
 * box at constant speed, so the step at which it enters and leaves can be worked out. Recorders on
 * both sides keep what was heard, and a test compares their counts and lists after the steps.
 * Gravity is switched off in most scenes to keep the paths straight.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/CharacterController.h"

using namespace eng;
using namespace phys_test;

namespace {

// A body gliding at constant speed along +x through a trigger box 2 m wide at the origin.
struct Glide {
    World w;
    GameObject* zone;
    GameObject* mover;
    Recorder* zoneRec;
    Recorder* moverRec;
    explicit Glide(float startX = -3.0f) {
        // With gravity left on, the ball would drop away from the straight path that the step
        // counts rely on.
        w.service<PhysicsWorld>().setGravity({0, 0, 0});
        zone = box(w, "zone", {0, 0, 0}, {2, 2, 2}, true);
        zoneRec = zone->AddComponent<Recorder>();
        mover = ball(w, "mover", {startX, 0, 0}, 0.25f);
        moverRec = mover->AddComponent<Recorder>();
        mover->GetComponent<Rigidbody>()->setVelocity({5, 0, 0});  // 0.1 m per step
    }
};

TEST(TriggerEventTest, EnterOnceStayEachStepExitOnce) {
    Glide g;
    steps(g.w, 100);  // from x = -3 to x = +7
    EXPECT_EQ(g.zoneRec->enters, 1);
    EXPECT_EQ(g.zoneRec->exits, 1);
    // Overlap while |x| <= 1.25: 2.5 m at 0.1 m per step, give or take a step at each end.
    EXPECT_NEAR(g.zoneRec->stays, 25, 2);
    // The list holds no stays, so it shows plainly that the exit follows the enter and that
    // neither repeats.
    EXPECT_EQ((std::vector<std::string>{"enter mover", "exit mover"}), g.zoneRec->events);
    // The other side hears the same.
    EXPECT_EQ(g.moverRec->enters, 1);
    EXPECT_EQ(g.moverRec->exits, 1);
    EXPECT_EQ(g.moverRec->stays, g.zoneRec->stays);
    // A trigger does not stop what passes through it.
    EXPECT_NEAR(g.mover->transform.position().x, 7.0f, 0.01f);
}

TEST(TriggerEventTest, StayComesInTheFirstStepOfContact) {
    Glide g;
    // -1 means that no enter has been seen yet; it also ends the loop, and it fails the check if
    // the ball never arrives.
    int staysAtEnter = -1;
    for (int i = 0; i < 100 && staysAtEnter < 0; ++i) {
        steps(g.w, 1);
        // Read right after the step that brought the enter, at about step 18: the ball has to go
        // from -3 to -1.25 at 0.1 m per step.
        if (g.zoneRec->enters == 1) staysAtEnter = g.zoneRec->stays;
    }
    EXPECT_EQ(staysAtEnter, 1);
}

TEST(TriggerEventTest, OnlyCollidersThatOverlapAreReported) {
    Glide g;
    // Its lower face is at y = 4, far above the ball's path along y = 0.
    GameObject* far = box(g.w, "farZone", {0, 5, 0}, {2, 2, 2}, true);
    auto* farRec = far->AddComponent<Recorder>();
    steps(g.w, 100);
    EXPECT_TRUE(farRec->events.empty());
    EXPECT_EQ(farRec->stays, 0);
}

TEST(TriggerEventTest, BoundingBoxesOverlappingIsNotEnough) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    // Turned 45 degrees, the box's axis-aligned bounds reach well past its corners.
    GameObject* zone = box(w, "zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->transform.setEulerAngles({0, 45, 0});
    auto* rec = zone->AddComponent<Recorder>();
    // The turned box reaches 1.41 along x and z, so the bounds of a ball at 1.2 overlap its
    // bounds. Along the diagonal, though, the ball's centre is 1.70 out and the box's face at 1,
    // which leaves a gap of about 0.45 after the radius.
    GameObject* mover = ball(w, "mover", {1.2f, -3, 1.2f}, 0.25f);
    mover->GetComponent<Rigidbody>()->setVelocity({0, 5, 0});
    steps(w, 60);
    // Makes sure the ball really passed the box's height, from y = -3 to about 3; without that,
    // hearing no events would prove nothing.
    ASSERT_GT(mover->transform.position().y, 2.0f);
    EXPECT_EQ(rec->enters + rec->stays + rec->exits, 0);
}

TEST(TriggerEventTest, EventsOfOneStepComeInRegistrationOrder) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject* zone = box(w, "zone", {0, 0, 0}, {4, 2, 2}, true);
    auto* rec = zone->AddComponent<Recorder>();
    // Created in this order, all three reach the zone in the same step.
    for (const char* name : {"c", "a", "b"}) {
        GameObject* o = ball(w, name, {0, 0, -1.5f}, 0.25f);
        o->transform.localPosition.x = name[0] == 'c' ? -1.0f : (name[0] == 'a' ? 0.0f : 1.0f);
        o->GetComponent<Rigidbody>()->setVelocity({0, 0, 5});
    }
    // The balls' front starts at z = -1.25 and the zone's face is at -1, so at 0.1 m per step all
    // three enter on the third step.
    steps(w, 5);
    EXPECT_EQ((std::vector<std::string>{"enter c", "enter a", "enter b"}), rec->events);
}

TEST(TriggerEventTest, TriggerMovedByItsTransformIsFollowed) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject* zone = box(w, "zone", {0, 0, 10}, {2, 2, 2}, true);
    auto* rec = zone->AddComponent<Recorder>();
    GameObject* mover = ball(w, "mover", {0, 0, 0}, 0.25f);
    (void)mover;
    steps(w, 5);
    ASSERT_EQ(rec->enters, 0);
    // Now the zone covers z from -0.5 to 1.5 and so takes in the ball, which has not moved. Both
    // enter and exit must come from the zone's own change of place.
    zone->transform.setPosition({0, 0, 0.5f});
    steps(w, 2);
    EXPECT_EQ(rec->enters, 1);
    zone->transform.setPosition({0, 0, -10});
    steps(w, 2);
    EXPECT_EQ(rec->exits, 1);
}

TEST(TriggerEventTest, FastPelletCrossingATriggerBetweenStepsIsSeen) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject* zone = box(w, "zone", {0, 0, 4.5f}, {2, 2, 1}, true);
    auto* rec = zone->AddComponent<Recorder>();
    // 3 m per step: it is at z = 0, 3, 6, ... and never inside the zone at a step's end.
    GameObject* p = ball(w, "pellet", {0, 0, 0}, 0.05f, 0.01f);
    p->GetComponent<Rigidbody>()->collisionDetection = CollisionDetection::Continuous;
    p->GetComponent<Rigidbody>()->setVelocity({0, 0, 150});
    steps(w, 4);
    // The pellet must fly on at full speed: being detected in the zone may not stop it as a solid
    // wall would.
    ASSERT_GT(p->transform.position().z, 9.0f);
    EXPECT_EQ((std::vector<std::string>{"enter pellet", "exit pellet"}), rec->events);
}

TEST(TriggerEventTest, DisabledColliderTakesPartInNothing) {
    Glide g;
    // Switched off before the first step, so the pair never begins and the mover must hear nothing
    // either.
    g.zone->GetComponent<BoxCollider>()->setEnabled(false);
    steps(g.w, 100);
    EXPECT_EQ(g.zoneRec->enters + g.zoneRec->stays + g.zoneRec->exits, 0);
    EXPECT_TRUE(g.moverRec->events.empty());
}

TEST(TriggerEventTest, StaticCollidersDoNotTriggerEachOther) {
    World w;
    GameObject* zone = box(w, "zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* rec = zone->AddComponent<Recorder>();
    // The crate lies wholly inside the zone, but neither has a Rigidbody, and such a pair raises
    // no events.
    box(w, "crate", {0, 0, 0}, {1, 1, 1});
    steps(w, 5);
    EXPECT_EQ(rec->enters, 0);
}

TEST(TriggerEventTest, CharacterCapsuleWalkingInIsSeen) {
    World w;
    GameObject* zone = box(w, "zone", {0, 1, 3}, {2, 2, 2}, true);
    auto* rec = zone->AddComponent<Recorder>();
    GameObject* player = w.create("player");
    player->tag = "Player";
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    for (int i = 0; i < 100; ++i) {
        // Moved first and stepped afterwards, so each step sees the capsule in its new place. In
        // all it goes 10 m, through a zone that spans z from 2 to 4. The player has no Rigidbody:
        // the controller alone is enough to set off the trigger.
        cc->Move({0, 0, 0.1f});
        steps(w, 1);
    }
    EXPECT_EQ((std::vector<std::string>{"enter player", "exit player"}), rec->events);
}

// Acts on the other object from inside the hooks.
struct Meddler : Behaviour<Meddler> {
    enum class Act { Hide, Destroy, DisableCollider, Spawn } act = Act::Hide;
    GameObject* spawnTemplate = nullptr;
    GameObject* spawned = nullptr;
    void OnTriggerEnter(Collider* other) override {
        switch (act) {
            case Act::Hide: other->gameObject()->SetActive(false); break;
            case Act::Destroy: Destroy(other->gameObject()); break;
            case Act::DisableCollider: other->setEnabled(false); break;
            // Placed at x = 50, well away from the zone, so that the copy does not cause an enter
            // of its own.
            case Act::Spawn: spawned = Instantiate(spawnTemplate, {50, 0, 0}, Quat::identity()); break;
        }
    }
};

class ChangeInsideHookTest : public ::testing::TestWithParam<Meddler::Act> {};

TEST_P(ChangeInsideHookTest, TakesEffectAfterTheHooksAndEndsTheEvents) {
    Glide g;
    // Added after the zone's Recorder, which must still count the single enter whatever this
    // component does to the mover.
    auto* m = g.zone->AddComponent<Meddler>();
    m->act = GetParam();
    GameObject* tmpl = ball(g.w, "tmpl", {0, 0, 0}, 0.2f);
    // Inactive, so the template lying in the middle of the zone is not itself counted as entering.
    tmpl->SetActive(false);
    m->spawnTemplate = tmpl;
    steps(g.w, 100);
    EXPECT_EQ(g.zoneRec->enters, 1);
    if (GetParam() == Meddler::Act::Spawn) {
        ASSERT_NE(m->spawned, nullptr);
        // The template is inactive, but its copy must come out active, with a working body.
        EXPECT_TRUE(m->spawned->GetComponent<Rigidbody>()->isActiveAndEnabled());
        EXPECT_EQ(g.zoneRec->exits, 1);
    } else {
        // The mover left the trigger without an exit and no stays after the step it entered.
        EXPECT_EQ(g.zoneRec->exits, 0);
        // One stay is allowed because it belongs to the step of the enter; a second would mean
        // that the pair outlived the change.
        EXPECT_LE(g.zoneRec->stays, 1);
        // After Destroy the mover's Recorder is gone with its object, so moverRec may not be read.
        if (GetParam() != Meddler::Act::Destroy) {
            EXPECT_EQ(g.moverRec->exits, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Acts, ChangeInsideHookTest,
                         ::testing::Values(Meddler::Act::Hide, Meddler::Act::Destroy, Meddler::Act::DisableCollider,
                                           Meddler::Act::Spawn),
                         [](const auto& info) {
                             // These strings become part of the test names, which gtest needs to
                             // be unique, so a new Act needs a string of its own here.
                             switch (info.param) {
                                 case Meddler::Act::Hide: return std::string("Hide");
                                 case Meddler::Act::Destroy: return std::string("Destroy");
                                 case Meddler::Act::DisableCollider: return std::string("DisableCollider");
                                 case Meddler::Act::Spawn: return std::string("Spawn");
                             }
                             return std::string("?");
                         });

TEST(TriggerEventTest, HiddenObjectComingBackEntersAgain) {
    Glide g;
    // Stopped and put in the middle of the zone, so that hiding and showing are the only changes
    // that can cause events.
    g.mover->GetComponent<Rigidbody>()->setVelocity({0, 0, 0});
    g.mover->transform.setPosition({0, 0, 0});
    steps(g.w, 3);
    ASSERT_EQ(g.zoneRec->enters, 1);
    g.mover->SetActive(false);
    steps(g.w, 3);
    // Hiding ends the contact silently. The pair is forgotten all the same, which is why showing
    // the object again counts as a second enter.
    EXPECT_EQ(g.zoneRec->exits, 0);
    g.mover->SetActive(true);
    steps(g.w, 3);
    EXPECT_EQ(g.zoneRec->enters, 2);
}

// Far more pairs touching at once than a scene of ours keeps (hundreds of balls, each in a
// zone of its own and on one floor): every one still hears its contacts and rests on the floor.
TEST(TriggerEventTest, HundredsOfPairsTouchingAtOnceAreAllReported) {
    World w;
    box(w, "floor", {0, -0.5f, 0}, {200, 1, 200});
    constexpr int kSide = 20;  // 400 balls, 800 pairs
    std::vector<Recorder*> zones;
    std::vector<GameObject*> balls;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            // Zones are 1 m wide and 3 m apart, so a ball can touch just its own zone and the
            // floor: two pairs for each of the 400 balls. The grid ends at 19 * 3 = 57, well
            // inside the floor's edge at 100.
            const Vec3 at{static_cast<float>(i) * 3.0f, 0.5f, static_cast<float>(j) * 3.0f};
            zones.push_back(box(w, "zone", at, {1, 1, 1}, true)->AddComponent<Recorder>());
            balls.push_back(ball(w, "ball", {at.x, 0.25f, at.z}, 0.25f));  // resting on the floor
            balls.back()->AddComponent<Recorder>();
        }
    steps(w, 100);
    for (std::size_t k = 0; k < balls.size(); ++k) {
        // Exactly one enter each: a pair dropped for lack of room would give 0, and one lost and
        // found again would give more.
        EXPECT_EQ(zones[k]->enters, 1) << "zone " << k;
        EXPECT_FALSE(balls[k]->GetComponent<Recorder>()->collisions.empty()) << "ball " << k;
        EXPECT_NEAR(balls[k]->transform.position().y, 0.25f, 0.02f) << "ball " << k;
    }
}

} // namespace
