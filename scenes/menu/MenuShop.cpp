/*
 * Builds the skin shop out of objects and hands its parts to the components that run it.
 * ShopManager receives the buttons, prices, texts, check marks, pages and tab images through its
 * lists, and clicks call back into it with a skin's index. MenuShopDoor shows and hides the page
 * and its erase question, MenuShopNotice shows the refusal text, and MenuShopStage turns the
 * figure of the open tab. The lists are matched by index, so the order in which they are filled
 * matters: tabs and pages first, then the first tab's selection, then the stage, which takes its
 * pages from the shop.
 */
#include "scenes/menu/MenuShop.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/RewardDeal.h"
#include "game/economy/ShopManager.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/HouseAdvert.h"
#include "scenes/look/Palette.h"
#include "scenes/look/SkinLooks.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/menu/MenuShopDoor.h"
#include "scenes/menu/MenuShopNotice.h"
#include "scenes/menu/MenuShopStage.h"
#include "scenes/office/OfficeDefenders.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using eng::Vec2;
using eng::Vec3;

// ---- the page, laid out at 16:9 and shrunk to fit narrower screens
constexpr eng::Color kVeil{0, 0, 0, 0.3f};
constexpr float kColumn = -420;  // the shop's column leaves the right side to the preview
// Centred on kColumn, the panel runs from x -950 to 110, and two columns of skins fill it from
// -930 to 90.
constexpr Vec2 kPanelSize{1060, 1000};
constexpr Vec2 kTabSize{500, 100};
constexpr Vec2 kSkinSize{500, 220};
// Pitches run from centre to centre: 520 leaves 20 between buttons 500 wide, and 250 leaves 30
// between rows 220 high.
constexpr float kSkinPitchX = 520;
constexpr float kSkinPitchY = 250;
constexpr Vec2 kSwatchSize{170, 170};
constexpr eng::Color kGalka{0.2f, 0.85f, 0.35f, 1};
constexpr eng::Color kPrice{1.0f, 0.85f, 0.35f, 1};
constexpr eng::Color kRewardFace{0.1f, 0.32f, 0.16f, 0.95f};
constexpr eng::Color kEraseFace{0.35f, 0.05f, 0.04f, 0.95f};
constexpr eng::Color kConfirmBack{0, 0, 0, 0.8f};
// ---- the preview corner, in the corridor just in front of the menu's camera, right of centre
constexpr Vec3 kStageAt{1.15f, 0.0f, 3.3f};
constexpr float kTurntableHeight = 0.8f;
constexpr float kPreviewHeight = 1.2f;
constexpr eng::Color kCurtain{0.05f, 0.04f, 0.05f, 1};
constexpr eng::Color kTurntable{0.25f, 0.22f, 0.2f, 1};
constexpr eng::Color kStageLight{1.0f, 0.92f, 0.8f, 1};
constexpr const char* kBuySound = "purchase";
constexpr const char* kNoMoneySound = "no_money";

kit::ButtonParts shopButton(eng::World& world, eng::GameObject* parent, const std::string& name, const kit::Words& caption,
                            const kit::Place& place, int fontSize = 40) {
    return kit::button(world, parent, name, caption, place, look::edgedButton(fontSize));
}

// The face is chosen per call, so the tabs, the reward button and the erase button differ only in
// colour, place and caption.
kit::ButtonParts plainButton(eng::World& world, eng::GameObject* parent, const std::string& name, const kit::Words& caption,
                             const kit::Place& place, eng::Color face) {
    kit::ButtonStyle style;
    style.face = face;
    style.ink = pal::kText;
    style.fontSize = 40;
    return kit::button(world, parent, name, caption, place, style);
}

// One skin of a set: its swatch, name, price and check mark; the button buys it, and a
// second tap on a bought one wears it.
struct SkinButton {
    eng::Button* button;
    eng::Text* price;
    eng::GameObject* galka;
};

// The number i sets the place in the grid and ends the names of the price and check mark objects.
// The caller files the returned parts under the same number.
SkinButton skinButton(eng::World& world, eng::GameObject* page, const std::string& name, const look::SkinOffer& offer, int i) {
    // Two columns, filled row by row: i = 3 gives x = -420 + 0.5 * 520 = -160 and y = 150 - 1 *
    // 250 = -100. Two rows end at y -210; a fifth skin would be centred at -350 and land on the
    // money row.
    Vec2 at{kColumn + (static_cast<float>(i % 2) - 0.5f) * kSkinPitchX, 150.0f - static_cast<float>(i / 2) * kSkinPitchY};
    kit::ButtonParts b = shopButton(world, page, name, kit::asIs(""), {at, kSkinSize});
    // The button's own caption is switched off because the separate name and price texts take its
    // place.
    b.caption->gameObject()->SetActive(false);
    // These places are measured from the middle of the button's left edge: the swatch covers 30 to
    // 200 and the texts 200 to 490 of its 500 width.
    eng::GameObject* swatch = kit::panel(world, b->gameObject(), "swatch", {{0, 0.5f}, {115, 0}, kSwatchSize}, eng::Color::white());
    swatch->GetComponent<eng::Image>()->texture = offer.texture;
    kit::text(world, b->gameObject(), "name", kit::tr(offer.key), {{0, 0.5f}, {345, 45}, {290, 70}}, 40, pal::kText);
    eng::Text* price = kit::text(world, b->gameObject(), "costText" + std::to_string(i), kit::asIs(std::to_string(offer.price)),
                                 {{0, 0.5f}, {345, -35}, {290, 60}}, 40, kPrice);
    // The check mark has the same rectangle as the price, so showing both at once would print one
    // over the other.
    eng::Text* galka = kit::text(world, b->gameObject(), "selectGalka" + std::to_string(i), kit::tr("shop.wearing"),
                                 {{0, 0.5f}, {345, -35}, {290, 60}}, 40, kGalka);
    return {b.button, price, galka->gameObject()};
}

// A set's page: the list fields of the shop for that set are filled here.
eng::GameObject* buildSetPage(eng::World& world, eng::GameObject* frame, ShopManager* shop, int set) {
    const bool second = set == 1;
    eng::GameObject* page = kit::group(world, frame, "panels" + std::to_string(set));
    const auto& offers = second ? look::vorlanSkins() : look::defenderSkins();
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        const std::string name = (second ? "buySkinG" : "buySkin") + std::to_string(i);
        // Button, price, price text and check mark of skin i all land at index i of their lists,
        // and the click passes that same i. Adding to one list without the others would shift
        // every later skin.
        SkinButton s = skinButton(world, page, name, offers[static_cast<std::size_t>(i)], i);
        (second ? shop->buttonsG : shop->buttons).push_back(s.button);
        (second ? shop->costG : shop->cost).push_back(offers[static_cast<std::size_t>(i)].price);
        (second ? shop->costTextG : shop->costText).push_back(s.price);
        (second ? shop->selectGalkaG : shop->selectGalka).push_back(s.galka);
        if (second)
            s.button->onClick.add(shop, &ShopManager::buySkinG, i);
        else
            s.button->onClick.add(shop, &ShopManager::buySkin, i);
    }
    kit::text(world, page, "hint", kit::tr("shop.hint"), {{kColumn, 287}, {1000, 44}},
              kit::kMinFontSize, pal::kTextDim);
    // A page's index here is simply its turn in being built, so set 0 must be built before set 1
    // to match the tabs and the previews.
    shop->panels.push_back(page);
    return page;
}

// The tab images go into butColors in the same order as the pages go into panels. Each tab has its
// own method on the shop, so a third tab would need a new one as well as a new page.
void buildTabs(eng::World& world, eng::GameObject* frame, ShopManager* shop) {
    kit::ButtonParts first = plainButton(world, frame, "chekColor1", kit::tr("shop.defenders"), {{kColumn - 260, 360}, kTabSize}, eng::Color::white());
    first->onClick.add(shop, &ShopManager::chekColor1);
    kit::ButtonParts second = plainButton(world, frame, "chekColor2", kit::tr("shop.vorlan"), {{kColumn + 260, 360}, kTabSize}, eng::Color::white());
    second->onClick.add(shop, &ShopManager::chekColor2);
    shop->butColors.push_back(first->gameObject()->GetComponent<eng::Image>());
    shop->butColors.push_back(second->gameObject()->GetComponent<eng::Image>());
}

// The balance text is handed to the shop as momeyText, while the advert button goes to RewardDeal,
// with kMoney naming the reward asked for.
void buildMoneyRow(eng::World& world, eng::GameObject* frame, ShopManager* shop, RewardDeal* rewards) {
    kit::text(world, frame, "moneyCaption", kit::tr("shop.money"), {{kColumn - 400, -320}, {220, 80}}, 44, pal::kTextDim);
    shop->momeyText = kit::text(world, frame, "momeyText", kit::asIs("0"), {{kColumn - 170, -320}, {240, 80}}, 56, kPrice);
    shop->momeyText->bold = true;
    plainButton(world, frame, "ShowRewardAdsmoney", kit::tr("shop.advert"), {{kColumn + 250, -320}, {540, 100}},
                kRewardFace)
        ->onClick.add(rewards, &RewardDeal::ShowRewardAds, std::string(RewardDeal::kMoney));
}

// The question starts hidden, and the caller must store it in the door's confirm, because both of
// its buttons close it through the door.
eng::GameObject* buildConfirm(eng::World& world, eng::GameObject* frame, ShopManager* shop, MenuShopDoor* door) {
    eng::GameObject* confirm = kit::layer(world, frame, "clearConfirm", kConfirmBack);
    kit::panel(world, confirm, "box", {{0, 0}, {1000, 420}}, pal::kPanel, true);
    kit::text(world, confirm, "question", kit::tr("shop.eraseQuestion"),
              {{0, 80}, {900, 160}}, 44, pal::kText);
    kit::ButtonParts erase = plainButton(world, confirm, "clearSave", kit::tr("shop.erase"), {{-220, -100}, {360, 110}}, kEraseFace);
    erase->onClick.add(shop, &ShopManager::clearSave);
    // keepSave only hides the question and saves nothing, so it also serves to close it after
    // erasing.
    erase->onClick.add(door, &MenuShopDoor::keepSave);
    shopButton(world, confirm, "keepSave", kit::tr("shop.keep"), {{220, -100}, {360, 110}})->onClick.add(door, &MenuShopDoor::keepSave);
    confirm->SetActive(false);
    return confirm;
}

// The object's origin is at the height of the disc's top, so a figure placed at its local zero
// stands on the disc. Rotating this object turns disc and figure together.
eng::GameObject* turntable(eng::World& world, eng::GameObject* stage, const std::string& name) {
    eng::GameObject* t = world.create(name, stage);
    t->transform.localPosition = {0, kTurntableHeight, 0};
    kit::mesh(world, t, "disc", eng::Primitive::Cylinder, {0, -0.03f, 0}, {0.9f, 0.03f, 0.9f}, kit::matte(kTurntable));
    t->SetActive(false);
    return t;
}

void buildStage(eng::World& world, MenuShopStage* stage) {
    eng::GameObject* root = stage->gameObject();
    root->transform.localPosition = kStageAt;
    // The set is a sibling of the two turntables, not their parent, so it can serve either figure
    // while only one turntable is shown.
    eng::GameObject* set = world.create("stageSet", root);
    // A curtain behind the preview keeps the corridor (and him in it) out of the picture.
    kit::box(world, set, "curtain", {0.3f, 1.4f, 0.9f}, {3.0f, 2.9f, 0.05f}, kCurtain);
    // With the turntable at 0.8, the plinth is 0.7 tall and centred at 0.35: it stands on the
    // stage's zero level and leaves the top 0.1 for the disc.
    kit::box(world, set, "plinth", {0, kTurntableHeight * 0.5f - 0.05f, 0}, {0.8f, kTurntableHeight - 0.1f, 0.8f}, kTurntable);
    kit::light(world, set, "stageLight", {-0.6f, 2.0f, -1.0f}, kStageLight, 1.6f, 4.0f);
    set->SetActive(false);
    stage->set = set;

    eng::GameObject* first = turntable(world, root, "previewDefenders");
    eng::GameObject* pelko = office::buildDefenderFigure(world, first, true);
    // The figure is put back on the turntable's axis, since any offset would make it circle the
    // disc instead of turning on the spot.
    pelko->transform.localPosition = {};
    pelko->transform.localRotation = {};
    eng::GameObject* second = turntable(world, root, "previewVorlan");
    look::VorlanLook small;
    small.height = kPreviewHeight;
    small.hunch = 4.0f;
    look::wearVorlanSkins(look::buildVorlanFigure(world, second, "previewVorlanFigure", small));
    // Same order as the shop's pages, because the stage pairs the two lists by index.
    stage->previews = {first, second};
}

} // namespace

MenuShopDoor* buildShop(eng::World& world, eng::GameObject* canvas, eng::GameObject* menu) {
    // The shop and the rewards live outside the hidden page: they load and listen from the start.
    eng::GameObject* keeper = world.create("ShopManager", canvas);
    auto* shop = keeper->AddComponent<ShopManager>();
    shop->audBuy = kit::speaker(world, keeper, "audBuy", kBuySound);
    shop->audNoMoney = kit::speaker(world, keeper, "audNoMoney", kNoMoneySound);
    auto* rewards = world.create("RewardDeal", canvas)->AddComponent<RewardDeal>();
    look::advertiseTheGame(world);

    eng::GameObject* page = kit::layer(world, canvas, "shop", kVeil);
    // The door sits on the very page it hides. That works because opening is a direct call from
    // outside and needs no per-frame update.
    auto* door = page->AddComponent<MenuShopDoor>();
    door->shop = page;
    door->menu = menu;
    // Only this frame is fitted to the screen; the veil belongs to the page around it.
    eng::GameObject* frame = kit::fitReference(kit::group(world, page, "shopFrame"));
    kit::panel(world, frame, "shopPanel", {{kColumn, -10}, kPanelSize}, pal::kPanel, true);
    kit::text(world, frame, "shopTitle", kit::tr("shop.title"), {{kColumn, 450}, {800, 100}}, 72, pal::kText)->bold = true;
    buildTabs(world, frame, shop);
    buildSetPage(world, frame, shop, 0);
    buildSetPage(world, frame, shop, 1)->SetActive(false);
    // Selects the first tab through the same call as a tap on it, once both tab images and both
    // pages are in the shop's lists.
    shop->chekColor1();
    buildMoneyRow(world, frame, shop, rewards);
    shopButton(world, frame, "askClearSave", kit::tr("shop.eraseSaves"), {{kColumn - 260, -440}, {420, 90}})
        ->onClick.add(door, &MenuShopDoor::askClearSave);
    shopButton(world, frame, "closeShop", kit::tr("shop.back"), {{kColumn + 260, -440}, {420, 90}})->onClick.add(door, &MenuShopDoor::closeShop);
    door->confirm = buildConfirm(world, frame, shop, door);
    // The notice component lives on the keeper and not on the text it hides, so it goes on
    // updating and can show the text again.
    auto* notice = keeper->AddComponent<MenuShopNotice>();
    notice->refusal = shop->audNoMoney;
    // The text fits the gap between the second row of skins, ending at y -210, and the advert
    // button, starting at -270.
    notice->notice = kit::text(world, frame, "notEnoughMoney", kit::tr("shop.notEnoughMoney"), {{kColumn, -243}, {1000, 50}}, 48, pal::kBlood)
                         ->gameObject();
    notice->notice->SetActive(false);

    // The stage is created outside the page, so it still updates after the shop closes and can put
    // the preview away.
    auto* stage = world.create("shopStage")->AddComponent<MenuShopStage>();
    // Taken only now, when both pages are in the list; a page added to the shop later would have
    // no preview.
    stage->pages = shop->panels;
    buildStage(world, stage);
    page->SetActive(false);
    return door;
}

} // namespace scenes::menu
