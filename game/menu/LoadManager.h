#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The main menu: New game, Resume, the custom nights, Exit, and the two loading
// sequences that lead into a night.
class LoadManager : public eng::Manager<LoadManager> {
public:
    int currentLvl = 0;
    std::vector<eng::Ref<eng::Button>> customButton;
    eng::Ref<eng::Text> txt_lvl;
    eng::Ref<eng::GameObject> gzaeta;
    eng::Ref<eng::GameObject> gmenu;
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::GameObject> beskText;

    void Start() override;

    // UI actions
    void newGame();
    void resumeGame();
    void customNightStart(int night);
    void exit();

private:
    eng::Routine Loading();
    eng::Routine LoadingResume();
    void setShown(const eng::Ref<eng::GameObject>& object, bool shown, const char* field) const;
};
