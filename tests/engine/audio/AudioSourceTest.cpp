// Sound sources: what plays, for how long, and how pausing holds it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

std::shared_ptr<AudioClip> tone(const char* name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.assign(static_cast<std::size_t>(seconds * 1000), 0.5f);
    return c;
}

struct Capture : AudioBackend {
    std::vector<Voice> last;
    void submit(const std::vector<Voice>& v) override { last = v; }
};

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        auto cap = std::make_unique<Capture>();
        capture = cap.get();
        world.audio().setBackend(std::move(cap));
        world.create("ears")->AddComponent<AudioListener>();
        src = world.create("door")->AddComponent<AudioSource>();
        src->clip = tone("door", 0.5f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    World world;
    Capture* capture = nullptr;
    AudioSource* src = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    frames(29);
    EXPECT_TRUE(src->isPlaying());
    ASSERT_EQ(capture->last.size(), 1u);
    EXPECT_EQ(capture->last[0].clip->name, "door");
    frames(2);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(capture->last.empty());
    EXPECT_EQ(world.audio().timesPlayed("door"), 1);
}

// A sound made only when first read reaches the sound card already made, so the mixer's
// thread never stalls making it.
TEST_F(AudioSourceTest, ASoundMadeLaterIsMadeBeforeTheCardGetsIt) {
    auto later = std::make_shared<AudioClip>();
    later->name = "later";
    later->sampleRate = 1000;
    later->samples = ClipSamples::later([] { return std::vector<float>(500, 0.5f); }, 500);
    src->clip = later;
    src->Play();
    EXPECT_FALSE(later->samples.ready());
    frames(1);
    ASSERT_EQ(capture->last.size(), 1u);
    EXPECT_TRUE(capture->last[0].clip->samples.ready());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
    auto beep = tone("beep", 0.1f);
    src->PlayOneShot(beep);
    src->PlayOneShot(beep, 0.5f);
    frames(1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(capture->last.size(), 2u);
    frames(10);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(world.audio().timesPlayed("beep"), 2);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndGlobalPauseSilencesEverything) {
    src->Play();
    frames(6);
    float at = src->time();
    src->Pause();
    frames(60);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), at);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    world.audio().pause = true;
    frames(60);
    EXPECT_EQ(src->time(), at);
    EXPECT_TRUE(capture->last.empty());
    world.audio().pause = false;
    frames(1);
    EXPECT_GT(src->time(), at);
}

TEST_F(AudioSourceTest, VolumeAndListenerDecideWhatIsHeard) {
    src->loop = true;
    src->volume = 0.5f;
    world.audio().volume = 0.5f;
    src->Play();
    frames(1);
    ASSERT_EQ(capture->last.size(), 1u);
    EXPECT_FLOAT_EQ(capture->last[0].volume, 0.25f);
    // A room sound fades with distance from the listener.
    src->spatialBlend = 1.0f;
    src->maxDistance = 10.0f;
    src->transform().localPosition = {5, 0, 0};
    frames(1);
    EXPECT_NEAR(capture->last[0].volume, 0.125f, 1e-5);
    src->transform().localPosition = {50, 0, 0};
    frames(1);
    EXPECT_EQ(capture->last[0].volume, 0.0f);
    // No listener: nothing is heard.
    world.find("ears")->SetActive(false);
    frames(1);
    EXPECT_TRUE(capture->last.empty());
    frames(60);
    EXPECT_TRUE(src->isPlaying());  // still looping
}

// Only sources with something to play are moved on each frame; whichever way a source got
// its sound, it must still be moved on, heard and ended.
TEST_F(AudioSourceTest, EverySoundIsMovedOnAndEndsHoweverItStarted) {
    const struct {
        const char* how;
        void (*start)(AudioSource&);
    } ways[] = {
        {"played while enabled", [](AudioSource& s) { s.Play(); }},
        {"a one-shot", [](AudioSource& s) { s.PlayOneShot(s.clip); }},
        {"played on a disabled source, then enabled", [](AudioSource& s) {
             s.setEnabled(false);
             s.Play();
             s.setEnabled(true);
         }},
        {"playing on its own when enabled", [](AudioSource& s) {
             s.setEnabled(false);
             s.playOnAwake = true;
             s.setEnabled(true);
         }},
        {"stopped, then played again", [](AudioSource& s) {
             s.Play();
             s.Stop();
             s.Play();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        src->Stop();
        src->playOnAwake = false;
        frames(1);
        w.start(*src);
        frames(15);
        ASSERT_EQ(capture->last.size(), 1u);
        EXPECT_NEAR(capture->last[0].position, 15.0f / 60, 1e-4);
        frames(16);
        EXPECT_FALSE(src->isPlaying());
        EXPECT_TRUE(capture->last.empty());
    }
}

TEST_F(AudioSourceTest, HidingTheSourceStopsIt) {
    src->Play();
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->SetActive(true);
    frames(1);
    EXPECT_FALSE(src->isPlaying());
}

// A room sound 5 m away at half volume, so which listener hears it shows in the mix.
TEST_F(AudioSourceTest, TheListenerHeardFollowsEnablingAndTheScenesOrder) {
    src->loop = true;
    src->spatialBlend = 1.0f;
    src->maxDistance = 10.0f;
    src->transform().localPosition = {5, 0, 0};
    src->Play();
    auto* ears = world.find("ears")->GetComponent<AudioListener>();
    ears->setEnabled(false);
    frames(1);
    EXPECT_TRUE(capture->last.empty());
    // A second listener beside the source, enabled after the first was switched off.
    GameObject* near = world.create("near");
    near->transform.localPosition = {5, 0, 0};
    near->AddComponent<AudioListener>();
    frames(1);
    ASSERT_EQ(capture->last.size(), 1u);
    EXPECT_FLOAT_EQ(capture->last[0].volume, 1.0f);
    // Both enabled: the one first in the scene is heard, whichever was enabled last.
    ears->setEnabled(true);
    frames(1);
    ASSERT_EQ(capture->last.size(), 1u);
    EXPECT_NEAR(capture->last[0].volume, 0.5f, 1e-5);
    world.find("ears")->SetActive(false);
    frames(1);
    ASSERT_EQ(capture->last.size(), 1u);
    EXPECT_FLOAT_EQ(capture->last[0].volume, 1.0f);
    world.Destroy(near);
    frames(1);
    EXPECT_TRUE(capture->last.empty());
    world.find("ears")->SetActive(true);
    frames(1);
    EXPECT_EQ(capture->last.size(), 1u);
}

TEST_F(AudioSourceTest, ASourceDestroyedWhilePlayingLeavesTheMix) {
    src->loop = true;
    src->Play();
    src->PlayOneShot(tone("beep", 1.0f));
    frames(1);
    EXPECT_EQ(capture->last.size(), 2u);
    // Gone at the end of this frame, so silent from the next on.
    world.Destroy(src->gameObject());
    frames(2);
    EXPECT_TRUE(capture->last.empty());
    EXPECT_TRUE(world.find("door") == nullptr);
}

// Each source answers to its bus's volume; the global volume multiplies every bus, so a
// silenced game brought back keeps each bus where the player set it.
TEST_F(AudioSourceTest, EachBusScalesOnlyItsOwnSourcesUnderTheGlobalVolume) {
    AudioSource* music = world.create("music")->AddComponent<AudioSource>();
    music->clip = tone("music", 2.0f);
    music->bus = AudioBus::Music;
    music->loop = true;
    src->loop = true;  // the door: effects, the default bus
    music->Play();
    src->Play();
    auto volumeOf = [&](const AudioSource* s) {
        for (const Voice& v : capture->last)
            if (v.id == s->voiceId()) return v.volume;
        return -1.0f;
    };
    world.audio().setBusVolume(AudioBus::Music, 0.25f);
    frames(1);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.25f);
    EXPECT_FLOAT_EQ(volumeOf(src), 1.0f);
    world.audio().volume = 0.0f;
    frames(1);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.0f);
    world.audio().volume = 1.0f;
    frames(1);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.25f);
}

TEST_F(AudioSourceTest, ABusVolumeOutsideNoughtToOneIsKeptInside) {
    const struct {
        float given, kept;
    } cases[] = {{-0.5f, 0.0f}, {1.7f, 1.0f}, {0.4f, 0.4f}, {std::nanf(""), 1.0f}, {INFINITY, 1.0f}};
    for (const auto& c : cases) {
        world.audio().setBusVolume(AudioBus::Voice, c.given);
        EXPECT_FLOAT_EQ(world.audio().busVolume(AudioBus::Voice), c.kept) << c.given;
    }
}

} // namespace

// Without a sound card the frame owes its voices to whoever asks: they must be the ones a
// backend would have been handed, frame by frame, pauses included.
TEST(AudioWithoutBackend, LastVoicesAreWhatABackendWouldHaveHeard) {
    Log::setEcho(false);
    struct Side {
        World world;
        AudioSource* room = nullptr;
        AudioSource* door = nullptr;
        explicit Side(bool withBackend) {
            if (withBackend) world.audio().setBackend(std::make_unique<Capture>());
            world.create("ears")->AddComponent<AudioListener>();
            room = world.create("room")->AddComponent<AudioSource>();
            room->clip = tone("hum", 2.0f);
            room->loop = true;
            room->spatialBlend = 1.0f;
            room->maxDistance = 10.0f;
            room->transform().localPosition = {3, 0, 4};
            door = world.create("door")->AddComponent<AudioSource>();
            door->clip = tone("slam", 0.1f);
        }
        std::vector<Voice> heard() {
            if (auto* cap = dynamic_cast<Capture*>(world.audio().backend())) return cap->last;
            return world.audio().lastVoices();
        }
    };
    Side card(true), none(false);
    // What is done to both, then how many frames are stepped and how many voices sound.
    const struct {
        const char* what;
        void (*change)(Side&);
        int frames;
        std::size_t voices;
    } steps[] = {
        {"the room hums", [](Side& s) { s.room->Play(); }, 1, 1},
        {"a slam over it", [](Side& s) { s.door->PlayOneShot(s.door->clip, 0.5f); }, 1, 2},
        {"the room moves", [](Side& s) { s.room->transform().localPosition = {-6, 0, 0}; }, 1, 2},
        {"the game pauses", [](Side& s) { s.world.audio().pause = true; }, 1, 0},
        {"and goes on", [](Side& s) { s.world.audio().pause = false; }, 1, 2},
        {"the slam ends", [](Side&) {}, 6, 1},
        {"the room is paused", [](Side& s) { s.room->Pause(); }, 1, 0},
    };
    for (const auto& f : steps) {
        SCOPED_TRACE(f.what);
        for (Side* s : {&card, &none}) {
            f.change(*s);
            for (int i = 0; i < f.frames; ++i) s->world.step(1.0 / 60);
        }
        const std::vector<Voice> a = card.heard(), b = none.heard();
        ASSERT_EQ(a.size(), f.voices);
        ASSERT_EQ(b.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(b[i].clip->name, a[i].clip->name);
            EXPECT_FLOAT_EQ(b[i].position, a[i].position);
            EXPECT_FLOAT_EQ(b[i].volume, a[i].volume);
            EXPECT_FLOAT_EQ(b[i].pan, a[i].pan);
        }
    }
}
