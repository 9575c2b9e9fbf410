/*
 * Acts as an advertising network inside the game: it tracks which adverts are loaded, runs one
 * show at a time and reports on rewarded videos. initialize starts the first loads, and show uses
 * up a loaded advert, either finishing the whole show at once or opening the overlay. The overlay
 * later calls closeOverlay, which restores the game and loads the next advert. Methods change
 * loaded_ and showing_ at once but only append events to queue_; afterUpdate hands those to the
 * listener, so the listener can lag behind what isLoaded says.
 */
#include "engine/ads/AdService.h"

#include <algorithm>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/RewardedVideoListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

constexpr std::size_t kKeyLength = 48;
constexpr double kRewardAmount = 1.0;
constexpr const char* kRewardName = "reward";

bool validKey(std::string_view key) {
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Index into loaded_, which has two entries; a further AdKind would share entry 0 with
// interstitials.
int slot(AdKind kind) { return kind == AdKind::Rewarded ? 1 : 0; }

} // namespace

AdService::AdService(World& world) : world_(world) {}

AdService::~AdService() = default;

void AdService::initialize(std::string_view appKey, bool interstitials, bool rewardedVideos) {
    // Recorded before the key is checked, so count also sees calls that were turned down.
    requests_.push_back({"initialize", AdKind::Rewarded});
    if (!validKey(appKey)) {
        Log::line("Adverts: the application key is not 48 lowercase hexadecimal digits; adverts stay off");
        return;
    }
    initialized_ = true;
    // Each kind is loaded the first time it is asked for. Repeating the same flags does nothing
    // more, while a later call that adds a kind loads just that one.
    if (interstitials && !interstitials_) {
        interstitials_ = true;
        load(AdKind::Interstitial);
    }
    if (rewardedVideos && !rewarded_) {
        rewarded_ = true;
        load(AdKind::Rewarded);
    }
}

// The token must belong to the listener, as it alone tells whether the raw pointer may still be
// used. Events already queued go to whoever is registered when they are delivered.
void AdService::setRewardedVideoCallbacks(RewardedVideoListener* listener, const std::shared_ptr<LifeToken>& life) {
    listener_ = listener;
    listenerLife_ = life;
}

bool AdService::isLoaded(AdKind kind) const { return initialized_ && loaded_[slot(kind)]; }

// The loaded state changes at once, while the event waits in the queue. Interstitials change state
// too but send no events.
void AdService::load(AdKind kind) {
    requests_.push_back({"load", kind});
    const bool rewarded = kind == AdKind::Rewarded;
    switch (mode_) {
    case AdMode::FailLoad:
        loaded_[slot(kind)] = false;
        if (rewarded) queue_.push_back({AdEvent::Type::FailedToLoad});
        return;
    case AdMode::Expire:
        // The advert never counts as loaded, so a show request does nothing even before the
        // listener hears of the expiry.
        loaded_[slot(kind)] = false;
        if (rewarded) {
            queue_.push_back({AdEvent::Type::Loaded, false});
            queue_.push_back({AdEvent::Type::Expired});
        }
        return;
    default:
        loaded_[slot(kind)] = true;
        if (rewarded) queue_.push_back({AdEvent::Type::Loaded, false});
    }
}

void AdService::queueRewarded(AdEvent event, AdKind kind) {
    if (kind == AdKind::Rewarded) queue_.push_back(std::move(event));
}

void AdService::show(AdKind kind) {
    requests_.push_back({"show", kind});
    // A request during another show, or with nothing loaded, is dropped without an event, though
    // it stays in requests_.
    if (showing_ || !isLoaded(kind)) return;
    if (mode_ == AdMode::FailShow) {
        // loaded_ is left set, so the same advert can be tried again.
        queueRewarded({AdEvent::Type::ShowFailed}, kind);
        return;
    }
    loaded_[slot(kind)] = false;
    if (mode_ == AdMode::Overlay) {
        openOverlay(kind);
        queueRewarded({AdEvent::Type::Shown}, kind);
        return;
    }
    // In Instant mode a rewarded show queues Shown, Finished, Closed and then, from load, Loaded;
    // the listener gets all four in that order at the next delivery.
    queueRewarded({AdEvent::Type::Shown}, kind);
    queueRewarded({AdEvent::Type::Finished, false, kRewardAmount, kRewardName}, kind);
    queueRewarded({AdEvent::Type::Closed, true}, kind);
    load(kind);
}

void AdService::openOverlay(AdKind kind) {
    Shown s;
    s.kind = kind;
    // The game holds still under the advert, and gets back exactly what it had: an advert
    // over a paused game must not unpause it.
    s.previousScale = world_.time().timeScale;
    s.previousPause = world_.audio().pause;
    // Must be set before buildAdOverlay, whose refresh may already call overlayFinished when
    // rewardedSeconds is 0; with no show recorded that call would be ignored.
    showing_ = s;
    world_.time().timeScale = 0.0f;
    world_.audio().pause = true;
    OverlaySettings settings;
    settings.rewarded = kind == AdKind::Rewarded;
    settings.testing = testing_;
    settings.seconds = settings.rewarded ? rewardedSeconds : 0.0f;
    settings.closeAfter = settings.rewarded ? 0.0f : interstitialCloseAfter;
    overlay_ = buildAdOverlay(world_, houseAdvert, settings);
}

GameObject* AdService::overlay() const { return overlay_.get(); }

void AdService::overlayFinished() {
    // The reward is queued at most once per show. The flag set here is also what closeOverlay
    // sends with Closed.
    if (!showing_ || showing_->finished) return;
    showing_->finished = true;
    queueRewarded({AdEvent::Type::Finished, false, kRewardAmount, kRewardName}, showing_->kind);
}

void AdService::closeOverlay() {
    if (!showing_) return;
    queueRewarded({AdEvent::Type::Closed, showing_->finished}, showing_->kind);
    // Copied because endShow clears showing_, and the next load needs the kind.
    const AdKind kind = showing_->kind;
    endShow();
    load(kind);
}

// Needs showing_ to be set: the saved values are read from it before the reset.
void AdService::endShow() {
    world_.time().timeScale = showing_->previousScale;
    world_.audio().pause = showing_->previousPause;
    showing_.reset();
    if (GameObject* o = overlay_.get()) world_.Destroy(o);
    overlay_ = nullptr;
}

void AdService::post(AdEvent event) { queue_.push_back(std::move(event)); }

void AdService::afterUpdate(World& /*world*/, float /*dt*/) {
    if (queue_.empty()) return;
    // What a listener asks for while it handles these arrives at the next frame's point.
    std::vector<AdEvent> due;
    // Handlers may append to queue_, which could move its storage, so the loop walks a separate
    // vector.
    due.swap(queue_);
    for (const AdEvent& e : due) {
        // Looked up again for each event, since a handler may replace or destroy the listener; the
        // remaining events then go to the new one or are dropped.
        RewardedVideoListener* l = listenerLife_.expired() ? nullptr : listener_;
        if (!l) continue;
        switch (e.type) {
        case AdEvent::Type::Loaded: l->onRewardedVideoLoaded(e.flag); break;
        case AdEvent::Type::FailedToLoad: l->onRewardedVideoFailedToLoad(); break;
        case AdEvent::Type::ShowFailed: l->onRewardedVideoShowFailed(); break;
        case AdEvent::Type::Shown: l->onRewardedVideoShown(); break;
        case AdEvent::Type::Clicked: l->onRewardedVideoClicked(); break;
        case AdEvent::Type::Closed: l->onRewardedVideoClosed(e.flag); break;
        case AdEvent::Type::Finished: l->onRewardedVideoFinished(e.amount, e.name); break;
        case AdEvent::Type::Expired: l->onRewardedVideoExpired(); break;
        }
    }
}

int AdService::count(const std::string& what, AdKind kind) const {
    int n = 0;
    for (auto& r : requests_)
        if (r.what == what && r.kind == kind) ++n;
    return n;
}

} // namespace eng
