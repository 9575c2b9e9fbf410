/*
 * Looks up a set's stored skin index and puts that texture on a model, walking down through its
 * children. A missing model or an empty skin list ends the call before the store is read.
 */
#include "game/economy/SkinWear.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/PrefKeys.h"

namespace economy {
namespace {

void dress(eng::GameObject* o, const std::shared_ptr<eng::Texture>& skin) {
    for (eng::MeshRenderer* r : o->GetComponents<eng::MeshRenderer>()) {
        // A renderer without a material gets a fresh one, so the texture has somewhere to go.
        r->material = r->material ? std::make_shared<eng::Material>(*r->material) : std::make_shared<eng::Material>();
        r->material->mainTexture = skin;
    }
    for (eng::GameObject* child : o->children()) dress(child, skin);
}

} // namespace

void wearStoredSkin(const eng::Component& applier, std::string_view key, const std::vector<std::shared_ptr<eng::Texture>>& skins,
                    eng::GameObject* model) {
    if (!applier.need(model, "objPelko") || !applier.need(!skins.empty(), "skins")) return;
    int index = applier.world().prefs().getInt(key, pref::kSkinDefault);
    // With three skins, a stored -1 or 3 becomes 0.
    if (index < 0 || static_cast<std::size_t>(index) >= skins.size()) index = 0;
    dress(model, skins[static_cast<std::size_t>(index)]);
}

} // namespace economy
