// Animator: states advance in game time, events fire once when passed, transitions follow
// parameters, curves move the objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

// Steps a world at 60 frames a second and checks what an animator does with its states, events,
// parameters, transitions and curves. Tests build clips with this helper, add them as states, then
// call Play or set parameters and let frames pass; most results appear only after a step. Frame
// counts are chosen to land clearly before or after a clip time. Names that match nothing are
// checked through the log, which is why several tests clear it just before the calls they count.
std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

// Gives each test a new world with one object, "monitor", and an animator on it. The name matters,
// since the reports about unknown parameters quote it.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        obj = world.create("monitor");
        anim = obj->AddComponent<Animator>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    World world;
    GameObject* obj = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, EventAtTheEndOfAStateFiresOnceAfterItsLength) {
    anim->addState("Idle");
    anim->addState("Open-TV", clip("open", 0.5f));
    int opened = 0;
    EventList ev;
    ev.add([&] { ++opened; });
    anim->addEvent("Open-TV", 0.5f, ev);
    // Lets the animator settle in "Idle", its first state, so that only the Play call can start
    // the event's state.
    frames(2);
    anim->Play("Open-TV");
    // 29 frames are 0.483 s and two more make 0.517 s, which avoids checking at frame 30, where
    // rounding could decide.
    frames(29);
    EXPECT_EQ(opened, 0);  // 0.5 s not yet reached
    frames(2);
    EXPECT_EQ(opened, 1);
    // A clip that does not loop stays past its end without firing again.
    frames(120);
    EXPECT_EQ(opened, 1);
    // Playing again restarts the state.
    anim->Play("Open-TV");
    frames(40);
    EXPECT_EQ(opened, 2);
    EXPECT_FLOAT_EQ(anim->stateLength("Open-TV"), 0.5f);
    EXPECT_EQ(anim->stateLength("nothing"), 0.0f);
}

TEST_F(AnimatorTest, SpeedScalesAndTimeScaleZeroFreezes) {
    anim->addState("s", clip("s", 1.0f));
    int hits = 0;
    EventList ev;
    ev.add([&] { ++hits; });
    anim->addEvent("s", 1.0f, ev);
    anim->Play("s");
    anim->speed = 2.0f;
    world.time().timeScale = 0.0f;
    // Two real seconds at double speed would pass the event several times over if the time scale
    // were ignored.
    frames(120);
    EXPECT_EQ(hits, 0);
    world.time().timeScale = 1.0f;
    // 31 frames at speed 2 are 1.033 s of the state, just past the event at 1.0.
    frames(31);
    EXPECT_EQ(hits, 1);
}

TEST_F(AnimatorTest, LoopingStateFiresEachLap) {
    anim->addState("walk", clip("walk", 0.25f, true));
    int steps = 0;
    EventList ev;
    ev.add([&] { ++steps; });
    anim->addEvent("walk", 0.1f, ev);
    anim->Play("walk");
    frames(60);
    // One second covers four laps of 0.25 s, with the event at 0.1, 0.35, 0.6 and 0.85 s.
    EXPECT_EQ(steps, 4);
}

TEST_F(AnimatorTest, TransitionsOnParameters) {
    anim->addState("idle");
    anim->addState("run");
    anim->addState("attack", clip("attack", 0.2f));
    anim->transitions.push_back({"idle", "run", {{"speed", AnimatorCondition::Mode::Greater, 0.5f}}, false, 1.0f});
    // An empty source name matches whatever state is current; here it interrupts "run".
    anim->transitions.push_back({"", "attack", {{"bite", AnimatorCondition::Mode::If, 0}}, false, 1.0f});
    // With no conditions, the true flag makes the transition wait for the clip's end instead of
    // leaving at once.
    anim->transitions.push_back({"attack", "idle", {}, true, 1.0f});
    frames(1);
    EXPECT_EQ(anim->currentState(), "idle");
    anim->SetFloat("speed", 1.0f);
    frames(1);
    EXPECT_EQ(anim->currentState(), "run");
    anim->SetTrigger("bite");
    frames(1);
    EXPECT_EQ(anim->currentState(), "attack");
    EXPECT_FALSE(anim->GetBool("bite"));  // the trigger was used up
    // Without this, "idle" would go straight back to "run" once the attack is over. The 15 frames
    // are 0.25 s, enough for the 0.2 s clip.
    anim->SetFloat("speed", 0.0f);
    frames(15);
    EXPECT_EQ(anim->currentState(), "idle");
    // No transition reads these two, so they must be declared before they can be set.
    anim->addParameter("n");
    anim->addParameter("b");
    anim->SetInteger("n", 3);
    anim->SetBool("b", true);
    EXPECT_EQ(anim->GetInteger("n"), 3);
    EXPECT_TRUE(anim->GetBool("b"));
}

// A misspelt name is a scene fault: said once per animator, and it changes nothing.
TEST_F(AnimatorTest, AnUnknownParameterIsReportedOnceAndNotCreated) {
    anim->addState("idle");
    anim->addParameter("Close", 1.0f);
    Log::clear();
    anim->SetBool("Clsoe", true);
    anim->SetInteger("Clsoe", 4);
    EXPECT_EQ(anim->GetInteger("Clsoe"), 0);
    EXPECT_FALSE(anim->GetBool("Clsoe"));
    anim->SetTrigger("Clsoe");
    // Five calls used the wrong name, reading and writing in different types, and together they
    // leave one line.
    EXPECT_EQ(Log::count("'Clsoe'"), 1);
    EXPECT_TRUE(Log::contains("Animator on 'monitor': no parameter 'Clsoe'"));
    EXPECT_TRUE(anim->GetBool("Close"));  // declared with its initial value

    // Another animator has its own report.
    auto* other = world.create("door")->AddComponent<Animator>();
    other->SetBool("Clsoe", true);
    EXPECT_EQ(Log::count("'Clsoe'"), 2);
    EXPECT_TRUE(Log::contains("Animator on 'door': no parameter 'Clsoe'"));
}

TEST_F(AnimatorTest, AParameterATransitionReadsIsKnownWithoutADeclaration) {
    anim->addState("Off");
    anim->addState("On");
    anim->transitions.push_back({"Off", "On", {{"Light", AnimatorCondition::Mode::If, 0}}, false, 1.0f});
    frames(1);
    Log::clear();
    // Readable before anything has set it: the condition alone makes the name known, with false as
    // its value.
    EXPECT_FALSE(anim->GetBool("Light"));
    anim->SetBool("Light", true);
    frames(1);
    EXPECT_EQ(anim->currentState(), "On");
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(AnimatorTest, AnUnknownStateIsReportedOnceAndPlaysNothing) {
    anim->addState("Open-TV");
    anim->addState("Close-TV");
    anim->Play("Close-TV");
    Log::clear();
    anim->Play("Open-tv");
    anim->Play("Open-tv");
    EventList ev;
    anim->addEvent("Open-tv", 0.0f, ev);
    EXPECT_EQ(anim->currentState(), "Close-TV");
    EXPECT_EQ(Log::count("'Open-tv'"), 2);  // once for playing it, once for an event on it
    EXPECT_TRUE(Log::contains("no state 'Open-tv'"));
}

TEST_F(AnimatorTest, AnUnknownTransitionTargetOrDefaultStateIsReportedOnce) {
    anim->addState("Idle");
    // Differs from the added state only in its capital letter, so names are matched exactly.
    anim->defaultState = "idle";
    anim->transitions.push_back({"Idle", "Run", {}, false, 1.0f});
    Log::clear();
    // The transition has no conditions and is due on every frame, so ten frames show that its
    // report is not repeated.
    frames(10);
    EXPECT_EQ(anim->currentState(), "Idle");  // the first state stands in
    EXPECT_EQ(Log::count("'idle'"), 1);
    EXPECT_EQ(Log::count("'Run'"), 1);
}

TEST_F(AnimatorTest, CurvesMoveShowAndColourTheirObjects) {
    GameObject* screen = world.create("screen", obj);
    auto* img = screen->AddComponent<Image>();
    auto c = clip("raise", 1.0f);
    // An empty path means the animator's own object; "screen" names a child of it.
    c->curves.push_back({"", AnimProperty::PositionY, {{0, -1}, {1, 1}}});
    c->curves.push_back({"screen", AnimProperty::Active, {{0, 0}, {0.5f, 1}}});
    c->curves.push_back({"screen", AnimProperty::ColorA, {{0, 0}, {1, 1}}});
    anim->addState("raise", c);
    anim->Play("raise");
    // Checked before any step: Play itself applies the curves' values at time 0.
    EXPECT_FLOAT_EQ(obj->transform.localPosition.y, -1.0f);
    EXPECT_FALSE(screen->activeSelf());
    frames(30);
    // Halfway through the second, y is midway between -1 and 1; the tolerance covers the rounding
    // of 30 added steps.
    EXPECT_NEAR(obj->transform.localPosition.y, 0.0f, 1e-4);
    EXPECT_TRUE(screen->activeSelf());
    // 90 frames are 1.5 s, beyond the clip, and the last keys' values hold.
    frames(60);
    EXPECT_FLOAT_EQ(obj->transform.localPosition.y, 1.0f);
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndIgnored) {
    anim->addState("a");
    frames(1);
    anim->Play("missing");
    EXPECT_EQ(anim->currentState(), "a");
    EXPECT_TRUE(Log::contains("no state 'missing'"));
}

} // namespace

namespace {

// The animator turns names into places once; what it found must follow what changes later.
TEST_F(AnimatorTest, StatesTransitionsAndCurveTargetsAddedAfterItRunsAreFollowed) {
    anim->addState("Idle");
    frames(2);
    EXPECT_EQ(anim->currentState(), "Idle");

    // A state and a transition to it, added once the animator has run.
    auto slide = clip("slide", 1.0f);
    // Both keys hold 2, so x must be 2 at whatever time the curve is read.
    slide->curves.push_back({"door", AnimProperty::PositionX, {{0.0f, 2.0f}, {1.0f, 2.0f}}});
    anim->addState("Open", slide);
    AnimatorTransition toOpen;
    toOpen.from = "Idle";
    toOpen.to = "Open";
    toOpen.conditions.push_back({"open", AnimatorCondition::Mode::If, 0.0f});
    anim->transitions.push_back(toOpen);
    anim->SetTrigger("open");
    frames(2);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_FALSE(anim->GetBool("open")) << "the trigger is used up";

    // The curve's object appears only now, and then moves under another parent of that name.
    GameObject* door = world.create("door", obj);
    // The state was already playing when its target did not exist, so the failed lookup must not
    // be kept for good.
    frames(2);
    EXPECT_FLOAT_EQ(door->transform.localPosition.x, 2.0f);
    // Moves the first door out from under the animator, so the path now leads to the new one.
    door->setParent(nullptr);
    GameObject* other = world.create("door", obj);
    frames(2);
    EXPECT_FLOAT_EQ(other->transform.localPosition.x, 2.0f);
    // A curve still bound to the old door would write 2 back within these frames.
    door->transform.localPosition.x = 0.0f;
    frames(2);
    EXPECT_FLOAT_EQ(door->transform.localPosition.x, 0.0f) << "no longer the curve's target";
}

} // namespace
