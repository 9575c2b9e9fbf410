/*
 * Freezes game time and pauses the audio, with or without the overlay that the button actions show
 * and hide.
 */
#include "game/menu/pause_menu.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/SceneIds.h"

// Leaves the overlay alone, so a direct call does not change what paused() returns.
void pause_menu::pause_() {
    eng::Time::setTimeScale(0.0f);
    world().audio().pause = true;
}

void pause_menu::resume_() {
    eng::Time::setTimeScale(1.0f);
    world().audio().pause = false;
}

void pause_menu::pause_button() {
    pause_();
    if (eng::GameObject* ui = need(pause_ui, "pause_ui")) ui->SetActive(true);
}

void pause_menu::resume_button() {
    resume_();
    if (eng::GameObject* ui = need(pause_ui, "pause_ui")) ui->SetActive(false);
}

void pause_menu::exit_button() {
    // Must come before the load, or the menu would open with time stopped.
    resume_();
    world().loadScene(scene::kMenu.index);
}

bool pause_menu::paused() const {
    const eng::GameObject* ui = pause_ui;
    return ui && ui->activeSelf();
}
