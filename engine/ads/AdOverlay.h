#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class World;
class GameObject;
class Text;
struct HouseAdvert;

struct OverlaySettings {
    bool rewarded = false;
    bool testing = false;
    float seconds = 0.0f;     // rewarded: the video's length, counted down as "reward in N"
    float closeAfter = 0.0f;  // interstitial: the close button waits this long
};

// The house-advert screen over every canvas. It counts in unscaled time, as the game's own
// time stands still under it. Its close button is "closeAdvert".
class AdOverlay : public Behaviour<AdOverlay> {
public:
    OverlaySettings settings;
    Ref<Text> countdown;
    Ref<GameObject> closeButton;

    void closeAdvert();
    void Update() override;
    // The countdown and the close button as they stand now.
    void refresh();

private:
    float elapsed_ = 0.0f;
    bool finished_ = false;
};

// Built at the top of every canvas and kept across scene loads; taps never pass it.
GameObject* buildAdOverlay(World& world, const HouseAdvert& advert, const OverlaySettings& settings);

} // namespace eng
