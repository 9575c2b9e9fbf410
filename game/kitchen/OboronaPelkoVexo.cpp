/*
 * Throws a gift to one of two defenders and records it in CCTV. Both public methods call give with
 * pointers to members, so the same code spends either stock and sets either flag: tea goes with
 * vexoKick, pies with pelkoKick. give checks the scene's pieces, then the stock and the waiting
 * state, and only then spends, throws and marks.
 */
#include "game/kitchen/OboronaPelkoVexo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"

void OboronaPelkoVexo::kickingVexo() {
    give(&Pirozhok::chai_count, &CCTV::vexoKick, &CCTV::pelkoKick, pointCh, bulletChai, animVexo);
}

void OboronaPelkoVexo::kickingPelko() {
    give(&Pirozhok::pirogi_count, &CCTV::pelkoKick, &CCTV::vexoKick, pointP, bulletPirog, animPelko);
}

void OboronaPelkoVexo::give(int Pirozhok::*stock, bool CCTV::*given, bool CCTV::*otherGiven, eng::GameObject* point,
                            eng::GameObject* bullet, eng::Animator* figure) {
    CCTV* cctv = need(CCTV::instance, "CCTV");
    Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok");
    // A scene without the throw's pieces gives nothing rather than half a gift.
    if (!cctv || !kitchen || !need(point, "launch point") || !need(bullet, "thrown gift") ||
        !need(figure, "defender's animator"))
        return;
    // Once both gifts are in he is already leaving: another would be spent for nothing.
    if (kitchen->*stock <= 0 || !cctv->vorlanWaiting || cctv->isHideGG) {
        if (EnergyGG* energy = need(EnergyGG::instance, "EnergyGG"))
            if (eng::AudioSource* err = need(energy->aud_error, "aud_error of EnergyGG")) err->Play();
        return;
    }
    kitchen->*stock -= 1;
    kitchen->txtUpdate();

    eng::GameObject* copy = world().Instantiate(bullet, point->transform.position(), point->transform.rotation());
    if (eng::Rigidbody* body = need(copy ? copy->GetComponent<eng::Rigidbody>() : nullptr, "thrown gift's rigid body"))
        body->AddForce(point->transform.forward() * SpeedAim);
    figure->Play(kKick);

    cctv->*given = true;
    // The first gift finds the other flag false and leaves isHideGG alone; the second, to the
    // other defender, finds it true and sets it.
    if (cctv->*otherGiven) cctv->isHideGG = true;
}
