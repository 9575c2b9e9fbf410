#include "app/autoplay/Soak.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "app/autoplay/CarefulPlayer.h"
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

// The story's saved values the night is checked against.
struct Saved {
    int save = 0, deathCount = 0, money = 0;
};

Saved read(eng::PrefStore& p) {
    return {p.getInt(std::string(pref::kSave), pref::kSaveDefault),
            p.getInt(std::string(pref::kDeathCount), pref::kDeathCountDefault),
            p.getInt(std::string(pref::kMoney), pref::kMoneyDefault)};
}

int setAside(const std::filesystem::path& dir) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
    return n;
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
void menuStep(Screen& s) {
    for (const char* name : {"closeAdvert", "close", "indadd", "resumeGame"})
        if (s.shown(name) && s.tap(name)) return;
    s.frame();
}

} // namespace

int runSoak(const SoakPlan& plan, std::ostream& out) {
    app::Options o;
    o.headless = true;
    o.dataDir = plan.dataDir;
    o.seed = plan.firstSeed;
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

    for (int i = 0; i < plan.nights && screen.open(); ++i) {
        const unsigned long long seed = plan.firstSeed * 1000003ULL + static_cast<unsigned long long>(i);
        w.random().seed(seed);
        const bool tapping = i % plan.tapperEvery == plan.tapperEvery - 1;
        Saved before = read(w.prefs());
        // Past the last night the story starts again, as a player would.
        if (before.save > 7 && screen.shown("newGame")) {
            screen.tap("newGame");
            if (screen.shown("confirmNewGame")) screen.tap("confirmNewGame");
            before = read(w.prefs());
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
            } else if (resumed && tapping) {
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
        int earned = 0;  // what the kitchen's panel counts as paid this night
        while (screen.open() && !hang && w.activeSceneIndex() != scene::kMenu.index) {
            if (screen.now() - start > plan.limitSeconds) hang = true;
            if (inOffice(w.activeSceneIndex())) earned = screen.number("money_txt", earned);
            if (!ended) ended = watch.look();
            if (tapping) tapper.play();
            else if (!ended) player.play();
            else if (!(screen.shown("closeAdvert") && screen.tap("closeAdvert"))) screen.frame();
        }
        ++played;
        w.prefs().flush();
        const Saved after = read(w.prefs());
        const NightResult& r = watch.result();
        Saved want = before;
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
        // The file as another copy of the game would find it: it opens, passes its check and
        // holds what this copy wrote.
        {
            auto copy = eng::PrefStore::open(dir / "prefs.db");
            if (!copy->persistent()) faults += " store did not open";
            const Saved onDisk = read(*copy);
            if (onDisk.save != after.save || onDisk.deathCount != after.deathCount || onDisk.money != after.money)
                faults += " store on disk differs";
        }
        if (setAside(dir) != asideAtStart) faults += " store set aside";
        out << "night " << night << " seed " << seed << (tapping ? " tapper " : " careful ")
            << (!r.ended ? "left" : r.won ? "won" : "lost " + r.cause) << " save " << after.save << " deathCount "
            << after.deathCount << " money " << after.money << " taps " << screen.taps()
            << (faults.empty() ? " ok" : " FAULT" + faults) << "\n";
        out.flush();
        if (!faults.empty()) ++failures;
        if (hang) break;
    }
    out << "soak: nights " << played << " taps " << screen.taps() << " faults " << failures << "\n";
    return failures ? 1 : 0;
}

} // namespace autoplay
