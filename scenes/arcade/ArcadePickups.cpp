/*
 * Builds the four bonus templates from one table. For each row of kKinds, pickup makes a root with
 * a trigger and a BonusScript, a moving token drawn by the function at the same index, and a still
 * beam and ground spot. The templates stay switched off under a switched-off holder. Their
 * hpScript is left unset here: buildArcade fills it once the HUD exists.
 */
#include "scenes/arcade/ArcadePickups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/arcade/ArcadeTags.h"
#include "game/arcade/BonusScript.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Meshes.h"

namespace scenes::arcade {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

constexpr float kFloat = 0.9f;        // the token's height over the asphalt
constexpr float kPickRadius = 0.9f;   // walked into, not aimed at
constexpr float kTurnSeconds = 2.4f;
constexpr float kBob = 0.15f;
constexpr float kBeamHeight = 6.0f;

// Exactly one of the four flags is true in each row; pickup copies them unchanged into
// BonusScript. The beam and the ground spot take their colour from glow.
struct Kind {
    const char* name;
    bool health, scor, bigpir, shit;
    Color color;
    Color glow;
};
constexpr Kind kKinds[] = {
    {"bonusHealth", true, false, false, false, {0.95f, 0.95f, 0.93f, 1}, {0.9f, 0.15f, 0.12f, 1}},
    {"bonusRate", false, true, false, false, {1.0f, 0.8f, 0.2f, 1}, {0.85f, 0.6f, 0.05f, 1}},
    {"bonusBigPies", false, false, true, false, {0.86f, 0.58f, 0.26f, 1}, {0.6f, 0.35f, 0.1f, 1}},
    {"bonusShield", false, false, false, true, {0.4f, 0.8f, 1.0f, 1}, {0.2f, 0.55f, 1.0f, 1}},
};

void healthToken(eng::World& world, GameObject* token, const Kind& k) {
    kit::mesh(world, token, "case", Primitive::Box, {}, {0.6f, 0.45f, 0.25f}, kit::glowing(k.color, {0.3f, 0.3f, 0.3f, 1}));
    // Two crossed bars 0.27 deep in a case 0.25 deep: each stands 1 cm proud of the front and
    // back, so the cross shows from both sides.
    for (Vec3 s : {Vec3{0.34f, 0.1f, 0.27f}, Vec3{0.1f, 0.34f, 0.27f}})
        kit::mesh(world, token, "cross", Primitive::Box, {}, s, kit::glowing(k.glow, k.glow));
}

void rateToken(eng::World& world, GameObject* token, const Kind& k) {
    // A coiled spring: stacked rings.
    for (int i = 0; i < 5; ++i)
        kit::mesh(world, token, "coil", Primitive::Cylinder, {0, -0.24f + 0.12f * static_cast<float>(i), 0},
                  {0.42f, 0.035f, 0.42f}, kit::glowing(k.color, k.glow), {0, 0, 8});
}

void bigPieToken(eng::World& world, GameObject* token, const Kind& k) {
    kit::mesh(world, token, "crust", Primitive::Sphere, {}, {0.7f, 0.38f, 0.7f}, kit::glowing(k.color, k.glow));
    kit::mesh(world, token, "glaze", Primitive::Sphere, {0, 0.1f, 0}, {0.52f, 0.22f, 0.52f},
              kit::glowing({0.95f, 0.75f, 0.4f, 1}, k.glow));
}

void shieldToken(eng::World& world, GameObject* token, const Kind& k) {
    kit::mesh(world, token, "orb", Primitive::Sphere, {}, Vec3::one() * 0.55f, kit::glowing(k.color, k.glow));
    kit::mesh(world, token, "ring", Primitive::Cylinder, {}, {0.8f, 0.02f, 0.8f}, kit::glowing(k.color, k.glow), {70, 0, 0});
}

GameObject* pickup(eng::World& world, GameObject* holder, const Kind& k, void (*look)(eng::World&, GameObject*, const Kind&)) {
    GameObject* root = world.create(k.name, holder);
    root->tag = ::arcade::kBonusTag;
    auto* zone = root->AddComponent<eng::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = kPickRadius;
    // The trigger sits on the root, so it does not bob with the token: centre 0.9 and radius 0.9
    // cover heights from 0 to 1.8 m.
    zone->center = {0, kFloat, 0};
    auto* bonus = root->AddComponent<BonusScript>();
    bonus->health = k.health;
    bonus->scor = k.scor;
    bonus->bigpir = k.bigpir;
    bonus->shit = k.shit;

    GameObject* token = world.create("token", root);
    token->transform.localPosition = {0, kFloat, 0};
    look(world, token, k);
    // The heights are whole local values, not offsets, hence kFloat in every key: 0.9 up to 1.05
    // at 1.2 s and back. The turn ends at 360, the same pose as 0, so a repeat shows no jump.
    kit::playing(token, kit::clip("turn", kTurnSeconds,
                                  {{"", AnimProperty::RotationY, {{0, 0}, {kTurnSeconds, 360}}},
                                   {"", AnimProperty::PositionY,
                                    {{0, kFloat}, {kTurnSeconds / 2, kFloat + kBob}, {kTurnSeconds, kFloat}}}},
                                  true));
    auto beam = kit::glowing({k.glow.r, k.glow.g, k.glow.b, 0.18f}, k.glow);
    beam->transparent = true;
    // Centre and Y scale are both half of kBeamHeight, so the beam starts at the ground.
    kit::mesh(world, root, "beam", Primitive::Cylinder, {0, kBeamHeight / 2, 0}, {0.12f, kBeamHeight / 2, 0.12f}, beam);
    kit::mesh(world, root, "glowSpot", Primitive::Cylinder, {0, 0.01f, 0}, {1.2f, 0.005f, 1.2f},
              kit::glowing({k.glow.r, k.glow.g, k.glow.b, 0.35f}, k.glow));
    root->SetActive(false);
    return root;
}

} // namespace

std::vector<GameObject*> buildPickups(eng::World& world) {
    GameObject* holder = world.create("pickupTemplates");
    holder->SetActive(false);
    // Paired with kKinds by index: reordering or adding a row needs the same change here, and a
    // new one also a higher loop count.
    void (*looks[])(eng::World&, GameObject*, const Kind&) = {healthToken, rateToken, bigPieToken, shieldToken};
    std::vector<GameObject*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pickup(world, holder, kKinds[i], looks[i]));
    return out;
}

} // namespace scenes::arcade
