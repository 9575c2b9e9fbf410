/*
 * Counts the run's kills and money, keeps their labels current and shows an interstitial on a
 * timer. Each attacker reports its death once through kill; the game-over panel then reads the
 * totals and claims them through takeBanking.
 */
#include "game/arcade/LevelManager.h"

#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "game/Counters.h"

void LevelManager::Awake() { StartCoroutine(adsPlay()); }

void LevelManager::Start() {
    if (eng::Text* label = need(txt_money, "txt_money")) label->text = std::to_string(money);
}

// Both labels are rewritten on each kill, so three kills show 3 and, from a start of 0, 30 in
// money.
void LevelManager::kill() {
    kills = counter::saturatingAdd(kills);
    if (eng::Text* label = need(txt_kill, "txt_kill")) label->text = std::to_string(kills);
    if (eng::Animator* a = need(animKill, "animKill")) a->Play(kKillState);
    money = counter::saturatingAdd(money, kMoneyPerKill);
    if (eng::Text* label = need(txt_money, "txt_money")) label->text = std::to_string(money);
}

// The claim is held in this object alone, so a new LevelManager starts unclaimed.
bool LevelManager::takeBanking() {
    if (banked_) return false;
    banked_ = true;
    return true;
}

// Waiting comes first, so the run opens without an advert and the first one is due after 120
// seconds.
eng::Routine LevelManager::adsPlay() {
    for (;;) {
        co_await eng::Wait(kAdvertSeconds);
        world().ads().show(eng::AdKind::Interstitial);
    }
}
