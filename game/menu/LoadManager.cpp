#include "game/menu/LoadManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"

namespace {

constexpr double kNewspaperSeconds = 5.0;
constexpr double kLoadingSeconds = 1.0;
constexpr double kResumeLoadingSeconds = 3.0;
// Above this the saved night is the extra night, and the menu says so.
constexpr int kLastStoryNight = 5;

} // namespace

void LoadManager::setShown(const eng::Ref<eng::GameObject>& object, bool shown, const char* field) const {
    if (eng::GameObject* o = need(object, field)) o->SetActive(shown);
}

void LoadManager::Start() {
    currentLvl = world().prefs().getInt(pref::kSave, pref::kSaveDefault);

    if (eng::Text* label = need(txt_lvl, "txt_lvl")) label->text = std::to_string(currentLvl);

    // A custom night is open once the story has reached it.
    for (std::size_t i = 0; i < customButton.size(); ++i) {
        if (eng::Button* b = need(customButton[i], "customButton " + std::to_string(i)))
            b->interactable = static_cast<long long>(i) < currentLvl;
    }

    if (currentLvl > kLastStoryNight) setShown(beskText, true, "beskText");
}

void LoadManager::newGame() {
    eng::PrefStore& prefs = world().prefs();
    prefs.setInt(pref::kSave, 1);
    prefs.setInt(pref::kDeathCount, 0);
    StartCoroutine(Loading());
}

void LoadManager::resumeGame() {
    if (currentLvl == 1) {
        StartCoroutine(Loading());
    } else if (currentLvl > 1) {
        StartCoroutine(LoadingResume());
    }
    // A stored night of 0 or below is never written by the game: nothing to resume.
}

void LoadManager::customNightStart(int night) {
    world().prefs().setInt(pref::kCustom, night);
    world().loadScene(scene::kCustomNight.index);
}

void LoadManager::exit() { world().platform().quit(); }

eng::Routine LoadManager::Loading() {
    setShown(gzaeta, true, "gzaeta");
    setShown(gmenu, false, "gmenu");
    co_await eng::Wait(kNewspaperSeconds);
    setShown(gzaeta, false, "gzaeta");
    setShown(loading, true, "loading");
    co_await eng::Wait(kLoadingSeconds);
    // Chosen by the night read at menu start, not by what New game has just written.
    world().loadScene(currentLvl == 1 ? scene::kFirstNight.index : scene::kOffice.index);
}

eng::Routine LoadManager::LoadingResume() {
    setShown(gmenu, false, "gmenu");
    setShown(loading, true, "loading");
    co_await eng::Wait(kResumeLoadingSeconds);
    world().loadScene(scene::kOffice.index);
}
