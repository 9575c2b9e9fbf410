/*
 * Polls the input each frame and passes it on to the pause menu.
 */
#include "game/menu/PauseKeys.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

void PauseKeys::Update() {
    const eng::Input& in = world().input();
    if (!in.backPressed() && !in.returnedToApp()) return;
    PauseMenu* menu = need(pause, "pause");
    if (!menu) return;
    if (!menu->paused()) {
        menu->pauseOn();
    } else if (in.backPressed()) {
        // Returning to the app while paused changes nothing; only the back key resumes.
        menu->pauseOff();
    }
}
