// A thrown copy stops colliding 0.2 s after it appears, whatever its collider, and is gone
// destTime seconds after that.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ambient/destroyTimer.h"
#include "tests/support/CaseName.h"

namespace {

using testing_support::PrintTo;

struct Shape {
    const char* name;
    std::function<eng::Collider*(eng::GameObject*)> add;
};

const Shape kShapes[] = {
    {"box", [](eng::GameObject* o) -> eng::Collider* { return o->AddComponent<eng::BoxCollider>(); }},
    {"sphere", [](eng::GameObject* o) -> eng::Collider* { return o->AddComponent<eng::SphereCollider>(); }},
    {"capsule", [](eng::GameObject* o) -> eng::Collider* { return o->AddComponent<eng::CapsuleCollider>(); }},
};

class DestroyTimer : public ::testing::TestWithParam<Shape> {
protected:
    eng::World world;
    void SetUp() override { eng::Log::setEcho(false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }
    // A hidden template with a body, as the scene keeps them, and a copy of it.
    eng::GameObject* spawnCopy(float destTime) {
        eng::GameObject* tmpl = world.create("bullet");
        GetParam().add(tmpl);
        tmpl->AddComponent<eng::Rigidbody>()->useGravity = false;
        tmpl->AddComponent<destroyTimer>()->destTime = destTime;
        tmpl->SetActive(false);
        return world.Instantiate(tmpl, {0, 5, 0}, eng::Quat{});
    }
};

TEST_P(DestroyTimer, CopyStopsCollidingAfterAFifthOfASecondThenGoes) {
    frames(3);  // the template has been in the scene a while: only the copy's life counts
    eng::Ref<eng::GameObject> copy = spawnCopy(5.0f);
    eng::Collider* collider = copy->GetComponent<eng::Collider>();

    frames(11);  // 0.18 s after the copy's first frame
    EXPECT_TRUE(collider->enabled());
    frames(3);  // 0.23 s
    EXPECT_FALSE(collider->enabled());

    frames(5 * 60 - 6);  // 5.13 s
    EXPECT_NE(copy.get(), nullptr);
    frames(9);  // 5.28 s
    EXPECT_EQ(copy.get(), nullptr);
}

TEST_P(DestroyTimer, TheTemplateItselfStaysWhileHidden) {
    eng::GameObject* copy = spawnCopy(0.5f);
    eng::Ref<eng::GameObject> tmpl = world.find("bullet");
    ASSERT_NE(tmpl.get(), copy);
    frames(120);
    ASSERT_NE(tmpl.get(), nullptr);
    EXPECT_TRUE(tmpl->GetComponent<eng::Collider>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(EveryShape, DestroyTimer, ::testing::ValuesIn(kShapes), testing_support::ByName{});

} // namespace
