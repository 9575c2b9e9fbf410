#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"

class CCTV;
class Pirozhok;

// The door defence: a pie to Pelko and a tea to Vexo while the Vorlan waits at the doors,
// each thrown from the kitchen stock, and he counts the guard as hidden once both are given.
class OboronaPelkoVexo : public eng::Manager<OboronaPelkoVexo> {
public:
    // Both defenders' animators play this state as they kick the gift out of the doorway.
    static constexpr const char* kKick = "kick";

    eng::Ref<eng::Animator> animPelko;
    eng::Ref<eng::Animator> animVexo;
    float SpeedAim = 0.0f;  // the push given to a thrown gift
    eng::Ref<eng::GameObject> pointP;   // where pies are thrown from, facing where they fly
    eng::Ref<eng::GameObject> pointCh;  // where cups of tea are thrown from
    eng::Ref<eng::GameObject> bulletPirog;
    eng::Ref<eng::GameObject> bulletChai;

    void kickingVexo();
    void kickingPelko();

private:
    // Spends one of the kitchen's `stock`, throws `bullet` and marks the defender `given` (the
    // guard is hidden once `otherGiven` is set too), or refuses.
    void give(int Pirozhok::*stock, bool CCTV::*given, bool CCTV::*otherGiven, eng::GameObject* point,
              eng::GameObject* bullet, eng::Animator* figure);
};
