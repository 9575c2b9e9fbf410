#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

// One camera room: its camera and listener, the Vorlan's figure with the places it may
// stand, and the room's ambient sounds.
class CameraView : public eng::Behaviour<CameraView> {
public:
    eng::Ref<eng::Camera> camera;
    eng::Ref<eng::GameObject> vorlanObject;
    // Marker objects whose position and rotation the figure takes.
    std::vector<eng::Ref<eng::GameObject>> enemyTransforms;
    eng::Ref<eng::AudioListener> audList;
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;
    eng::Ref<eng::AudioSource> audS;

    void audchek();
    void ChangeVorlanPose();

    bool VorlanVisible() const;
    void VorlanVisible(bool visible);
    eng::Camera* Camera() const { return camera; }

    void Start() override;

private:
    eng::Routine hah();
};
