#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/controls/FirstPersonController.h"

// The run button's stamina: holding it runs while the gauge lasts; the gauge drains and
// refills in ticks of 0.075 s of physics time.
class Stamina : public eng::Manager<Stamina> {
public:
    float boostStamina = 1.0f;  // divides the drain per tick
    float speed_Stamina = 0.0f;
    float reload_speed_Stamina = 0.0f;
    eng::Ref<eng::AudioSource> aud;  // the gauge ran empty
    bool isrunning = false;
    eng::Ref<eng::Image> timerImage;  // the gauge; its fill is the stamina
    eng::Ref<FirstPersonController> controller;
    float timer = 0.0f;

    static constexpr float kTick = 0.075f;
    static constexpr float kLeastToRun = 0.05f;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // The run button's press and release; the desktop's Shift key sends them too.
    void runPressed();
    void runReleased();

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent&) override { runPressed(); }
    void OnPointerUp(const eng::PointerEvent&) override { runReleased(); }

private:
    void tick();
};
