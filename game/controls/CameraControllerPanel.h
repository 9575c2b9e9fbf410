#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A screen-covering drag-to-look panel: remembers which finger pressed it.
class CameraControllerPanel : public eng::Behaviour<CameraControllerPanel> {
public:
    bool pressed = false;
    std::int32_t fingerId = 0;

    void OnDisable() override;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
};
