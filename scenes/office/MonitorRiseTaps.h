#pragma once
// While the monitor comes up its camera map is not there yet; a tap where a camera's button
// will be is kept and that camera shown once the picture is up, any other tap is refused
// with a sound, so no tap goes unanswered. Once up, a select the monitor ignores (the room
// already on screen, or the one a switch is leaving) is answered too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
class RectTransform;
} // namespace eng

class CCTV;

namespace scenes::office {

class MonitorRiseTaps : public eng::Behaviour<MonitorRiseTaps> {
public:
    eng::Ref<CCTV> cctv;
    // It sits on a clear layer over the whole screen, which takes taps only during the rise.
    std::vector<eng::Ref<eng::RectTransform>> buttons;  // where each camera's button will be
    eng::Ref<eng::AudioSource> accepted;
    eng::Ref<eng::AudioSource> refused;

    int queued() const { return queued_; }

    bool wantsPointer() const override { return true; }
    void OnPointerClick(const eng::PointerEvent& e) override;
    // Bound after the camera button's own select: one the monitor ignores (the room already
    // on screen, or the one a switch is leaving, which cannot be had back) is refused aloud.
    void answerSelect(int index);
    void Update() override;

private:
    bool rising() const;
    int queued_ = -1;
};

} // namespace scenes::office
