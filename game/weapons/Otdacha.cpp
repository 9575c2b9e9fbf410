#include "game/weapons/Otdacha.h"

#include "engine/core/Transform.h"

void Otdacha::otdacha(float force, int /*anim*/) {
    transform().Rotate(eng::Vec3::right(), -force, eng::Space::Self);
    force1 = force;
    ++pending_;
    StartCoroutine(animstop());
}

eng::Routine Otdacha::animstop() {
    co_await eng::Wait(kKickTime);
    transform().Rotate(eng::Vec3::right(), force1, eng::Space::Self);
    --pending_;
}

void Otdacha::OnDisable() {
    // A disabled component keeps its sequences; these must not return the kick twice.
    StopAllCoroutines();
    if (pending_ > 0) transform().Rotate(eng::Vec3::right(), force1 * static_cast<float>(pending_), eng::Space::Self);
    pending_ = 0;
}
