#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::menu {

// A refused purchase only plays a sound; this puts "not enough money" on screen with it, for
// long enough to read, and for players with the sound off.
class MenuShopNotice : public eng::Behaviour<MenuShopNotice> {
public:
    eng::Ref<eng::AudioSource> refusal;
    eng::Ref<eng::GameObject> notice;
    float seconds = 2.0f;

    void LateUpdate() override;

private:
    float left_ = 0.0f;
};

} // namespace scenes::menu
