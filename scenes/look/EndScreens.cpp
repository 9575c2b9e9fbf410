/*
 * Builds the win and death screens as hidden object trees, each driven by a single
 * looked-up-by-path animation clip. The curves name their targets by the path below the root
 * ("eyes/eyeLeft"), so an object's name and its curve must change together. Each builder lays the
 * backdrop first, then text, pictures and an audio source, attaches the clip, and deactivates the
 * root last. The caller gets the inactive root and shows it when the night ends.
 */
#include "scenes/look/EndScreens.h"

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/Palette.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"

namespace scenes::look {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;
using eng::Vec2;
namespace pal = palette;

using kit::kCentre;
// Both lengths also time the closing keys that hold each curve's last value. They must stay above
// the last moving key, 3.1 s in "Dawn" and 5.75 s in "Dark", or the keys fall out of order.
constexpr float kWinSeconds = 4.0f;
constexpr float kDeathSeconds = 10.0f;
// Red and green are already close to 1, so the white flash at the rollover needs to animate blue
// alone, from 1 down to this 0.86.
constexpr eng::Color kWinClock{0.98f, 0.95f, 0.86f, 1};

} // namespace

eng::GameObject* buildWinScreen(eng::World& world, eng::GameObject* canvas, const std::string& name) {
    eng::GameObject* root = kit::group(world, canvas, name);
    // Night above, the first grey of morning at the bottom of the screen.
    eng::GameObject* backdrop = kit::layer(world, root, "backdrop", eng::Color::white());
    backdrop->GetComponent<eng::Image>()->texture =
        eng::TextureFactory::gradient(4, 128, {0.26f, 0.2f, 0.24f, 1}, {0.02f, 0.025f, 0.05f, 1});

    // The later keys are offsets from this moment: with 1.1 s, "survived" fades in from 1.6 to 2.4
    // s and "nextNight" from 2.3 to 3.1 s.
    const float t = kWinRolloverSeconds;
    kit::text(world, root, "clockFive", kit::tr("win.clockBefore"), {kCentre, {0, 60}, {1400, 300}}, 210, pal::kTextDim)->bold = true;
    eng::Text* six = kit::text(world, root, "clockSix", kit::tr("win.clockAfter"), {kCentre, {0, 60}, {1400, 300}}, 260, kWinClock);
    six->bold = true;
    // Both hours sit at the same spot, so the second stays off until the clip's Active curve turns
    // it on at t.
    six->gameObject()->SetActive(false);
    kit::text(world, root, "survived", kit::tr("win.survived"), {kCentre, {0, -170}, {1400, 110}}, 64, pal::kText);
    kit::text(world, root, "nextNight", kit::tr("win.dayShift"), {kCentre, {0, -270}, {1400, 80}}, 44, pal::kTextDim);

    eng::GameObject* bell = world.create("chime", root);
    // The office and its ear are hidden behind the dawn: the screen brings its own.
    bell->AddComponent<eng::AudioListener>();
    auto* chime = bell->AddComponent<eng::AudioSource>();
    chime->clip = chimeClip();
    chime->volume = 0.9f;

    // The paired keys 0.01 s apart hold the old state right up to the rollover, so one hour
    // replaces the other at once. The text curves repeat their zero key for the same reason:
    // without it the fade would start at 0 s.
    auto* anim = kit::playing(root, kit::clip("Dawn", kWinSeconds,
                                   {{"clockFive", AnimProperty::Active, {{0.0f, 1.0f}, {t - 0.01f, 1.0f}, {t, 0.0f}, {kWinSeconds, 0.0f}}},
                                    {"clockSix", AnimProperty::Active, {{0.0f, 0.0f}, {t - 0.01f, 0.0f}, {t, 1.0f}, {kWinSeconds, 1.0f}}},
                                    // The new hour flashes white and settles warm.
                                    {"clockSix", AnimProperty::ColorB, {{0.0f, 1.0f}, {t, 1.0f}, {t + 0.8f, kWinClock.b}, {kWinSeconds, kWinClock.b}}},
                                    {"survived", AnimProperty::ColorA, {{0.0f, 0.0f}, {t + 0.5f, 0.0f}, {t + 1.3f, 1.0f}, {kWinSeconds, 1.0f}}},
                                    {"nextNight", AnimProperty::ColorA, {{0.0f, 0.0f}, {t + 1.2f, 0.0f}, {t + 2.0f, 1.0f}, {kWinSeconds, 1.0f}}}}));
    // The chime is started by the clip, not on waking. The event uses the same t as the clock's
    // switch, so the stroke and the new hour stay together if the constant changes.
    eng::EventList strike;
    strike.add(chime, &eng::AudioSource::Play);
    anim->addEvent("Dawn", t, strike);

    root->SetActive(false);
    return root;
}

eng::GameObject* buildDeathScreen(eng::World& world, eng::GameObject* canvas, const std::string& name) {
    eng::GameObject* root = kit::group(world, canvas, name);
    kit::fitReference(root);  // the title shows whole on a narrower screen
    kit::layer(world, root, "backdrop", eng::Color::black());
    eng::GameObject* grain = kit::layer(world, root, "grain", {1, 1, 1, 0.06f}, false);
    grain->GetComponent<eng::Image>()->texture = eng::TextureFactory::named("noise");

    // The eyes open slowly and blink once, as if he were still in the room.
    eng::GameObject* eyes = world.create("eyes", root);
    kit::rect(eyes, {kCentre, {0, 250}, {200, 40}});
    // One pass per eye, at x = -46 and then 46. The halos are 120 wide, so they overlap between
    // the eyes, while the eyes, 46 wide, leave a gap of 46.
    for (int side = -1; side <= 1; side += 2) {
        const float x = 46.0f * static_cast<float>(side);
        // A faint halo round each eye, then the eye: narrow, slanted by its size alone.
        eng::GameObject* halo = kit::panel(world, eyes, side < 0 ? "haloLeft" : "haloRight", {kCentre, {x, 0}, {120, 56}}, pal::kEyeGlow);
        // Only alpha starts at zero, here and on the eye below. The palette's colour stays in
        // place, so the clip has just one channel to raise.
        halo->GetComponent<eng::Image>()->color.a = 0.0f;
        eng::GameObject* eye = kit::panel(world, eyes, side < 0 ? "eyeLeft" : "eyeRight", {kCentre, {x, 0}, {46, 12}}, pal::kEye);
        eye->GetComponent<eng::Image>()->color.a = 0.0f;
    }
    kit::text(world, root, "title", kit::tr("death.title"), {kCentre, {0, 40}, {1800, 150}}, 84, pal::kBlood)->bold = true;
    kit::text(world, root, "subtitle", kit::tr("death.subtitle"), {kCentre, {0, -100}, {1600, 90}}, 48, pal::kTextDim);
    kit::text(world, root, "returning", kit::tr("death.returning"), {{0.5f, 0.0f}, {0, 90}, {1000, 70}}, 36, pal::kTextDim);

    eng::GameObject* hum = world.create("drone", root);
    auto* drone = hum->AddComponent<eng::AudioSource>();
    drone->clip = droneClip();
    drone->volume = 0.6f;
    drone->bus = eng::AudioBus::Music;
    // No clip event starts the drone, unlike the chime on the win screen.
    drone->playOnAwake = true;

    // Eyes and halos share their key times so that they open and blink as one: rising from 1 to 3
    // s, shut between 5.55 and 5.7 s, open again at 5.75 s. Only the peaks differ, 1 against 0.18.
    // A change to the blink has to be made in both lists.
    std::vector<AnimCurve> curves;
    for (const char* eye : {"eyes/eyeLeft", "eyes/eyeRight"})
        curves.push_back({eye, AnimProperty::ColorA,
                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {3.0f, 1.0f}, {5.5f, 1.0f}, {5.55f, 0.0f}, {5.7f, 0.0f}, {5.75f, 1.0f}, {kDeathSeconds, 1.0f}}});
    for (const char* halo : {"eyes/haloLeft", "eyes/haloRight"})
        curves.push_back({halo, AnimProperty::ColorA,
                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {3.0f, 0.18f}, {5.5f, 0.18f}, {5.55f, 0.0f}, {5.7f, 0.0f}, {5.75f, 0.18f}, {kDeathSeconds, 0.18f}}});
    curves.push_back({"title", AnimProperty::ColorA, {{0.0f, 0.0f}, {1.2f, 1.0f}, {kDeathSeconds, 1.0f}}});
    curves.push_back({"subtitle", AnimProperty::ColorA, {{0.0f, 0.0f}, {1.5f, 0.0f}, {2.5f, 1.0f}, {kDeathSeconds, 1.0f}}});
    // Comes last, from 4 to 5 s, and stops at 0.8 so that it stays fainter than the verdict above
    // it.
    curves.push_back({"returning", AnimProperty::ColorA, {{0.0f, 0.0f}, {4.0f, 0.0f}, {5.0f, 0.8f}, {kDeathSeconds, 0.8f}}});
    kit::playing(root, kit::clip("Dark", kDeathSeconds, std::move(curves)));

    root->SetActive(false);
    return root;
}

} // namespace scenes::look
