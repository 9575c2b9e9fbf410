/*
 * Hangs two prompts on the canvas, each run by a component that sits on the canvas itself and so
 * outlives the hiding of its card. The review component receives the menu root, its card and the
 * presses of the counted buttons; the popup component receives the shade that covers the menu.
 * Both cards come from one helper, and the button on each that leads to a store is also listed
 * with the canvas's LinkGate.
 */
#include "scenes/menu/MenuPrompts.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/menu/LinkButtons.h"
#include "game/menu/LinkGate.h"
#include "game/menu/Links.h"
#include "game/menu/Qrv4Chek.h"
#include "game/menu/otzyv.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using eng::Vec2;

constexpr eng::Color kCard{0.08f, 0.08f, 0.1f, 0.97f};
constexpr Vec2 kReviewSize{1100, 560};
constexpr Vec2 kAnswerSize{400, 110};
constexpr eng::Color kPopupShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Vec2 kPopupSize{900, 480};

// Finds the canvas's LinkGate, or adds one on first use, so that all calls for one canvas fill the
// same list of button and link pairs.
void gate(eng::GameObject* canvas, eng::Button* b, links::Link link) {
    auto* g = canvas->GetComponent<LinkGate>();
    if (!g) g = canvas->AddComponent<LinkGate>();
    g->gated.push_back({b, link});
}

// A card that takes the taps on itself only; its title and words by their keys.
eng::GameObject* card(eng::World& world, eng::GameObject* parent, const char* name, const kit::Place& place,
                      const char* titleKey, const char* wordsKey) {
    // The texts take their width from the card: at 1100 wide the title gets 1040 and the words
    // 1020.
    eng::GameObject* c = kit::panel(world, parent, name, place, kCard, true);
    kit::text(world, c, "title", kit::tr(titleKey), {{0.5f, 1}, {0, -70}, {place.size.x - 60, 90}}, 56, pal::kText)->bold = true;
    kit::text(world, c, "words", kit::tr(wordsKey), {{0.5f, 1}, {0, -190}, {place.size.x - 80, 140}}, 38, pal::kTextDim);
    c->SetActive(false);
    return c;
}

void buildReviewPrompt(eng::World& world, eng::GameObject* canvas, eng::GameObject* gmenu, const std::vector<eng::Button*>& counted) {
    auto* review = canvas->AddComponent<otzyv>();
    review->menu = gmenu;
    // Added beside the handlers the button already has, so a press both does its usual work and
    // counts. No entry may be null.
    for (eng::Button* b : counted) b->onClick.add(review, &otzyv::indadd);
    // It stands in the menu's place, so it may sit in the middle over the corridor.
    eng::GameObject* shade = kit::group(world, canvas, "reviewFrame");
    kit::fitReference(shade);
    eng::GameObject* c = card(world, shade, "otzyv1", {{0, 0}, kReviewSize}, "review.title", "review.words");
    // Only the card is shown and hidden; the frame around it stays active and has no shade of its
    // own.
    review->otzyv1 = c;
    kit::ButtonParts rate = kit::button(world, c, "otzUrl", kit::tr("review.rate"), {{0.5f, 0}, {-230, 100}, kAnswerSize}, look::edgedButton());
    // Three handlers on one press: count it, open the page, close the prompt. The other answer
    // counts and closes as well, so either one moves the count on.
    rate->onClick.add(review, &otzyv::indadd);
    rate->onClick.add(review, &otzyv::otzUrl);
    rate->onClick.add(review, &otzyv::closePrompt);
    gate(canvas, rate.button, links::kStorePage);
    kit::ButtonParts later = kit::button(world, c, "indadd", kit::tr("review.later"), {{0.5f, 0}, {230, 100}, kAnswerSize}, look::edgedButton());
    later->onClick.add(review, &otzyv::indadd);
    later->onClick.add(review, &otzyv::closePrompt);
}

// Over the whole menu, taking every tap but its own two: the player closes it, once.
void buildPopup(eng::World& world, eng::GameObject* canvas) {
    auto* popup = canvas->AddComponent<Qrv4Chek>();
    auto* links = canvas->AddComponent<LinkButtons>();
    eng::GameObject* shade = kit::layer(world, canvas, "qrv4UI", kPopupShade);
    kit::fitReference(shade);
    eng::GameObject* c = card(world, shade, "card", {{0, 0}, kPopupSize}, "popup.title", "popup.words");
    // The helper returns its card hidden. Here the shade does the hiding, and a card left inactive
    // would stay unseen when the shade is shown.
    c->SetActive(true);
    kit::ButtonParts show = kit::button(world, c, "storeGame1", kit::tr("popup.show"), {{0.5f, 0}, {-200, 100}, kAnswerSize}, look::edgedButton());
    show->onClick.add(links, &LinkButtons::storeGame1);
    gate(canvas, show.button, links::kFirstGame);
    kit::button(world, c, "close", kit::tr("popup.close"), {{0.5f, 0}, {200, 100}, kAnswerSize}, look::edgedButton())
        ->onClick.add(popup, &Qrv4Chek::close);
    shade->SetActive(false);
    popup->qrv4UI = shade;
}

} // namespace

void buildMenuPrompts(eng::World& world, eng::GameObject* canvas, eng::GameObject* gmenu,
                      const std::vector<eng::Button*>& counted) {
    buildReviewPrompt(world, canvas, gmenu, counted);
    buildPopup(world, canvas);
}

} // namespace scenes::menu
