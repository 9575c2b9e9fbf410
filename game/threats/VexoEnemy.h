#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The intruder at the office window: from night 2 on he comes, stays a while and kills
// unless he is hit five times first.
class VexoEnemy : public eng::Manager<VexoEnemy> {
public:
    eng::Ref<eng::GameObject> vexo;
    // The hint shown at his arrivals on night 2.
    eng::Ref<eng::GameObject> podskazka;
    int hpVexo = 5;
    bool goVexo = false;
    bool vexoWaiting = false;
    float vexoStartTime = 0.0f;
    float vexoChangeTime = 0.0f;
    float timeWaitWindow = 0.0f;
    int night = 0;

    void hpMinusVexo();
    void vexoFalse();

    void Start() override;

private:
    eng::Routine startTimer();
    eng::Routine ChangeTime();
    eng::Routine VexoCheker();
    eng::Routine vexoWaitingWindow();
};
