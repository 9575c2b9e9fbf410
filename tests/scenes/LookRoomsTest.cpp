// The camera rooms' furniture: eight different rooms, each kept inside its own walls and
// clear of the places the Vorlan stands.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "scenes/look/CameraRoomSets.h"
#include "tests/support/GameWorld.h"

namespace {

using scenes::look::dressCameraRoom;
using scenes::look::kCameraRoomSets;

std::vector<eng::MeshRenderer*> furniture(eng::GameObject* set) {
    static const std::set<std::string> shell{"wallLeft", "wallRight", "wallFront", "ceiling", "skirting", "lampFixture"};
    std::vector<eng::MeshRenderer*> out;
    for (eng::GameObject* c : set->children())
        if (auto* m = c->GetComponent<eng::MeshRenderer>(); m && !shell.count(c->name)) out.push_back(m);
    return out;
}

class CameraRoomSet : public ::testing::TestWithParam<int> {
protected:
    testing_support::GameWorld game;
};

TEST_P(CameraRoomSet, StaysInsideItsWallsAndLeavesHisPlacesClear) {
    eng::GameObject* room = game.world.create("room");
    eng::GameObject* set = dressCameraRoom(game.world, room, GetParam());
    const std::vector<eng::MeshRenderer*> parts = furniture(set);
    ASSERT_GE(parts.size(), 3u) << "a room needs furniture to be told apart";
    const float spots[][2] = {{-2.0f, 2.0f}, {-2.3f, 2.0f}, {1.4f, 1.0f}, {1.4f, 1.8f}, {0.2f, 2.8f}, {1.0f, 2.8f}};
    constexpr float kClearance = 0.35f;  // half his width and a little air
    for (eng::MeshRenderer* m : parts) {
        const eng::Vec3 p = m->transform().localPosition;
        const eng::Vec3 s = m->transform().localScale;
        // Boxes are turned by small angles at most; the unturned footprint is near enough.
        const float halfX = 0.5f * std::fabs(s.x), halfZ = 0.5f * std::fabs(s.z);
        EXPECT_LE(std::fabs(p.x) + halfX, 4.1f) << m->gameObject()->name;
        EXPECT_LE(std::fabs(p.z) + halfZ, 4.1f) << m->gameObject()->name;
        for (const auto& spot : spots) {
            const bool clear = std::fabs(p.x - spot[0]) > halfX + kClearance || std::fabs(p.z - spot[1]) > halfZ + kClearance;
            EXPECT_TRUE(clear) << m->gameObject()->name << " stands where he stands, at " << spot[0] << ", " << spot[1];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CameraRoomSet, ::testing::Range(0, kCameraRoomSets),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(scenes::look::cameraRoomTitle(i.param)); });

TEST(CameraRoomSets, NoTwoRoomsAreFurnishedAlike) {
    testing_support::GameWorld game;
    std::set<std::multiset<std::string>> seen;
    for (int i = 0; i < kCameraRoomSets; ++i) {
        eng::GameObject* set = dressCameraRoom(game.world, game.world.create("room"), i);
        std::multiset<std::string> names;
        for (eng::MeshRenderer* m : furniture(set)) names.insert(m->gameObject()->name);
        EXPECT_TRUE(seen.insert(names).second) << scenes::look::cameraRoomTitle(i);
    }
    EXPECT_STREQ(scenes::look::cameraRoomTitle(kCameraRoomSets), scenes::look::cameraRoomTitle(0));
}

} // namespace
