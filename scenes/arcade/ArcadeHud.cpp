/*
 * Builds the yard's heads-up display and wires it to the player. LevelManager gets the kill and
 * money counters, and HpBar gets the health bar, flashes, countdowns and the player's weapon, pies
 * and shield. Both managers live on objects of their own, outside the canvas. The player and the
 * death template must be built beforehand, because their pointers are copied in here. Things made
 * earlier on the canvas lie under later ones, which decides part of the order.
 */
#include "scenes/arcade/ArcadeHud.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ambient/destroyTimer.h"
#include "game/arcade/HpBar.h"
#include "game/arcade/LevelManager.h"
#include "game/arcade/TimerBonus.h"
#include "scenes/arcade/ArcadePlayer.h"
#include "scenes/arcade/BonusEndChime.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/MirrorShown.h"
#include "scenes/look/Palette.h"

namespace scenes::arcade {
namespace {

namespace pal = look::palette;
using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

// Over the first-person controls (5), under the game-over panel.
constexpr int kHudSortingOrder = 10;
constexpr Color kBarBack{0.08f, 0.02f, 0.02f, 0.8f};
constexpr Color kBarFill{0.85f, 0.12f, 0.1f, 1};
constexpr Color kBiteFlash{0.8f, 0.0f, 0.0f, 0.35f};
constexpr Color kHealFlash{0.1f, 0.8f, 0.25f, 0.3f};
constexpr Color kShieldTint{0.3f, 0.7f, 1.0f, 0.16f};
constexpr Color kShieldRim{0.35f, 0.75f, 1.0f, 0.55f};
constexpr float kRimWidth = 18;
constexpr Color kMoneyInk{1.0f, 0.82f, 0.3f, 1};
constexpr float kStartHealth = 1.0f;
constexpr float kHintSeconds = 9.0f;
constexpr float kPopSeconds = 0.45f;

// Top left, the health and under it the countdowns; top middle, the kills and the money.
constexpr kit::Place kHealthPlace{{0, 1}, {320, -60}, {560, 64}};
constexpr Vec2 kBarSize{540, 44};
constexpr float kIndicatorTop = -150;
// Rows 0, 1 and 2 come at -150, -240 and -330. At 76 high they leave 14 between them.
constexpr float kIndicatorPitch = 90;
constexpr Vec2 kIndicatorSize{430, 76};
constexpr kit::Place kKillsPlace{{0.5f, 1}, {-170, -70}, {300, 110}};
constexpr kit::Place kMoneyPlace{{0.5f, 1}, {170, -70}, {300, 110}};

// One bonus as the display shows it: the key finds its caption, and the colour is used for both
// the swatch and the bar. The name also becomes the object's name and the start of its end sound's
// name, so it must be unique.
struct Countdown {
    const char* name;  // the HpBar field it fills
    const char* key;
    Color color;
};
constexpr Countdown kRate{"timebSpeed", "arcade.bonusRate", {1.0f, 0.8f, 0.2f, 1}};
constexpr Countdown kSize{"timebSize", "arcade.bonusBigPies", {0.9f, 0.6f, 0.28f, 1}};
constexpr Countdown kShield{"timebShet", "arcade.bonusShield", {0.4f, 0.8f, 1.0f, 1}};

// Makes a full-screen tint that starts hidden, with its sound as a child set to play on waking.
// Picture and sound thus belong to one object, and whoever shows it needs no separate call for the
// sound.
GameObject* flash(eng::World& world, GameObject* canvas, const std::string& name, Color color, const char* sound) {
    GameObject* f = kit::layer(world, canvas, name, color, false);
    kit::speaker(world, f, name + "Sound", sound)->playOnAwake = true;
    f->SetActive(false);
    return f;
}

// Returns the fill image, which HpBar keeps so that it can shorten the bar. The caption is made
// after the bar, so it stays readable on top of it.
eng::Image* healthBar(eng::World& world, GameObject* canvas) {
    GameObject* back = kit::panel(world, canvas, "health", kHealthPlace, kBarBack);
    auto* bar = kit::panel(world, back, "barhp", {{0, 0}, kBarSize}, kBarFill)->GetComponent<eng::Image>();
    bar->type = eng::ImageType::Filled;
    bar->fillMethod = eng::FillMethod::Horizontal;
    bar->setFillAmount(kStartHealth);
    kit::text(world, back, "healthCaption", kit::tr("arcade.health"), {{0, 0}, kBarSize}, 34, pal::kText);
    return bar;
}

TimerBonus* countdown(eng::World& world, GameObject* canvas, const Countdown& c, int row, GameObject* sounds) {
    // Anchored to the top left, with half the width added to 40, so its left edge lines up with
    // that of the health panel: 320 - 560 / 2 is 40 too.
    GameObject* o = kit::panel(world, canvas, c.name,
                               {{0, 1}, {40 + kIndicatorSize.x / 2, kIndicatorTop - kIndicatorPitch * static_cast<float>(row)},
                                kIndicatorSize},
                               pal::kPanel);
    auto* group = o->AddComponent<eng::CanvasGroup>();
    // Hidden by alpha and not by SetActive, so the object stays active and the components on it
    // can run. Being invisible it must not catch touches either, hence the line below.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    kit::panel(world, o, "swatch", {{0, 0.5f}, {38, 0}, {44, 44}}, c.color);
    kit::text(world, o, "caption", kit::tr(c.key), {{0, 0.5f}, {215, 10}, {320, 44}}, 32, pal::kText);
    kit::panel(world, o, "timerBack", {{0, 0.5f}, {235, -22}, {330, 12}}, {0.2f, 0.2f, 0.2f, 0.9f});
    // Same place and size as the track behind it, so the grey shows through wherever the coloured
    // fill has run out.
    auto* fill = kit::panel(world, o, "timer", {{0, 0.5f}, {235, -22}, {330, 12}}, c.color)->GetComponent<eng::Image>();
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);  // empty until a bonus starts it
    auto* t = o->AddComponent<TimerBonus>();
    t->timer = fill;
    auto* chime = o->AddComponent<BonusEndChime>();
    chime->group = group;
    // The speaker goes under the shared sounds object and not under this panel, so it does not
    // depend on the panel's state.
    chime->aud = kit::speaker(world, sounds, std::string(c.name) + "End", "bonus_off");
    return t;
}

// The kills count, and the money that pops and shows "+10" at each kill.
void counters(eng::World& world, GameObject* canvas, LevelManager* level) {
    GameObject* kills = kit::panel(world, canvas, "kills", kKillsPlace, pal::kPanel);
    kit::text(world, kills, "killsCaption", kit::tr("arcade.kills"), {{0.5f, 1}, {0, -22}, {280, 40}}, 30, pal::kTextDim);
    level->txt_kill = kit::text(world, kills, "txt_kill", kit::asIs("0"), {{0.5f, 0}, {0, 38}, {280, 70}}, 60, pal::kText);
    GameObject* money = kit::panel(world, canvas, "money", kMoneyPlace, pal::kPanel);
    kit::text(world, money, "moneyCaption", kit::tr("arcade.money"), {{0.5f, 1}, {0, -22}, {280, 40}}, 30, pal::kTextDim);
    level->txt_money = kit::text(world, money, "txt_money", kit::asIs("0"), {{0.5f, 0}, {0, 38}, {280, 70}}, 60, kMoneyInk);
    // Anchored to the bottom edge and 30 below it, so it hangs under the money panel. It starts
    // hidden, and the kill clip alone shows it.
    eng::Text* plus = kit::text(world, money, "moneyPlus", kit::asIs("+10"), {{0.5f, 0}, {0, -30}, {200, 50}}, 40, kMoneyInk);
    plus->gameObject()->SetActive(false);
    auto* pop = money->AddComponent<eng::Animator>();
    // A resting state without a clip, so nothing pops until the kill state is played.
    pop->addState("idle");
    // The panel jumps to 1.35 times its size and settles back over 0.45 s, while the "+10" drops
    // from -30 to -70. Its Active track stays at 1 until 0.44 s and ends at 0, so the text is
    // hidden again when the clip is done.
    pop->addState(LevelManager::kKillState,
                  kit::clip("kill", kPopSeconds,
                            {{"", AnimProperty::ScaleX, {{0, 1.35f}, {kPopSeconds, 1}}},
                             {"", AnimProperty::ScaleY, {{0, 1.35f}, {kPopSeconds, 1}}},
                             {"moneyPlus", AnimProperty::Active, {{0, 1}, {kPopSeconds - 0.01f, 1}, {kPopSeconds, 0}}},
                             {"moneyPlus", AnimProperty::PositionY, {{0, -30}, {kPopSeconds, -70}}}}));
    pop->defaultState = "idle";
    level->animKill = pop;
}

// The bubble is round the camera, so from within it shows as a blue tint with a rim round the
// screen, up exactly while the shield is.
void shieldView(eng::World& world, GameObject* canvas, GameObject* shield) {
    // Four strips make the rim. Each is moved in by half its width, 9, so that all 18 lie inside
    // the screen, and they are 4000 and 2000 long so that they span wide and tall screens without
    // being measured.
    GameObject* tint = kit::layer(world, canvas, "shieldTint", kShieldTint, false);
    for (const kit::Place& edge : {kit::Place{{0.5f, 1}, {0, -kRimWidth / 2}, {4000, kRimWidth}},
                                   kit::Place{{0.5f, 0}, {0, kRimWidth / 2}, {4000, kRimWidth}},
                                   kit::Place{{0, 0.5f}, {kRimWidth / 2, 0}, {kRimWidth, 2000}},
                                   kit::Place{{1, 0.5f}, {-kRimWidth / 2, 0}, {kRimWidth, 2000}}})
        kit::panel(world, tint, "rim", edge, kShieldRim);
    auto* mirror = canvas->AddComponent<look::MirrorShown>();  // on the shown canvas, so it runs while the tint is hidden
    mirror->source = shield;
    mirror->target = tint;
    tint->SetActive(false);
}

void hint(eng::World& world, GameObject* canvas) {
    GameObject* back = kit::panel(world, canvas, "arcadeHint", {{0, 250}, {1360, 130}}, pal::kPanel);
    kit::text(world, back, "hintText", kit::tr("arcade.hint"), {{0, 0}, {1300, 110}}, 40, pal::kText);
    // The timer sits on the panel itself, so the text, its child, goes away with it after nine
    // seconds.
    back->AddComponent<destroyTimer>()->destTime = kHintSeconds;
}

} // namespace

// Returns the canvas and the two managers for the caller to wire further. player.weapon.model is
// dereferenced here, so it must not be null.
ArcadeHud buildArcadeHud(eng::World& world, const ArcadePlayer& player, GameObject* deathDruzhok) {
    ArcadeHud hud;
    hud.canvas = kit::canvas(world, "arcadeHud", kHudSortingOrder);
    shieldView(world, hud.canvas, player.shield);  // under the counters
    GameObject* sounds = world.create("hudSounds", hud.canvas);

    // Made before the counters, which store their texts and the pop animator in it.
    hud.level = world.create("LevelManager")->AddComponent<LevelManager>();
    counters(world, hud.canvas, hud.level);

    HpBar* hp = world.create("HpBar")->AddComponent<HpBar>();
    hud.health = hp;
    hp->barhp = healthBar(world, hud.canvas);
    hp->controller = player.controller;
    // This is the hidden template from buildGameOver, passed on as it is; nothing here shows it.
    hp->deathDruzhok = deathDruzhok;
    hp->uronPlane = flash(world, hud.canvas, "uronPlane", kBiteFlash, "arcade_bite");
    hp->addHPPlane = flash(world, hud.canvas, "addHPPlane", kHealFlash, "arcade_heal");
    hp->deathPoint = player.deathPoint;
    hp->timebSpeed = countdown(world, hud.canvas, kRate, 0, sounds);
    hp->timebSize = countdown(world, hud.canvas, kSize, 1, sounds);
    hp->timebShet = countdown(world, hud.canvas, kShield, 2, sounds);
    // HpBar is given both the ordinary projectile and the big pie, beside the countdown for the
    // size bonus.
    hp->smollPirog = player.weapon.projectile;
    hp->biglPirog = player.bigPie;
    hp->shitObject = player.shield;
    hp->shootScript = player.weapon.arcade;
    hp->animGun = player.weapon.model->GetComponent<eng::Animator>();
    // One start sound serves all three bonuses, whereas each countdown has its own speaker for the
    // end, so two endings close together need not share one.
    hp->aud = kit::speaker(world, sounds, "bonusStart", "bonus_on");
    hint(world, hud.canvas);
    return hud;
}

} // namespace scenes::arcade
