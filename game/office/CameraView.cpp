#include "game/office/CameraView.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/office/CCTV.h"

void CameraView::Start() { audchek(); }

void CameraView::audchek() {
    if (!camera) {
        eng::Log::line("CameraView " + gameObject()->name + ": no camera");
        return;
    }
    if (camera->enabled()) {
        if (audList) audList->setEnabled(true);
        StartCoroutine(hah());
    } else if (audList) {
        audList->setEnabled(false);
    }
}

void CameraView::ChangeVorlanPose() {
    if (enemyTransforms.empty() || !vorlanObject) {
        eng::Log::line("CameraView " + gameObject()->name + ": no figure or no poses");
        return;
    }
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

    int level = CCTV::instance ? CCTV::instance->day : 1;
    int count = static_cast<int>(clips.size());
    int index = 0;
    // The first night keeps to the four mildest sounds of a room.
    if (level == 1) index = eng::Random::Range(0, 4);
    else if (level >= 2) index = eng::Random::Range(0, count);
    if (index >= count || !audS) {
        eng::Log::line("CameraView " + gameObject()->name + ": no ambient clip " + std::to_string(index));
        co_return;
    }
    audS->clip = clips[static_cast<std::size_t>(index)];
    audS->Play();
}
