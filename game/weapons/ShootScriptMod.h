#pragma once
#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "game/weapons/Otdacha.h"
#include "game/weapons/WeaponCycle.h"

// The arcade weapon: fires freely while the fire button is held, as fast as the bonuses allow.
class ShootScriptMod : public eng::Manager<ShootScriptMod> {
public:
    eng::Ref<eng::GameObject> bullet;  // the projectile template: a body and a Bullet
    eng::Ref<eng::GameObject> point;  // the muzzle
    eng::Ref<eng::GameObject> ligh;   // the muzzle flash
    bool pistol = false;              // in hand; nothing is fired without it
    bool auto_ = false;               // `auto`: holding the button always repeats
    bool drob = false;                // shotgun: six projectiles a shot
    std::int32_t SpeedAim = 10;       // the push given to each projectile
    std::int32_t magazin = 0;
    std::int32_t shoot_damage = 0;
    float scorostrlenost = 0.0f;  // seconds between shots, changed by the bonuses
    eng::Ref<eng::AudioSource> aud;
    eng::Ref<eng::AudioSource> aud_noammo;
    std::shared_ptr<const eng::AudioClip> fire_sound;
    std::shared_ptr<const eng::AudioClip> reload_sound;
    std::shared_ptr<const eng::AudioClip> noammo_sound;
    eng::Ref<Otdacha> camera_ot;  // the recoil
    eng::Ref<eng::Animator> anim_player;
    float force_shoot = 0.0f;  // recoil angle, degrees
    std::int32_t camera_Shoot_anim = 0;
    float startDistance = 0.0f;
    float maxDistance = 0.0f;
    float shootSpread = 0.0f;
    float shootSpreadChange = 0.0f;
    bool shoot = true;  // ready to fire
    bool isreload = true;
    bool pressShootButton = false;

    static constexpr const char* kShootingState = "shooting";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void onPointerDownRaceButton();
    void onPointerUpRaceButton();
    void starttimer();
    void bulletText();

private:
    friend struct WeaponCycle<ShootScriptMod>;
    using Cycle = WeaponCycle<ShootScriptMod>;
    bool startedUp_ = false;
};
