#include "app/autoplay/Soak.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "app/autoplay/ArcadeCheck.h"
#include "app/autoplay/ArcadeRun.h"
#include "app/autoplay/CarefulPlayer.h"
#include "app/autoplay/Headless.h"
#include "app/autoplay/NightWatch.h"
#include "app/autoplay/RandomTapper.h"
#include "app/autoplay/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"

namespace autoplay {
namespace {

int setAside(const std::filesystem::path& dir) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
    return n;
}

// The file as another copy of the game would find it: it opens, passes its check and holds
// what this copy wrote; nothing was set aside as damaged.
std::string storeFaults(const std::filesystem::path& dir, const Stored& after, int asideAtStart) {
    std::string faults;
    auto copy = eng::PrefStore::open(dir / "prefs.db");
    if (!copy->persistent()) faults += " store did not open";
    const Stored onDisk = readStored(*copy);
    if (onDisk.save != after.save || onDisk.deathCount != after.deathCount || onDisk.money != after.money ||
        onDisk.score != after.score)
        faults += " store on disk differs";
    if (setAside(dir) != asideAtStart) faults += " store set aside";
    return faults;
}

bool inOffice(int scene) { return scene == scene::kOffice.index; }

// The first night begins on foot: the way to the office's door is straight ahead.
void walkStep(Screen& s) {
    if (s.holding()) {
        s.frame();
        return;
    }
    if (s.press("moveStick")) s.drag(0.0f, 80.0f);
    else s.frame();
}

// From the menu into the night the store holds, past its popups and the newspaper.
// After the night's end: an advert closed, and past the last story night the ending left for
// the menu, as a player would.
bool tapAway(Screen& s) {
    for (const char* name : {"closeAdvert", "loadsc"})
        if (s.shown(name) && s.tap(name)) return true;
    return false;
}

void menuStep(Screen& s) {
    for (const char* name : {"closeAdvert", "close", "indadd", "resumeGame"})
        if (s.shown(name) && s.tap(name)) return;
    s.frame();
}

// Who plays an arcade run: the arcade player, the tapper from the start, or the tapper from
// the fall on (the arcade player standing until then), so that his taps meet the game-over
// panel and its loads as often as the pause.
enum class Arcader { careful, tapper, tapperAtFall };

// One arcade run from the menu back to it; a tapper still in the arcade after his time is
// relieved by the arcade player, who ends the run. Its line and whether it held every check.
struct ArcadeLeg {
    std::string line;
    bool ok = true;
    bool hang = false;
};

ArcadeLeg arcadeLeg(Screen& screen, const SoakPlan& plan, Arcader who, unsigned long long seed,
                    const std::filesystem::path& dir, int asideAtStart) {
    eng::World& w = screen.world();
    w.random().seed(seed);
    const Stored before = readStored(w.prefs());
    ArcadeTake take(before.score);
    auto inArcade = [&w] { return w.activeSceneIndex() == scene::kArcade.index; };
    ArcadeResult shown;
    bool finished = false;
    if (who != Arcader::careful) {
        ArcadeRun into(screen, plan.limitSeconds, who == Arcader::tapperAtFall ? 0.0 : plan.arcadeFightSeconds);
        bool armed = false;  // the controls were up
        while (screen.open() && into.play()) {
            if (inArcade()) take.look(screen);
            if (inArcade() && who == Arcader::tapper) break;
            armed = armed || (inArcade() && screen.shown("fireButton"));
            if (armed && !screen.shown("fireButton")) break;
        }
        RandomTapper tapper(screen, seed ^ 0x9e3779b97f4a7c15ULL);
        const double start = screen.now();
        while (screen.open() && w.activeSceneIndex() != scene::kMenu.index &&
               screen.now() - start < plan.tapperArcadeSeconds) {
            tapper.play();
            if (inArcade()) take.look(screen);
        }
        tapper.lift();
        finished = w.activeSceneIndex() == scene::kMenu.index;
    }
    if (!finished) {
        ArcadeRun rest(screen, plan.limitSeconds, plan.arcadeFightSeconds);
        while (screen.open() && rest.play())
            if (inArcade()) take.look(screen);
        shown = rest.result();
        finished = shown.backInMenu;
    }
    w.prefs().flush();
    const Stored after = readStored(w.prefs());
    std::string faults = arcadeFaults(before, after, take);
    if (!finished) faults += " hang in scene " + std::to_string(w.activeSceneIndex());
    if (who == Arcader::careful && take.runs() != 1) faults += " " + std::to_string(take.runs()) + " game-over panels, not 1";
    faults += storeFaults(dir, after, asideAtStart);
    ArcadeLeg leg;
    leg.ok = faults.empty();
    leg.hang = !finished;
    char survived[32];
    std::snprintf(survived, sizeof survived, "%.1f", shown.seconds);
    leg.line = std::string("arcade seed ") + std::to_string(seed) + (who == Arcader::careful ? " careful" : who == Arcader::tapper ? " tapper" : " tapper-at-fall") + " runs " +
               std::to_string(take.runs()) + " score " + std::to_string(shown.score) + " survived " + survived +
               " save " + std::to_string(after.save) + " deathCount " + std::to_string(after.deathCount) + " money " +
               std::to_string(after.money) + " record " + std::to_string(after.score) + " taps " +
               std::to_string(screen.taps()) + (faults.empty() ? " ok" : " FAULT" + faults);
    return leg;
}

} // namespace

int runSoak(const SoakPlan& plan, std::ostream& out) {
    app::Options o = headless(plan.dataDir, plan.firstSeed);
    o.ads = "overlay";  // adverts stay up until someone closes them
    app::Session session(o, nullptr);
    std::string error;
    if (!session.start(error)) {
        out << "soak: the game did not start: " << error << "\n";
        return 1;
    }
    eng::World& w = session.world();
    Screen screen(session);
    const std::filesystem::path dir = session.dataDir();
    const int asideAtStart = setAside(dir);
    int failures = 0;
    int played = 0;
    int arcadeRuns = 0, attacks = 0, answered = 0;

    for (int i = 0; i < plan.nights && screen.open(); ++i) {
        const unsigned long long seed = plan.firstSeed * 1000003ULL + static_cast<unsigned long long>(i);
        w.random().seed(seed);
        const bool tapping = i % plan.tapperEvery == plan.tapperEvery - 1;
        // Every other tapper night the careful guard plays it until an attack is announced, so
        // that the tapper's hands meet the warning, the yard and its way back, not only the pause.
        const bool tapAtAttack = tapping && (i / plan.tapperEvery) % 2 == 1;
        Stored before = readStored(w.prefs());
        // Past the last night the story starts again, as a player would.
        if (before.save > 7 && screen.shown("newGame")) {
            screen.tap("newGame");
            if (screen.shown("confirmNewGame")) screen.tap("confirmNewGame");
            before = readStored(w.prefs());
        }
        const int night = before.save;
        RandomTapper tapper(screen, seed ^ 0x9e3779b97f4a7c15ULL);
        CarefulPlayer player(screen, plan.skill, seed);
        const double start = screen.now();
        bool hang = false;
        // Into the office.
        bool resumed = false;
        while (screen.open() && !(inOffice(w.activeSceneIndex()) && screen.shown("totalCanvas"))) {
            if (screen.now() - start > plan.limitSeconds) {
                hang = true;
                break;
            }
            if (w.activeSceneIndex() == scene::kFirstNight.index) {
                walkStep(screen);
            } else if (resumed && tapping && !tapAtAttack) {
                tapper.play();
            } else {
                resumed = resumed || screen.shown("gzaeta") || screen.shown("loading");
                menuStep(screen);
            }
        }
        // The stick's finger comes up in the office, where nothing took its press.
        if (screen.holding()) screen.release();
        // The night, and its end screens, until the menu is back.
        NightWatch watch(screen, night);
        bool ended = false;
        bool warned = false, wentOut = false;  // an attack announced; the guard out in the yard
        int earned = 0;  // what the kitchen's panel counts as paid this night
        while (screen.open() && !hang && w.activeSceneIndex() != scene::kMenu.index) {
            if (screen.now() - start > plan.limitSeconds) hang = true;
            if (inOffice(w.activeSceneIndex())) {
                earned = screen.number("money_txt", earned);
                warned = warned || screen.shown("buttonStart");
                wentOut = wentOut || screen.shown("fireButton");
            }
            if (!ended) ended = watch.look();
            if (tapping && (!tapAtAttack || warned)) tapper.play();
            else if (!ended) player.play();
            else if (!tapAway(screen)) screen.frame();
        }
        ++played;
        w.prefs().flush();
        const Stored after = readStored(w.prefs());
        const NightResult& r = watch.result();
        Stored want = before;
        if (r.ended && r.won) ++want.save;
        if (r.ended && !r.won) ++want.deathCount;
        std::string faults;
        if (hang)
            faults += " hang in scene " + std::to_string(w.activeSceneIndex()) +
                      (screen.shown("death_UI") ? " on the death screen" : "") +
                      (screen.shown("closeAdvert") ? " under an advert" : "");
        if (!tapping || r.ended) {
            if (after.save != want.save) faults += " save " + std::to_string(after.save) + " not " + std::to_string(want.save);
            if (after.deathCount != want.deathCount)
                faults += " deathCount " + std::to_string(after.deathCount) + " not " + std::to_string(want.deathCount);
        }
        if (after.money < before.money) faults += " money fell";
        if (!tapping && after.money != before.money + earned)
            faults += " money " + std::to_string(after.money) + " not " + std::to_string(before.money + earned);
        if (after.score != before.score) faults += " score changed";
        // An attack the careful guard saw is answered in the yard, or the night ends on its own.
        if (!tapping && warned && !wentOut && !r.ended) faults += " attack left unanswered";
        attacks += warned;
        answered += warned && wentOut;
        faults += storeFaults(dir, after, asideAtStart);
        out << "night " << night << " seed " << seed << (tapAtAttack ? " tapper-at-attack " : tapping ? " tapper " : " careful ")
            << (!r.ended ? "left" : r.won ? "won" : "lost " + r.cause) << (warned ? wentOut ? " attack out" : " attack" : "")
            << " save " << after.save << " deathCount "
            << after.deathCount << " money " << after.money << " taps " << screen.taps()
            << (faults.empty() ? " ok" : " FAULT" + faults) << "\n";
        out.flush();
        if (!faults.empty()) ++failures;
        if (hang) break;
        if (plan.arcadeEvery > 0 && i % plan.arcadeEvery == plan.arcadeEvery - 1 && screen.open()) {
            unsigned long long legSeed = seed * 4;
            for (const Arcader who : {Arcader::careful, Arcader::tapper, Arcader::tapperAtFall}) {
                const ArcadeLeg leg = arcadeLeg(screen, plan, who, ++legSeed, dir, asideAtStart);
                out << leg.line << "\n";
                out.flush();
                ++arcadeRuns;
                if (!leg.ok) ++failures;
                hang = hang || leg.hang;
                if (hang) break;
            }
            if (hang) break;
        }
    }
    out << "soak: nights " << played << " taps " << screen.taps() << " faults " << failures << " arcade " << arcadeRuns
        << " attacks " << attacks << " answered " << answered << "\n";
    return failures ? 1 : 0;
}

} // namespace autoplay
