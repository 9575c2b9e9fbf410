/*
 * Gives one room its sound and places the figure in it. audchek matches the listener to the
 * camera's enabled state and, when the camera is on, starts hah, which may play one random clip
 * after a short wait. Moving the figure and showing it are separate steps.
 */
#include "game/office/CameraView.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/office/CCTV.h"

void CameraView::Start() { audchek(); }

void CameraView::audchek() {
    eng::Camera* cam = need(camera, "camera");
    if (!cam) return;
    if (cam->enabled()) {
        if (audList) audList->setEnabled(true);
        StartCoroutine(hah());
    } else if (audList) {
        audList->setEnabled(false);
    }
}

void CameraView::ChangeVorlanPose() {
    if (!need(vorlanObject, "vorlanObject") || !need(!enemyTransforms.empty(), "enemyTransforms")) return;
    // The upper bound is not rolled, so three places give 0, 1 or 2.
    int i = eng::Random::Range(0, static_cast<int>(enemyTransforms.size()));
    eng::GameObject* pose = enemyTransforms[static_cast<std::size_t>(i)];
    if (!pose) return;
    vorlanObject->transform.setPosition(pose->transform.position());
    vorlanObject->transform.setRotation(pose->transform.rotation());
}

bool CameraView::VorlanVisible() const { return vorlanObject && vorlanObject->activeSelf(); }

void CameraView::VorlanVisible(bool visible) {
    if (vorlanObject) vorlanObject->SetActive(visible);
}

eng::Routine CameraView::hah() {
    // Three rolls in ten stay quiet.
    int a = eng::Random::Range(0, 10);
    if (a < 3) co_return;
    int w = eng::Random::Range(0, 3);
    co_await eng::Wait(static_cast<double>(w));

    CCTV* cctv = need(CCTV::instance, "CCTV");
    // Read after the wait, so a level set in the meantime counts. Without a CCTV the room behaves
    // as at level 1.
    int level = cctv ? cctv->day : 1;
    int count = static_cast<int>(clips.size());
    int index = 0;
    // The first night keeps to the four mildest sounds of a room.
    if (level == 1) index = eng::Random::Range(0, 4);
    else if (level >= 2) index = eng::Random::Range(0, count);
    eng::AudioSource* source = need(audS, "audS");
    // The level 1 roll ignores how many clips there are: with three clips, a roll of 3 ends here
    // without a sound. An empty list ends here too.
    if (!source || !need(index < count, "clips " + std::to_string(index))) co_return;
    source->clip = clips[static_cast<std::size_t>(index)];
    source->Play();
}
