/*
 * Runs the shop for two sets of skins that share one balance. The public methods pick a set
 * through set() and pass it to buy, select or connect, which work on the shop's own fields through
 * references. LoadManager must run first, since it sizes the owned flags and fills the balance.
 * After that, buy and select change the fields, save them and call connect to redraw; figures are
 * dressed from the store, not from these fields.
 */
#include "game/economy/ShopManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"
#include "game/economy/SkinsChek.h"
#include "game/economy/SkinsChekG.h"

namespace {

constexpr eng::Color kOwned{1, 1, 1, 1};
constexpr eng::Color kNotOwned{0.5f, 0.5f, 0.5f, 1};
constexpr eng::Color kTabOn{0.0f, 136.0f / 255.0f, 39.0f / 255.0f, 1};
constexpr eng::Color kTabOff{103.0f / 255.0f, 103.0f / 255.0f, 103.0f / 255.0f, 1};

// An index past the end gives null, so callers skip the missing entries of a shorter list instead
// of reading out of bounds.
template <class T>
T* entry(const std::vector<eng::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

} // namespace

// One set's lists and keys, so both sets run through the same code.
struct ShopManager::Set {
    // These are references, so a temporary Set still edits the shop's fields, and a const Set&
    // allows it too: const covers the binding, not the object bound. Assigning s.selected in the
    // first set changes currSkin.
    std::vector<eng::Ref<eng::Button>>& buttons;
    std::vector<int>& cost;
    std::vector<eng::Ref<eng::Text>>& costText;
    std::vector<bool>& owned;
    std::vector<eng::Ref<eng::GameObject>>& galka;
    int& selected;
    std::string_view selectedKey;
    std::string_view ownedKey;
    bool second;

    // The buttons decide how many skins a set has; the other lists may be shorter, which is why
    // their reads check bounds.
    int count() const { return static_cast<int>(buttons.size()); }
    bool valid(int i) const { return i >= 0 && i < count(); }
    // A negative index becomes a huge size_t and fails the bound, so -1 is reported as not owned.
    bool isOwned(int i) const { return static_cast<std::size_t>(i) < owned.size() && owned[static_cast<std::size_t>(i)]; }
    int price(int i) const { return static_cast<std::size_t>(i) < cost.size() ? cost[static_cast<std::size_t>(i)] : 0; }
};

ShopManager::Set ShopManager::set(int which) {
    if (which == 0) return {buttons, cost, costText, buyCheker, selectGalka, currSkin, pref::kSkin, pref::kSkinBuy, false};
    return {buttonsG, costG, costTextG, buyChekerG, selectGalkaG, currSkinG, pref::kSkinG, pref::kSkinBuyG, true};
}

void ShopManager::Start() {
    LoadManager();
    skinConnect();
    skinConnectG();
}

void ShopManager::LoadManager() {
    eng::PrefStore& prefs = world().prefs();
    money = prefs.getInt(pref::kMoney, pref::kMoneyDefault);
    for (int which = 0; which < 2; ++which) {
        Set s = set(which);
        s.selected = prefs.getInt(s.selectedKey, pref::kSkinDefault);
        // A stored choice this set does not have (fewer skins in this build, a damaged
        // store) falls back to the first skin.
        if (!s.valid(s.selected)) s.selected = 0;
        // Flags start as false and match the button count, so ones from an earlier load do not
        // survive clearSave.
        s.owned.assign(static_cast<std::size_t>(s.count()), false);
        for (int i = 0; i < s.count(); ++i)
            s.owned[static_cast<std::size_t>(i)] = prefs.getInt(eng::prefKey(s.ownedKey, i), 0) != 0;
        // The first skin is the figure's own look: free and always owned.
        if (s.count() > 0) s.owned[0] = true;
    }
}

void ShopManager::SaveManager() {
    // Every write lands in this frame's one commit, so a crash keeps all of a purchase or none.
    eng::PrefStore& prefs = world().prefs();
    Set first = set(0);
    Set second = set(1);
    prefs.setInt(pref::kSkin, currSkin);
    for (int i = 0; i < first.count(); ++i) prefs.setInt(eng::prefKey(pref::kSkinBuy, i), first.isOwned(i) ? 1 : 0);
    prefs.setInt(pref::kMoney, money);
    prefs.setInt(pref::kSkinG, currSkinG);
    for (int i = 0; i < second.count(); ++i) prefs.setInt(eng::prefKey(pref::kSkinBuyG, i), second.isOwned(i) ? 1 : 0);
}

void ShopManager::buySkin(int index) { buy(set(0), index); }
void ShopManager::buySkinG(int index) { buy(set(1), index); }
void ShopManager::skinSelect(int index) { select(set(0), index); }
void ShopManager::skinSelectG(int index) { select(set(1), index); }
void ShopManager::skinConnect() { connect(set(0)); }
void ShopManager::skinConnectG() { connect(set(1)); }

void ShopManager::buy(const Set& s, int index) {
    if (!need(s.valid(index), "a skin button for index " + std::to_string(index))) return;
    // Pressing an owned skin selects it. A press on an unowned one only buys it and leaves the
    // selection as it was.
    if (s.isOwned(index)) {
        select(s, index);
        return;
    }
    const int price = s.price(index);
    // Equal is enough: 300 against a price of 300 leaves 0, while 299 plays the refusal sound and
    // changes nothing.
    if (money < price) {
        if (eng::AudioSource* a = need(audNoMoney, "audNoMoney")) a->Play();
        return;
    }
    money -= price;
    showMoney();
    // Grows the flags if they are shorter than the button list: index 3 with two flags resizes to
    // four.
    if (static_cast<std::size_t>(index) >= s.owned.size()) s.owned.resize(static_cast<std::size_t>(index) + 1, false);
    s.owned[static_cast<std::size_t>(index)] = true;
    SaveManager();
    connect(s);
    if (eng::AudioSource* a = need(audBuy, "audBuy")) a->Play();
}

void ShopManager::select(const Set& s, int index) {
    if (!need(s.valid(index), "a skin button for index " + std::to_string(index))) return;
    s.selected = index;
    // Save before connect: connect makes the figures read the chosen skin from the store, so the
    // other order would dress them in the previous one.
    SaveManager();
    connect(s);
}

void ShopManager::connect(const Set& s) {
    for (int i = 0; i < s.count(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool owned = s.isOwned(i);
        if (eng::Text* label = entry(s.costText, at)) {
            label->gameObject()->SetActive(!owned);
            if (!owned) label->text = std::to_string(s.price(i));
        }
        if (eng::Button* b = entry(s.buttons, at)) b->colors.normal = owned ? kOwned : kNotOwned;
    }
    // All marks go off first, so the previous choice needs no tracking.
    for (auto& mark : s.galka)
        if (eng::GameObject* m = mark.get()) m->SetActive(false);
    if (eng::GameObject* mark = entry(s.galka, static_cast<std::size_t>(s.selected))) mark->SetActive(true);
    // Every figure of the set in the scene, the shop's preview among them.
    if (s.second) {
        auto all = world().findObjectsOfType<SkinsChekG>(true);
        if (need(!all.empty(), "a SkinsChekG applier")) for (SkinsChekG* a : all) a->SkinUpdate();
    } else {
        auto all = world().findObjectsOfType<SkinsChek>(true);
        if (need(!all.empty(), "a SkinsChek applier")) for (SkinsChek* a : all) a->SkinUpdate();
    }
    showMoney();
}

void ShopManager::rewardMoney(int amount) {
    money = counter::saturatingAdd(money, amount);
    SaveManager();
    skinConnect();
}

void ShopManager::showMoney() {
    if (eng::Text* t = need(momeyText, "momeyText")) t->text = std::to_string(money);
}

void ShopManager::chekColor1() { showTab(0); }
void ShopManager::chekColor2() { showTab(1); }

// Page 0 lights tab 0 and shows panel 0 while the other pair goes grey and hidden; page 1 is the
// reverse.
void ShopManager::showTab(int page) {
    for (std::size_t i = 0; i < 2; ++i) {
        if (eng::Image* tab = entry(butColors, i)) tab->color = static_cast<int>(i) == page ? kTabOn : kTabOff;
        if (eng::GameObject* p = entry(panels, i)) p->SetActive(static_cast<int>(i) == page);
    }
}

void ShopManager::clearSave() {
    world().prefs().deleteAll();
    // The fields still hold the erased balance and skins: read the empty store back, or the
    // next buy or select would write them all back.
    LoadManager();
    skinConnect();
    skinConnectG();
}
