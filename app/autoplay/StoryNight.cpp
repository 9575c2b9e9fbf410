/*
 * Plays one story night in a fresh session and reports how it went. The night is written to the
 * saved prefs before the office scene loads, then frames are stepped until that scene is active
 * and its canvas shows. From there a player and a watcher share one Screen: the watcher looks, the
 * player acts, until the watcher has its result, the screen closes or the time limit passes.
 */
#include "app/autoplay/StoryNight.h"

#include <iostream>
#include <memory>

#include "app/Session.h"
#include "app/autoplay/CarefulPlayer.h"
#include "app/autoplay/Headless.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"

namespace autoplay {

NightRun playStoryNight(const NightPlan& plan) {
    app::Session session(headless(plan.dataDir, plan.seed, plan.fps), nullptr);
    NightRun run;
    run.result.night = plan.night;
    std::string error;
    if (!session.start(error)) {
        std::cerr << "autoplay: " << error << "\n";
        return run;
    }
    eng::World& w = session.world();
    w.prefs().setInt(std::string(pref::kSave), plan.night);
    // The office plays every story night; the first night's walk to it is not the guard's job here.
    const int office = scene::kOffice.index;
    w.loadScene(office);

    Screen screen(session);
    while (screen.open() && (w.activeSceneIndex() != office || !screen.shown("totalCanvas"))) {
        screen.frame();
        // Gives up after 30 s; the run returned then has only its night number filled in.
        if (screen.now() > 30.0) return run;
    }
    // Seed and night both enter the player's seed: seed 1 gives 7921 on night 2, seed 2 gives
    // 15839 on night 1.
    CarefulPlayer player(screen, plan.skill, plan.seed * 7919 + static_cast<unsigned long long>(plan.night));
    NightWatch watch(screen, plan.night);
    const double start = screen.now();
    while (screen.open() && !watch.look() && screen.now() - start < plan.limitSeconds) player.play();
    run.result = watch.result();
    // An unfinished night is given the time played since the office appeared, without the loading
    // before it.
    if (!run.result.ended) run.result.seconds = screen.now() - start;
    run.taps = screen.taps();
    return run;
}

} // namespace autoplay
