#include "game/menu/LoadManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"

LoadManager* LoadManager::instance = nullptr;

namespace {

constexpr int kFirstNightScene = 1;
constexpr int kOfficeScene = 2;
constexpr int kCustomNightScene = 3;
constexpr double kNewspaperSeconds = 5.0;
constexpr double kLoadingSeconds = 1.0;
constexpr double kResumeLoadingSeconds = 3.0;
// Above this the saved night is the extra night, and the menu says so.
constexpr int kLastStoryNight = 5;

void setShown(const eng::Ref<eng::GameObject>& object, bool shown, const char* field) {
    if (eng::GameObject* o = object.get()) {
        o->SetActive(shown);
    } else {
        eng::Log::line(std::string("LoadManager: ") + field + " is not set in the menu scene");
    }
}

} // namespace

void LoadManager::Awake() { instance = this; }

void LoadManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadManager::Start() {
    currentLvl = world().prefs().getInt("save", 1);

    if (eng::Text* label = txt_lvl.get()) {
        label->text = std::to_string(currentLvl);
    } else {
        eng::Log::line("LoadManager: txt_lvl is not set in the menu scene");
    }

    // A custom night is open once the story has reached it.
    for (std::size_t i = 0; i < customButton.size(); ++i) {
        if (eng::Button* b = customButton[i].get()) {
            b->interactable = static_cast<long long>(i) < currentLvl;
        } else {
            eng::Log::line("LoadManager: customButton " + std::to_string(i) + " is not set in the menu scene");
        }
    }

    if (currentLvl > kLastStoryNight) setShown(beskText, true, "beskText");
}

void LoadManager::newGame() {
    eng::PrefStore& prefs = world().prefs();
    prefs.setInt("save", 1);
    prefs.setInt("deathCount", 0);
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
    world().prefs().setInt("custom", night);
    world().loadScene(kCustomNightScene);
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
    world().loadScene(currentLvl == 1 ? kFirstNightScene : kOfficeScene);
}

eng::Routine LoadManager::LoadingResume() {
    setShown(gmenu, false, "gmenu");
    setShown(loading, true, "loading");
    co_await eng::Wait(kResumeLoadingSeconds);
    world().loadScene(kOfficeScene);
}
