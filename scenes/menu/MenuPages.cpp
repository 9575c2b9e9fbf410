/*
 * Builds two full-screen pages under the canvas, fills them with text, panels and sound, and hands
 * back their hidden roots. The caller keeps the roots and shows a page by making it active, which
 * also sets off its sound. Nothing here runs per frame: the loading page moves through one looping
 * clip that finds its targets by object name.
 */
#include "scenes/menu/MenuPages.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/Palette.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using kit::kCentre;

constexpr eng::Color kDateInk{0.3f, 0.28f, 0.25f, 1};
constexpr eng::Color kCaptionInk{0.25f, 0.23f, 0.2f, 1};
constexpr eng::Color kDarkWindow{0.12f, 0.12f, 0.13f, 1};
constexpr eng::Color kLitWindow{0.95f, 0.85f, 0.55f, 1};
// Must stay above 1.46, the last fixed key time in the clip below, or the keys would no longer run
// in order.
constexpr float kPulseSeconds = 1.6f;
constexpr const char* kPageSound = "page_turn";
constexpr float kPageVolume = 0.8f;
constexpr const char* kLoadingSound = "loading_drone";
constexpr float kLoadingVolume = 0.55f;

// Sounds each time its page is shown, and stops when the page goes.
void soundWhileShown(eng::World& world, eng::GameObject* page, const char* name, const char* clip, float volume, bool loop,
                     eng::AudioBus bus) {
    // With `loop` false the clip sounds once per showing, as the page turn does; with true it
    // lasts as long as the page, as the drone does.
    eng::AudioSource* source = kit::speaker(world, page, name, clip);
    source->playOnAwake = true;
    source->volume = volume;
    source->loop = loop;
    source->bus = bus;
}

} // namespace

eng::GameObject* buildNewspaper(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* gzaeta = kit::layer(world, canvas, "gzaeta", eng::Color::white());
    kit::fitReference(gzaeta);  // the page shows whole on a narrower screen
    gzaeta->GetComponent<eng::Image>()->texture =
        eng::TextureFactory::noise(128, 72, pal::kPaperShade, pal::kPaper, 1401u);
    kit::text(world, gzaeta, "masthead", kit::tr("newspaper.masthead"), {{0, 450}, {1700, 110}}, 84, pal::kInk)->bold = true;
    kit::panel(world, gzaeta, "ruleTop", {{0, 390}, {1700, 6}}, pal::kInk);
    kit::text(world, gzaeta, "dateLine", kit::tr("newspaper.date"), {{0, 360}, {1700, 50}}, 32, kDateInk);
    kit::panel(world, gzaeta, "ruleBottom", {{0, 330}, {1700, 3}}, pal::kInk);
    kit::text(world, gzaeta, "headline", kit::tr("newspaper.headline"), {{0, 240}, {1700, 150}}, 120, pal::kInk)->bold = true;

    // The photograph: the block at night, grainy, one window lit on the ground floor.
    eng::GameObject* photo = kit::panel(world, gzaeta, "photo", {{-470, -150}, {700, 520}}, eng::Color::white());
    // 70 by 52 texels on a panel of 700 by 520 units: each covers 10 by 10, so the grain is coarse
    // and square.
    photo->GetComponent<eng::Image>()->texture = eng::TextureFactory::noise(70, 52, {0.08f, 0.08f, 0.08f, 1}, {0.22f, 0.22f, 0.21f, 1}, 77u);
    kit::panel(world, photo, "building", {{0.5f, 0.0f}, {0, 200}, {520, 380}}, {0.04f, 0.04f, 0.04f, 1});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // Rows count up from the photograph's lower edge, so row 0 is the ground floor. The
            // lit window, row 0 and column 3, lands at x = -200 + 300 = 100 and y = 70. All twenty
            // share the name "window", so a search by name cannot tell them apart.
            const bool lit = row == 0 && col == 3;
            kit::panel(world, photo, "window",
                       {{0.5f, 0.0f}, {-200.0f + 100.0f * static_cast<float>(col), 70.0f + 80.0f * static_cast<float>(row)}, {50, 44}},
                       lit ? kLitWindow : kDarkWindow);
        }
    kit::text(world, gzaeta, "photoCaption", kit::tr("newspaper.photoCaption"), {{-470, -440}, {700, 50}}, 32, kCaptionInk);
    kit::text(world, gzaeta, "story", kit::tr("newspaper.story"), {{380, -150}, {900, 580}}, 44, pal::kInk, eng::TextAnchor::UpperLeft);
    soundWhileShown(world, gzaeta, "pageSound", kPageSound, kPageVolume, false, eng::AudioBus::Effects);
    gzaeta->SetActive(false);
    return gzaeta;
}

eng::GameObject* buildLoadingScreen(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* loading = kit::layer(world, canvas, "loading", eng::Color::black());
    kit::fitReference(loading);
    kit::text(world, loading, "loadingText", kit::tr("loading.title"), {{0, 40}, {800, 140}}, 80, pal::kText);
    kit::text(world, loading, "loadingTip", kit::tr("loading.tip"), {{0, -120}, {1500, 100}}, 40, pal::kTextDim);
    // An empty parent for both eyes, so that one Active track in the clip hides them together.
    eng::GameObject* eyes = world.create("loadingEyes", loading);
    kit::rect(eyes, {{1.0f, 0.0f}, {-220, 160}, {160, 40}});
    kit::panel(world, eyes, "eyeLeft", {kCentre, {-34, 0}, {44, 14}}, pal::kEyeGlow);
    kit::panel(world, eyes, "eyeRight", {kCentre, {34, 0}, {44, 14}}, pal::kEyeGlow);

    // The word's alpha goes from 1 to 0.35 at 0.8 s and back to 1 at 1.6 s, the value it starts
    // with, so the loop has no jump. The eyes stay on until 1.45 s and are off from 1.46 s to the
    // end, a blink of about 0.15 s each round. The tracks name "loadingText" and "loadingEyes":
    // renaming either object means renaming it here too.
    kit::playing(loading, kit::clip("Pulse", kPulseSeconds,
                                    {{"loadingText", eng::AnimProperty::ColorA, {{0.0f, 1.0f}, {0.8f, 0.35f}, {kPulseSeconds, 1.0f}}},
                                     {"loadingEyes", eng::AnimProperty::Active,
                                      {{0.0f, 1.0f}, {1.45f, 1.0f}, {1.46f, 0.0f}, {kPulseSeconds, 0.0f}}}},
                                    true));
    soundWhileShown(world, loading, "loadingTone", kLoadingSound, kLoadingVolume, true, eng::AudioBus::Music);
    loading->SetActive(false);
    return loading;
}

} // namespace scenes::menu
