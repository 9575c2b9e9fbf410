#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CCTV;

// The end of a lost night: one screamer, the death screen, then the menu.
class deathScream : public eng::Manager<deathScream> {
public:
    std::vector<eng::Ref<eng::GameObject>> screamers;
    std::vector<eng::Ref<eng::GameObject>> screamersStreet;
    eng::Ref<eng::GameObject> roomCanvas;
    eng::Ref<eng::GameObject> totalCanvas;
    eng::Ref<eng::GameObject> death_UI;
    std::vector<eng::Ref<eng::GameObject>> cameras_Room;
    eng::Ref<eng::GameObject> telephone;
    eng::Ref<CCTV> tv_controller;
    bool vexo = false;
    int x = 0;

    void death();
    // A death sequence has started this night; later deaths are refused.
    bool dying() const { return dying_; }

private:
    eng::Routine deathGG();

    bool dying_ = false;
};
