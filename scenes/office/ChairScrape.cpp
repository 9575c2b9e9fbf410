/*
 * Sends both turn buttons through one helper, which runs the matching RoomControls action and
 * judges by camPos whether it was taken.
 */
#include "scenes/office/ChairScrape.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/RoomControls.h"

namespace scenes::office {

void ChairScrape::OnLeftButtonClick() { turn(&RoomControls::OnLeftButtonClick); }
void ChairScrape::OnRightButtonClick() { turn(&RoomControls::OnRightButtonClick); }

void ChairScrape::turn(void (RoomControls::*action)()) {
    RoomControls* c = controls;
    if (!c) return;
    // Read before the call: the action returns nothing, so a changed camPos is the sign of a turn.
    const int before = c->camPos;
    (c->*action)();
    if (eng::AudioSource* a = scrape; a && c->camPos != before) a->Play();
}

} // namespace scenes::office
