#pragma once
// The firing cycle both weapons share: they have the same fields and differ only in their
// ammunition, so the weapon hands over what its own shot spends.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Launch.h"
#include "game/weapons/Otdacha.h"

template <class Weapon>
struct WeaponCycle {
    static constexpr double kStartDelay = 1.0;
    static constexpr double kFlash = 0.1;
    static constexpr double kFlashPutAway = 0.05;
    static constexpr int kShotgunPellets = 6;

    // The first activation.
    static void startUp(Weapon& w) {
        w.shootSpreadChange = w.shootSpread;
        w.camera_ot = w.world().template findObjectOfType<Otdacha>(true);
        w.shoot = false;
        w.StartCoroutine(start_timer(&w));
    }

    // Every activation after the first: hiding stopped whatever cooldown or flash was under
    // way, so the weapon starts afresh instead of waiting for a sequence that will never end.
    static void restart(Weapon& w) {
        w.StopAllCoroutines();
        w.shoot = false;
        hideFlash(w);
        w.StartCoroutine(start_timer(&w));
    }

    // Hidden: a held fire button cannot be let go of any more.
    static void putAway(Weapon& w) { w.pressShootButton = false; }

    static void bulletText(Weapon& w) {
        w.shoot = false;
        w.isreload = false;
        w.StartCoroutine(start_timer(&w));
    }

    static bool wantsToFire(const Weapon& w) { return w.pistol && w.pressShootButton; }

    // One shot, the weapon's own spending done by `spend` after the flash.
    template <class Spend>
    static void fire(Weapon& w, Spend&& spend) {
        eng::GameObject* projectile = w.need(w.bullet, "bullet");
        eng::GameObject* muzzle = w.need(w.point, "point");
        if (!projectile || !muzzle) return;
        w.shoot = false;
        w.StartCoroutine(shoot_pause(&w));
        if (Otdacha* kick = w.camera_ot) kick->otdacha(w.force_shoot, w.camera_Shoot_anim);
        if (eng::Animator* anim = w.need(w.anim_player, "anim_player")) anim->Play(Weapon::kShootingState);
        if (Bullet* b = w.need(projectile->template GetComponent<Bullet>(), "bullet's Bullet")) b->damage = w.shoot_damage;
        const int pellets = w.drob ? kShotgunPellets : 1;
        for (int i = 0; i < pellets; ++i) launch(projectile, muzzle->transform, static_cast<float>(w.SpeedAim));
        if (eng::GameObject* flash = w.ligh) {
            flash->SetActive(true);
            w.StartCoroutine(falseLight(&w));
        }
        spend();
        w.shootSpreadChange = w.shootSpread;
        if (eng::AudioSource* aud = w.need(w.aud, "aud")) {
            aud->clip = w.fire_sound;
            aud->Play();
        }
    }

    static void hideFlash(Weapon& w) {
        if (eng::GameObject* flash = w.ligh) flash->SetActive(false);
    }

    static eng::Routine start_timer(Weapon* w) {
        co_await eng::Wait(kStartDelay);
        w->shoot = true;
        w->isreload = true;
    }

    static eng::Routine shoot_pause(Weapon* w) {
        co_await eng::Wait(w->scorostrlenost);
        w->shoot = true;
    }

    static eng::Routine falseLight(Weapon* w) {
        if (w->pistol) {
            co_await eng::Wait(kFlash);
            if (w->pistol) {
                hideFlash(*w);
                co_return;
            }
        }
        co_await eng::Wait(kFlashPutAway);
        hideFlash(*w);
    }
};
