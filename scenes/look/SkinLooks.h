#pragma once
// The two skin sets the shop sells, drawn by code, and the appliers that dress a figure in
// the stored one. Skin 0 of each set is the figure's own look.
#include <memory>

#include "engine/core/Math.h"
#include <string>
#include <vector>

namespace eng {
class GameObject;
struct Texture;
} // namespace eng

namespace scenes::look {

// The defenders' own cloth, the colour their first skin keeps.
constexpr eng::Color kDefenderCloth{0.55f, 0.38f, 0.24f, 1};

struct SkinOffer {
    std::string name;
    int price = 0;
    std::shared_ptr<eng::Texture> texture;
};

// The first set: the defenders' skins.
const std::vector<SkinOffer>& defenderSkins();
// The second set: the Vorlan's.
const std::vector<SkinOffer>& vorlanSkins();

// Puts a set's applier on the figure (it is also the model it dresses). The figure's colours
// become shades of the skin, so the texture decides its look.
void wearDefenderSkins(eng::GameObject* figure);
void wearVorlanSkins(eng::GameObject* figure);

} // namespace scenes::look
