// The camera rooms: eight different places, each with its own props and its own camera,
// and wherever he stands in one its camera sees him whole, clear of the furniture and of
// the camera map at the picture's right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/look/CameraRoomSets.h"
#include "tests/support/GameWorld.h"

namespace {

using scenes::look::cameraRoomPlan;
using scenes::look::kCameraRoomSets;

// Parts are matched to the shell by exact name. A wall or floor under any other name counts as
// furniture in boxesOf, so it enters the floor-edge check and the lists of props compared between
// rooms.
const std::set<std::string> kShell{"floor", "wallLeft", "wallRight", "wallNear", "wallFar", "ceiling"};
constexpr float kAspect = 16.0f / 9.0f;
constexpr float kMapEdge = 0.3f;       // picture x (-1 left, 1 right) where the camera map begins, with a margin
constexpr float kHalfWidth = 0.3f;     // of his body, with a little air
constexpr float kHeight = 2.4f;

struct Box {
    eng::Vec3 lo, hi;
    std::string name;
};

// Turns the set's direct children that have a mesh into axis-aligned boxes, from local position
// and scale alone. Rotation is ignored, and so are deeper descendants. The boxes are later
// compared with the plan's places and the camera's world position, which works only while the room
// and the set add no offset of their own.
std::vector<Box> boxesOf(eng::GameObject* set, bool withShell) {
    std::vector<Box> out;
    for (eng::GameObject* c : set->children()) {
        if (!c->GetComponent<eng::MeshRenderer>() || (!withShell && kShell.count(c->name))) continue;
        const eng::Vec3 p = c->transform.localPosition;
        const eng::Vec3 h = c->transform.localScale * 0.5f;
        // Cylinders stand twice their scale tall.
        const float up = c->GetComponent<eng::MeshRenderer>()->mesh == eng::Primitive::Cylinder ? 2.0f * h.y : h.y;
        // The absolute values keep lo below hi when a part is mirrored by a negative scale; both
        // tests below rely on that order.
        out.push_back({{p.x - std::fabs(h.x), p.y - std::fabs(up), p.z - std::fabs(h.z)},
                       {p.x + std::fabs(h.x), p.y + std::fabs(up), p.z + std::fabs(h.z)}, c->name});
    }
    return out;
}

// The comparisons are strict, so boxes that only share a face do not overlap. A crate pushed flush
// against the one beside it is fine.
bool overlaps(const Box& a, const Box& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y && a.lo.z < b.hi.z && b.lo.z < a.hi.z;
}

// Whether the segment from `a` to `b` passes through the box.
bool blocks(const Box& box, eng::Vec3 a, eng::Vec3 b) {
    // t0 to t1 is the stretch of the segment, as fractions of its length, that lies between the
    // box's faces on every axis handled so far. Going from x 0 to x 4 past a box spanning 1 to 2
    // leaves 0.25 to 0.5. If z then allows only 0.6 to 0.8, t0 becomes 0.6 and t1 stays 0.5, so
    // the box is missed.
    float t0 = 0.0f, t1 = 1.0f;
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    const float lo[3] = {box.lo.x, box.lo.y, box.lo.z}, hi[3] = {box.hi.x, box.hi.y, box.hi.z};
    for (int k = 0; k < 3; ++k) {
        const float d = to[k] - from[k];
        // Along an axis where the segment hardly moves, the division below would blow up. The
        // start point alone decides: outside the faces means a miss, inside means this axis sets
        // no limit.
        if (std::fabs(d) < 1e-6f) {
            if (from[k] < lo[k] || from[k] > hi[k]) return false;
            continue;
        }
        float e0 = (lo[k] - from[k]) / d, e1 = (hi[k] - from[k]) / d;
        // A segment running towards lower coordinates meets the hi face first, so entry and exit
        // have to change places before they narrow the stretch.
        if (e0 > e1) std::swap(e0, e1);
        t0 = std::max(t0, e0);
        t1 = std::min(t1, e1);
        // Equality passes, so a line that just grazes an edge counts as blocked, which is stricter
        // than overlaps().
        if (t0 > t1) return false;
    }
    return true;
}

// Where a point lands in the camera's picture, -1 to 1 across and up; z its depth.
eng::Vec3 inPicture(const eng::Camera& cam, eng::Vec3 p) {
    // The offset from the camera is measured along its right, up and forward axes, then divided by
    // half the picture's extent at that depth. The field of view is taken as the vertical angle
    // and kAspect widens it sideways. At 90 degrees and depth 4, a point 2 up lands at y 0.5 and a
    // point 2 to the right at x 0.28. Behind the camera the depth is negative and flips both
    // signs, so x and y mean something only together with a positive z.
    const eng::Transform& t = cam.transform();
    const eng::Vec3 d = p - t.position();
    const float depth = dot(d, t.forward());
    const float tanHalf = std::tan(0.5f * cam.fieldOfView * eng::kDeg2Rad);
    return {dot(d, t.right()) / (depth * tanHalf * kAspect), dot(d, t.up()) / (depth * tanHalf), depth};
}

// The parameter is the room's index, from 0 to kCameraRoomSets - 1. Each test case builds its room
// in a fresh world, so no props are left over from another.
class CameraRoom : public ::testing::TestWithParam<int> {
protected:
    testing_support::GameWorld game;
};

TEST_P(CameraRoom, FurnitureStaysOnItsFloor) {
    eng::GameObject* room = game.world.create("room");
    eng::GameObject* set = scenes::look::dressCameraRoom(game.world, room, GetParam());
    const std::vector<Box> all = boxesOf(set, true);
    const auto floor = std::find_if(all.begin(), all.end(), [](const Box& b) { return b.name == "floor"; });
    // The floor's box is the yardstick below, so a set without a part named "floor" has to stop
    // here, before the iterator is used.
    ASSERT_NE(floor, all.end());
    const std::vector<Box> parts = boxesOf(set, false);
    ASSERT_GE(parts.size(), 8u) << "a room needs furniture to be told apart";
    for (const Box& b : parts) {
        // Parts may stick out 0.15 past the floor's edge, enough for things fixed to a wall.
        // Height is not checked.
        EXPECT_GE(b.lo.x, floor->lo.x - 0.15f) << b.name;
        EXPECT_LE(b.hi.x, floor->hi.x + 0.15f) << b.name;
        EXPECT_GE(b.lo.z, floor->lo.z - 0.15f) << b.name;
        EXPECT_LE(b.hi.z, floor->hi.z + 0.15f) << b.name;
    }
}

TEST_P(CameraRoom, HisEveryPlaceIsClearAndInPlainSightLeftOfTheMap) {
    eng::GameObject* room = game.world.create("room");
    eng::GameObject* set = scenes::look::dressCameraRoom(game.world, room, GetParam());
    const eng::Camera* cam = scenes::look::addCameraRoomCamera(game.world, room, GetParam());
    const auto& plan = cameraRoomPlan(GetParam());
    ASSERT_GE(plan.poseCount, 1);
    // The shell is included this time: a wall can hide him or cut into him just as furniture can.
    const std::vector<Box> all = boxesOf(set, true);
    for (int p = 0; p < plan.poseCount; ++p) {
        SCOPED_TRACE("place " + std::to_string(p));
        const eng::Vec3 feet = plan.poses[p];
        // The box starts 0.1 above his feet, so the floor he stands on does not count as in his
        // way. It is 0.6 wide and deep and reaches up to 2.4.
        const Box body{{feet.x - kHalfWidth, feet.y + 0.1f, feet.z - kHalfWidth}, {feet.x + kHalfWidth, feet.y + kHeight, feet.z + kHalfWidth}, "him"};
        for (const Box& b : all) EXPECT_FALSE(overlaps(b, body)) << b.name << " stands where he stands";
        // Three points stand in for the whole figure, all below kHeight. Each must land in the
        // picture and have an open line to the camera, so something that covers only his lower
        // part is still caught at 0.8.
        for (float h : {0.8f, 1.5f, 2.2f}) {
            const eng::Vec3 point{feet.x, feet.y + h, feet.z};
            const eng::Vec3 seen = inPicture(*cam, point);
            EXPECT_GT(seen.z, 1.0f) << "behind or on top of the camera";
            EXPECT_LT(seen.z, cam->farClip);
            EXPECT_GT(seen.x, -0.9f) << "off the picture's left, at " << h << " m";
            EXPECT_LT(seen.x, kMapEdge) << "behind the camera map, at " << h << " m";
            EXPECT_GT(seen.y, -0.9f) << "below the picture, at " << h << " m";
            EXPECT_LT(seen.y, 0.9f) << "above the picture, at " << h << " m";
            // The line starts at the camera's own position, so a part that encloses the camera
            // fails here too, as does a wall between the two.
            for (const Box& b : all) EXPECT_FALSE(blocks(b, cam->transform().position(), point)) << b.name << " hides him at " << h << " m";
        }
    }
}

// The room titles become test names, so each has to be unique and made only of letters, digits and
// underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Rooms, CameraRoom, ::testing::Range(0, kCameraRoomSets),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(scenes::look::cameraRoomTitle(i.param)); });

// What makes each place the place it is, found in it and in no other.
constexpr const char* kSignatures[kCameraRoomSets] = {"lampPost", "receptionDesk", "stepLower",    "shelf",
                                                      "vendingMachine", "sideDoor", "crate", "officeDoor"};

TEST(CameraRoomSets, EachPlaceHasItsOwnPropsItsOwnCameraAndItsOwnSounds) {
    testing_support::GameWorld game;
    // A multiset keeps how often each name occurs, so two rooms with the same kinds of prop in
    // different numbers still count as different.
    std::set<std::multiset<std::string>> furnishings;
    std::vector<std::set<std::string>> names(kCameraRoomSets);
    std::vector<eng::Vec3> eyes, looks;
    std::set<std::vector<std::string>> sounds;
    for (int i = 0; i < kCameraRoomSets; ++i) {
        eng::GameObject* set = scenes::look::dressCameraRoom(game.world, game.world.create("room"), i);
        std::multiset<std::string> all;
        for (const Box& b : boxesOf(set, false)) {
            all.insert(b.name);
            names[static_cast<std::size_t>(i)].insert(b.name);
        }
        EXPECT_TRUE(furnishings.insert(all).second) << cameraRoomPlan(i).title << " is furnished like another room";
        const auto& plan = cameraRoomPlan(i);
        eyes.push_back(plan.cameraAt);
        // Normalised so that the dot product of two of these is the cosine of the angle between
        // them, whatever the distance to the point looked at.
        looks.push_back((plan.lookAt - plan.cameraAt).normalized());
        EXPECT_GE(plan.ambience.size(), 4u) << plan.title << ": the first night plays the first four";
        // The list is compared in order, so the same sounds arranged differently pass as a
        // different room.
        sounds.insert(std::vector<std::string>(plan.ambience.begin(), plan.ambience.end()));
    }
    for (int i = 0; i < kCameraRoomSets; ++i)
        for (int j = 0; j < kCameraRoomSets; ++j) {
            // This runs for both orders of i and j, before the skip below: a signature prop must
            // be present in its own room and absent from every other. The camera comparison is
            // symmetric and needs each pair once.
            EXPECT_EQ(names[static_cast<std::size_t>(j)].count(kSignatures[i]) > 0, i == j)
                << kSignatures[i] << " in " << cameraRoomPlan(j).title;
            if (j <= i) continue;
            const bool samePlace = distance(eyes[static_cast<std::size_t>(i)], eyes[static_cast<std::size_t>(j)]) < 0.5f;
            // A cosine above 0.995 means the two aims are within about 5.7 degrees. Sharing a spot
            // or an aim is allowed; only both together fail.
            const bool sameAim = dot(looks[static_cast<std::size_t>(i)], looks[static_cast<std::size_t>(j)]) > 0.995f;
            EXPECT_FALSE(samePlace && sameAim) << cameraRoomPlan(i).title << " and " << cameraRoomPlan(j).title << " share a camera";
        }
    EXPECT_EQ(sounds.size(), static_cast<std::size_t>(kCameraRoomSets)) << "two rooms sound alike";
    // One past the last index gives the first room's title, so the titles wrap round.
    EXPECT_STREQ(scenes::look::cameraRoomTitle(kCameraRoomSets), scenes::look::cameraRoomTitle(0));
}

} // namespace
