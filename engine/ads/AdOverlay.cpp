/*
 * Builds the house-advert screen and runs its countdown and close button. buildAdOverlay creates
 * the canvas and its children, gives the AdOverlay component references to the parts that change,
 * and calls refresh once so that the screen is right before the first Update. From then on Update
 * adds up time and refresh derives the text and the button from it. Control goes back to AdService
 * through overlayFinished, when a rewarded video has run its length, and through closeOverlay,
 * when the button is clicked; restoring the game and removing the screen are left to the service.
 */
#include "engine/ads/AdOverlay.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Above any canvas a scene could ask for.
constexpr int kOverlayOrder = INT_MAX / 2;
constexpr Color kCloseFace{0.92f, 0.92f, 0.92f, 1};
constexpr Color kCloseInk{0.05f, 0.05f, 0.05f, 1};
constexpr Color kTestInk{1.0f, 0.85f, 0.1f, 1};
constexpr Color kCountdownInk{1, 1, 1, 0.85f};

RectTransform* place(GameObject* o, Vec2 anchor, Vec2 at, Vec2 size) {
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = anchor;
    r->anchorMax = anchor;
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return r;
}

Text* words(World& world, GameObject* parent, const char* name, const std::string& text, Vec2 anchor, Vec2 at, Vec2 size,
            int fontSize, Color ink) {
    GameObject* o = world.create(name, parent);
    place(o, anchor, at, size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = ink;
    return t;
}

int wholeSecondsLeft(float total, float elapsed) { return static_cast<int>(std::ceil(total - elapsed - 1e-4f)); }

} // namespace

// closeOverlay asks the world to destroy the object this component sits on, so no step that uses
// the component belongs after the call.
void AdOverlay::closeAdvert() { world().ads().closeOverlay(); }

void AdOverlay::Update() {
    elapsed_ += Time::unscaledDeltaTime();
    refresh();
}

// Works from settings and elapsed_ alone and can be called at any time. The interstitial branch
// returns early, so only rewarded adverts report an end to the service.
void AdOverlay::refresh() {
    if (!settings.rewarded) {
        const bool canClose = elapsed_ >= settings.closeAfter;
        if (GameObject* b = closeButton.get()) b->SetActive(canClose);
        if (Text* t = countdown.get())
            t->text = canClose ? "" : "You can close this advert in " + std::to_string(wholeSecondsLeft(settings.closeAfter, elapsed_));
        return;
    }
    // finished_ latches, so the service hears of the end once although this runs every frame.
    if (!finished_ && elapsed_ >= settings.seconds) {
        finished_ = true;
        world().ads().overlayFinished();
    }
    if (Text* t = countdown.get())
        t->text = finished_ ? "Reward earned: close the advert to take it"
                            : "Reward in " + std::to_string(wholeSecondsLeft(settings.seconds, elapsed_));
}

GameObject* buildAdOverlay(World& world, const HouseAdvert& advert, const OverlaySettings& settings) {
    GameObject* root = world.create("houseAdvert");
    root->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    root->AddComponent<RectTransform>()->fill();
    world.DontDestroyOnLoad(root);

    // The backdrop takes every tap that misses the close button.
    GameObject* backdrop = world.create("advertBackdrop", root);
    backdrop->AddComponent<RectTransform>()->fill();
    auto* fillImage = backdrop->AddComponent<Image>();
    fillImage->color = advert.backdrop;
    fillImage->raycastTarget = true;

    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->settings = settings;

    if (advert.picture) {
        GameObject* picture = world.create("advertPicture", root);
        place(picture, {0.5f, 0.5f}, {0, 90}, {1100, 560});
        auto* image = picture->AddComponent<Image>();
        image->texture = advert.picture;
        image->raycastTarget = false;
    }
    words(world, root, "advertTitle", advert.title, {0.5f, 0.5f}, {0, -260}, {1400, 120}, 96, advert.ink)->bold = true;
    words(world, root, "advertLine", advert.line, {0.5f, 0.5f}, {0, -360}, {1400, 70}, 40, advert.ink);
    // Starts empty because refresh writes the text.
    overlay->countdown = words(world, root, "advertCountdown", "", {0.5f, 0.0f}, {0, 60}, {1400, 60}, 40, kCountdownInk);
    words(world, root, "advertMark", "Advert", {0.0f, 1.0f}, {130, -60}, {220, 60}, 36, kCountdownInk);
    if (settings.testing) words(world, root, "advertTest", "TEST", {0.0f, 1.0f}, {340, -60}, {200, 70}, 48, kTestInk)->bold = true;

    GameObject* close = world.create("closeAdvert", root);
    place(close, {1.0f, 1.0f}, {-110, -90}, {160, 120});
    auto* face = close->AddComponent<Image>();
    face->color = kCloseFace;
    auto* button = close->AddComponent<Button>();
    button->onClick.add(overlay, &AdOverlay::closeAdvert);
    words(world, close, "label", "X", {0.5f, 0.5f}, {0, 0}, {160, 120}, 64, kCloseInk)->bold = true;
    // For a rewarded advert this line alone decides: refresh leaves its button as it is, so the
    // viewer can close early and forgo the reward. An interstitial's button starts hidden when
    // closeAfter is above 0.
    close->SetActive(settings.rewarded || settings.closeAfter <= 0.0f);
    overlay->closeButton = close;
    // Must come after countdown and closeButton are set, as refresh writes through both.
    overlay->refresh();
    return root;
}

} // namespace eng
