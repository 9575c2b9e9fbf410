// The first-person weapons as the builder makes them, on the range's stand-in rig: a body
// with its capsule, a pivot with the camera, a fire button on a canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/kitchen/Pirozhok.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletRocket.h"
#include "game/weapons/ShootMobile.h"
#include "game/weapons/ShootScriptMod.h"
#include "game/weapons/Shooting.h"
#include "scenes/kit/Weapons.h"
#include "scenes/range/WeaponRangeScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameStep.h"

namespace {

using testing_support::PrintTo;
namespace kit = scenes::kit;


// Builds a small world by hand and fires the built weapons in it by calling the fire button's
// pointer handlers directly. Range holds the world, the rig, the kitchen whose pies are the office
// weapon's ammunition, and the trigger. A test builds a weapon into the rig, fetches the trigger,
// steps until the weapon is ready, presses, and then finds projectiles by the Bullet tag and
// bursts by name. Time moves only through step, so nothing happens between a press and the next
// step.
struct Range {
    eng::World world;
    kit::WeaponRig rig;
    Pirozhok* kitchen = nullptr;
    // Stays null until a weapon has been built and the test or office() fetches it; press and
    // release dereference it unchecked.
    eng::EventTrigger* fire = nullptr;

    Range() {
        kitchen = world.create("kitchen")->AddComponent<Pirozhok>();
        kitchen->pirogi_count = 10;
        auto* floor = world.create("floor");
        // The box is 1 thick and centred at -0.5, so its top lies at height 0; along z it reaches
        // from -10 to 30.
        floor->transform.localPosition = {0, -0.5f, 10};
        floor->AddComponent<eng::BoxCollider>()->size = {20, 1, 40};
        rig = scenes::rangeRig(world);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void press() { fire->OnPointerDown(eng::PointerEvent{}); }
    void release() { fire->OnPointerUp(eng::PointerEvent{}); }
    // Counts objects by exact name, leaving out inactive and destroyed ones. Spawned copies are
    // looked up with their "(Clone)" suffix, so a template is not counted with them.
    int live(const std::string& name) {
        int n = 0;
        world.forEachObject([&](eng::GameObject* o) { n += o->name == name && o->activeInHierarchy() && !o->destroyed(); });
        return n;
    }
};

kit::BuiltWeapon office(Range& r) {
    kit::BuiltWeapon w = kit::buildOfficeWeapon(r.world, r.rig);
    r.fire = r.rig.fireButton->GetComponent<eng::EventTrigger>();
    r.step();
    return w;
}

// Waits at most 120 steps for the shoot flag of whichever script the weapon has; the arcade one is
// read only when office is null. Running out of steps is not reported here, so callers notice it
// by the missing projectile.
void untilReady(Range& r, const kit::BuiltWeapon& w) {
    for (int i = 0; i < 120 && !(w.office ? w.office->shoot : w.arcade->shoot); ++i) r.step();
}

struct BuildCase {
    const char* name;
    kit::BuiltWeapon (*build)(eng::World&, const kit::WeaponRig&);
};

class WeaponBuilderTest : public ::testing::TestWithParam<BuildCase> {};

// Every projectile is a live "Bullet" only while it flies: it carries its burst and lifetime.
TEST_P(WeaponBuilderTest, ProjectileTemplateIsAnArmedContinuousBulletOnItsOwnLayer) {
    Range r;
    kit::BuiltWeapon w = GetParam().build(r.world, r.rig);
    ASSERT_NE(w.projectile, nullptr);
    // The template bears the same tag as the shots in flight. It has to stay inactive, or the
    // counts by tag in the other tests would include it.
    EXPECT_FALSE(w.projectile->activeInHierarchy());
    EXPECT_EQ(w.projectile->tag, "Bullet");
    EXPECT_EQ(w.projectile->layer, kit::kProjectileLayer);
    ASSERT_NE(w.projectile->GetComponent<Bullet>(), nullptr);
    auto* rocket = w.projectile->GetComponent<BulletRocket>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->vzruv.get(), w.explosion);
    auto* body = w.projectile->GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Continuous detection keeps a fast projectile from passing a thin collider between two steps.
    EXPECT_EQ(body->collisionDetection, eng::CollisionDetection::Continuous);
    // Projectiles ignore the shooter's layer and one another, yet still meet layer 0.
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kit::kProjectileLayer, r.rig.body->layer));
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kit::kProjectileLayer, kit::kProjectileLayer));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kit::kProjectileLayer, 0));
    EXPECT_FALSE(w.flash->activeSelf());
    EXPECT_NE(w.model->GetComponent<eng::Animator>(), nullptr);
    EXPECT_NE(w.recoil, nullptr);
    EXPECT_EQ(w.recoil->gameObject(), r.rig.pivot);
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponBuilderTest,
                         ::testing::Values(BuildCase{"office", kit::buildOfficeWeapon},
                                           BuildCase{"arcade", kit::buildArcadeWeapon}),
                         testing_support::ByName{});

// Fired level from the eye at a wall 20 m off: it falls on the way and bursts on the wall.
TEST(WeaponRangeTest, PieFiredLevelArcsAndBurstsOnAWallTwentyMetresOff) {
    Range r;
    auto* wall = r.world.create("wall");
    // The wall is 0.5 thick, so its near face is at 20.25 - 0.25 = 20.
    wall->transform.localPosition = {0, 3, 20.25f};
    wall->AddComponent<eng::BoxCollider>()->size = {20, 6, 0.5f};
    kit::BuiltWeapon w = office(r);
    untilReady(r, w);
    r.press();
    r.step();
    r.release();
    auto pies = r.world.findGameObjectsWithTag("Bullet");
    ASSERT_EQ(pies.size(), 1u);
    // The Ref turns false once the pie is destroyed, which ends the loop below; a raw pointer
    // would be left dangling.
    eng::Ref<eng::GameObject> pie(pies[0]);
    const float startY = pie->transform.position().y;
    float lowest = startY, highest = startY, lastZ = 0;
    for (int i = 0; i < 120 && pie; ++i) {
        lowest = std::min(lowest, pie->transform.position().y);
        highest = std::max(highest, pie->transform.position().y);
        // Read before each step, so after the burst it still holds the pie's last position in
        // flight. That may fall short of the face at 20 by up to a step's travel, hence the bound
        // of 18.
        lastZ = pie->transform.position().z;
        r.step();
    }
    EXPECT_FALSE(pie) << "still flying at " << lastZ;
    EXPECT_GT(highest - lowest, 0.3f);  // a visible arc
    EXPECT_GT(lowest, 0.2f);            // above the floor all the way
    EXPECT_GT(lastZ, 18.0f) << lowest;
    EXPECT_EQ(r.live("pieLauncherBurst(Clone)"), 1);
    EXPECT_EQ(r.kitchen->pirogi_count, 9);
    r.step(120);  // the burst clears itself away
    EXPECT_EQ(r.live("pieLauncherBurst(Clone)"), 0);
}

TEST(WeaponRangeTest, ShotGoesThroughThePlayersOwnCapsule) {
    Range r;
    kit::BuiltWeapon w = office(r);
    // Turned to shoot back through its own body.
    r.rig.mount->transform.localRotation = eng::Quat::euler({0, 180, 0});
    // The muzzle sits in front of the body and points backwards, so the shot must cross the
    // capsule to reach negative z. Ending beyond -3 with no burst shows that nothing stopped it.
    r.rig.mount->transform.localPosition = {0, -0.25f, 0.6f};
    untilReady(r, w);
    r.press();
    r.step();
    r.release();
    r.step(20);
    auto pies = r.world.findGameObjectsWithTag("Bullet");
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_LT(pies[0]->transform.position().z, -3.0f);
    EXPECT_EQ(r.live("pieLauncherBurst(Clone)"), 0);
}

class FireButtonTest : public ::testing::TestWithParam<BuildCase> {};

// The defence mode ends with the finger still down: the HUD and the body go together.
TEST_P(FireButtonTest, ButtonHiddenWhileHeldIsReleasedAndFiresNothingByItself) {
    Range r;
    kit::BuiltWeapon w = GetParam().build(r.world, r.rig);
    r.fire = r.rig.fireButton->GetComponent<eng::EventTrigger>();
    // Counts active projectiles of either weapon, as both carry the same tag.
    auto inFlight = [&] { return r.world.findGameObjectsWithTag("Bullet").size(); };
    r.step();
    untilReady(r, w);
    r.press();
    r.step();
    ASSERT_EQ(inFlight(), 1u);
    // No release is sent from here on: hiding the button must itself clear the held flag,
    // otherwise the weapon would go on firing once the body is back.
    r.rig.fireButton->SetActive(false);
    r.rig.body->SetActive(false);
    r.step(60);
    r.rig.body->SetActive(true);
    r.rig.fireButton->SetActive(true);
    r.step(150);  // past the start delay; the first pie has long burst on the floor
    EXPECT_FALSE(w.office ? w.office->pressShootButton : w.arcade->pressShootButton);
    EXPECT_EQ(inFlight(), 0u);
    // Only the office weapon is checked against the kitchen's stock: 10 less the single shot
    // leaves 9, so no second pie was spent unseen.
    if (w.office) {
        EXPECT_EQ(r.kitchen->pirogi_count, 9);
    }
    // A fresh press must still fire, which shows that the forced release did not leave the button
    // or the weapon stuck.
    r.press();
    r.step(2);
    EXPECT_EQ(inFlight(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Weapons, FireButtonTest,
                         ::testing::Values(BuildCase{"office", kit::buildOfficeWeapon},
                                           BuildCase{"arcade", kit::buildArcadeWeapon}),
                         testing_support::ByName{});

TEST(WeaponRangeTest, OfficeShotPlaysTheShootingStateAndTheFireSound) {
    Range r;
    kit::BuiltWeapon w = office(r);
    untilReady(r, w);
    r.press();
    r.step();
    EXPECT_EQ(w.model->GetComponent<eng::Animator>()->currentState(), Shooting::kShootingState);
    EXPECT_EQ(r.world.audio().timesPlayed("pie_launch"), 1);
    EXPECT_TRUE(w.flash->activeSelf());
    r.release();
    // After the release, 30 steps are enough for the animator to leave the shooting state.
    r.step(30);
    EXPECT_NE(w.model->GetComponent<eng::Animator>()->currentState(), Shooting::kShootingState);
}

} // namespace
