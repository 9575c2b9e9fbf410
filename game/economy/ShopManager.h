#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The skin shop: two sets of skins bought with one money balance, kept in memory while the
// scene lasts and written whole to the store on every buy or select.
class ShopManager : public eng::Manager<ShopManager> {
public:
    // --- first set (the defenders), lists indexed by skin
    std::vector<eng::Ref<eng::Button>> buttons;
    std::vector<int> cost;
    std::vector<eng::Ref<eng::Text>> costText;
    eng::Ref<eng::Text> momeyText;  // the money balance
    std::vector<bool> buyCheker;    // owned flags
    std::vector<eng::Ref<eng::GameObject>> selectGalka;  // the check marks of the selected skin
    // --- second set (the Vorlan)
    std::vector<eng::Ref<eng::Button>> buttonsG;
    std::vector<int> costG;
    std::vector<eng::Ref<eng::Text>> costTextG;
    std::vector<bool> buyChekerG;
    std::vector<eng::Ref<eng::GameObject>> selectGalkaG;

    eng::Ref<eng::AudioSource> audBuy;
    eng::Ref<eng::AudioSource> audNoMoney;
    std::vector<eng::Ref<eng::Image>> butColors;  // the two tab buttons
    std::vector<eng::Ref<eng::GameObject>> panels;  // the two tab pages
    int currSkin = 0;
    int money = 0;
    int currSkinG = 0;

    void buySkin(int index);
    void skinSelect(int index);
    void buySkinG(int index);
    void skinSelectG(int index);
    void chekColor1();
    void chekColor2();
    void clearSave();

    void skinConnect();
    void skinConnectG();
    // A money reward: saved at once, so leaving the shop straight after the advert keeps it.
    void rewardMoney(int amount);

    // The shop's own load and save.
    void LoadManager();
    void SaveManager();

    void Start() override;

private:
    struct Set;
    Set set(int which);
    void buy(const Set& s, int index);
    void select(const Set& s, int index);
    void connect(const Set& s);
    void showTab(int page);
    void showMoney();
};
