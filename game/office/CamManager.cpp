/*
 * Runs a tablet monitor that shows one view at a time by switching plain objects on and off. Start
 * selects view 0 silently. Open plays a sound and leaves the screen swap to a coroutine, while
 * Close swaps back at once.
 */
#include "game/office/CamManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/office/CCTV.h"

using eng::show;

void CamManager::Start() { ToggleCamera(0, false); }

void CamManager::playClip(std::size_t which) {
    eng::AudioSource* source = need(aud, "aud");
    if (!source || !need(which < clips.size(), "clips " + std::to_string(which))) return;
    // One source: each sound replaces the one before.
    source->clip = clips[which];
    source->Play();
}

void CamManager::Open() {
    if (!allowInteractions) return;
    playClip(0);
    StartCoroutine(OpenCCTV());
}

void CamManager::Close() {
    if (!allowInteractions) return;
    show(ui_1, true);
    show(ui_tab, false);
    show(cam_1, true);
    show(cam_tab, false);
    playClip(1);
}

void CamManager::ToggleCamera(int index, bool action) {
    if (index < 0 || index >= static_cast<int>(cameras.size())) {
        eng::Log::line("CamManager: no camera " + std::to_string(index));
        return;
    }
    // Everything goes off first, the scream objects included, so only the chosen view ends up on.
    // A bad index has already returned and leaves the current view alone.
    DisableAllCameras();
    auto i = static_cast<std::size_t>(index);
    show(cameras[i], true);
    // caman may be shorter than cameras: a view without a button still switches.
    if (i < caman.size() && caman[i]) caman[i]->SetBool(CCTV::kCam, true);
    if (action) playClip(2);
}

void CamManager::DisableAllCameras() {
    for (auto& s : scream) show(s, false);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        show(cameras[i], false);
        if (i < caman.size() && caman[i]) caman[i]->SetBool(CCTV::kCam, false);
    }
}

eng::Routine CamManager::OpenCCTV() {
    // Held false through both waits, 0.7 + 0.5 = 1.2 seconds, so neither Open nor Close acts
    // before the screens are swapped.
    allowInteractions = false;
    co_await eng::Wait(0.7);
    show(noise, true);
    co_await eng::Wait(0.5);
    show(ui_1, false);
    show(ui_tab, true);
    show(cam_1, false);
    show(cam_tab, true);
    show(noise, false);
    allowInteractions = true;
}
