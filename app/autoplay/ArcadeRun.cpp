/*
 * Plays one arcade run as a state machine advanced step by step. playArcade starts a headless
 * session and calls play until it returns false or the screen closes; play taps its way through
 * the menu and hands over to fight while the arcade scene is active. Progress is kept in result_,
 * whose started and ended flags also make sure each clock reading is taken once.
 */
#include "app/autoplay/ArcadeRun.h"

#include <cmath>
#include <iostream>

#include "app/Session.h"
#include "app/autoplay/ArcadeCheck.h"
#include "app/autoplay/Headless.h"
#include "engine/platform/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"
#include "game/SceneIds.h"

namespace autoplay {
namespace {

constexpr const char* kGhoul = "pelko(Clone)";
constexpr float kChest = 1.0f;
constexpr float kBiteReach = 2.5f;     // metres: one this close may stand still and bite
constexpr float kMoving = 0.02f;       // metres between looks that tell a runner from the fallen
constexpr double kStillFor = 0.4;      // seconds standing still that make a ghoul count as down
constexpr double kPanelSettles = 0.5;  // seconds to let the panel's numbers show before reading

bool inArcade(eng::World& w) { return w.activeSceneIndex() == scene::kArcade.index; }
bool inMenu(eng::World& w) { return w.activeSceneIndex() == scene::kMenu.index; }

} // namespace

bool ArcadeRun::nearest(Screen::Sighting& out) {
    const double t = s_.now();
    bool any = false;
    for (const Screen::Sighting& x : s_.sightings(kGhoul, kChest)) {
        auto [it, fresh] = tracks_.try_emplace(x.figure, Track{x.distance, t});
        Track& track = it->second;
        // The distance is compared with the last recorded one, not the last look, so slow steps
        // add up: at 0.015 m a look, the second look counts as a move.
        if (fresh || std::fabs(track.distance - x.distance) > kMoving) track = {x.distance, t};
        // At 6 m, a ghoul unmoved for 0.4 s stops being a target; at 2 m it stays one however long
        // it stands.
        const bool coming = x.distance < kBiteReach || t - track.movedAt < kStillFor;
        if (coming && (!any || x.distance < out.distance)) {
            out = x;
            any = true;
        }
    }
    return any;
}

void ArcadeRun::holdFire() {
    // Zero means no finger is down, so the press is made once and kept until letGo.
    if (fireFinger_) return;
    eng::GameObject* button = nullptr;
    s_.world().forEachObject([&](eng::GameObject* o) {
        if (!button && o->name == "fireButton" && o->activeInHierarchy()) button = o;
    });
    auto at = button ? s_.world().pointer().screenPointOf(button) : std::nullopt;
    if (!at) return;
    fireFinger_ = s_.newFinger();
    fireAt_ = *at;
    s_.down(fireFinger_, fireAt_);
}

// Can be called every frame, as it lifts only what is held.
void ArcadeRun::letGo() {
    if (fireFinger_) s_.up(fireFinger_, fireAt_);
    fireFinger_ = 0;
    if (s_.holding()) s_.release();
}

bool ArcadeRun::fight() {
    eng::World& w = s_.world();
    if (s_.shown(kGameOverPanel)) {
        letGo();
        if (!result_.ended) {
            result_.ended = true;
            result_.seconds = w.time().time - gameStart_;
            panelAt_ = s_.now();
        }
        if (s_.now() - panelAt_ < kPanelSettles) {
            s_.frame();
            return true;
        }
        result_.score = s_.number(kPanelScore, result_.score);
        result_.record = s_.number(kPanelRecord, result_.record);
        // A failed tap runs a frame instead, so time moves on before the next try.
        if (!s_.tap(std::string(kGameOverPanel) + "/loadInd" + std::to_string(scene::kMenu.index))) s_.frame();
        return true;
    }
    for (const char* name : {"closeAdvert", "resumeGame"})
        if (s_.shown(name)) {
            letGo();
            if (!s_.tap(name)) s_.frame();
            return true;
        }
    // Read before the fire button is checked; the previous amount is the fallback.
    result_.money = s_.number("txt_money", result_.money);
    // Fallen: the controls went with the player.
    if (!s_.shown("fireButton")) {
        letGo();
        s_.frame();
        return true;
    }
    // Past his fighting time he lays down the controls and lets them come.
    if (w.time().time - gameStart_ > fight_) {
        letGo();
        s_.frame();
        return true;
    }
    holdFire();
    Screen::Sighting target;
    if (nearest(target)) aim_.steer(target.at, target.distance);
    else aim_.scan();
    return true;
}

bool ArcadeRun::play() {
    eng::World& w = s_.world();
    if (begunAt_ < 0) begunAt_ = s_.now();
    // Checked before the scene, so the limit covers menu, loading and fighting alike.
    if (s_.now() - begunAt_ > limit_) {
        letGo();
        return false;
    }
    if (inArcade(w)) {
        if (!result_.started) {
            result_.started = true;
            gameStart_ = w.time().time;
        }
        return fight();
    }
    // The run also begins in the menu: without the ended check it would stop at its first step.
    if (inMenu(w) && result_.ended) {
        result_.backInMenu = true;
        return false;
    }
    // In the menu (or still loading): past its popups to the Arcade button.
    for (const char* name : {"closeAdvert", "close", "indadd", "loadScene"})
        if (s_.shown(name) && s_.tap(name)) return true;
    s_.frame();
    return true;
}

ArcadeResult playArcade(const ArcadePlan& plan) {
    app::Session session(headless(plan.dataDir, plan.seed, plan.fps), nullptr);
    std::string error;
    if (!session.start(error)) {
        std::cerr << "autoplay: " << error << "\n";
        // A failed start gives the defaults: nothing started, score and record -1.
        return {};
    }
    Screen screen(session);
    // The run keeps a reference to screen, which must outlive it.
    ArcadeRun run(screen, plan.limitSeconds, plan.fightSeconds);
    while (screen.open() && run.play()) {
    }
    return run.result();
}

} // namespace autoplay
