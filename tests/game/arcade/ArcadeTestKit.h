/*
 * Builds a wired world in code, so that tests can drive pick-ups, attackers, the gun and the
 * counters without loading a scene. The constructor makes and links the objects but runs no frame,
 * so a test can still change fields before the first step starts the components. The helpers that
 * add an attacker, a spawner or a pick-up step one frame themselves and return a started
 * component. Templates stay inactive and are copied with Instantiate, and the searches by type and
 * by tag leave them out. The log and gravity are static state, set afresh by each arena.
 */
#pragma once
// A small arcade arena: the player's body, the health bar with its bonus countdowns and the
// arcade weapon, the run's counters, the kill comments, and an attacker template. Frames are
// one physics step long, so a game second is fifty frames.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ambient/OlmekVoice.h"
#include "game/arcade/ArcadeTags.h"
#include "game/arcade/BonusScript.h"
#include "game/arcade/HpBar.h"
#include "game/arcade/LevelManager.h"
#include "game/arcade/SpawnerPelkos.h"
#include "game/arcade/TimerBonus.h"
#include "game/arcade/newAI.h"
#include "game/weapons/ShootScriptMod.h"
#include "tests/support/TestSeed.h"

namespace arcade_test {

// These two must agree: 50 frames of 0.02 s make one second. seconds() turns time into frames with
// the count, while step() advances by the length.
constexpr double kFrame = 0.02;
constexpr int kFramesPerSecond = 50;

struct Arena {
    // The world makes the objects. The pointers below are plain ones and do not turn null when an
    // object is destroyed, so a test that destroys one must stop using its pointer.
    eng::World world;
    eng::GameObject* player = nullptr;
    eng::GameObject* ui = nullptr;
    eng::Image* bar = nullptr;
    HpBar* hp = nullptr;
    TimerBonus* sizeTimer = nullptr;
    TimerBonus* speedTimer = nullptr;
    TimerBonus* shieldTimer = nullptr;
    ShootScriptMod* gun = nullptr;
    eng::Animator* gunAnim = nullptr;
    eng::GameObject* smallPie = nullptr;
    eng::GameObject* bigPie = nullptr;
    eng::GameObject* shield = nullptr;
    eng::GameObject* damageFlash = nullptr;
    eng::GameObject* healFlash = nullptr;
    eng::GameObject* deathScene = nullptr;
    eng::GameObject* deathPoint = nullptr;
    LevelManager* level = nullptr;
    eng::Text* killsLabel = nullptr;
    eng::Text* moneyLabel = nullptr;
    eng::Animator* killAnim = nullptr;
    eng::GameObject* pelkoTemplate = nullptr;

    Arena() {
        eng::Log::setEcho(false);
        // The log is static, so lines left by an earlier test would otherwise be counted by tests
        // that look for messages.
        eng::Log::clear();
        world.random().seed(testing_support::testSeed());
        // Without gravity a body given a velocity flies straight.
        eng::Physics::setGravity({0, 0, 0});

        player = world.create("player");
        player->tag = std::string(arcade::kPlayerTag);
        // Far beyond the 1.4 at which an attacker's trigger (radius 1.0) meets this collider
        // (radius 0.4), so attackers placed near the origin do not bite until a test moves the
        // player in.
        player->transform.localPosition = {0, 0, 40};
        player->AddComponent<eng::SphereCollider>()->radius = 0.4f;
        player->AddComponent<eng::Rigidbody>()->isKinematic = true;

        smallPie = hidden("smollPirog");
        bigPie = hidden("biglPirog");
        deathScene = hidden("deathDruzhok");
        // Copies carry the tag too, which lets a test count the scenes a death has spawned.
        deathScene->tag = "DeathScene";
        deathPoint = world.create("deathPoint");
        // Off the origin on each axis, so a scene left at the default position would not match the
        // marker.
        deathPoint->transform.localPosition = {3, 1, 2};

        eng::GameObject* weapon = world.create("weapon", player);
        gun = weapon->AddComponent<ShootScriptMod>();
        gun->bullet = smallPie;
        // Differs from both the 0.15 a rate bonus sets and the 0.3 it leaves behind, so each
        // change shows.
        gun->scorostrlenost = 0.5f;
        gunAnim = weapon->AddComponent<eng::Animator>();
        shield = world.create("shitObject", player);
        shield->SetActive(false);

        ui = world.create("ui");
        eng::GameObject* barObject = world.create("barhp", ui);
        bar = barObject->AddComponent<eng::Image>();
        damageFlash = world.create("uronPlane", ui);
        damageFlash->SetActive(false);
        healFlash = world.create("addHPPlane", ui);
        healFlash->SetActive(false);
        sizeTimer = countdown("timebSize");
        speedTimer = countdown("timebSpeed");
        shieldTimer = countdown("timebShet");

        hp = ui->AddComponent<HpBar>();
        hp->barhp = bar;
        hp->controller = player;
        hp->deathDruzhok = deathScene;
        hp->uronPlane = damageFlash;
        hp->addHPPlane = healFlash;
        hp->deathPoint = deathPoint;
        hp->timebSize = sizeTimer;
        hp->timebSpeed = speedTimer;
        hp->timebShet = shieldTimer;
        hp->smollPirog = smallPie;
        hp->biglPirog = bigPie;
        hp->shitObject = shield;
        hp->shootScript = gun;
        hp->animGun = gunAnim;
        hp->aud = ui->AddComponent<eng::AudioSource>();

        eng::GameObject* counters = world.create("counters", ui);
        level = counters->AddComponent<LevelManager>();
        killsLabel = world.create("txt_kill", counters)->AddComponent<eng::Text>();
        moneyLabel = world.create("txt_money", counters)->AddComponent<eng::Text>();
        killAnim = counters->AddComponent<eng::Animator>();
        killAnim->addState(LevelManager::kKillState);
        level->txt_kill = killsLabel;
        level->txt_money = moneyLabel;
        level->animKill = killAnim;

        // Shares the audio source added to the interface object above, so this has to come after
        // it.
        world.create("voice")->AddComponent<OlmekVoice>()->aud = ui->GetComponent<eng::AudioSource>();

        pelkoTemplate = hidden("pelko");
        auto* reach = pelkoTemplate->AddComponent<eng::SphereCollider>();
        reach->radius = 1.0f;
        // A trigger reports contact without pushing, so the player can stand inside the reach
        // while being bitten.
        reach->isTrigger = true;
        pelkoTemplate->AddComponent<eng::Rigidbody>()->isKinematic = true;
        pelkoTemplate->AddComponent<eng::NavMeshAgent>();
        auto* anim = pelkoTemplate->AddComponent<eng::Animator>();
        anim->addState(newAI::kRunState);
        anim->addState(newAI::kAttackState);
        anim->addParameter(newAI::kDeathParam);
        auto* ai = pelkoTemplate->AddComponent<newAI>();
        ai->anim = anim;
        // A tenth of a full bar per bite: three bites take 1.0 down to about 0.7.
        ai->damage = 0.1f;
    }

    // Makes an inactive object, to be copied as a template or to be shown later by the code under
    // test. Components can still be added to it afterwards.
    eng::GameObject* hidden(const std::string& name) {
        eng::GameObject* o = world.create(name);
        o->SetActive(false);
        return o;
    }

    // Needs the interface object to exist already, as it becomes the parent. Alpha starts at 0, so
    // the indicator is invisible until a pick-up raises it to 1; the child image carries the fill
    // that runs down.
    TimerBonus* countdown(const std::string& name) {
        eng::GameObject* o = world.create(name, ui);
        o->AddComponent<eng::CanvasGroup>()->alpha = 0.0f;
        auto* t = o->AddComponent<TimerBonus>();
        t->timer = world.create("timer", o)->AddComponent<eng::Image>();
        return t;
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Rounds to the nearest frame: the added 0.5 keeps a product that lands just under a whole
    // number from losing a frame to truncation. For 0.48 s the sum is 24.5, cut to 24 frames.
    void seconds(double s) { step(static_cast<int>(s * kFramesPerSecond + 0.5)); }

    // An attacker copy at `at`, started.
    newAI* attacker(eng::Vec3 at) {
        // The copy is active though its template is not. The step below is a full frame with the
        // player wherever the test has left it, so keep the player out of reach if that frame must
        // not bite.
        eng::GameObject* o = world.Instantiate(pelkoTemplate, at, eng::Quat{});
        step();
        return o->GetComponent<newAI>();
    }

    // Spawn points tagged for the spawner, and the spawner itself, started.
    SpawnerPelkos* addSpawner(const std::vector<eng::Vec3>& points, int maxCount, float spawnTimer,
                              const std::vector<eng::GameObject*>& bonuses = {}) {
        // The points are made before the spawner's first frame. An empty list is allowed and
        // leaves the world without any.
        for (std::size_t i = 0; i < points.size(); ++i) {
            eng::GameObject* p = world.create("point" + std::to_string(i));
            p->tag = std::string(arcade::kPointTag);
            p->transform.localPosition = points[i];
        }
        auto* s = world.create("spawner")->AddComponent<SpawnerPelkos>();
        s->pelkoTemplate = pelkoTemplate;
        for (eng::GameObject* b : bonuses) s->bonysy.emplace_back(b);
        // Set before the step below, so the spawner's first frame already runs with these values.
        s->maxCount = maxCount;
        s->spawnTimer = spawnTimer;
        step();
        return s;
    }

    // The flags choose the effects and can be combined: health adds 0.5 to the bar, scor speeds up
    // the gun, bigpir swaps in the big pie and shit raises the shield. Swapping two of these
    // adjacent bools in a call still compiles, so mind their order.
    eng::GameObject* bonus(const std::string& name, bool health, bool scor, bool bigpir, bool shit, bool shown = true) {
        eng::GameObject* o = shown ? world.create(name) : hidden(name);
        o->tag = std::string(arcade::kBonusTag);
        auto* trigger = o->AddComponent<eng::SphereCollider>();
        trigger->radius = 0.5f;
        trigger->isTrigger = true;
        auto* b = o->AddComponent<BonusScript>();
        b->health = health;
        b->scor = scor;
        b->bigpir = bigpir;
        b->shit = shit;
        return o;
    }

    // A hidden pick-up template of the given effects.
    eng::GameObject* bonusTemplate(const std::string& name, bool health, bool scor, bool bigpir, bool shit) {
        return bonus(name, health, scor, bigpir, shit, false);
    }

    // Leaves out the hidden template, so the count drops to 0 once the last copy is gone.
    std::size_t attackers() const { return world.findObjectsOfType<newAI>().size(); }

    // A projectile tagged as the weapon's are, with no body of its own, out of everyone's way
    // so that only the contacts a test makes reach anything.
    eng::GameObject* pie(const std::string& name = "pie") {
        eng::GameObject* o = world.create(name);
        o->transform.localPosition = {0, 60, 0};
        o->tag = std::string(arcade::kBulletTag);
        o->AddComponent<eng::SphereCollider>()->radius = 0.1f;
        return o;
    }

    // A pick-up of the given effects, started; `at` far from the player unless asked.
    BonusScript* pickUp(bool health, bool scor, bool bigpir, bool shit, eng::Vec3 at = {0, 0, -40}) {
        eng::GameObject* o = bonus("bonus", health, scor, bigpir, shit);
        // Moved before the step, so the first frame does not find it at the origin. That frame
        // also counts towards any countdown already running.
        o->transform.localPosition = at;
        step();
        return o->GetComponent<BonusScript>();
    }

    // The player's body touching a pick-up, as its trigger reports it.
    void touch(BonusScript* b) { b->OnTriggerEnter(player->GetComponent<eng::Collider>()); }

    // Inactive objects are not listed, so a template sharing its copies' tag does not add to the
    // count.
    std::vector<eng::GameObject*> live(std::string_view tag) const { return world.findGameObjectsWithTag(tag); }
};

} // namespace arcade_test
