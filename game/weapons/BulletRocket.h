#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Arms a projectile a moment after it is fired, then turns it into its explosion at the
// first contact. One that never touches anything goes by itself after a while.
class BulletRocket : public eng::Behaviour<BulletRocket> {
public:
    static constexpr double kArmDelay = 0.1;
    static constexpr double kLifetime = 8.0;

    eng::Ref<eng::GameObject> vzruv;  // the explosion effect

    void Start() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    // Explode now, if armed.
    void vzruv1();

    bool armed() const { return ok; }

private:
    eng::Routine timme();
    eng::Routine expire();

    bool ok = false;  // armed
};
