#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

// Dresses a figure in the stored skin of the second set: the Vorlan.
class SkinsChekG : public eng::Manager<SkinsChekG> {
public:
    std::vector<std::shared_ptr<eng::Texture>> skins;  // one per skin index of the set
    eng::Ref<eng::GameObject> objPelko;                // the figure to retexture

    void SkinUpdate();

    void Start() override;
};
