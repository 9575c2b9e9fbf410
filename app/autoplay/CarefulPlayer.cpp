#include "app/autoplay/CarefulPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace autoplay {
namespace {

constexpr int kRooms = 8;
constexpr int kLastRoom = kRooms - 1;
// The bars and the box are answered before they are dangerous, not at the last moment.
constexpr float kEatBelow = 0.75f;
constexpr float kStarving = 0.3f;
constexpr float kWindBelow = 0.4f;
constexpr float kWoundAt = 0.97f;
// Besides the prowlers: the defenders' and his own, and a few for throws that miss.
constexpr int kPiesBesidesAttack = 6;
constexpr float kMissesPerThrow = 0.25f;
constexpr int kTeaWanted = 6;
constexpr int kTeaShort = 2;
constexpr double kStartGrace = 20.0;
constexpr int kPowerToDrinkAt = 10;  // a kitchen scene may be under way when it runs out
// With the Vorlan about to wait at the doors, the can waits for him to be answered, down to
// this: the dark then still leaves time to drink.
constexpr int kPowerLastCall = 3;
// Looking away from the monitor: how often he checks the window, how long he waits for the
// monitor to come up, how long a lost Vorlan may stay lost before the doors are lit.
constexpr double kGlanceEvery = 6.0;
constexpr double kRaiseSeconds = 1.8;
constexpr double kMonitorDownSeconds = 1.5;
// The monitor tilts down for 0.5 s: a second tap starts the tilt over, and a camera switch
// during it swallows the lowering, so he waits for it with his hands off the monitor.
constexpr double kLoweringSeconds = 0.8;
constexpr double kLostBeforeDoors = 9.0;
constexpr double kLostLongBeforeDoors = 15.0;
constexpr int kNearRoom = 4;
constexpr double kLostPerRoom = 1.5;   // seconds lost before the doors, per room he was from them
constexpr double kRecheckDoors = 3.0;
constexpr double kDoorPatience = 5.0;
// Seen in the last room, he is at the doors with his next step or has stepped back: waiting
// much longer than a step only leaves the cameras unwatched.
constexpr double kDoorPatienceSeen = 8.0;
// From this night on he waits at the doors too briefly to be looked for there after he is
// seen in the last room: the guard goes there when he is two rooms away.
constexpr int kShortWaitNight = 6;
constexpr int kSweepBehind = 2;  // lost, he is looked for this far behind where he was seen
// A sweep of the rooms that finds nobody leaves the doors, once he has been lost this long.
constexpr double kLostBeforeEmptySweep = 3.0;
constexpr double kEmptySweepFresh = 3.0;
// Nothing is seen while drinking: the doors are lit straight after, for this long.
constexpr double kDoorPatienceAfterDrink = 2.5;
constexpr double kTurnSeconds = 0.45;  // the chair turns again after 0.41 s
constexpr double kKickWatch = 0.4;     // seconds he watches a defender for the kick
constexpr float kKickDegrees = 30.0f;  // lighting the doors in turn before he is looked for again
// A trip to the kitchen, once begun, is finished unless it drags on.
constexpr double kErrandSeconds = 8.0;
constexpr int kFarRoom = 2;  // he is far enough from the doors for a trip to the kitchen
constexpr double kSightingFresh = 3.0;  // he moves a room at a time, never sooner than this
// Before leaving the doors for long: the box is topped up and the window was seen just now.
constexpr float kWindBeforeLeaving = 0.75f;
constexpr double kWindowFresh = 2.5;
constexpr int kPowerDrinkWhenSafe = 45;  // a can then fills the power within the drink
constexpr double kDrinkSeconds = 6.0;
constexpr double kIntruderJustGone = 8.0;  // driven off, he is away for 20 s at least
// Of the warning's time left: above the first he prepares and waits for the Vorlan to be far;
// below the second he goes whatever he has not done, unless he is feeding the defenders.
constexpr float kPrepareAbove = 0.55f;
constexpr float kGoBelow = 0.35f;
constexpr float kGoAnywayBelow = 0.15f;
constexpr float kWindBeforeAttack = 0.9f;
constexpr double kDoorsFreshForYard = 2.0;
// A look at the doors on the way out and back in: a pie offered is refused if nobody waits.
constexpr double kDoorPatienceGlance = 1.0;
constexpr double kFarSightingFresh = 6.0;  // seen far this recently, he is not near yet
// He comes back to the window some 35 s after he was sent away.
constexpr double kIntruderDueAfter = 22.0;
constexpr float kWaitForIntruderAbove = 0.65f;
// Back in, the Vorlan is looked for first and the window soon after.
constexpr double kWindowAfterBack = 3.0;
constexpr double kHitSpacing = 0.5;  // of the reaction time, between blows at the window

std::string room(const char* prefix, int i) { return prefix + std::to_string(i); }

} // namespace

CarefulPlayer::CarefulPlayer(Screen& screen, Skill skill, unsigned long long seed)
    : s_(screen), yard_(screen), skill_(skill), rng_(seed), trace_(std::getenv("NIGHTOFFICE_AUTOPLAY_TRACE") != nullptr) {}

double CarefulPlayer::reaction() {
    std::uniform_real_distribution<double> spread(-skill_.jitter, skill_.jitter);
    double d = skill_.reaction * (1.0 + spread(rng_));
    if (std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < skill_.lateChance)
        d += std::uniform_real_distribution<double>(0.0, skill_.lateSeconds)(rng_);
    return d < 0.0 ? 0.0 : d;
}

void CarefulPlayer::play() {
    if (!skill_.acts) {
        s_.frame();
        return;
    }
    if (yard_.out()) {
        outInYard();
        return;
    }
    if (wasOut_) backIn();
    // A held wind control is let go as soon as the box is full, whatever else he is doing.
    if (s_.holding()) {
        const float level = s_.fill("timerImage", 1.0f);
        const bool stuck = s_.now() - pressedAt_ > 1.5 && level <= boxWhenPressed_;
        if (level >= kWoundAt || stuck || !s_.shown("totalCanvas")) {
            s_.release();
            return;
        }
    }
    const double before = s_.now();
    nextDelay_ = -1.0;
    if (before >= readyAt_ && act()) {
        readyAt_ = s_.now() + (nextDelay_ >= 0.0 ? nextDelay_ : reaction() * (quick_ ? kHitSpacing : 1.0));
        quick_ = false;
    }
    if (s_.now() == before) s_.frame();
}

CarefulPlayer::View CarefulPlayer::view() {
    if (s_.shown("closeAdvert")) return View::Away;
    if (s_.shown("gameCanvas")) return View::Monitor;
    if (s_.shown("kitchenPanel")) return View::Kitchen;
    if (!s_.shown("roomCanvas")) return View::Away;
    if (s_.shown("leftButton")) return View::Left;
    if (s_.shown("rightButton")) return View::Right;
    if (s_.shown("OnOpenTVClick")) return View::Front;
    if (s_.shown("pirogButton")) return View::Back;
    return View::Away;
}

bool CarefulPlayer::act() {
    if (answerAdvert() || stopDrinking()) return true;
    if (!s_.shown("totalCanvas")) return false;
    intruderNights_ = s_.number("txt_day", 1) >= 2;
    shortWaits_ = s_.number("txt_day", 1) >= kShortWaitNight;
    const View v = view();
    if (v == View::Monitor && s_.now() - loweredAt_ < kLoweringSeconds) return false;
    if (answerAttack(v)) {
        if (trace_) std::fprintf(stderr, "%7.2f view %d attack time %.2f pies %d\n", s_.now(), static_cast<int>(v),
                                 s_.fill("timeLeft", 1.0f), pies_);
        return true;
    }
    if (v == View::Kitchen) readKitchen();
    if (v == View::Front && !s_.shown("vexo")) windowGlanceAt_ = s_.now();
    // Whatever he does next, he has seen what the monitor shows.
    if (v == View::Monitor && !s_.shown("noiseObject") && s_.shownIn(room("cameras", shownRoom_), "vorlanObject")) {
        lastSeenRoom_ = shownRoom_;
        lastSeenAt_ = s_.now();
        searchStep_ = 0;
    }
    const char* what = windBox(kWindBelow)      ? "wind"
                       : driveOffIntruder(v)    ? "intruder"
                       : powerOut(v)            ? "power"
                       : answerDoors(v)         ? "doors"
                       : takeOutOfKitchen()     ? "takeOut"
                       : feed()                 ? "feed"
                       : cook(v)                ? "cook"
                       : glanceAtWindow(v)      ? "glance"
                       : watch(v)               ? "watch"
                                                : nullptr;
    if (trace_ && what)
        std::fprintf(stderr, "%7.2f view %d %s room %d seen %d pies %d tea %d\n", s_.now(), static_cast<int>(v), what,
                     shownRoom_, lastSeenRoom_, pies_, tea_);
    return what != nullptr;
}

bool CarefulPlayer::answerAttack(View v) {
    if (!s_.shown("buttonStart")) return false;
    const float left = s_.fill("timeLeft", 1.0f);
    // The Vorlan near the doors or lost comes first: the warning leaves time for that.
    const bool far = door_ == DoorStep::None && lastSeenRoom_ >= 0 && lastSeenRoom_ < kNearRoom &&
                     s_.now() - lastSeenAt_ < kFarSightingFresh;
    if (left > kPrepareAbove && far) {
        if (windBox(kWindBeforeAttack)) return true;
        if (driveOffIntruder(v)) return true;
        if (intruderNights_ && door_ == DoorStep::None) {
            // Sent away long ago, the intruder is due back: better met now than while outside.
            const bool due = s_.now() - intruderHitAt_ > kIntruderDueAfter;
            if (s_.now() - windowGlanceAt_ > kWindowFresh || (due && left > kWaitForIntruderAbove))
                return v == View::Monitor ? lowerMonitor() : (turnTowards(v, View::Front) || due);
        }
    }
    const bool go = left < kGoAnywayBelow || (door_ == DoorStep::None && (left < kGoBelow || safeToLeave()));
    if (!go) return false;
    // Going out without knowing where he is, he first makes sure he is not waiting already.
    if (door_ == DoorStep::None && !safeToLeave() && s_.now() - doorCheckedAt_ > kDoorsFreshForYard &&
        left >= kGoAnywayBelow && v != View::Kitchen) {
        door_ = DoorStep::OfferLeft;
        doorStartedAt_ = s_.now();
        doorPatience_ = kDoorPatienceGlance;
        return answerDoors(v);
    }
    // The kitchen's panel open, the warning's control is refused.
    if (v == View::Kitchen) return s_.tap("closeKitchen");
    if (s_.holding()) s_.release();
    return s_.tap("buttonStart");
}

void CarefulPlayer::outInYard() {
    wasOut_ = true;
    const std::string tally = s_.text("kills");
    const auto slash = tally.find('/');
    if (slash != std::string::npos) {
        const int target = std::atoi(tally.c_str() + slash + 1);
        if (target > 0) prowlers_ = target;
    }
    const int pies = s_.number("pies", pies_);
    if (trace_ && pies != pies_) std::fprintf(stderr, "%7.2f yard %s pies %d\n", s_.now(), tally.c_str(), pies);
    pies_ = pies;
    yard_.fight();
}

void CarefulPlayer::backIn() {
    if (trace_) std::fprintf(stderr, "%7.2f back in, pies %d of %d wanted\n", s_.now(), pies_, piesWanted());
    // He was not watching while outside: the doors first, as the Vorlan may have come while
    // he was out, then the cameras from the doors' side.
    wasOut_ = false;
    const double now = s_.now();
    lastSeenRoom_ = -1;
    lostFrom_ = kNearRoom;
    lostSince_ = now;
    scanNext_ = kLastRoom;
    sweptOnce_ = false;
    searchStep_ = 0;
    doorCheckedAt_ = now;
    door_ = DoorStep::OfferLeft;
    doorStartedAt_ = now;
    doorPatience_ = kDoorPatienceGlance;
    windowGlanceAt_ = now - kGlanceEvery + kWindowAfterBack;
}

int CarefulPlayer::piesWanted() const {
    return static_cast<int>(static_cast<float>(prowlers_) * (1.0f + kMissesPerThrow)) + kPiesBesidesAttack;
}

bool CarefulPlayer::answerAdvert() { return s_.shown("closeAdvert") && s_.tap("closeAdvert"); }

bool CarefulPlayer::windBox(float below) {
    if (s_.holding() || !s_.shown("timerImage")) return false;
    const float level = s_.fill("timerImage", 1.0f);
    if (level >= below) return false;
    boxWhenPressed_ = level;
    pressedAt_ = s_.now();
    return s_.press("pointDown");
}

bool CarefulPlayer::powerOut(View v) {
    const bool dark = s_.shown("room_death");
    const int power = s_.number("text_power", 100);
    if (dark || power <= kPowerToDrinkAt) wantDrink_ = true;
    if (cans_ <= 0) return false;
    // A door half answered is finished first: the dark gives five seconds, he does not. A door
    // only watched is left for the drink.
    if (!dark && power > kPowerToDrinkAt) wantDrink_ = false;
    if (!dark && door_ == DoorStep::FeedRight) return false;
    // Seen in the last room or looked for at the doors, he may be waiting there already, and
    // the drink would leave the doors unwatched for longer than his wait: the doors come first.
    const bool lastCall = dark || power <= kPowerLastCall;
    const bool coming = door_ == DoorStep::OfferLeft || (lastSeenRoom_ == kLastRoom && s_.now() - lastSeenAt_ < 2.0);
    if (!lastCall && coming) return false;
    if (wantDrink_) door_ = DoorStep::None;
    // Lower but not yet low, he drinks only when the Vorlan is far and the rest is seen to.
    if (!wantDrink_ && power <= kPowerDrinkWhenSafe && v != View::Kitchen && v != View::Back) {
        bool acted = false;
        if (!readyToLeave(v, acted, true)) return acted;
        wantDrink_ = true;
    }
    if (!wantDrink_) return false;
    // Nothing is seen while drinking: even a drink that must be had waits for a look at the
    // window, unless the dark leaves no time.
    if (!dark && intruderNights_ && v != View::Kitchen && v != View::Back && !windowSeenTo()) {
        if (v == View::Front) return false;
        return turnTowards(v, View::Front);
    }
    if (v == View::Kitchen) {
        if (s_.tap("buttonEnergy")) {
            --cans_;
            wantDrink_ = false;
            return true;
        }
        wantDrink_ = false;
        return s_.tap("closeKitchen");
    }
    if (v == View::Back) return s_.tap("pirogButton");
    return turnTowards(v, View::Back);
}

bool CarefulPlayer::stopDrinking() {
    if (!s_.shown("buttonStopEnergy")) {
        if (drinkingSince_ >= 0.0) drankAt_ = s_.now();
        drinkingSince_ = -1.0;
        return false;
    }
    if (drinkingSince_ < 0.0) drinkingSince_ = s_.now();
    // Nothing is seen while drinking: he cuts it short rather than leave the doors for long.
    if (s_.now() - drinkingSince_ < kDrinkSeconds) return false;
    return s_.tap("buttonStopEnergy");
}

bool CarefulPlayer::driveOffIntruder(View v) {
    if (v != View::Front || !s_.shown("vexo")) return false;
    windowGlanceAt_ = s_.now();
    intruderHitAt_ = s_.now();
    if (!s_.tap("vexo")) return false;
    // Blow after blow: only the first waits for the whole reaction.
    quick_ = true;
    return true;
}

bool CarefulPlayer::gives(const char* control, const char* defender) {
    if (!s_.tap(control)) return false;
    for (int f = 0; f < static_cast<int>(kKickWatch * s_.fps()); ++f) {
        if (s_.swung(defender, "body/legKick", kKickDegrees)) {
            if (trace_) std::fprintf(stderr, "%7.2f %s kicks\n", s_.now(), defender);
            return true;
        }
        s_.frame();
    }
    if (trace_) std::fprintf(stderr, "%7.2f %s refused\n", s_.now(), defender);
    return false;
}

bool CarefulPlayer::answerDoors(View v) {
    if (s_.shown("room_death")) {
        door_ = DoorStep::None;
        return false;
    }
    const double now = s_.now();
    if (door_ == DoorStep::None) {
        // Lost near the doors, he is looked for there soon; lost far from them, only after long.
        const double lostFor = lastSeenRoom_ < 0 ? now - lostSince_ : 0.0;
        // Lost from the last rooms and not found beside them, he is most likely at the doors.
        // Every room from the doors down to where he was lost seen empty, the doors come first.
        const bool sweptToHim = lastSeenRoom_ < 0 && !sweptOnce_ && scanNext_ < lostFrom_ && shownRoom_ == lostFrom_;
        const bool lostNear = lostFrom_ >= kNearRoom && now - doorCheckedAt_ > kRecheckDoors &&
                              (sweptToHim || lostFor > kLostPerRoom * (kLastRoom - lostFrom_));
        const bool sweptEmpty = lastSeenRoom_ < 0 && now - sweptEmptyAt_ < kEmptySweepFresh && lostFor > kLostBeforeEmptySweep &&
                                now - doorCheckedAt_ > kRecheckDoors;
        const bool lost = lostNear || sweptEmpty ||
                          (now - doorCheckedAt_ > kLostBeforeDoors && lostFor > kLostLongBeforeDoors);
        // In the last room he is one step from the doors: wait for him there.
        const bool inLastRoom = lastSeenRoom_ >= kLastRoom - (shortWaits_ ? 1 : 0) && now - lastSeenAt_ < 2.0;
        // Back from a drink with him last seen near the doors or lost, the doors come first.
        const bool afterDrink = now - drankAt_ < 1.0 && (lastSeenRoom_ < 0 || lastSeenRoom_ >= kNearRoom) &&
                                now - sentAwayAt_ > kLostBeforeDoors;
        if (!lost && !inLastRoom && !afterDrink) return false;
        door_ = DoorStep::OfferLeft;
        doorStartedAt_ = now;
        doorPatience_ = inLastRoom ? kDoorPatienceSeen : afterDrink ? kDoorPatienceAfterDrink : kDoorPatience;
        drankAt_ = -100.0;
        sweptEmptyAt_ = -100.0;
    }
    // Waiting for him at a door, he still looks round at the window now and then.
    if (intruderNights_ && now - windowGlanceAt_ > kGlanceEvery && v != View::Front) return turnTowards(v, View::Front);
    if (door_ == DoorStep::OfferLeft) {
        if (turnTowards(v, View::Left)) return true;
        // The pie is refused, for nothing, until he stands waiting at one of the doors.
        if (gives("kickingPelko", "Pelko")) {
            --pies_;
            door_ = DoorStep::FeedRight;
            return true;
        }
        if (now - doorStartedAt_ < doorPatience_) return true;
        // Not at the doors after all: back to the cameras, from the last room down.
        door_ = DoorStep::None;
        doorCheckedAt_ = now;
        lastSeenRoom_ = -1;
        // Seen in the last room he has stepped back a room, most likely; lost long, anywhere.
        lostFrom_ = doorPatience_ == kDoorPatience ? kNearRoom - 1 : kLastRoom - 1;
        lostSince_ = now;
        scanNext_ = kLastRoom;
    sweptOnce_ = false;
        return true;
    }
    if (turnTowards(v, View::Right)) return true;
    if (!gives("kickingVexo", "Vexo") && now - doorStartedAt_ < kDoorPatience + kLostBeforeDoors) return true;
    --tea_;
    // Both fed: he goes back down the cameras, somewhere not yet seen.
    door_ = DoorStep::None;
    sentAwayAt_ = now;
    doorCheckedAt_ = now;
    lastSeenRoom_ = -1;
    lostFrom_ = -1;  // sent back to the middle rooms, and from there further back
    lostSince_ = now;
    scanNext_ = 5;
    return true;
}

bool CarefulPlayer::takeOutOfKitchen() {
    // Only a take-out that took (its control gone) counts.
    if (s_.shown("dropButton") && s_.tap("dropButton")) {
        if (!s_.shown("dropButton")) {
            pies_ += 12;
            batchOn_ = false;
        }
        return true;
    }
    if (s_.shown("dropButtonChai") && s_.tap("dropButtonChai")) {
        if (!s_.shown("dropButtonChai")) {
            tea_ += 5;
            kettleOn_ = false;
        }
        return true;
    }
    return false;
}

bool CarefulPlayer::feed() {
    const float hunger = s_.fill("golod_bar", 1.0f);
    const float thirst = s_.fill("zhazh_bar", 1.0f);
    // One of each is kept for the defenders unless the bar itself is the danger.
    if (s_.shown("butonEat") && hunger < kEatBelow && (pies_ > 1 || hunger < kStarving)) {
        if (s_.tap("butonEat")) {
            --pies_;
            return true;
        }
    }
    if (s_.shown("butonZhazh") && thirst < kEatBelow && (tea_ > 1 || thirst < kStarving)) {
        if (s_.tap("butonZhazh")) {
            --tea_;
            return true;
        }
    }
    return false;
}

bool CarefulPlayer::safeToLeave() const {
    const double now = s_.now();
    // Looked for and not seen at the start, he is not yet about, for a while.
    if (now < kStartGrace && lastSeenAt_ < 0.0 && looked_) return true;
    if (now - sentAwayAt_ < 4.0) return true;
    return lastSeenRoom_ >= 0 && lastSeenRoom_ <= kFarRoom && now - lastSeenAt_ < kSightingFresh;
}

bool CarefulPlayer::windowSeenTo() const {
    return !intruderNights_ || s_.now() - windowGlanceAt_ < kWindowFresh || s_.now() - intruderHitAt_ < kIntruderJustGone;
}

bool CarefulPlayer::readyToLeave(View v, bool& acted, bool shortTrip) {
    acted = windBox(kWindBeforeLeaving);
    if (acted) return false;
    // A drink is over sooner than a kitchen scene: the Vorlan a room nearer will do.
    const bool nearerWillDo = shortTrip && lastSeenRoom_ >= 0 && lastSeenRoom_ <= kFarRoom + 1 &&
                              s_.now() - lastSeenAt_ < kSightingFresh;
    if (!safeToLeave() && !nearerWillDo) return false;
    if (windowSeenTo()) return true;
    acted = v == View::Monitor ? lowerMonitor() : turnTowards(v, View::Front);
    return false;
}

bool CarefulPlayer::cook(View v) {
    // The warning up, the kitchen's scene would keep him from answering it.
    if (s_.shown("buttonStart")) return false;
    const bool pies = !batchOn_ && pies_ < piesWanted();
    const bool tea = !kettleOn_ && tea_ < kTeaWanted;
    if (!pies && !tea) return false;
    if (v != View::Kitchen && !errand_) {
        bool acted = false;
        if (!readyToLeave(v, acted)) return acted;
    }
    if (!errand_) errandSince_ = s_.now();
    errand_ = s_.now() - errandSince_ < kErrandSeconds;
    if (!errand_) return false;
    if (v == View::Kitchen) {
        errand_ = false;
        // The batch first, as the attacks need many; the kettle first only when tea runs short.
        const bool kettleFirst = tea && tea_ <= kTeaShort;
        if (kettleFirst && s_.shown("startChainik") && s_.tap("startChainik")) {
            kettleOn_ = true;
            return true;
        }
        if (pies && s_.shown("startLepka") && s_.tap("startLepka")) {
            batchOn_ = true;
            return true;
        }
        if (tea && s_.shown("startChainik") && s_.tap("startChainik")) {
            kettleOn_ = true;
            return true;
        }
        // What the panel does not offer is busy already.
        if (pies && !s_.shown("startLepka")) batchOn_ = true;
        if (tea && !s_.shown("startChainik")) kettleOn_ = true;
        return s_.tap("closeKitchen");
    }
    if (v == View::Back) return s_.tap("pirogButton");
    if (v == View::Away) return false;
    return turnTowards(v, View::Back);
}

bool CarefulPlayer::glanceAtWindow(View v) {
    // The window, and the kitchen's cards, are seen only with the monitor down.
    if (!(intruderNights_ || batchOn_ || kettleOn_) || v != View::Monitor) return false;
    if (s_.now() - windowGlanceAt_ < kGlanceEvery || s_.now() - glanceTapAt_ < kMonitorDownSeconds) return false;
    // The window counts as seen only once he faces it: a refused tap (the monitor still
    // coming up) is tried again.
    if (!lowerMonitor()) return false;
    glanceTapAt_ = s_.now();
    return true;
}

bool CarefulPlayer::lowerMonitor() {
    if (s_.now() - loweredAt_ < kLoweringSeconds) return true;
    if (!s_.tap("OnCloseTVClick")) return false;
    loweredAt_ = s_.now();
    return true;
}

bool CarefulPlayer::turnTowards(View v, View want) {
    if (v == want) return false;
    if (v == View::Away) return true;  // nothing to turn: wait for the view to come back
    if (v == View::Kitchen) return s_.tap("closeKitchen");
    if (v == View::Monitor) return lowerMonitor();
    auto ring = [](View x) {
        switch (x) {
        case View::Front: return 0;
        case View::Right: return 1;
        case View::Back: return 2;
        default: return 3;
        }
    };
    const int diff = (ring(want) - ring(v) + 4) % 4;
    // A turn planned ahead follows the last as soon as the chair lets it.
    nextDelay_ = kTurnSeconds;
    return s_.tap(diff == 3 ? "OnLeftButtonClick" : "OnRightButtonClick");
}

void CarefulPlayer::readKitchen() {
    pies_ = s_.number("txt_total_count", pies_);
    tea_ = s_.number("txt_count_ch", tea_);
    cans_ = s_.number("txt_count_can", cans_);
}

bool CarefulPlayer::watch(View v) {
    if (v == View::Kitchen) return s_.tap("closeKitchen");
    if (v == View::Away) return false;
    if (v == View::Monitor) {
        lookAtCamera();
        return true;
    }
    if (v != View::Front) return turnTowards(v, View::Front);
    if (s_.shown("room_death")) return false;
    if (!s_.tap("OnOpenTVClick")) return false;
    readyAt_ = s_.now() + kRaiseSeconds;
    return false;
}

void CarefulPlayer::switchCamera(int r) {
    if (r == shownRoom_) return;
    if (s_.tap(room("ToggleCamera", r))) shownRoom_ = r;
}

void CarefulPlayer::lookAtCamera() {
    const double now = s_.now();
    if (s_.shown("noiseObject")) return;
    looked_ = true;
    if (s_.shownIn(room("cameras", shownRoom_), "vorlanObject")) {
        lastSeenRoom_ = shownRoom_;
        lastSeenAt_ = now;
        searchStep_ = 0;
        return;
    }
    if (lastSeenRoom_ >= 0) {
        // He moves one room at a time: where he was, one on, one back.
        const int order[] = {lastSeenRoom_ + 1, lastSeenRoom_ - 1, lastSeenRoom_};
        while (searchStep_ < 3) {
            const int r = order[searchStep_++];
            if (r >= 0 && r < kRooms && r != shownRoom_) {
                switchCamera(r);
                return;
            }
        }
        lostFrom_ = lastSeenRoom_;
        lastSeenRoom_ = -1;
        lostSince_ = now;
        scanNext_ = kLastRoom;
    sweptOnce_ = false;
    }
    // Lost: the first sweep runs from the rooms nearest the doors down to a little behind
    // where he was seen, as he goes further back only when sent away; the next ones, all rooms.
    switchCamera(scanNext_);
    const int lowest = sweptOnce_ || lostFrom_ < 0 ? 0 : std::max(0, lostFrom_ - kSweepBehind);
    if (scanNext_ <= lowest) {
        sweptOnce_ = true;
        if (lostFrom_ < kNearRoom) sweptEmptyAt_ = now;
    }
    scanNext_ = scanNext_ <= lowest ? kLastRoom : scanNext_ - 1;
}

} // namespace autoplay
