// The office's clutter and its power-out: nothing in the way of the doors or the monitor,
// and the dark that starts over every time the power goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "scenes/look/OfficeDressing.h"
#include "tests/support/GameWorld.h"

namespace {

struct Box3 {
    eng::Vec3 lo, hi;
    bool overlaps(eng::Vec3 c, eng::Vec3 half) const {
        return c.x + half.x > lo.x && c.x - half.x < hi.x && c.y + half.y > lo.y && c.y - half.y < hi.y &&
               c.z + half.z > lo.z && c.z - half.z < hi.z;
    }
};

TEST(OfficeDressing, StaysInTheRoomAndClearOfTheDoorwaysAndTheMonitor) {
    testing_support::GameWorld game;
    eng::GameObject* room = game.world.create("room");
    eng::GameObject* dressing = scenes::look::dressOffice(game.world, room, nullptr);
    ASSERT_GE(dressing->children().size(), 10u);
    const Box3 keepClear[] = {
        {{-2.6f, 0.0f, 0.35f}, {-1.95f, 2.25f, 1.65f}},  // left doorway
        {{1.95f, 0.0f, 0.35f}, {2.6f, 2.25f, 1.65f}},    // right doorway
        {{-0.4f, 0.86f, 1.1f}, {0.4f, 1.35f, 1.5f}},     // the monitor
        {{-0.25f, 1.35f, -0.25f}, {0.25f, 1.85f, 0.25f}},  // the guard's head
        {{0.5f, 0.79f, 1.1f}, {0.9f, 1.0f, 1.5f}},       // the telephone
    };
    for (eng::GameObject* part : dressing->children()) {
        if (!part->GetComponent<eng::MeshRenderer>()) continue;
        const eng::Vec3 c = part->transform.localPosition;
        const eng::Vec3 s = part->transform.localScale;
        // A turned part may reach its largest half-extent along any axis.
        const float m = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) * 0.5f;
        const eng::Quat r = part->transform.localRotation;
        const bool turned = std::fabs(r.x) + std::fabs(r.y) + std::fabs(r.z) > 1e-4f;
        const eng::Vec3 half = turned ? eng::Vec3{m, m, m}
                                      : eng::Vec3{std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
        // Within the walls: the side walls' inner faces are at 2.24, the others' at 2.45
        // and their outer ones at 2.55.
        EXPECT_LE(std::fabs(c.x) + half.x, 2.24f) << part->name;
        EXPECT_LE(std::fabs(c.z) + half.z, 2.55f) << part->name;
        EXPECT_LE(c.y + half.y, 3.0f) << part->name;
        for (const Box3& b : keepClear) EXPECT_FALSE(b.overlaps(c, half)) << part->name;
    }
}

TEST(PowerOutLook, EyesComeCloserInTheDarkAndStartOverNextTime) {
    testing_support::GameWorld game;
    eng::GameObject* roomDeath = game.world.create("room_death");
    eng::GameObject* look = scenes::look::buildPowerOutLook(game.world, roomDeath);
    eng::GameObject* eyes = look->findChild("eyesInTheDark");
    ASSERT_NE(eyes, nullptr);
    roomDeath->SetActive(false);
    game.frames(1);

    for (int outage = 0; outage < 2; ++outage) {
        roomDeath->SetActive(true);
        game.frames(1);
        EXPECT_FALSE(eyes->activeInHierarchy()) << "outage " << outage;
        game.seconds(2.1);
        EXPECT_TRUE(eyes->activeInHierarchy()) << "outage " << outage;
        const float far = eyes->transform.localPosition.z;
        game.seconds(2.6);
        EXPECT_LT(eyes->transform.localPosition.z, far - 2.0f) << "outage " << outage;
        // Power back, and later out again.
        roomDeath->SetActive(false);
        game.seconds(1.0);
    }
}

} // namespace
