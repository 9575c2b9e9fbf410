/*
 * Builds a hidden attacker and the spawner that is given it as its template. The body is a tree of
 * named pivots, and the animation curves reach its parts by paths such as "figure/torso/armL", so
 * renaming or moving a part means changing the curves too. The order of building matters: the
 * figure and the death cry must exist before the animations, and the animations before newAI is
 * given its animator. State and parameter names come from newAI, so the clips and the code that
 * picks them agree.
 */
#include "scenes/arcade/ArcadeAttackers.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speech.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/ambient/OlmekVoice.h"
#include "game/arcade/SpawnerPelkos.h"
#include "game/arcade/newAI.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"
#include "scenes/office/OfficeVoicesLines.h"

namespace scenes::arcade {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

// ---- the ghoul: grey-green, hunched, long-armed, with hot eyes that read in the dark
constexpr Color kSkin{0.42f, 0.5f, 0.4f, 1};
constexpr Color kRags{0.2f, 0.17f, 0.15f, 1};
constexpr Color kEye{1.0f, 0.3f, 0.15f, 1};
constexpr Color kEyeGlow{1.0f, 0.15f, 0.05f, 1};
constexpr Color kMouth{0.12f, 0.02f, 0.02f, 1};
constexpr Color kTooth{0.9f, 0.88f, 0.75f, 1};
// Both heights are measured from the ground. Arms hang from the torso, whose origin is at the hip,
// so they are placed at kShoulder - kHip = 0.6.
constexpr float kHip = 0.85f;
constexpr float kShoulder = 1.45f;

// ---- its reach and pace
constexpr Vec3 kReach{1.7f, 2.0f, 1.7f};  // the bite zone: the arms' reach round the body
constexpr float kAgentRadius = 0.45f;
constexpr float kGrowlVolume = 0.8f;
constexpr float kSoundReach = 25.0f;

// ---- its motion
constexpr float kStride = 0.55f;     // seconds of one run cycle
constexpr float kLegSwing = 38.0f;   // degrees
constexpr float kBiteCycle = 0.5f;   // seconds of one lunge
constexpr float kDeathFall = 0.7f;   // seconds to hit the ground
constexpr float kDeathSink = 2.5f;   // seconds to sink back into the drain
constexpr float kCommentVolume = 0.9f;

// Makes a joint with a bone hanging from it. The pivot sits at the joint and the capsule is
// centred half a length below, so turning the pivot swings the limb from its top end. The y scale
// is length / 2 because the capsule primitive is two units tall. A leg of length kHip placed at
// kHip thus just reaches the ground.
GameObject* limb(eng::World& world, GameObject* parent, const std::string& name, Vec3 at, float length, float thick,
                 Color color) {
    GameObject* pivot = world.create(name, parent);
    pivot->transform.localPosition = at;
    kit::mesh(world, pivot, "bone", Primitive::Capsule, {0, -length / 2, 0}, {thick, length / 2, thick}, kit::matte(color));
    return pivot;
}

// Everything hangs from "figure", whose origin is at the feet, so a death clip can tip, spin,
// squash or sink the whole body without moving the root that the agent steers.
void figure(eng::World& world, GameObject* root) {
    GameObject* f = world.create("figure", root);
    limb(world, f, "legL", {-0.16f, kHip, 0}, kHip, 0.17f, kRags);
    limb(world, f, "legR", {0.16f, kHip, 0}, kHip, 0.17f, kRags);
    // Leaning into the run: the whole upper body tips forward from the hips.
    GameObject* torso = world.create("torso", f);
    torso->transform.localPosition = {0, kHip, 0};
    torso->transform.localRotation = eng::Quat::euler(28, 0, 0);
    kit::mesh(world, torso, "chest", Primitive::Capsule, {0, 0.35f, 0}, {0.5f, 0.36f, 0.34f}, kit::matte(kRags));
    kit::mesh(world, torso, "neck", Primitive::Capsule, {0, 0.72f, 0.02f}, {0.16f, 0.12f, 0.16f}, kit::matte(kSkin));
    GameObject* head = world.create("head", torso);
    // The head is a child of the leaning torso: 28 degrees forward less 25 back leaves it tipped
    // only 3 degrees, so the eyes stay on the player.
    head->transform.localPosition = {0, 0.9f, 0.08f};
    head->transform.localRotation = eng::Quat::euler(-25, 0, 0);  // it looks up at you
    kit::mesh(world, head, "skull", Primitive::Sphere, {}, {0.36f, 0.4f, 0.36f}, kit::matte(kSkin));
    for (float s : {-1.0f, 1.0f})
        kit::mesh(world, head, s < 0 ? "eyeL" : "eyeR", Primitive::Sphere, {0.08f * s, 0.05f, 0.16f},
                  {0.08f, 0.06f, 0.05f}, kit::glowing(kEye, kEyeGlow));
    // Mouth and teeth share this pivot, so they open as one. Its rest height of -0.1 is also the
    // first and last key of the attack curve, and the two should be changed together.
    GameObject* jaw = world.create("jaw", head);
    jaw->transform.localPosition = {0, -0.1f, 0.15f};
    kit::box(world, jaw, "mouth", {}, {0.2f, 0.08f, 0.05f}, kMouth);
    for (int i = 0; i < 4; ++i)
        kit::box(world, jaw, "tooth", {-0.07f + 0.047f * static_cast<float>(i), 0.03f, 0.02f}, {0.025f, 0.035f, 0.02f}, kTooth);
    for (float s : {-1.0f, 1.0f}) {
        GameObject* arm = limb(world, torso, s < 0 ? "armL" : "armR", {0.3f * s, kShoulder - kHip, 0}, 0.85f, 0.12f, kSkin);
        arm->transform.localRotation = eng::Quat::euler(-60, 0, 10 * s);  // reaching
        kit::mesh(world, arm, "claw", Primitive::Sphere, {0, -0.88f, 0.03f}, {0.13f, 0.16f, 0.08f}, kit::matte(kSkin));
    }
}

using Keys = std::vector<eng::Keyframe>;

AnimCurve curve(const char* path, AnimProperty p, Keys keys) { return {path, p, std::move(keys)}; }

// Adds the animator with one looping run, one looping attack and four deaths chosen by number. The
// figure must already be built, since the jaw is looked up by its path at the end.
void animations(GameObject* root, eng::AudioSource* cry) {
    auto* anim = root->AddComponent<eng::Animator>();
    // Half a stride, 0.275 s. The legs swap sides at this moment, and so do the arms, while the
    // torso rises twice per stride, at 0.1375 s and 0.4125 s, once for each step. First and last
    // keys are equal so that the loop closes without a jump.
    const float h = kStride / 2;
    anim->addState(newAI::kRunState,
                   kit::clip("run", kStride,
                             {curve("figure/legL", AnimProperty::RotationX, {{0, kLegSwing}, {h, -kLegSwing}, {kStride, kLegSwing}}),
                              curve("figure/legR", AnimProperty::RotationX, {{0, -kLegSwing}, {h, kLegSwing}, {kStride, -kLegSwing}}),
                              curve("figure/torso", AnimProperty::PositionY, {{0, kHip}, {h / 2, kHip + 0.06f}, {h, kHip},
                                                                              {h * 1.5f, kHip + 0.06f}, {kStride, kHip}}),
                              curve("figure/torso/armL", AnimProperty::RotationX, {{0, -45}, {h, -75}, {kStride, -45}}),
                              curve("figure/torso/armR", AnimProperty::RotationX, {{0, -75}, {h, -45}, {kStride, -75}})},
                             true));
    // Up close: lunging, the claws raking down in turn, jaws wide.
    const float b = kBiteCycle, m = kBiteCycle / 2;
    // The torso dips from 25 to 45 degrees and back while the arms work half a cycle apart. The
    // legs have a single key each, which holds them braced at 20 and -20 degrees and replaces the
    // swing of the run.
    anim->addState(newAI::kAttackState,
                   kit::clip("attack", b,
                             {curve("figure/torso", AnimProperty::RotationX, {{0, 25}, {m, 45}, {b, 25}}),
                              curve("figure/torso/armL", AnimProperty::RotationX, {{0, -160}, {m, -50}, {b, -160}}),
                              curve("figure/torso/armR", AnimProperty::RotationX, {{0, -50}, {m, -160}, {b, -50}}),
                              curve("figure/torso/head/jaw", AnimProperty::PositionY, {{0, -0.1f}, {m, -0.18f}, {b, -0.1f}}),
                              curve("figure/legL", AnimProperty::RotationX, {{0, 20}}),
                              curve("figure/legR", AnimProperty::RotationX, {{0, -20}})},
                             true));
    const float f = kDeathFall;
    // The order of this list is a contract: the first entry answers to death number 1, the second
    // to 2, and so on. A new death goes at the end, or the numbers of the others shift.
    const std::vector<std::pair<std::string, std::vector<AnimCurve>>> deaths = {
        // Thrown back.
        {"death1", {curve("figure", AnimProperty::RotationX, {{0, 0}, {f, -88}}),
                    curve("figure", AnimProperty::PositionY, {{0, 0}, {f * 0.4f, 0.25f}, {f, 0.15f}})}},
        // Face down.
        {"death2", {curve("figure", AnimProperty::RotationX, {{0, 0}, {f, 85}}),
                    curve("figure/torso/armL", AnimProperty::RotationX, {{0, -60}, {f, -170}}),
                    curve("figure/torso/armR", AnimProperty::RotationX, {{0, -60}, {f, -170}})}},
        // Spun round and crumpled.
        {"death3", {curve("figure", AnimProperty::RotationY, {{0, 0}, {f, 300}}),
                    curve("figure", AnimProperty::ScaleY, {{0, 1}, {f, 0.35f}})}},
        // Back down the drain.
        {"death4", {curve("figure", AnimProperty::PositionY, {{0, 0}, {kDeathSink, -2.2f}}),
                    curve("figure/torso/armL", AnimProperty::RotationX, {{0, -60}, {0.3f, -175}}),
                    curve("figure/torso/armR", AnimProperty::RotationX, {{0, -60}, {0.3f, -175}})}},
    };
    anim->addParameter(newAI::kDeathParam);
    int n = 1;
    for (const auto& [state, curves] : deaths) {
        // Sinking takes 2.5 s against 0.7 s for the falls, so death4 gets its own clip length;
        // with the shorter one the body would stop partway down.
        anim->addState(state, kit::clip(state, state == "death4" ? kDeathSink : f, curves));
        // Each death waits for the parameter to equal its number, so a value of 3 leads to death3.
        // Counting starts at 1, which leaves 0 without a death.
        anim->transitions.push_back(
            {"", state, {{newAI::kDeathParam, eng::AnimatorCondition::Mode::Equals, static_cast<float>(n++)}}});
        // Every death plays the same cry from its own clip, so whichever is picked is heard
        // without another call.
        eng::EventList scream;
        scream.add(cry, &eng::AudioSource::Play);
        anim->addEvent(state, 0.01f, scream);
    }
    anim->defaultState = newAI::kRunState;
    // The jaw works on its own, running or not.
    GameObject* jaw = root->findChild("figure/torso/head/jaw");
    // This clip turns the jaw while the attack clip moves its height. They drive different
    // properties, so both can run at once without overwriting each other.
    kit::playing(jaw, kit::clip("chomp", 0.35f, {curve("", AnimProperty::RotationX, {{0, 0}, {0.17f, 25}, {0.35f, 0}})}, true));
}

// Makes a fully positional source, heard from where the attacker stands and out to kSoundReach.
// The growl starts by itself as the attacker appears; the death cry must not, as the death clips
// start it.
eng::AudioSource* voice(eng::World& world, GameObject* root, const char* name, const char* clip, bool onAppear) {
    eng::AudioSource* s = kit::speaker(world, root, name, clip);
    s->spatialBlend = 1.0f;
    s->maxDistance = kSoundReach;
    s->volume = kGrowlVolume;
    s->playOnAwake = onAppear;
    return s;
}

// Assembles one complete attacker and returns it hidden. The animator is put on the root because
// the curve paths begin at "figure", the root's child.
GameObject* attackerTemplate(eng::World& world, GameObject* holder) {
    GameObject* root = world.create("pelko", holder);
    figure(world, root);
    // A trigger notices the player without pushing. Centred at half its height, it spans 0 to 2 m,
    // and it reaches 0.85 m to each side, 0.4 m beyond the agent's radius, so a bite can land
    // before the bodies meet.
    auto* zone = root->AddComponent<eng::BoxCollider>();
    zone->isTrigger = true;
    zone->size = kReach;
    zone->center = {0, kReach.y / 2, 0};
    auto* nav = root->AddComponent<eng::NavMeshAgent>();
    nav->speed = kFight.agentSpeed;
    nav->radius = kAgentRadius;
    voice(world, root, "growl", "attacker_growl", true);
    eng::AudioSource* cry = voice(world, root, "deathCry", "attacker_death", false);
    animations(root, cry);
    auto* ai = root->AddComponent<newAI>();
    ai->damage = kFight.damage;
    ai->anim = root->GetComponent<eng::Animator>();
    // Set here too, so a copy touched in the very step it appears already has it.
    ai->nav = nav;
    // Hidden by its own flag as well as by its holder, so showing the holder alone would not set
    // the template running.
    root->SetActive(false);
    return root;
}

// A comment over the radio now and then as they fall, in the voice the office fights use.
void killComments(eng::World& world, GameObject* root) {
    auto* olmek = root->AddComponent<OlmekVoice>();
    eng::AudioSource* radio = world.create("killComment", root)->AddComponent<eng::AudioSource>();
    radio->volume = kCommentVolume;
    radio->bus = eng::AudioBus::Voice;
    olmek->aud = radio;
    // The language is read once, as the scene is built, and all the comments are spoken in it.
    const std::string_view language = office::voiceLanguage(world);
    int i = 0;
    for (const office::SpokenLine& line : office::kKillComments) {
        auto clip = eng::Speech::say("killComment" + std::to_string(i++), line.in(language), language, office::kRadioVoice);
        // A line that yields no speech clip gets the "refusal" sound in its place, so the list
        // keeps one entry per line and holds no null from failed speech.
        olmek->clips.push_back(clip ? clip : kit::sound("refusal"));
    }
}

} // namespace

// The holder is switched off before the template is built under it, so the half-made attacker is
// never active in the scene. The bonuses are only referred to here; the caller has made them
// already.
SpawnerPelkos* buildAttackers(eng::World& world, const std::vector<GameObject*>& bonuses) {
    GameObject* root = world.create("attackers");
    GameObject* templates = world.create("attackerTemplates", root);
    templates->SetActive(false);
    auto* spawner = root->AddComponent<SpawnerPelkos>();
    spawner->pelkoTemplate = attackerTemplate(world, templates);
    for (GameObject* b : bonuses) spawner->bonysy.emplace_back(b);
    spawner->spawnTimer = kFight.spawnTimer;
    spawner->maxCount = kFight.maxCount;
    killComments(world, root);
    return spawner;
}

} // namespace scenes::arcade
