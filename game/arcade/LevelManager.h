#pragma once
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// The arcade run's kills and money, and its interstitial every two minutes.
class LevelManager : public eng::Manager<LevelManager> {
public:
    std::int32_t kills = 0;
    eng::Ref<eng::Text> txt_kill;
    eng::Ref<eng::Animator> animKill;
    eng::Ref<eng::Text> txt_money;
    std::int32_t money = 0;  // earned in this run

    static constexpr const char* kKillState = "kill";
    static constexpr std::int32_t kMoneyPerKill = 10;
    static constexpr double kAdvertSeconds = 120.0;

    void Awake() override;
    void Start() override;

    void kill();
    // True only the first time it is asked in a run: the run's money and record are banked once.
    bool takeBanking();

private:
    eng::Routine adsPlay();

    bool banked_ = false;
};
