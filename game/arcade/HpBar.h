#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/arcade/TimerBonus.h"
#include "game/weapons/ShootScriptMod.h"

// The arcade player's health and death, and the bonuses' effects on the weapon.
class HpBar : public eng::Manager<HpBar> {
public:
    eng::Ref<eng::Image> barhp;  // health as its fill, 0 to 1
    eng::Ref<eng::GameObject> controller;    // the first-person player, hidden at the death
    eng::Ref<eng::GameObject> deathDruzhok;  // the death scene's template
    eng::Ref<eng::GameObject> uronPlane;     // damage flash
    eng::Ref<eng::GameObject> addHPPlane;    // healing flash
    eng::Ref<eng::GameObject> deathPoint;    // where the death scene appears
    eng::Ref<TimerBonus> timebSize;   // big pies' countdown
    eng::Ref<TimerBonus> timebSpeed;  // rate of fire's countdown
    eng::Ref<TimerBonus> timebShet;   // shield's countdown
    eng::Ref<eng::GameObject> smollPirog;  // the normal projectile
    eng::Ref<eng::GameObject> biglPirog;   // the big projectile
    eng::Ref<eng::GameObject> shitObject;  // the shield
    eng::Ref<ShootScriptMod> shootScript;
    eng::Ref<eng::Animator> animGun;  // its speed follows the rate of fire
    eng::Ref<eng::AudioSource> aud;   // pick-up sound

    static constexpr float kHeal = 0.5f;
    static constexpr double kFlashSeconds = 0.5;
    static constexpr float kBonusRate = 0.15f;  // seconds between shots while the bonus lasts
    static constexpr float kNormalRate = 0.3f;
    static constexpr float kBonusGunSpeed = 2.0f;
    static constexpr float kNormalGunSpeed = 1.0f;

    void hpMinus(float damage);
    void death();
    void addHP();
    void shootspeedPirogBonus();
    void sizePirogBonus();
    void sheetBonus();
    // Undoes the effect of every countdown that has just ended.
    void chekBonuses();

    bool dead() const { return deathPlayer; }
    // Health as the bar shows it; 0 without a bar.
    float health() const;

private:
    eng::Routine uronPlaneCour();
    eng::Routine addHPCour();

    bool deathPlayer = false;  // the player has died
};
