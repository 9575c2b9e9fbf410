#pragma once
#include <random>
#include <string>

#include "app/autoplay/Screen.h"
#include "app/autoplay/Skill.h"
#include "app/autoplay/YardFight.h"

namespace autoplay {

// A careful guard: he follows the Vorlan on the cameras, answers his wait at the doors with
// both defenders, eats and drinks while the monitor watches him, keeps the kitchen busy,
// drinks a can when the power is gone, sends the intruder from the window and keeps the
// music box wound. He knows only what he has seen.
class CarefulPlayer {
public:
    CarefulPlayer(Screen& screen, Skill skill, unsigned long long seed);

    // One look and at most one action; steps at least one frame.
    void play();

private:
    enum class View { Front, Left, Right, Back, Monitor, Kitchen, Away };
    enum class DoorStep { None, OfferLeft, FeedRight };

    View view();
    bool act();
    bool answerAdvert();
    // The warning of an attack: the box topped up and the window seen first while time allows,
    // then out when the Vorlan is seen far, or when the time to answer runs short.
    bool answerAttack(View v);
    // Out in the yard; what the yard's board shows is remembered for the next attack.
    void outInYard();
    void backIn();
    int piesWanted() const;
    bool windBox(float below);
    bool driveOffIntruder(View v);
    bool powerOut(View v);
    bool stopDrinking();
    bool answerDoors(View v);
    bool takeOutOfKitchen();
    bool cook(View v);
    bool feed();
    bool watch(View v);
    bool glanceAtWindow(View v);

    // One step towards facing `want`; false when already there.
    bool turnTowards(View v, View want);
    // Offers a defender his gift and watches him: true when he kicks it out, as he does
    // only while the Vorlan waits at a door.
    bool gives(const char* control, const char* defender);
    // Taps the monitor's lowering control unless a lowering is under way; true while it is.
    bool lowerMonitor();
    void lookAtCamera();
    void switchCamera(int room);
    void readKitchen();
    bool safeToLeave() const;
    // True when he may go now; otherwise `acted` says whether he did something first.
    bool readyToLeave(View v, bool& acted, bool shortTrip = false);
    // The window seen just now, or the intruder driven off just now.
    bool windowSeenTo() const;
    double reaction();

    Screen& s_;
    YardFight yard_;
    Skill skill_;
    std::mt19937_64 rng_;
    double readyAt_ = 0.0;
    bool trace_ = false;
    bool quick_ = false;
    double nextDelay_ = -1.0;  // set by an action that fixes its own follow-up time
    bool errand_ = false;
    double errandSince_ = 0.0;

    // What he has seen of the Vorlan.
    int shownRoom_ = 0;         // the camera he chose last
    int lastSeenRoom_ = -1;     // -1: lost
    double lastSeenAt_ = -100.0;
    double lostSince_ = 0.0;
    int lostFrom_ = -1;         // where he was last seen before he was lost
    int scanNext_ = 7;
    bool sweptOnce_ = false;
    bool looked_ = false;  // the monitor seen at least once
    int searchStep_ = 0;
    double sentAwayAt_ = -100.0;
    DoorStep door_ = DoorStep::None;
    double doorCheckedAt_ = -100.0;
    double doorStartedAt_ = -100.0;
    double doorPatience_ = 0.0;
    double sweptEmptyAt_ = -100.0;  // a sweep of the rooms just ended without him

    // What he remembers of the kitchen.
    int pies_ = 0;  // read in the kitchen; until then what the night starts with is unknown
    int tea_ = 0;
    int cans_ = 2;
    bool batchOn_ = false;
    bool kettleOn_ = false;
    bool wantDrink_ = false;
    double drinkingSince_ = -1.0;
    double drankAt_ = -100.0;

    // What he has learnt of the attacks: how many come (until the first, a guess).
    int prowlers_ = 15;
    bool wasOut_ = false;

    double windowGlanceAt_ = 0.0;
    double glanceTapAt_ = -100.0;
    double loweredAt_ = -100.0;
    double intruderHitAt_ = 0.0;
    bool intruderNights_ = false;
    bool shortWaits_ = false;
    float boxWhenPressed_ = 0.0f;
    double pressedAt_ = 0.0;
};

} // namespace autoplay
