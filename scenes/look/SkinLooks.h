#pragma once
// The two skin sets the shop sells, drawn by code, and the appliers that dress a figure in
// the stored one. Skin 0 of each set is the figure's own look.
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
struct Texture;
} // namespace eng

namespace scenes::look {

struct SkinOffer {
    std::string key;  // of its name in the language tables
    int price = 0;
    std::shared_ptr<eng::Texture> texture;
};

// The first set: the defenders' skins.
const std::vector<SkinOffer>& defenderSkins();
// The second set: the Vorlan's.
const std::vector<SkinOffer>& vorlanSkins();

// Puts a set's applier on the figure (it is also the model it dresses). The defenders' skins
// are patterns over their own colours; the Vorlan's colours become shades of his skin, so
// the texture decides his look.
void wearDefenderSkins(eng::GameObject* figure);
void wearVorlanSkins(eng::GameObject* figure);

} // namespace scenes::look
