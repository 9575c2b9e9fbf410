// Timed sequences: when steps run, when they stop, and that repeating ones don't pile up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Starts coroutines on a Recorder, steps the world at 60 frames a second and compares what each
// one managed to log. A coroutine runs at once up to its first co_await, then the world's
// scheduler resumes it during later steps. Text in log therefore marks how far a sequence came,
// and scheduler().running() tells whether a stopped or finished one is still held.
struct Recorder : Behaviour<Recorder> {
    std::vector<std::string> log;
    RoutineId lastId = 0;
    int repeats = 0;

    // The tag is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would be dangling after the wait.
    Routine waitThenMark(double seconds, std::string tag) {
        log.push_back(tag + ":start");
        co_await Wait(seconds);
        log.push_back(tag + ":end@" + std::to_string(Time::frameCount()));
    }
    Routine stopsEverything() {
        log.push_back("stopper:start");
        co_await Wait(0.01);
        // Stopping does not cut the function off in the middle. It runs on to its next co_await
        // and is not resumed from there.
        StopAllCoroutines();
        log.push_back("stopper:after-stop");  // still finishes this step
        co_await Wait(0.01);
        log.push_back("stopper:never");
    }
    Routine stopsItself() {
        // The id is known only once StartCoroutine has returned, and the first step runs inside
        // that call. Waiting a frame lets the test store lastId before it is read.
        co_await NextFrame();
        StopCoroutine(lastId);
        log.push_back("self:stopped");
        co_await NextFrame();
        log.push_back("self:never");
    }
    Routine repeat() {
        co_await Wait(0.01);
        ++repeats;
        // Starts a successor and then ends, so one sequence replaces another instead of adding to
        // it.
        StartCoroutine(repeat());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    World world;
    // These initialisers run in order of declaration, so world must stay above obj, and obj above
    // rec.
    GameObject* obj = world.create("holder");
    Recorder* rec = obj->AddComponent<Recorder>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }
};

TEST_F(RoutineTest, FirstStepRunsAtOnce) {
    rec->StartCoroutine(rec->waitThenMark(1.0, "a"));
    ASSERT_EQ(rec->log.size(), 1u);
    EXPECT_EQ(rec->log[0], "a:start");
}

TEST_F(RoutineTest, WaitEndsAtFirstFrameItsTimeHasPassed) {
    struct Case {
        double seconds;
        int frame;  // frame count at which it ends, started before frame 1
    };
    // At 60 fps: 0 and anything under one frame still last a frame; 1 s ends at frame 60.
    for (Case c : {Case{0.0, 1}, Case{0.001, 1}, Case{1.0 / 60.0, 1}, Case{0.02, 2}, Case{1.0, 60}, Case{0.5, 30}}) {
        World w;
        GameObject* o = w.create("o");
        auto* r = o->AddComponent<Recorder>();
        r->StartCoroutine(r->waitThenMark(c.seconds, "w"));
        // Stops stepping once the end is logged; the limit of 70 frames leaves room for the
        // longest wait, 60, and keeps a wait that never ends from hanging the test.
        for (int i = 0; i < 70 && r->log.size() < 2; ++i) w.step(1.0 / 60.0);
        ASSERT_EQ(r->log.size(), 2u) << c.seconds;
        EXPECT_EQ(r->log[1], "w:end@" + std::to_string(c.frame)) << c.seconds;
    }
}

TEST_F(RoutineTest, WaitBegunDuringAFrameNeverEndsInThatFrame) {
    struct Starter : Behaviour<Starter> {
        Recorder* target = nullptr;
        bool done = false;
        void Update() override {
            // Started from within frame 1 with no time to wait. The first entry appears in that
            // frame, but the end must hold off until frame 2.
            if (!done) target->StartCoroutine(target->waitThenMark(0.0, "u"));
            done = true;
        }
    };
    obj->AddComponent<Starter>()->target = rec;
    frames(1);
    EXPECT_EQ(rec->log, std::vector<std::string>{"u:start"});
    frames(1);
    EXPECT_EQ(rec->log.back(), "u:end@2");
}

TEST_F(RoutineTest, FrozenAtTimeScaleZero) {
    rec->StartCoroutine(rec->waitThenMark(0.1, "f"));
    world.time().timeScale = 0.0f;
    frames(600);
    EXPECT_EQ(rec->log.size(), 1u);
    world.time().timeScale = 1.0f;
    // 0.1 s is six frames; the seventh allows for rounding. The 600 frozen frames must have
    // counted for nothing.
    frames(7);
    EXPECT_EQ(rec->log.size(), 2u);
}

TEST_F(RoutineTest, StoppedByHidingDestroyingOrStopAll) {
    enum class How { Hide, Destroy, StopAll, Disable };
    for (How how : {How::Hide, How::Destroy, How::StopAll, How::Disable}) {
        World w;
        GameObject* o = w.create("o");
        auto* r = o->AddComponent<Recorder>();
        r->StartCoroutine(r->waitThenMark(0.05, "s"));
        // In the Destroy case r dangles after the first frames, so the later check goes through
        // this reference.
        Ref<Recorder> ref(r);
        switch (how) {
        case How::Hide: o->SetActive(false); break;
        case How::Destroy: w.Destroy(o); break;
        case How::StopAll: r->StopAllCoroutines(); break;
        case How::Disable: r->setEnabled(false); break;
        }
        for (int i = 0; i < 30; ++i) w.step(1.0 / 60.0);
        if (how == How::Disable) {
            // A disabled component keeps its sequences.
            EXPECT_EQ(r->log.size(), 2u);
            continue;
        }
        // Showing the object again must not revive the sequence: the log still has just its start
        // entry after 30 more frames.
        if (how == How::Hide) o->SetActive(true);
        for (int i = 0; i < 30; ++i) w.step(1.0 / 60.0);
        if (Recorder* alive = ref.get()) {
            EXPECT_EQ(alive->log.size(), 1u) << static_cast<int>(how);
        }
        EXPECT_EQ(w.scheduler().running(), 0u);
    }
}

TEST_F(RoutineTest, StopAllFromInsideFinishesTheStepThenNothing) {
    rec->StartCoroutine(rec->stopsEverything());
    rec->StartCoroutine(rec->waitThenMark(0.5, "other"));
    // A full second, twice the other sequence's wait, so its missing end entry means it was
    // stopped and not merely unfinished.
    frames(60);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"stopper:start", "other:start", "stopper:after-stop"}));
    EXPECT_EQ(world.scheduler().running(), 0u);
}

TEST_F(RoutineTest, StoppingTheRunningSequenceItself) {
    rec->lastId = rec->StartCoroutine(rec->stopsItself());
    frames(5);
    EXPECT_EQ(rec->log, std::vector<std::string>{"self:stopped"});
}

TEST_F(RoutineTest, ResumeInTheOrderWaitsWereStarted) {
    rec->StartCoroutine(rec->waitThenMark(0.05, "b"));
    rec->StartCoroutine(rec->waitThenMark(0.01, "a"));
    rec->StartCoroutine(rec->waitThenMark(0.05, "c"));
    frames(10);
    // b and c end in the same frame: b's wait was started first.
    std::vector<std::string> ends;
    // Keeps the first letter of each end entry, giving the order of resuming: a in frame 1, then b
    // and c together.
    for (auto& l : rec->log)
        if (l.find(":end") != std::string::npos) ends.push_back(l.substr(0, 1));
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutineTest, RepeatingSequenceForAWholeNightStaysFlat) {
    rec->StartCoroutine(rec->repeat());
    const int nightFrames = 6 * 60 * 60;  // six minutes at 60 fps
    frames(nightFrames);
    // A wait of 0.01 s fits within one frame, and one begun during a frame cannot end in it, so
    // there is exactly one repeat per frame: 21600.
    EXPECT_EQ(rec->repeats, nightFrames);
    EXPECT_EQ(world.scheduler().running(), 1u);
}

TEST_F(RoutineTest, StartOnHiddenObjectIsRefused) {
    obj->SetActive(false);
    // The refusal returns id 0, and not even the first step runs, so nothing is logged by the
    // sequence.
    EXPECT_EQ(rec->StartCoroutine(rec->waitThenMark(0.1, "h")), 0u);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_TRUE(Log::contains("inactive"));
}

} // namespace
