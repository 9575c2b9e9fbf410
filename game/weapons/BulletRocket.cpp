#include "game/weapons/BulletRocket.h"

#include "engine/core/World.h"

void BulletRocket::Start() {
    StartCoroutine(timme());
    StartCoroutine(expire());
}

eng::Routine BulletRocket::timme() {
    co_await eng::Wait(kArmDelay);
    ok = true;
}

eng::Routine BulletRocket::expire() {
    co_await eng::Wait(kLifetime);
    world().Destroy(gameObject());
}

void BulletRocket::OnCollisionEnter(const eng::Collision& /*collision*/) { vzruv1(); }

void BulletRocket::vzruv1() {
    if (!ok) return;
    // The contact reaches both this and the projectile's Bullet, and the object lasts until
    // the frame ends: disarmed, it explodes once.
    ok = false;
    if (eng::GameObject* effect = need(vzruv, "vzruv"))
        world().Instantiate(effect, transform().position(), transform().rotation());
    world().Destroy(gameObject());
}
