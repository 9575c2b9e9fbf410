#pragma once
// A small stand-in for the first-person player: a body carrying the office weapon, a muzzle,
// a recoil pivot, the kitchen's stock, a pie template and its burst.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/kitchen/Pirozhok.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletRocket.h"
#include "game/weapons/Otdacha.h"
#include "game/weapons/ShootScriptMod.h"
#include "game/weapons/Shooting.h"
#include "tests/support/TestClip.h"

namespace weapons_test {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPies = 8;

struct Stand {
    eng::World world;
    eng::GameObject* body = nullptr;
    eng::GameObject* pivot = nullptr;
    eng::GameObject* muzzle = nullptr;
    eng::GameObject* flash = nullptr;
    eng::GameObject* pieTemplate = nullptr;
    eng::GameObject* burstTemplate = nullptr;
    Pirozhok* kitchen = nullptr;
    Otdacha* recoil = nullptr;
    Shooting* gun = nullptr;
    int frames = 0;

    // Pies start 20 m up and without gravity, so nothing they meet decides a test by accident.
    explicit Stand(int pies = 10, float secondsBetweenShots = 0.4f, bool gravity = false) {
        if (!gravity) eng::Physics::setGravity({0, 0, 0});
        eng::Physics::IgnoreLayerCollision(kPies, kPies);  // the six pellets of a shotgun shot
        kitchen = world.create("kitchen")->AddComponent<Pirozhok>();
        kitchen->pirogi_count = pies;
        burstTemplate = world.create("burst");
        burstTemplate->tag = "Burst";
        burstTemplate->SetActive(false);
        pieTemplate = world.create("pie");
        pieTemplate->tag = "Bullet";
        pieTemplate->layer = kPies;
        pieTemplate->AddComponent<eng::SphereCollider>()->radius = 0.1f;
        auto* rb = pieTemplate->AddComponent<eng::Rigidbody>();
        rb->mass = 0.2f;
        rb->collisionDetection = eng::CollisionDetection::Continuous;
        pieTemplate->AddComponent<Bullet>();
        pieTemplate->AddComponent<BulletRocket>()->vzruv = burstTemplate;
        pieTemplate->SetActive(false);
        body = world.create("body");
        body->transform.localPosition = {0, 20, 0};
        pivot = world.create("pivot", body);
        recoil = pivot->AddComponent<Otdacha>();
        muzzle = world.create("point", pivot);
        muzzle->transform.localPosition = {0, 0, 0.5f};
        flash = world.create("ligh", muzzle);
        flash->SetActive(false);
        gun = body->AddComponent<Shooting>();
        gun->configure(pieTemplate, secondsBetweenShots);
        gun->point = muzzle;
        gun->ligh = flash;
        gun->pistol = true;
        gun->SpeedAim = 400;  // 40 m/s for a 0.2 kg pie
        gun->force_shoot = 3.0f;
        gun->aud = body->AddComponent<eng::AudioSource>();
        gun->fire_sound = testing_support::clip("test_fire");
        gun->anim_player = body->AddComponent<eng::Animator>();
        gun->anim_player->addState(Shooting::kShootingState);
        step();  // the scene's first frame: Awake and Start
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i, ++frames) world.step(kFrame);
    }
    void seconds(double s) { step(static_cast<int>(s / kFrame + 0.5)); }
    // Steps until the weapon is ready; false if it never is within `limit` frames.
    bool untilReady(int limit = 200) {
        for (int i = 0; i < limit && !gun->shoot; ++i) step();
        return gun->shoot;
    }
    std::vector<eng::GameObject*> live(const char* tag) const { return world.findGameObjectsWithTag(tag); }
    int pies() const { return static_cast<int>(live("Bullet").size()); }
    int bursts() const { return static_cast<int>(live("Burst").size()); }
};

} // namespace weapons_test
