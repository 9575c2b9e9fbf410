#include "game/kitchen/OboronaPelkoVexo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"

void OboronaPelkoVexo::kickingVexo() {
    CCTV* cctv = need(CCTV::instance, "CCTV");
    Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok");
    if (!cctv || !kitchen) return;
    if (!give(*cctv, kitchen->chai_count, *kitchen, pointCh, bulletChai, animVexo)) return;
    cctv->vexoKick = true;
    if (cctv->pelkoKick) cctv->isHideGG = true;
}

void OboronaPelkoVexo::kickingPelko() {
    CCTV* cctv = need(CCTV::instance, "CCTV");
    Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok");
    if (!cctv || !kitchen) return;
    if (!give(*cctv, kitchen->pirogi_count, *kitchen, pointP, bulletPirog, animPelko)) return;
    cctv->pelkoKick = true;
    if (cctv->vexoKick) cctv->isHideGG = true;
}

bool OboronaPelkoVexo::give(const CCTV& cctv, int& stock, Pirozhok& kitchen, eng::GameObject* point,
                            eng::GameObject* bullet, eng::Animator* figure) {
    // A scene without the throw's pieces gives nothing rather than half a gift.
    if (!need(point, "launch point") || !need(bullet, "thrown gift") || !need(figure, "defender's animator"))
        return false;
    // Once both gifts are in he is already leaving: another would be spent for nothing.
    if (stock <= 0 || !cctv.vorlanWaiting || cctv.isHideGG) {
        if (EnergyGG* energy = need(EnergyGG::instance, "EnergyGG"))
            if (eng::AudioSource* err = need(energy->aud_error, "aud_error of EnergyGG")) err->Play();
        return false;
    }
    stock -= 1;
    kitchen.txtUpdate();

    eng::GameObject* copy = world().Instantiate(bullet, point->transform.position(), point->transform.rotation());
    if (eng::Rigidbody* body = need(copy ? copy->GetComponent<eng::Rigidbody>() : nullptr, "thrown gift's rigid body"))
        body->AddForce(point->transform.forward() * SpeedAim);
    figure->Play(kKick);
    return true;
}
