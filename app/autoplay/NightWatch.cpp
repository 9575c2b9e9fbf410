/*
 * Judges how a night ended from what each look at the screen shows. A look tests for the win
 * screen first, then an advert, then a missing office canvas, which counts as a death; otherwise
 * it stores the bars, the dark and the street's screamers for the look that follows. Seconds are
 * the number of such looks divided by the frame rate.
 */
#include "app/autoplay/NightWatch.h"

#include <string>

namespace autoplay {
namespace {

constexpr float kEmpty = 0.001f;
constexpr int kStreetScreamers = 4;

} // namespace

NightWatch::NightWatch(Screen& screen, int night) : s_(screen) { result_.night = night; }

bool NightWatch::streetScreamer() {
    for (int i = 0; i < kStreetScreamers; ++i)
        if (s_.shown("screamersStreet" + std::to_string(i))) return true;
    return false;
}

bool NightWatch::look() {
    if (result_.ended) return true;
    if (s_.shown("win_UI")) {
        result_.ended = result_.won = true;
        result_.seconds = static_cast<double>(frames_) / s_.fps();
        result_.powerAt6 = s_.number("text_power", -1);
        return true;
    }
    // Passed over before the canvas test, so an advert neither counts as a death nor adds to the
    // frames.
    if (s_.shown("closeAdvert")) return false;
    if (!s_.shown("totalCanvas")) {
        result_.ended = true;
        result_.seconds = static_cast<double>(frames_) / s_.fps();
        // The bars stay readable under the death: the frame that killed may have emptied one.
        hunger_ = s_.fill("golod_bar", hunger_);
        thirst_ = s_.fill("zhazh_bar", thirst_);
        box_ = s_.fill("timerImage", box_);
        yard_ = yard_ || streetScreamer();
        // The first match wins: with hunger at 0 and the room dark the cause is hunger, and vorlan
        // is what remains.
        if (s_.shown("vexoScreamer")) result_.cause = "window";
        else if (yard_) result_.cause = "yard";
        else if (hunger_ <= kEmpty) result_.cause = "hunger";
        else if (thirst_ <= kEmpty) result_.cause = "thirst";
        else if (box_ <= kEmpty) result_.cause = "musicBox";
        else if (dark_) result_.cause = "dark";
        else result_.cause = "vorlan";
        return true;
    }
    ++frames_;
    hunger_ = s_.fill("golod_bar", hunger_);
    thirst_ = s_.fill("zhazh_bar", thirst_);
    box_ = s_.fill("timerImage", box_);
    dark_ = s_.shown("room_death");
    // Killed outside (a prowler's touch, or the warning left unanswered): the street's screamer.
    yard_ = streetScreamer();
    return false;
}

} // namespace autoplay
