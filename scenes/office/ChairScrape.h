#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RoomControls;

namespace scenes::office {

// The turn controls: the chair scrapes only when the turn is taken, not when it is refused
// while a turn is still settling.
class ChairScrape : public eng::Behaviour<ChairScrape> {
public:
    eng::Ref<RoomControls> controls;
    eng::Ref<eng::AudioSource> scrape;

    void OnLeftButtonClick();
    void OnRightButtonClick();

private:
    void turn(void (RoomControls::*action)());
};

} // namespace scenes::office
