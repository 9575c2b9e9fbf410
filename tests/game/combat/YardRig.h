/*
 * Builds a yard in which a test can play a whole attack, from the warning to the exit, by stepping
 * time. The constructor makes each object, links it into the defence and keeps a pointer to it for
 * the test to look at. It steps no frame itself, so a test can still store a night, queue draws or
 * change fields before the scene starts. Attackers and spawner exist as hidden templates, and what
 * a test meets later are copies made from them. Pieces named in Without are left out, and the
 * tests then expect the defence to carry on.
 */
#pragma once
// The office desk of the monitor tests with a defence manager beside it: the warning and its
// buttons, a spawner template sending attacker templates, start markers and a player, the
// kitchen's busy flag and the monitor's tilt. The desk itself stands still (its Vorlan and bars
// never run), so only the defence decides what happens.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ambient/OlmekVoice.h"
#include "game/combat/AI.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/combat/PelkoKTSpawn2.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/RoomControls.h"
#include "game/office/randomDeath.h"
#include "game/weapons/BulletRocket.h"
#include "tests/game/cctv/CctvRig.h"

namespace yard_test {

constexpr float kTilt = 0.5f;           // seconds the monitor takes to tilt up or down
constexpr float kSpawnEvery = 2.0f;     // the spawner's pace
constexpr float kAnswerSeconds = 10.0f; // timerWaiting
constexpr const char* kAttackerTag = "Attacker";

// What a rig leaves out, to see the defence cope without it.
struct Without {
    // True leaves the piece out, and the rig's pointer to a missing kitchen or voice stays null.
    // For the spawner only the link to the defence is dropped; its template is built all the same.
    bool kitchen = false;
    bool voice = false;
    bool animator = false;
    bool spawner = false;
};

class Yard : public cctv_test::Rig {
public:
    DefensePelkoManag* defence = nullptr;
    Pirozhok* kitchen = nullptr;
    RoomControls* controls = nullptr;
    eng::Animator* tilt = nullptr;
    OlmekVoice* voice = nullptr;
    randomDeath* deaths = nullptr;
    eng::GameObject* deathShown = nullptr;  // randomDeath's only death object
    eng::GameObject* player = nullptr;      // the first-person controller, tagged Player1
    eng::GameObject* predupr = nullptr;
    eng::GameObject* buttonStart = nullptr;
    eng::GameObject* buttonExit = nullptr;
    std::vector<eng::CanvasGroup*> officeUi;
    std::vector<eng::GameObject*> markers;
    eng::GameObject* spawnerTemplate = nullptr;
    eng::GameObject* attackerTemplate = nullptr;
    eng::GameObject* attackerScreamer = nullptr;
    eng::GameObject* attackerDeathUI = nullptr;
    eng::GameObject* burst = nullptr;  // the explosion template of the last rocket pie made

    // The order matters where one piece is handed to the next: the desk comes from the base class,
    // and the attacker template must exist before the spawner template that points to it. Neither
    // the kitchen nor the room controls are assigned to the defence here.
    explicit Yard(Without without = {}) : Rig(2) {
        cctv->setEnabled(false);  // a desk that only holds its state

        if (!without.kitchen) {
            kitchen = world.create("Pirozhok")->AddComponent<Pirozhok>();
            kitchen->setEnabled(false);
        }
        buildTilt();
        if (!without.voice) voice = world.create("OlmekVoice")->AddComponent<OlmekVoice>();
        eng::GameObject* dying = world.create("randomDeath");
        deaths = dying->AddComponent<randomDeath>();
        deathShown = world.create("death0", dying);
        deathShown->SetActive(false);
        deaths->death.push_back(deathShown);

        player = world.create("playerController");
        player->tag = AI::kPlayerTag;
        player->transform.localPosition = {1.0f, 2.0f, 3.0f};
        // The player starts away, so a test that finds it active knows that a start has brought it
        // out.
        player->SetActive(false);

        eng::GameObject* manager = world.create("DefensePelkoManag");
        defence = manager->AddComponent<DefensePelkoManag>();
        defence->playerController = player;
        defence->GameCanvas = gameCanvas;
        defence->roomCamera = roomCamera->gameObject();
        defence->roomCanvas = roomCanvas;
        for (int i = 0; i < 2; ++i) {
            officeUi.push_back(world.create("noCanvasUi" + std::to_string(i))->AddComponent<eng::CanvasGroup>());
            defence->noCanvasUi.push_back(officeUi.back());
        }
        buttonStart = hidden("buttonStart", manager);
        defence->buttonStart = buttonStart;
        buttonExit = hidden("buttonExit", manager);
        defence->buttonExit = buttonExit;
        predupr = hidden("predupr", manager);
        defence->predupr = predupr;
        defence->timerWaiting = kAnswerSeconds;
        for (int i = 0; i < 3; ++i) {
            markers.push_back(world.create("startPosition" + std::to_string(i)));
            // Each marker has its own place and turn, x = 10, 20, 30 and 30, 60, 90 degrees, so
            // the player's pose tells which one was used.
            markers.back()->transform.localPosition = {10.0f * static_cast<float>(i + 1), 0.0f, -5.0f};
            markers.back()->transform.setEulerAngles({0.0f, 30.0f * static_cast<float>(i + 1), 0.0f});
            defence->startPosition.push_back(markers.back());
        }
        eng::GameObject* point = world.create("spawnerPoint");
        point->transform.localPosition = {0.0f, 0.0f, 40.0f};
        defence->spawnerPoint = point;

        buildAttacker(!without.animator);
        spawnerTemplate = hidden("spawner", nullptr);
        auto* sender = spawnerTemplate->AddComponent<PelkoKTSpawn2>();
        sender->pelko = attackerTemplate;
        sender->timer = kSpawnEvery;
        if (!without.spawner) defence->spawner = spawnerTemplate;
    }

    // Made active and then switched off, for things the game must show itself or copy. A null
    // parent puts the object at the top level.
    eng::GameObject* hidden(const std::string& name, eng::GameObject* parent) {
        eng::GameObject* o = world.create(name, parent);
        o->SetActive(false);
        return o;
    }

    std::vector<AI*> attackers() const {
        std::vector<AI*> out;
        // The template carries the same tag but is hidden and does not count: the tests expect an
        // empty list until the first attacker is sent.
        for (eng::GameObject* o : world.findGameObjectsWithTag(kAttackerTag))
            if (AI* ai = o->GetComponent<AI>()) out.push_back(ai);
        return out;
    }

    // Steps until the warning shows; false if it does not within the longest interval.
    bool untilWarned() {
        // Up to 12000 frames, 200 s at 60 a second, which is beyond the 180 s of the longest
        // night. It returns at once if a warning is already showing, so a second one can be
        // awaited only after the first was put away.
        for (int i = 0; i < 60 * 200 && !predupr->activeSelf(); ++i) frames(1);
        return predupr->activeSelf();
    }

    // A pie or the player touching an attacker's trigger.
    eng::Collider* toucher(const std::string& tag, bool rocket = false) {
        // Each call makes a new object, and its collider is meant to be passed straight to
        // OnTriggerEnter, with no need to move it into contact. With rocket set, burst points to
        // the newest pie's explosion template and the earlier one is forgotten.
        eng::GameObject* o = world.create(tag == AI::kBulletTag ? "pie" : "body");
        o->tag = tag;
        if (rocket) {
            burst = hidden("vzruv", nullptr);
            o->AddComponent<BulletRocket>()->vzruv = burst;
        }
        return o->AddComponent<eng::SphereCollider>();
    }

private:
    // The controls and their animator share one object. The opening and closing states get clips
    // of kTilt seconds, so a tilt lasts a known time, while the resting view has no clip and is
    // where the animator begins.
    void buildTilt() {
        eng::GameObject* head = world.create("RoomControls");
        controls = head->AddComponent<RoomControls>();
        tilt = head->AddComponent<eng::Animator>();
        tilt->addState(RoomControls::viewState(0));
        tilt->addState(RoomControls::kOpenTV, tiltClip(RoomControls::kOpenTV));
        tilt->addState(RoomControls::kCloseTV, tiltClip(RoomControls::kCloseTV));
        tilt->defaultState = RoomControls::viewState(0);
        controls->cameraAnimator = tilt;
    }

    static std::shared_ptr<eng::AnimationClip> tiltClip(const std::string& name) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = name;
        clip->length = kTilt;
        return clip;
    }

    void buildAttacker(bool withAnimator) {
        attackerTemplate = hidden("pelko", nullptr);
        attackerTemplate->tag = kAttackerTag;
        auto* ai = attackerTemplate->AddComponent<AI>();
        attackerTemplate->AddComponent<eng::NavMeshAgent>();
        auto* body = attackerTemplate->AddComponent<eng::SphereCollider>();
        body->isTrigger = true;
        // Without the animator ai->anim is not assigned, which lets a test see how an attacker
        // dies with nothing to animate.
        if (withAnimator) {
            auto* a = attackerTemplate->AddComponent<eng::Animator>();
            a->addParameter(AI::kDeath);
            ai->anim = a;
        }
        attackerScreamer = hidden("screamer", nullptr);
        ai->screamer = attackerScreamer;
        attackerDeathUI = hidden("deathUI", nullptr);
        ai->deathUI = attackerDeathUI;
    }
};

} // namespace yard_test
