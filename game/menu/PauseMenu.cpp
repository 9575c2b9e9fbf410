/*
 * Sets time scale and global volume together: 0 while paused, 1 on every way out. exit() and
 * restart() put both back before they load a scene, so the next one does not start frozen and
 * silent.
 */
#include "game/menu/PauseMenu.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/SceneIds.h"

namespace {

void playAt(eng::World& world, float speed) {
    eng::Time::setTimeScale(speed);
    world.audio().volume = speed;
}

} // namespace

void PauseMenu::pauseOn() {
    if (eng::GameObject* ui = need(pause_ui, "pause_ui")) ui->SetActive(true);
    playAt(world(), 0.0f);
}

void PauseMenu::pauseOff() {
    if (eng::GameObject* ui = need(pause_ui, "pause_ui")) ui->SetActive(false);
    playAt(world(), 1.0f);
}

// The scene load takes the overlay away; nothing is written, so progress stays as it was.
void PauseMenu::exit() {
    playAt(world(), 1.0f);
    world().loadScene(scene::kMenu.index);
}

void PauseMenu::restart() {
    playAt(world(), 1.0f);
    world().loadScene(world().activeSceneName());
}

// The overlay's own flag is the only pause state; with no overlay set this is false.
bool PauseMenu::paused() const {
    const eng::GameObject* ui = pause_ui;
    return ui && ui->activeSelf();
}
