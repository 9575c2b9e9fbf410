#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace eng {

class World;
class GameObject;
class RewardedVideoListener;
struct Texture;

enum class AdKind { Interstitial, Rewarded };

// How our stand-in for an advertising network behaves.
enum class AdMode {
    Instant,   // every advert is shown and closed at once, unseen (headless default)
    Overlay,   // the house-advert screen, closed by its button (window default)
    FailLoad,  // no advert ever loads
    FailShow,  // adverts load, but showing one fails
    Expire,    // each advert expires as soon as it has loaded
};

// The house advert the overlay shows: the game advertising itself.
struct HouseAdvert {
    std::string title;
    std::string line;
    std::shared_ptr<Texture> picture;
    Color ink = Color::white();
    Color backdrop{0, 0, 0, 1};
};

// A rewarded-video event as the network reports it.
struct AdEvent {
    enum class Type { Loaded, FailedToLoad, ShowFailed, Shown, Clicked, Closed, Finished, Expired } type;
    bool flag = false;  // loaded: precache; closed: watched to the end
    double amount = 0;
    std::string name;
};

// Video adverts: interstitials and rewarded videos. Events reach the rewarded-video listener
// only at one point of the frame (after Update), never from inside a call into the service,
// so a listener may show, load or register again while it handles one. The listener is held
// by its life token: once it is destroyed, its events are dropped.
class AdService : public Subsystem {
public:
    explicit AdService(World& world);
    ~AdService() override;

    // --- what the game asks of an advertising network
    void setTesting(bool testing) { testing_ = testing; }
    void disableLocationPermissionCheck() { locationCheck_ = false; }
    void muteVideosWhenCallsAreMuted(bool mute) { muteWithCalls_ = mute; }
    // Once per run in effect: later calls with a valid key change nothing. A key that is not
    // 48 lowercase hexadecimal digits leaves adverts off, with one log line that never holds it.
    void initialize(std::string_view appKey, bool interstitials, bool rewardedVideos);
    void setRewardedVideoCallbacks(RewardedVideoListener* listener, const std::shared_ptr<LifeToken>& life);
    bool isLoaded(AdKind kind) const;
    // Shows a loaded advert; the outcome comes as events.
    void show(AdKind kind);

    // --- the stand-in's own settings
    void setMode(AdMode mode) { mode_ = mode; }
    AdMode mode() const { return mode_; }
    HouseAdvert houseAdvert;
    float rewardedSeconds = 10.0f;      // how long a rewarded video plays
    float interstitialCloseAfter = 3.0f;  // before the close button shows
    // The network sends an event of its own (tests: a stray or repeated close).
    void post(AdEvent event);

    bool initialized() const { return initialized_; }
    bool testing() const { return testing_; }
    bool showing() const { return showing_.has_value(); }
    // The house advert on screen, or null.
    GameObject* overlay() const;
    // The overlay's close button was tapped.
    void closeOverlay();
    // The overlay's video played to its end.
    void overlayFinished();

    // What was asked, for tests: "initialize", "show", "load".
    struct Request {
        std::string what;
        AdKind kind;
    };
    const std::vector<Request>& requests() const { return requests_; }
    int count(const std::string& what, AdKind kind) const;

    void afterUpdate(World& world, float dt) override;

private:
    struct Shown {
        AdKind kind;
        bool finished = false;
        float previousScale = 1.0f;
        bool previousPause = false;
    };
    void load(AdKind kind);
    void queueRewarded(AdEvent event, AdKind kind);
    void openOverlay(AdKind kind);
    void endShow();

    World& world_;
    AdMode mode_ = AdMode::Instant;
    bool testing_ = false;
    bool locationCheck_ = true;
    bool muteWithCalls_ = false;
    bool initialized_ = false;
    bool interstitials_ = false;
    bool rewarded_ = false;
    bool loaded_[2] = {false, false};
    std::optional<Shown> showing_;
    Ref<GameObject> overlay_;
    RewardedVideoListener* listener_ = nullptr;
    std::weak_ptr<LifeToken> listenerLife_;
    std::vector<AdEvent> queue_;
    std::vector<Request> requests_;
};

} // namespace eng
