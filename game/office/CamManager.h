/*
 * Declares a monitor that swaps two pairs of objects, ui_1 and cam_1 against ui_tab and cam_tab,
 * and picks one entry of a list of views. Entry i of caman is the button animator for entry i of
 * cameras, so the two lists must keep the same order.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// A stand-alone tablet monitor: views are plain objects, no power, no enemy, no listeners.
class CamManager : public eng::Behaviour<CamManager> {
public:
    std::vector<eng::Ref<eng::GameObject>> cameras;
    std::vector<eng::Ref<eng::Animator>> caman;
    eng::Ref<eng::GameObject> ui_1;
    eng::Ref<eng::GameObject> cam_1;
    eng::Ref<eng::GameObject> ui_tab;
    eng::Ref<eng::GameObject> cam_tab;
    eng::Ref<eng::AudioSource> aud;
    // 0 raised, 1 lowered, 2 camera switched
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;
    eng::Ref<eng::GameObject> noise;
    std::vector<eng::Ref<eng::GameObject>> scream;
    // Open and Close do nothing while this is false; ToggleCamera does not look at it.
    bool allowInteractions = true;

    void Open();
    void Close();
    // action decides whether the switch sound plays.
    void ToggleCamera(int index, bool action);
    void DisableAllCameras();

    void Start() override;

private:
    eng::Routine OpenCCTV();
    void playClip(std::size_t which);
};
