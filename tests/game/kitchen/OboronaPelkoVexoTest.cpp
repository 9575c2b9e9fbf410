// The door defence: a pie to Pelko and a tea to Vexo while he waits at the doors, each thrown
// and kicked out of the doorway; both hide the guard, one does not, and a gift he cannot use
// is refused with nothing spent.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/PrefKeys.h"
#include "game/kitchen/OboronaPelkoVexo.h"
#include "game/kitchen/Pirozhok.h"
#include "tests/game/cctv/CctvRig.h"
#include "tests/support/CaseName.h"

namespace {

using testing_support::PrintTo;

// The desk one frame into night 1, a kitchen with a stock, the two defenders and their throws.
struct Defence : cctv_test::Rig {
    Pirozhok* kitchen = nullptr;
    eng::Text* pies = nullptr;
    eng::Text* teas = nullptr;
    OboronaPelkoVexo* defence = nullptr;
    eng::Animator* pelko = nullptr;
    eng::Animator* vexo = nullptr;

    Defence(int pieStock, int teaStock) {
        world.prefs().setInt(pref::kSave, 1);
        kitchen = world.create("Pirozhok")->AddComponent<Pirozhok>();
        kitchen->pirogi_count = pieStock;
        kitchen->chai_count = teaStock;
        pies = world.create("txt_total_count", kitchen->gameObject())->AddComponent<eng::Text>();
        teas = world.create("txt_count_ch", kitchen->gameObject())->AddComponent<eng::Text>();
        kitchen->txt_total_count = pies;
        kitchen->txt_count_ch = teas;

        eng::GameObject* root = world.create("OboronaPelkoVexo");
        defence = root->AddComponent<OboronaPelkoVexo>();
        defence->SpeedAim = 10.0f;
        pelko = figure("Pelko");
        vexo = figure("Vexo");
        defence->animPelko = pelko;
        defence->animVexo = vexo;
        defence->pointP = point("pointP", {-2.0f, 0.3f, 1.0f}, -90.0f);
        defence->pointCh = point("pointCh", {2.0f, 0.3f, 1.0f}, 90.0f);
        defence->bulletPirog = bullet("bulletPirog");
        defence->bulletChai = bullet("bulletChai");
        frames(1);
    }

    eng::Animator* figure(const std::string& name) {
        auto* a = world.create(name)->AddComponent<eng::Animator>();
        a->addState("idle");
        a->addState(OboronaPelkoVexo::kKick);
        a->defaultState = "idle";
        return a;
    }
    eng::GameObject* point(const std::string& name, eng::Vec3 at, float yaw) {
        eng::GameObject* p = world.create(name);
        p->transform.localPosition = at;
        p->transform.localRotation = eng::Quat::euler(0.0f, yaw, 0.0f);
        return p;
    }
    eng::GameObject* bullet(const std::string& name) {
        eng::GameObject* b = world.create(name);
        b->AddComponent<eng::SphereCollider>()->radius = 0.1f;
        b->AddComponent<eng::Rigidbody>()->useGravity = false;
        b->SetActive(false);
        return b;
    }

    // He reaches the doors from the last room and waits exactly `wait` seconds.
    void toTheDoors(float wait) {
        cctv->idleDoorFrequency = {wait, wait};
        cctv->VorlanPosition(static_cast<int>(rooms.size()) - 1);
        world.random().queueInt(1);
        cctv->MoveVorlanRandomly();
        ASSERT_TRUE(cctv->vorlanWaiting);
    }
    void give(bool tea) { tea ? defence->kickingVexo() : defence->kickingPelko(); }
    int copies(const std::string& name) const {
        int n = 0;
        const_cast<eng::World&>(world).forEachObject([&](eng::GameObject* o) {
            if (o->name == name + "(Clone)" && !o->destroyed()) ++n;
        });
        return n;
    }
    int kicks(const eng::Animator* a) const {
        int n = 0;
        for (const std::string& s : a->history()) n += s == OboronaPelkoVexo::kKick ? 1 : 0;
        return n;
    }
};

TEST(OboronaPelkoVexo, BothGiftsInEitherOrderHideTheGuardAndSendHimAway) {
    for (bool teaFirst : {true, false}) {
        SCOPED_TRACE(teaFirst ? "tea first" : "pie first");
        Defence rig(1, 1);
        rig.toTheDoors(10.0f);
        rig.seconds(2.0);
        rig.give(teaFirst);
        EXPECT_FALSE(rig.cctv->isHideGG);  // one is not enough
        rig.give(!teaFirst);
        EXPECT_TRUE(rig.cctv->pelkoKick);
        EXPECT_TRUE(rig.cctv->vexoKick);
        EXPECT_TRUE(rig.cctv->isHideGG);
        EXPECT_EQ(rig.kitchen->pirogi_count, 0);
        EXPECT_EQ(rig.kitchen->chai_count, 0);
        EXPECT_EQ(rig.pies->text, "0");
        EXPECT_EQ(rig.teas->text, "0");
        EXPECT_EQ(rig.kicks(rig.pelko), 1);
        EXPECT_EQ(rig.kicks(rig.vexo), 1);
        EXPECT_EQ(rig.copies("bulletPirog"), 1);
        EXPECT_EQ(rig.copies("bulletChai"), 1);
        EXPECT_EQ(rig.played("refusal"), 0);

        rig.seconds(8.0 + 1.1);  // the wait ends, he leaves a second later
        EXPECT_FALSE(rig.death->dying());
        EXPECT_FALSE(rig.cctv->vorlanWaiting);
        EXPECT_FALSE(rig.cctv->isHideGG);
    }
}

// Each copy starts at its launch point and is pushed along the point's forward direction.
TEST(OboronaPelkoVexo, EachGiftFliesFromItsOwnPointTheWayThePointFaces) {
    struct Side {
        bool tea;
        const char* copy;
        float direction;  // along x
    };
    for (Side side : {Side{false, "bulletPirog(Clone)", -1.0f}, Side{true, "bulletChai(Clone)", 1.0f}}) {
        SCOPED_TRACE(side.copy);
        Defence rig(1, 1);
        rig.toTheDoors(10.0f);
        rig.give(side.tea);
        eng::Ref<eng::GameObject> copy = rig.world.find(side.copy);
        ASSERT_NE(copy.get(), nullptr);
        EXPECT_NEAR(copy->transform.position().x, 2.0f * side.direction, 1e-4f);
        rig.frames(3);
        auto* body = copy->GetComponent<eng::Rigidbody>();
        // A force of 10 for one 0.02 s step on a body of mass 1.
        EXPECT_NEAR(body->velocity().x, 0.2f * side.direction, 0.01f);
        EXPECT_NEAR(body->velocity().z, 0.0f, 0.01f);
        EXPECT_EQ(rig.copies("bulletPirog") + rig.copies("bulletChai"), 1);
    }
}

struct OneSided {
    const char* name;
    int pies;  // gifts to Pelko
    int teas;  // gifts to Vexo
};

class OneSide : public ::testing::TestWithParam<OneSided> {};

// Only one defender fed, however often: he is not sent away and the wait ends in the kill.
TEST_P(OneSide, EndsInTheKill) {
    const OneSided& c = GetParam();
    Defence rig(3, 3);
    rig.toTheDoors(10.0f);
    for (int i = 0; i < c.pies; ++i) rig.give(false);
    for (int i = 0; i < c.teas; ++i) rig.give(true);
    EXPECT_FALSE(rig.cctv->isHideGG);
    // A second gift to the same one spends, throws and kicks again.
    EXPECT_EQ(rig.kitchen->pirogi_count, 3 - c.pies);
    EXPECT_EQ(rig.kitchen->chai_count, 3 - c.teas);
    EXPECT_EQ(rig.kicks(rig.pelko), c.pies);
    EXPECT_EQ(rig.kicks(rig.vexo), c.teas);
    rig.seconds(9.9);
    EXPECT_FALSE(rig.death->dying());
    rig.seconds(0.2);
    EXPECT_TRUE(rig.death->dying());
}

INSTANTIATE_TEST_SUITE_P(Gifts, OneSide,
                         ::testing::Values(OneSided{"pieOnly", 1, 0}, OneSided{"teaOnly", 0, 1},
                                           OneSided{"twoPies", 2, 0}, OneSided{"twoTeas", 0, 2}),
                         testing_support::ByName{});

struct Refusal {
    const char* name;
    int pies;
    int teas;
    bool atTheDoors;
    bool otherGiftsFirst;  // both gifts already in: he is leaving
};

class Refused : public ::testing::TestWithParam<Refusal> {};

// A gift he cannot use plays the refusal and changes nothing: no stock, no throw, no kick, no flag.
TEST_P(Refused, SpendsNothing) {
    const Refusal& c = GetParam();
    Defence rig(c.pies, c.teas);
    if (c.atTheDoors) rig.toTheDoors(10.0f);
    if (c.otherGiftsFirst) {
        rig.give(false);
        rig.give(true);
        ASSERT_TRUE(rig.cctv->isHideGG);
    }
    const int pies = rig.kitchen->pirogi_count;
    const int teas = rig.kitchen->chai_count;
    const int pelkoKicks = rig.kicks(rig.pelko);
    const int vexoKicks = rig.kicks(rig.vexo);
    const bool pelkoFlag = rig.cctv->pelkoKick;
    const bool vexoFlag = rig.cctv->vexoKick;
    const int thrown = rig.copies("bulletPirog") + rig.copies("bulletChai");

    for (bool tea : {false, true}) {
        rig.give(tea);
        rig.frames(1);
    }
    EXPECT_EQ(rig.played("refusal"), 2);
    EXPECT_EQ(rig.kitchen->pirogi_count, pies);
    EXPECT_EQ(rig.kitchen->chai_count, teas);
    EXPECT_EQ(rig.kicks(rig.pelko), pelkoKicks);
    EXPECT_EQ(rig.kicks(rig.vexo), vexoKicks);
    EXPECT_EQ(rig.cctv->pelkoKick, pelkoFlag);
    EXPECT_EQ(rig.cctv->vexoKick, vexoFlag);
    EXPECT_EQ(rig.copies("bulletPirog") + rig.copies("bulletChai"), thrown);
}

INSTANTIATE_TEST_SUITE_P(Gifts, Refused,
                         ::testing::Values(Refusal{"heStillWalks", 2, 2, false, false},
                                           Refusal{"noStockAtTheDoors", 0, 0, true, false},
                                           Refusal{"heIsAlreadyLeaving", 2, 2, true, true}),
                         testing_support::ByName{});

} // namespace

namespace {

int missingLines(const std::string& what) {
    int n = 0;
    for (const std::string& line : eng::Log::lines()) n += line.find(what) != std::string::npos ? 1 : 0;
    return n;
}

// A scene without a gift's template is told once and gives nothing: no stock, no kick, no flag.
TEST(OboronaPelkoVexo, AMissingTemplateIsReportedOnceAndGivesNothing) {
    Defence rig(2, 2);
    rig.defence->bulletPirog = nullptr;
    rig.toTheDoors(10.0f);
    eng::Log::clear();
    rig.give(false);
    rig.give(false);
    EXPECT_EQ(missingLines("thrown gift"), 1);
    EXPECT_EQ(rig.kitchen->pirogi_count, 2);
    EXPECT_EQ(rig.kicks(rig.pelko), 0);
    EXPECT_FALSE(rig.cctv->pelkoKick);
    rig.give(true);  // the other side still works
    EXPECT_TRUE(rig.cctv->vexoKick);
}

} // namespace
