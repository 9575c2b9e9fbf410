// The small scene components: the Vorlan's walk, the late nights' faster animation, the
// turntable, and the zones that answer only the player's body.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "game/PrefKeys.h"
#include "game/ambient/otcr.h"
#include "game/ambient/otcr11.h"
#include "game/ambient/otrcPodbCam.h"
#include "game/ambient/randomAnimation.h"
#include "game/ambient/rotatecamera.h"
#include "game/ambient/speedAnim.h"
#include "tests/game/ambient/AmbientRig.h"

using ambient_test::Rig;

namespace {

// Registers every name in kWalks as an animator parameter, so the component has something to set
// and GetBool something to read.
eng::Animator* walker(Rig& rig) {
    auto* a = rig.object("figure")->AddComponent<eng::Animator>();
    for (auto walk : randomAnimation::kWalks) a->addParameter(std::string(walk));
    return a;
}

} // namespace

class WalkDraw : public ::testing::TestWithParam<int> {};

TEST_P(WalkDraw, SetsTheDrawnWalkAndNoOther) {
    const int walk = GetParam();
    Rig rig;
    eng::Animator* a = walker(rig);
    auto* r = rig.object("randomAnimation")->AddComponent<randomAnimation>();
    r->animatorVorlan = a;
    // Queued before the first frame because the component draws its walk in that frame.
    rig.world.random().queueInt(walk);
    rig.frames(1);
    EXPECT_EQ(r->rand, walk);
    // Walks count from 1 and the table from 0: a draw of 3 must set kWalks[2] and leave the others
    // false.
    for (int w = 1; w <= randomAnimation::kWalkCount; ++w)
        EXPECT_EQ(a->GetBool(randomAnimation::kWalks[w - 1]), w == walk) << "walk" << w;
}

INSTANTIATE_TEST_SUITE_P(randomAnimation, WalkDraw, ::testing::Values(1, 2, 3, 4));

// With no number queued, the bounds tested are those the component itself passes to the generator.
TEST(randomAnimation, TheDrawIsOneToFour) {
    for (int i = 0; i < 40; ++i) {
        Rig rig;
        auto* r = rig.object("randomAnimation")->AddComponent<randomAnimation>();
        r->animatorVorlan = walker(rig);
        rig.frames(1);
        EXPECT_GE(r->rand, 1);
        EXPECT_LE(r->rand, 4);
    }
}

// One saved night and the animator speed expected after a frame.
struct Night {
    const char* name;
    int save;  // 0: absent
    float speed;
};

class SpeedByNight : public ::testing::TestWithParam<Night> {};

TEST_P(SpeedByNight, FromNightFourTheAnimationRunsAtOnePointSeven) {
    const Night n = GetParam();
    Rig rig;
    // Without a saved night the key stays unwritten, so the component has to fall back to day 1.
    if (n.save > 0) rig.world.prefs().setInt(pref::kSave, n.save);
    auto* a = rig.object("figure")->AddComponent<eng::Animator>();
    // Differs from 1.7, so the early nights show that the component leaves the speed alone.
    a->speed = 0.8f;  // the scene's own
    auto* s = rig.object("speedAnim")->AddComponent<speedAnim>();
    s->anim2 = a;
    rig.frames(1);
    EXPECT_EQ(s->day, n.save > 0 ? n.save : 1);
    EXPECT_FLOAT_EQ(a->speed, n.speed);
}

// Nights 3 and 4 sit on either side of the switch; night 7 shows that the faster speed holds for
// later nights too, not just for the fourth.
INSTANTIATE_TEST_SUITE_P(speedAnim, SpeedByNight,
                         ::testing::Values(Night{"absent", 0, 0.8f}, Night{"night3", 3, 0.8f}, Night{"night4", 4, 1.7f},
                                           Night{"night7", 7, 1.7f}),
                         [](const ::testing::TestParamInfo<Night>& info) { return std::string(info.param.name); });

// 4.5 s at 20 degrees a second is a quarter turn, made in 270 frames of a third of a degree. The
// tilt is what tells the stand's own up from the world's.
TEST(rotatecamera, TurnsTwentyDegreesASecondAboutItsOwnUp) {
    Rig rig;
    eng::GameObject* stand = rig.object("stand");
    stand->transform.localRotation = eng::Quat::euler(0.0f, 0.0f, 30.0f);  // tilted: its up is not the world's
    stand->AddComponent<rotatecamera>();
    const eng::Vec3 up = stand->transform.up();
    const eng::Vec3 forward = stand->transform.forward();
    rig.seconds(4.5);
    // After 90 degrees about its own up, the old forward is its new right, or minus it.
    const eng::Vec3 f = stand->transform.forward();
    // The dot product of two unit vectors is the cosine of the angle between them, so 0 means 90
    // degrees. The 0.03 allowed is about 1.7 degrees, or five frames of turning.
    const float along = f.x * forward.x + f.y * forward.y + f.z * forward.z;
    EXPECT_NEAR(along, 0.0f, 0.03f);
    const eng::Vec3 u = stand->transform.up();
    // A turn about its own up leaves that axis where it was. A quarter turn about the world's up
    // would swing the tilted axis round and give 0.75 here.
    EXPECT_NEAR(u.x * up.x + u.y * up.y + u.z * up.z, 1.0f, 1e-4f);
}

namespace {

// Two colliders that the tests hand straight to the trigger methods, so no physics overlap is
// involved. The stranger's tag begins with the player's, so a zone that compared only the start of
// the tag would fail.
struct Zone {
    Rig rig;
    eng::BoxCollider* player = nullptr;
    eng::BoxCollider* stranger = nullptr;
    Zone() {
        eng::GameObject* body = rig.object("body");
        body->tag = "Player";
        player = body->AddComponent<eng::BoxCollider>();
        eng::GameObject* other = rig.object("other");
        other->tag = "Player1";  // the first-person player, not its body
        stranger = other->AddComponent<eng::BoxCollider>();
    }
    // Starts inactive, so being active later can only be the zone's doing.
    eng::GameObject* hidden(const std::string& name) {
        eng::GameObject* o = rig.object(name);
        o->SetActive(false);
        return o;
    }
};

} // namespace

TEST(otcr, ShowsEveryObjectForGoodOnlyForThePlayersBody) {
    Zone z;
    auto* zone = z.rig.object("otcr")->AddComponent<otcr>();
    zone->obj = {z.hidden("obj0"), z.hidden("obj1")};
    z.rig.frames(1);
    // The stranger has to come first: once the player has entered, the objects stay shown and a
    // wrong reaction would go unseen.
    zone->OnTriggerEnter(z.stranger);
    EXPECT_FALSE(zone->obj[0]->activeSelf());
    zone->OnTriggerEnter(z.player);
    EXPECT_TRUE(zone->obj[0]->activeSelf());
    EXPECT_TRUE(zone->obj[1]->activeSelf());
    // Leaving hides nothing, which is the difference from otcr11.
    zone->OnTriggerExit(z.player);
    EXPECT_TRUE(zone->obj[1]->activeSelf());
}

TEST(otcr11, ShowsItsObjectWhileThePlayersBodyIsInside) {
    Zone z;
    auto* zone = z.rig.object("otcr11")->AddComponent<otcr11>();
    zone->obj = z.hidden("obj");
    z.rig.frames(1);
    zone->OnTriggerEnter(z.stranger);
    EXPECT_FALSE(zone->obj->activeSelf());
    zone->OnTriggerEnter(z.player);
    EXPECT_TRUE(zone->obj->activeSelf());
    // The stranger leaves while the player is still inside; a zone that skipped the tag check on
    // exit would hide the object here.
    zone->OnTriggerExit(z.stranger);
    EXPECT_TRUE(zone->obj->activeSelf());
    zone->OnTriggerExit(z.player);
    EXPECT_FALSE(zone->obj->activeSelf());
}

TEST(otrcPodbCam, SwitchesCamerasOnlyForThePlayersBody) {
    Zone z;
    auto* zone = z.rig.object("otrcPodbCam")->AddComponent<otrcPodbCam>();
    auto* on = z.rig.object("otcrCam0")->AddComponent<eng::Camera>();
    // Both cameras start opposite to the state expected after the player enters, so each switch
    // shows.
    on->setEnabled(false);
    auto* off = z.rig.object("podbrCam0")->AddComponent<eng::Camera>();
    zone->otcrCam = {on};
    zone->podbrCam = {off};
    z.rig.frames(1);
    zone->OnTriggerEnter(z.stranger);
    EXPECT_FALSE(on->enabled());
    EXPECT_TRUE(off->enabled());
    zone->OnTriggerEnter(z.player);
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled());
}

// Pins the order of the two passes: otcrCam is switched on first, then podbrCam off, and the last
// write wins. Swapped, they would leave this camera on.
TEST(otrcPodbCam, ACameraInBothListsEndsSwitchedOff) {
    Zone z;
    auto* zone = z.rig.object("otrcPodbCam")->AddComponent<otrcPodbCam>();
    auto* both = z.rig.object("camera")->AddComponent<eng::Camera>();
    zone->otcrCam = {both};
    zone->podbrCam = {both};
    z.rig.frames(1);
    zone->OnTriggerEnter(z.player);
    EXPECT_FALSE(both->enabled());
}
