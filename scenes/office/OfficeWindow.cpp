#include "scenes/office/OfficeWindow.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Tappable.h"
#include "game/threats/VexoEnemy.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/IntruderFigure.h"
#include "scenes/look/Palette.h"
#include "scenes/look/VexoScreamer.h"
#include "scenes/look/WindowScreamer.h"
#include "scenes/look/WindowVisit.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeRoom.h"

namespace scenes::office {
namespace {

using eng::AnimProperty;
using eng::Vec3;
using look::WindowVisit;
namespace pal = look::palette;

// ---- the window: left of the monitor, at the guard's eye height
constexpr Vec3 kWindowCentre{-0.8f, 1.55f, 2.43f};
constexpr float kPaneWidth = 0.85f;
constexpr float kPaneHeight = 0.75f;
constexpr float kFrameBar = 0.05f;
constexpr eng::Color kFrame{0.28f, 0.26f, 0.23f, 1};
constexpr eng::Color kNightSky{0.015f, 0.02f, 0.04f, 1};
constexpr eng::Color kSkyGlow{0.02f, 0.03f, 0.06f, 1};
// ---- the intruder: pressed to the glass, between the night and the bars of the frame
constexpr float kReveal = 0.42f;     // depth of the window in the wall
constexpr float kFigureZ = -0.21f;   // in the middle of the reveal, window-local
constexpr float kFigureDrop = -0.18f; // his neck sits low in the pane, so the head fills it
constexpr float kFigureScale = 0.85f;
constexpr Vec3 kTapBox{1.3f, 1.2f, 0.6f};  // well past the pane: a hurried tap still lands
constexpr float kFlinchSeconds = 0.35f;
constexpr float kLurkSeconds = 2.4f;
// ---- the hint: over the window's corner of the screen, between the turn button and the
// call's words, at any screen shape
constexpr eng::Color kHintBox{0.25f, 0.03f, 0.02f, 0.85f};
constexpr int kHintFontSize = 36;
// ---- sounds of the bank
constexpr const char* kKnock = "glass_knock";
constexpr const char* kBlow = "glass_hit";
constexpr const char* kScrape = "glass_scrape";

eng::AnimCurve curve(const std::string& path, AnimProperty p, std::vector<eng::Keyframe> keys) {
    return {path, p, std::move(keys)};
}

// The wall is thick: a deep reveal round the pane, the night at its back and the bars of the
// frame at its front, so whoever stands in it stands behind the glass.
void buildPane(eng::World& world, eng::GameObject* window) {
    kit::mesh(world, window, "night", eng::Primitive::Box, {0.0f, 0.0f, 0.01f}, {kPaneWidth, kPaneHeight, 0.01f},
              kit::glowing(kNightSky, kSkyGlow));
    const float w = kPaneWidth + kFrameBar, h = kPaneHeight + kFrameBar, mid = -kReveal / 2;
    kit::box(world, window, "revealTop", {0.0f, h / 2, mid}, {w + kFrameBar, kFrameBar, kReveal}, kFrame);
    kit::box(world, window, "revealBottom", {0.0f, -h / 2, mid - 0.04f}, {w + 0.15f, kFrameBar, kReveal + 0.08f}, kFrame);
    kit::box(world, window, "revealLeft", {-w / 2, 0.0f, mid}, {kFrameBar, h, kReveal}, kFrame);
    kit::box(world, window, "revealRight", {w / 2, 0.0f, mid}, {kFrameBar, h, kReveal}, kFrame);
    kit::box(world, window, "barCross", {0.0f, 0.05f, -kReveal}, {kPaneWidth, 0.025f, 0.02f}, kFrame);
    kit::box(world, window, "barDown", {0.0f, 0.0f, -kReveal}, {0.025f, kPaneHeight, 0.02f}, kFrame);
}

// Lurking: a slow sway and a tilt of the head. A hit: the head snaps back, the hands jump.
eng::Animator* figureAnimator(eng::GameObject* figure) {
    auto* anim = figure->AddComponent<eng::Animator>();
    const float L = kLurkSeconds;
    anim->addState(WindowVisit::kLurk,
                   kit::clip(WindowVisit::kLurk, L,
                             {curve("body", AnimProperty::PositionX, {{0.0f, 0.0f}, {L * 0.5f, 0.04f}, {L, 0.0f}}),
                              curve("body/head", AnimProperty::RotationZ, {{0.0f, -6.0f}, {L * 0.5f, 8.0f}, {L, -6.0f}})},
                             true));
    const float F = kFlinchSeconds;
    anim->addState(WindowVisit::kFlinch,
                   kit::clip(WindowVisit::kFlinch, F,
                             {curve("body", AnimProperty::PositionZ, {{0.0f, 0.0f}, {F * 0.2f, -0.12f}, {F, 0.0f}}),
                              curve("body/head", AnimProperty::RotationX, {{0.0f, 0.0f}, {F * 0.2f, -25.0f}, {F, 0.0f}}),
                              curve("body/head", AnimProperty::RotationZ, {{0.0f, 0.0f}, {F * 0.2f, 15.0f}, {F, -6.0f}}),
                              curve("body/handLeft", AnimProperty::PositionY, {{0.0f, 0.12f}, {F * 0.2f, 0.22f}, {F, 0.12f}}),
                              curve("body/handRight", AnimProperty::PositionY, {{0.0f, 0.12f}, {F * 0.2f, 0.2f}, {F, 0.12f}})}));
    anim->defaultState = WindowVisit::kLurk;
    anim->transitions.push_back({WindowVisit::kFlinch, WindowVisit::kLurk, {}, true, 1.0f});
    return anim;
}

} // namespace

void buildWindow(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                 eng::GameObject* sounds) {
    VexoEnemy* enemy = world.create("VexoEnemy")->AddComponent<VexoEnemy>();

    eng::GameObject* window = world.create("window", room.game);
    window->transform.localPosition = kWindowCentre;
    buildPane(world, window);

    eng::GameObject* figure = look::buildIntruderFigure(world, window, "vexo");
    figure->transform.localPosition = {0.0f, kFigureDrop, kFigureZ};
    figure->transform.setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    figure->transform.localScale = {kFigureScale, kFigureScale, kFigureScale};
    kit::light(world, figure, "faceLight", {0.0f, 0.2f, 0.5f}, pal::kLampCold, 0.35f, 1.2f);
    auto* tap = figure->AddComponent<eng::Tappable>();
    tap->center = {0.0f, -kFigureDrop, 0.0f};
    tap->size = kTapBox;
    tap->onClick.add(enemy, &VexoEnemy::hpMinusVexo);
    figure->SetActive(false);
    enemy->vexo = figure;

    auto* visit = window->AddComponent<WindowVisit>();
    visit->figure = figure;
    visit->animator = figureAnimator(figure);
    visit->glass = kit::speaker(world, sounds, "windowGlass", kKnock);
    visit->knock = kit::sound(kKnock);
    visit->blow = kit::sound(kBlow);
    visit->scrape = kit::sound(kScrape);
    tap->onClick.add(visit, &WindowVisit::hit);

    eng::GameObject* hint = kit::panel(world, hud.hud, "podskazka", {{-400.0f, 220.0f}, {540.0f, 120.0f}}, kHintBox);
    kit::label(world, hint, "label", kit::tr("window.hint"), kHintFontSize, kHudText);
    hint->SetActive(false);
    enemy->podskazka = hint;

    // His screamer stands on a stage of its own, never under anything a death hides.
    auto* swap = enemy->gameObject()->AddComponent<look::VexoScreamer>();
    swap->dying = night.dying;
    swap->screamer = look::buildWindowScreamer(world, enemy->gameObject(), "vexoScreamer");
}

} // namespace scenes::office
