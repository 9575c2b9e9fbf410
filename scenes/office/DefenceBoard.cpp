/*
 * Polls the defence manager and the kitchen on each update and copies their numbers to the warning
 * bar and two labels. The shown numbers are cached, so a label's text is rebuilt only on a change,
 * and their start at -1 lets a first count of zero be written too.
 */
#include "scenes/office/DefenceBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/kitchen/Pirozhok.h"

namespace scenes::office {

void DefenceBoard::Update() {
    DefensePelkoManag* d = defence;
    if (!d) return;
    if (eng::Image* bar = timeLeft) {
        if (!bar->gameObject()->activeInHierarchy()) {
            // Forgetting the start while the bar is hidden makes the next warning run from full.
            warnedAt_ = -1.0;
        } else {
            const double now = eng::Time::timeAsDouble();
            if (warnedAt_ < 0) warnedAt_ = now;
            // With a timerWaiting of 40, 10 s in gives a fill of 0.75; zero or less counts as 1 s,
            // which avoids dividing by zero.
            const double wait = d->timerWaiting > 0 ? d->timerWaiting : 1.0;
            bar->setFillAmount(static_cast<float>(1.0 - (now - warnedAt_) / wait));
        }
    }
    if (eng::Text* t = kills; t && (d->kills != shownKills_ || d->targetKills != shownTarget_)) {
        shownKills_ = d->kills;
        shownTarget_ = d->targetKills;
        t->text = std::to_string(shownKills_) + " / " + std::to_string(shownTarget_);
    }
    if (eng::Text* t = pies; t && kitchen && kitchen->pirogi_count != shownPies_) {
        shownPies_ = kitchen->pirogi_count;
        t->text = std::to_string(shownPies_);
    }
}

} // namespace scenes::office
