// The Vorlan's figure and the screamers built from it: what a player must see.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/SceneIds.h"
#include "scenes/look/Screamer.h"
#include "scenes/look/VorlanFigure.h"
#include "tests/support/GameWorld.h"

namespace {

using scenes::look::buildScreamer;
using scenes::look::buildVorlanFigure;

// A plain average of the channels that leaves alpha out: a pure red of 0.9 comes to 0.3, as bright
// as a grey of 0.3.
float brightness(eng::Color c) { return (c.r + c.g + c.b) / 3.0f; }

// Appends the object itself and then its children, depth first. out is added to and not cleared.
void collect(eng::GameObject* o, std::vector<eng::GameObject*>& out) {
    out.push_back(o);
    for (eng::GameObject* c : o->children()) collect(c, out);
}

std::vector<eng::MeshRenderer*> meshesOf(eng::GameObject* root) {
    std::vector<eng::GameObject*> all;
    collect(root, all);
    std::vector<eng::MeshRenderer*> meshes;
    for (eng::GameObject* o : all)
        if (auto* m = o->GetComponent<eng::MeshRenderer>()) meshes.push_back(m);
    return meshes;
}

class VorlanFigure : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    // The figure has no parent, so nothing above it moves, turns or scales it, and the world
    // positions the tests read come from the figure alone. One frame runs before it is handed
    // back.
    eng::GameObject* build(const scenes::look::VorlanLook& look = {}) {
        eng::GameObject* f = buildVorlanFigure(game.world, nullptr, "Vorlan", look);
        game.frames(1);
        return f;
    }
};

TEST_F(VorlanFigure, IsDarkAllOverExceptTwoGlowingEyes) {
    eng::GameObject* f = build();
    int glowing = 0;
    for (eng::MeshRenderer* m : meshesOf(f)) {
        const std::string& name = m->gameObject()->name;
        // Each mesh takes one of two branches: glowing, and then it must be an eye, or not
        // glowing, and then its colour must be dark. An emission of (0.6, 0.6, 0) averages 0.4 and
        // counts as glowing. An eye that stayed dark would slip through here, which is why the
        // count is checked after the loop.
        if (brightness(m->material->emission) > 0.3f) {
            ++glowing;
            EXPECT_TRUE(name == "eyeLeft" || name == "eyeRight") << name << " glows";
        } else {
            EXPECT_LT(brightness(m->material->color), 0.12f) << name << " is too pale for him";
        }
    }
    EXPECT_EQ(glowing, 2);
    // The full paths matter as well as the names: other tests in this file reach the head and the
    // eyes by them.
    ASSERT_NE(f->findChild("body/upper/head/eyeLeft"), nullptr);
    ASSERT_NE(f->findChild("body/upper/head/eyeRight"), nullptr);
}

TEST_F(VorlanFigure, IsTallerThanADoorAndThin) {
    eng::GameObject* f = build();
    float top = 0, wide = 0;
    for (eng::MeshRenderer* m : meshesOf(f)) {
        // This is the part's origin, not the extent of its mesh, so the limits below bound where
        // the parts sit. The width is measured from x = 0 to either side, so 0.42 allows a span of
        // 0.84.
        eng::Vec3 p = m->transform().position();
        top = std::max(top, p.y);
        wide = std::max(wide, std::fabs(p.x));
    }
    EXPECT_GT(f->findChild("body/upper/head/eyeLeft")->transform.position().y, 2.0f);
    EXPECT_LT(top, 2.45f);
    EXPECT_LT(wide, 0.42f) << "every part within a narrow frame";
}

TEST_F(VorlanFigure, ScalesToTheAskedHeight) {
    scenes::look::VorlanLook small;
    small.height = 1.8f;
    eng::GameObject* tall = build();
    eng::GameObject* shorter = build(small);
    const float a = tall->findChild("body/upper/head/eyeLeft")->transform.position().y;
    const float b = shorter->findChild("body/upper/head/eyeLeft")->transform.position().y;
    // The expected ratio is about 0.735, with 2.45 as the height of the default look. Comparing
    // eye heights works because both figures stand on the same ground level, y = 0.
    EXPECT_NEAR(b / a, 1.8f / 2.45f, 0.02f);
}

// Scenes turn him to whoever watches by his forward: the eyes must be on that side.
TEST_F(VorlanFigure, LooksAlongItsForward) {
    eng::GameObject* f = build();
    // Turned half round, so that eyes placed by a fixed world direction and not by his forward
    // would be found out.
    f->transform.localRotation = eng::Quat::euler(0.0f, 180.0f, 0.0f);
    eng::Vec3 head = f->findChild("body/upper/head")->transform.position();
    for (const char* eye : {"body/upper/head/eyeLeft", "body/upper/head/eyeRight"}) {
        eng::Vec3 toEye = f->findChild(eye)->transform.position() - head;
        // The dot product is how far the eye lies ahead of the head's origin along his forward. An
        // eye at the back of the head would make it negative.
        EXPECT_GT(eng::dot(toEye, f->transform.forward()), 0.05f) << eye;
    }
}

class Screamer : public ::testing::TestWithParam<int> {
protected:
    testing_support::GameWorld game;
    eng::GameObject* screamer = nullptr;
    eng::Camera* view = nullptr;

    void SetUp() override {
        game.world.setScreenSize(1280, 720);
        // In a real office, so its cameras are there to compete with.
        game.load(scene::kOffice.index);
        game.frames(1);
        // Built after the load, so that it stands in the loaded office along with the cameras it
        // is compared with.
        screamer = buildScreamer(game.world, nullptr, "screamerUnderTest", GetParam());
        view = screamer->findChild("view")->GetComponent<eng::Camera>();
    }
    eng::Vec3 face() const { return screamer->findChild("figure/body/upper/head")->transform.position(); }
    eng::Vec3 eye() const { return view->transform().position(); }
    // Points behind the camera can also project to coordinates within the screen, so z has to be
    // positive as well. The bounds repeat the size given in SetUp and must change together with
    // it.
    bool inView(eng::Vec3 p) const {
        eng::Vec3 s = view->WorldToScreenPoint(p);
        return s.z > 0 && s.x >= 0 && s.x <= 1280 && s.y >= 0 && s.y <= 720;
    }
};

TEST_P(Screamer, StartsHiddenAndIsDrawnOverEveryOtherCamera) {
    EXPECT_FALSE(screamer->activeSelf());
    // A camera counts as another screamer's when its parent has a child named "shriek". A camera
    // without a parent is always compared.
    for (eng::Camera* c : game.world.findObjectsOfType<eng::Camera>(true))
        // Other screamers share the top; only one ever shows.
        if (c != view && !(c->gameObject()->parent() && c->gameObject()->parent()->findChild("shriek"))) {
            EXPECT_GT(view->depth, c->depth) << c->gameObject()->name;
        }
    // In the office itself, seen from the guard's own head: no stage of its own.
    eng::GameObject* head = game.find("roomCamera");
    ASSERT_NE(head, nullptr);
    EXPECT_LT(eng::distance(eye(), head->transform.position()), 0.15f);
    EXPECT_EQ(screamer->findChild("stage"), nullptr);
}

TEST_P(Screamer, TheVorlanLungesAtTheViewWithAShriekAndAShake) {
    const float impact = scenes::look::screamerImpactTime(GetParam());
    auto* shriek = screamer->findChild("shriek")->GetComponent<eng::AudioSource>();
    screamer->SetActive(true);
    game.frames(1);
    // Either condition will do, as the variants start from different places: he may be near but
    // out of sight, or in sight but still far off.
    EXPECT_TRUE(eng::distance(face(), eye()) > 1.2f || !inView(face())) << "he is on the view from the start";
    EXPECT_TRUE(shriek->isPlaying()) << "the shriek starts as the screamer shows";
    EXPECT_EQ(game.world.audio().timesPlayed("screamer"), 1);

    eng::Quat before = view->transform().localRotation;
    // A tenth of a second past the landing, so he has arrived and the shake can still be caught in
    // the frames that follow.
    game.seconds(impact + 0.1f);
    EXPECT_LT(eng::distance(face(), eye()), 0.9f);
    EXPECT_TRUE(inView(face()));
    // The view jolts from frame to frame just after he lands.
    int moved = 0;
    for (int i = 0; i < 10; ++i) {
        eng::Quat r = view->transform().localRotation;
        game.frames(1);
        eng::Quat n = view->transform().localRotation;
        // A frame counts as a jolt when the x and z parts of the rotation change by more than
        // 0.001 in sum. Five of ten are enough, since a shake may have frames in which it hardly
        // moves.
        moved += std::fabs(r.x - n.x) + std::fabs(r.z - n.z) > 1e-3f ? 1 : 0;
    }
    EXPECT_GE(moved, 5);
    EXPECT_GT(std::fabs(before.z - view->transform().localRotation.z) + std::fabs(before.x - view->transform().localRotation.x), 0.0f);

    // By the time the death screen covers it, the view has settled and he is still there.
    game.seconds(scenes::look::kScreamerSeconds - impact - 0.2f);
    // The impact time cancels out of the two waits, so every variant is looked at equally late:
    // 0.1 seconds short of kScreamerSeconds, plus the eleven single frames run above.
    eng::Quat settled = view->transform().localRotation;
    game.frames(3);
    EXPECT_NEAR(settled.z, view->transform().localRotation.z, 1e-4f);
    EXPECT_TRUE(inView(face()));
}

// Range leaves out its upper end, so the variants run from 0 to kScreamerVariants - 1.
INSTANTIATE_TEST_SUITE_P(Variants, Screamer, ::testing::Range(0, scenes::look::kScreamerVariants),
                         [](const ::testing::TestParamInfo<int>& i) { return "variant" + std::to_string(i.param); });

// Each variant comes at the guard from its own place in the office: out of the left doorway
// (beyond the side wall, where the doorway opens), down through the ceiling, up from behind the
// desk under its top.
TEST(ScreamerVariants, EachComesFromItsOwnPlaceInTheOffice) {
    testing_support::GameWorld game;
    struct Start {
        const char* where;
        // A plain function pointer, so the lambdas in the table below must not capture anything.
        bool (*holds)(eng::Vec3 feet, eng::Vec3 head);
    };
    // The position in this table is the variant number handed to buildScreamer, so the order
    // matters. If kScreamerVariants grows, a row has to be added too: the ones left out would be
    // zero-filled, and their null holds would be called in the loop.
    const Start starts[scenes::look::kScreamerVariants] = {
        {"the left doorway", [](eng::Vec3 f, eng::Vec3) { return f.x < -2.56f && f.z > 0.4f && f.z < 1.6f; }},
        {"the ceiling", [](eng::Vec3 f, eng::Vec3) { return f.y > 2.8f; }},
        {"behind the desk", [](eng::Vec3 f, eng::Vec3 h) { return f.z > 1.5f && h.y < 0.8f; }},
    };
    for (int v = 0; v < scenes::look::kScreamerVariants; ++v) {
        SCOPED_TRACE(starts[v].where);
        eng::GameObject* s = buildScreamer(game.world, nullptr, "screamers" + std::to_string(v), v);
        s->SetActive(true);
        // A single frame after it is shown, so the positions are still those of the start and not
        // of the lunge.
        game.frames(1);
        const eng::Vec3 feet = s->findChild("figure")->transform.position();
        const eng::Vec3 head = s->findChild("figure/body/upper/head")->transform.position();
        EXPECT_TRUE(starts[v].holds(feet, head)) << "feet " << feet.x << ", " << feet.y << ", " << feet.z << "; head y " << head.y;
        // Hidden again before the next variant is built, so only one of them is active at a time.
        s->SetActive(false);
    }
}

} // namespace
