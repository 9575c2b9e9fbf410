/*
 * Builds a page of link buttons under the given parent and returns the switch that holds it. Each
 * link button passes through one helper, which binds its click to a LinkButtons method and lists
 * it with its link in the gate. The gate and the switch sit on the parent, so hiding the page
 * doesn't make them inactive with it.
 */
#include "scenes/menu/MenuLinks.h"

#include <string>

#include "engine/core/World.h"
#include "game/menu/LinkButtons.h"
#include "game/menu/LinkGate.h"
#include "game/menu/Links.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/menu/MenuPage.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using eng::Vec2;
using Action = void (LinkButtons::*)();

// Holds bare pointers to text it doesn't own, so the strings must outlive the call that uses the
// entry.
struct Entry {
    const char* name;
    const char* caption;  // a key of the language tables
    links::Link link;
    Action action;
};

constexpr eng::Color kShade{0.02f, 0.02f, 0.035f, 1.0f};
constexpr Vec2 kButtonSize{270, 96};
constexpr float kPitchX = 290;
constexpr float kPitchY = 115;
constexpr int kColumns = 6;

// The order matters: entry g is paired with link kFirstGame + g and with the caption numbered g +
// 1. Too few entries would leave null actions at the end.
constexpr Action kGames[links::kOtherGames] = {
    &LinkButtons::storeGame1,  &LinkButtons::storeGame2,  &LinkButtons::storeGame3,  &LinkButtons::storeGame4,
    &LinkButtons::storeGame5,  &LinkButtons::storeGame6,  &LinkButtons::storeGame7,  &LinkButtons::storeGame8,
    &LinkButtons::storeGame9,  &LinkButtons::storeGame10, &LinkButtons::storeGame11, &LinkButtons::storeGame12,
    &LinkButtons::storeGame13, &LinkButtons::storeGame14, &LinkButtons::storeGame15, &LinkButtons::storeGame16,
    &LinkButtons::storeGame17, &LinkButtons::storeGame18};

void linkButton(eng::World& world, eng::GameObject* page, LinkButtons* links, LinkGate* gate, const Entry& e, Vec2 at) {
    kit::ButtonParts b = kit::button(world, page, e.name, kit::tr(e.caption), {at, kButtonSize}, look::edgedButton(34));
    b->onClick.add(links, e.action);
    gate->gated.push_back({b.button, e.link});
}

// Spreads the columns evenly about x 0: of six, the first is at 290 * -2.5 = -725 and the last at
// 725.
float columnX(int column, int columns) { return kPitchX * (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f); }

} // namespace

MenuPage* buildMenuLinks(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* page = kit::layer(world, parent, "linksPanel", kShade);
    kit::fitReference(page);
    auto* links = page->AddComponent<LinkButtons>();
    auto* gate = parent->AddComponent<LinkGate>();
    auto* pageSwitch = parent->AddComponent<MenuPage>();
    pageSwitch->page = page;

    kit::text(world, page, "title", kit::tr("links.title"), {{0, 395}, {1200, 100}}, 72, pal::kText)->bold = true;
    const Entry maker[] = {
        {"makerSocial", "links.social", links::kMakerSocial, &LinkButtons::makerSocial},
        {"makerVideo", "links.video", links::kMakerVideo, &LinkButtons::makerVideo},
        {"makerMessenger", "links.messenger", links::kMakerMessenger, &LinkButtons::makerMessenger},
        {"makerChat", "links.chat", links::kMakerChat, &LinkButtons::makerChat},
    };
    // Takes the inner columns 1 to 4 of six, so the four buttons are centred and line up with the
    // games below.
    for (int i = 0; i < 4; ++i) linkButton(world, page, links, gate, maker[i], {columnX(i + 1, kColumns), 310});

    kit::text(world, page, "gamesCaption", kit::tr("links.games"), {{0, 200}, {1200, 70}}, 46, pal::kTextDim);
    for (std::size_t g = 0; g < links::kOtherGames; ++g) {
        const std::string name = "storeGame" + std::to_string(g + 1);
        const std::string caption = "links.game" + std::to_string(g + 1);
        // Fills row by row: g = 7 gives column 1 and row 1, at x -435 and y 100 - 115 = -15.
        const int column = static_cast<int>(g) % kColumns;
        const int row = static_cast<int>(g) / kColumns;
        linkButton(world, page, links, gate, {name.c_str(), caption.c_str(), static_cast<links::Link>(links::kFirstGame + g), kGames[g]},
                   {columnX(column, kColumns), 100 - kPitchY * static_cast<float>(row)});
    }
    linkButton(world, page, links, gate, {"desktopStore", "links.desktop", links::kDesktopGame, &LinkButtons::desktopStore},
               {0, -260});
    kit::button(world, page, "closeLinks", kit::tr("settings.back"), {{0, -440}, {440, 110}}, look::edgedButton(44))
        ->onClick.add(pageSwitch, &MenuPage::close);
    // Hidden once everything is in place, so the page starts closed.
    page->SetActive(false);
    return pageSwitch;
}

} // namespace scenes::menu
