/*
 * Defines the two skin lists and hands their textures to the component added to each figure. Each
 * list is built on first use and then shared, so every figure wears the same texture objects. A
 * Vorlan figure is recoloured first, so that its dark base tone does not darken the pattern.
 */
#include "scenes/look/SkinLooks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "game/economy/SkinsChek.h"
#include "game/economy/SkinsChekG.h"
#include "scenes/look/Palette.h"

namespace scenes::look {
namespace {

using eng::Color;
using eng::TextureFactory;
constexpr int kSize = 64;

// Each renderer's colour is taken relative to the set's base tone: the part that had the
// base colour turns white and shows the skin as drawn, darker parts stay darker, and lit
// parts (eyes) keep their own light.
void tintRelativeTo(eng::GameObject* o, Color base) {
    for (eng::MeshRenderer* r : o->GetComponents<eng::MeshRenderer>()) {
        if (!r->material) continue;
        // Tints a copy, because the material is held by a shared pointer: changing it in place
        // would recolour any other renderer that uses it.
        auto m = std::make_shared<eng::Material>(*r->material);
        // With kVorlanSkin as base, its own red gives 0.075 / 0.075 = 1, and kVorlanShadow's gives
        // 0.03 / 0.075 = 0.4; anything brighter than the base is capped at 1.
        m->color = {std::min(1.0f, m->color.r / base.r), std::min(1.0f, m->color.g / base.g), std::min(1.0f, m->color.b / base.b),
                    m->color.a};
        r->material = m;
    }
    for (eng::GameObject* child : o->children()) tintRelativeTo(child, base);
}

// Keeps the offers' order, so a texture's index is also its offer's index.
std::vector<std::shared_ptr<eng::Texture>> texturesOf(const std::vector<SkinOffer>& offers) {
    std::vector<std::shared_ptr<eng::Texture>> out;
    for (const SkinOffer& s : offers) out.push_back(s.texture);
    return out;
}


} // namespace

const std::vector<SkinOffer>& defenderSkins() {
    static const std::vector<SkinOffer> skins{
        {"skin.theirOwn", 0, TextureFactory::solid(Color::white())},
        {"skin.candyStripe", 150, TextureFactory::stripes(kSize, kSize, {1.0f, 0.15f, 0.2f, 1}, {1, 1, 1, 1}, 8, false)},
        {"skin.picnic", 300, TextureFactory::checks(kSize, kSize, {0.2f, 0.45f, 1.0f, 1}, {1.0f, 0.95f, 0.4f, 1}, 8)},
        {"skin.gold", 600, TextureFactory::gradient(kSize, kSize, {1.0f, 0.75f, 0.1f, 1}, {1.0f, 0.95f, 0.6f, 1})},
    };
    return skins;
}

const std::vector<SkinOffer>& vorlanSkins() {
    namespace pal = palette;
    static const std::vector<SkinOffer> skins{
        {"skin.shadow", 0, TextureFactory::noise(kSize, kSize, pal::kVorlanShadow, pal::kVorlanSkin, 21)},
        {"skin.bone", 200, TextureFactory::noise(kSize, kSize, {0.62f, 0.58f, 0.5f, 1}, {0.92f, 0.89f, 0.8f, 1}, 23)},
        {"skin.ember", 400, TextureFactory::stripes(kSize, kSize, {0.12f, 0.02f, 0.0f, 1}, {0.95f, 0.3f, 0.05f, 1}, 10, false)},
        {"skin.frost", 800, TextureFactory::checks(kSize, kSize, {0.55f, 0.8f, 1.0f, 1}, {0.1f, 0.2f, 0.45f, 1}, 6)},
    };
    return skins;
}

// The defenders keep their own colours: their skins are patterns over them.
void wearDefenderSkins(eng::GameObject* figure) {
    auto* applier = figure->AddComponent<SkinsChek>();
    applier->skins = texturesOf(defenderSkins());
    applier->objPelko = figure;
}

void wearVorlanSkins(eng::GameObject* figure) {
    // Meant to run once per figure: a second pass would divide the tinted colours again and push
    // the shadow's 0.4 up to 1.
    tintRelativeTo(figure, palette::kVorlanSkin);
    auto* applier = figure->AddComponent<SkinsChekG>();
    applier->skins = texturesOf(vorlanSkins());
    applier->objPelko = figure;
}

} // namespace scenes::look
