/*
 * Builds the death scene as one hidden object: a rising camera, a sound and a canvas with the
 * results and two buttons. Its parts are placed relative to the root, so the scene plays around
 * whatever spot the root is put at. ButtonsGOver is handed the two number fields and receives both
 * button clicks. The root is hidden last, once everything under it is wired.
 */
#include "scenes/arcade/ArcadeGameOver.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/SceneIds.h"
#include "game/arcade/ButtonsGOver.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Cameras.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"

namespace scenes::arcade {
namespace {

namespace pal = look::palette;
using eng::AnimProperty;
using eng::GameObject;
using eng::Vec2;

// Above the yard's HUD and the first-person controls, under the pause and the adverts.
constexpr int kGameOverSortingOrder = 60;
constexpr eng::Color kShade{0.25f, 0.0f, 0.0f, 0.3f};
constexpr float kRiseSeconds = 2.5f;
constexpr float kCameraBack = 5.5f;
constexpr float kCameraFrom = 2.0f;  // height at the fall
constexpr float kCameraTo = 7.0f;
constexpr float kCameraPitch = 62.0f;  // the place of the fall in the upper third, over the panel
constexpr Vec2 kPanelSize{900, 560};
constexpr Vec2 kButtonSize{380, 110};
constexpr int kValueFont = 90;

// The clip moves the "rise" object, while the camera, its child, keeps a fixed pitch. At the end
// it is 7 m up and 5.5 m back, so the spot lies about 52 degrees below the horizon; with the
// camera pitched at 62, it shows some 10 degrees above the middle of the picture.
void deathView(eng::World& world, GameObject* root) {
    GameObject* rise = world.create("deathView", root);
    kit::playing(rise, kit::clip("rise", kRiseSeconds,
                                 {{"", AnimProperty::PositionY, {{0, kCameraFrom}, {kRiseSeconds, kCameraTo}}},
                                  {"", AnimProperty::PositionZ, {{0, -kCameraBack * 0.5f}, {kRiseSeconds, -kCameraBack}}}}));
    eng::Camera* cam = kit::camera(world, rise, "deathCamera", {}, 60, 1, pal::kNight);
    cam->gameObject()->transform.localRotation = eng::Quat::euler(kCameraPitch, 0, 0);
    // The view has its own listener, so sound is heard from the rising camera and does not depend
    // on one carried by the player.
    cam->gameObject()->AddComponent<eng::AudioListener>();
    kit::speaker(world, root, "gameOverSound", "game_over")->playOnAwake = true;
}

void panel(eng::World& world, GameObject* canvas) {
    kit::layer(world, canvas, "gameOverShade", kShade);
    // Centred 230 below the middle and 560 tall, the panel reaches only 50 above the middle, which
    // leaves the upper part of the view open.
    GameObject* box = kit::panel(world, canvas, "gameOverPanel", {{0, -230}, kPanelSize}, pal::kPanel, true);
    auto* over = box->AddComponent<ButtonsGOver>();
    kit::text(world, box, "gameOverTitle", kit::tr("arcade.gameOver"), {{0.5f, 1}, {0, -75}, {880, 110}}, 76, pal::kBlood)
        ->bold = true;
    kit::text(world, box, "scoreCaption", kit::tr("arcade.score"), {{-200, 90}, {380, 60}}, 40, pal::kTextDim);
    // The score and the record start as plain "0", outside the translated texts, and are kept in
    // the component's fields so that it can fill them in.
    over->txt_score = kit::text(world, box, "txt_score", kit::asIs("0"), {{-200, 5}, {380, 110}}, kValueFont, pal::kText);
    kit::text(world, box, "recordCaption", kit::tr("arcade.record"), {{200, 90}, {380, 60}}, 40, pal::kTextDim);
    over->txt_scoreRecord =
        kit::text(world, box, "txt_scoreRecord", kit::asIs("0"), {{200, 5}, {380, 110}}, kValueFont, look::palette::kDawnLow);
    kit::text(world, box, "moneyBanked", kit::tr("arcade.banked"), {{0, -85}, {860, 50}}, 34, pal::kTextDim);
    // Name and click argument both come from the same scene index, so renumbering the scenes keeps
    // them in step. Buttons 380 wide at -210 and 210 leave a gap of 40.
    kit::button(world, box, "loadInd" + std::to_string(scene::kArcade.index), kit::tr("arcade.again"),
                {{0.5f, 0}, {-210, 85}, kButtonSize}, look::edgedButton())
        ->onClick.add(over, &ButtonsGOver::loadInd, scene::kArcade.index);
    kit::button(world, box, "loadInd" + std::to_string(scene::kMenu.index), kit::tr("arcade.menu"),
                {{0.5f, 0}, {210, 85}, kButtonSize}, look::edgedButton())
        ->onClick.add(over, &ButtonsGOver::loadInd, scene::kMenu.index);
}

} // namespace

GameObject* buildGameOver(eng::World& world) {
    GameObject* root = world.create("deathDruzhok");
    deathView(world, root);
    GameObject* canvas = world.create("gameOverCanvas", root);
    canvas->AddComponent<eng::Canvas>()->sortingOrder = kGameOverSortingOrder;
    kit::fill(canvas);
    panel(world, canvas);
    root->SetActive(false);
    return root;
}

} // namespace scenes::arcade
